/*
 * Handlers added or removed during a raise change the list only for later raises.
 */
#include "game/services/ads_event.h"

namespace services {

AdsEvent& AdsEvent::operator+=(EventHandler handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

AdsEvent& AdsEvent::operator-=(const EventHandler& handler) {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if (it->sameAs(handler)) {
      // A reverse iterator's base() lies one past its element, so it is advanced first.
      handlers_.erase(std::next(it).base());
      break;
    }
  }
  return *this;
}

void AdsEvent::raise() const {
  const std::vector<EventHandler> snapshot = handlers_;
  for (const EventHandler& h : snapshot)
    if (h.call) h.call();
}

}  // namespace services
