/*
 * Builds the store links from the build settings on construction, so resetCommondata restores them
 * along with the other defaults.
 */
#include "game/board/commondata.h"

#include "game/board/build_settings.h"

namespace board {

CommondataState::CommondataState()
    : apdroidAppUrl("market://details?id=" GLIMMERPOP_STORE_PACKAGE),
      googleShareUrl("https://" GLIMMERPOP_STORE_HOST "/store/apps/details?id=" GLIMMERPOP_STORE_PACKAGE) {}

CommondataState Commondata;

void resetCommondata() { Commondata = CommondataState{}; }

}  // namespace board
