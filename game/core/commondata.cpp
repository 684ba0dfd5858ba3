/*
 * Defines the one shared state object. A reset assigns a newly constructed state, so the store
 * links are built again along with the plain fields.
 */
#include "game/core/commondata.h"

#include "game/core/build_settings.h"

namespace core {

CommondataState::CommondataState()
    : apdroidAppUrl("market://details?id=" GLIMMERPOP_STORE_PACKAGE),
      googleShareUrl("https://" GLIMMERPOP_STORE_HOST "/store/apps/details?id=" GLIMMERPOP_STORE_PACKAGE) {}

CommondataState Commondata;

void resetCommondata() { Commondata = CommondataState{}; }

}  // namespace core
