#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

// A callback with no arguments, known by its owner and a method name, so the same owner's same
// method can be taken off again.
struct EventHandler {
  const void* owner = nullptr;
  std::string method;
  std::function<void()> call;

  bool sameAs(const EventHandler& other) const { return owner == other.owner && method == other.method; }
};

// An ordered list of handlers. Adding appends; removing takes off the last equal entry (none:
// nothing happens); raising calls a snapshot, so a handler may remove itself while it runs.
class AdsEvent {
 public:
  AdsEvent& operator+=(EventHandler handler);
  AdsEvent& operator-=(const EventHandler& handler);
  void raise() const;
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<EventHandler> handlers_;
};

}  // namespace services
