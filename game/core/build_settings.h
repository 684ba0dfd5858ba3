#pragma once

// Store and cross-promotion addresses. They differ per release channel, so they
// come from the build (-DGLIMMERPOP_STORE_PACKAGE=... etc.); these are the defaults.

#ifndef GLIMMERPOP_STORE_PACKAGE
#define GLIMMERPOP_STORE_PACKAGE "org.glimmerpop.game"
#endif

#ifndef GLIMMERPOP_STORE_HOST
#define GLIMMERPOP_STORE_HOST "play.google.com"
#endif

// Store pages of our three other apps, opened by the title screen's more-games buttons.
#ifndef GLIMMERPOP_MORE_GAME_URL_1
#define GLIMMERPOP_MORE_GAME_URL_1 "https://" GLIMMERPOP_STORE_HOST "/store/apps/details?id=org.glimmerpop.sparkle"
#endif
#ifndef GLIMMERPOP_MORE_GAME_URL_2
#define GLIMMERPOP_MORE_GAME_URL_2 "https://" GLIMMERPOP_STORE_HOST "/store/apps/details?id=org.glimmerpop.fizz"
#endif
#ifndef GLIMMERPOP_MORE_GAME_URL_3
#define GLIMMERPOP_MORE_GAME_URL_3 "https://" GLIMMERPOP_STORE_HOST "/store/apps/details?id=org.glimmerpop.drift"
#endif
