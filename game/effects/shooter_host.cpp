/*
 * The host is held as a behaviour reference and cast back on each get; a null reference gives
 * null.
 */
#include "game/effects/shooter_host.h"

namespace effects {

HostRef::HostRef(engine::GameObject* controller) {
  if (controller == nullptr) return;
  if (ShooterHost* host = controller->getBehaviour<ShooterHost>()) behaviour_ = dynamic_cast<engine::Behaviour*>(host);
}

ShooterHost* HostRef::get() const { return dynamic_cast<ShooterHost*>(behaviour_.get()); }

}  // namespace effects
