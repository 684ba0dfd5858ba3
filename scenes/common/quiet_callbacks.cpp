/*
 * Registers a handler that does nothing for each given callback name.
 */
#include "scenes/common/quiet_callbacks.h"

namespace scenes {

void QuietCallbacks::awake() {
  for (const std::string& name : names_) on(name, [] {});
}

}  // namespace scenes
