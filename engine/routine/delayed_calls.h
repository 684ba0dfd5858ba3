#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;
class Time;

// Calls by message name after a delay, once or repeating, on the engine clock. The behaviour
// that asked answers the call itself if it registered the name; otherwise the call goes to its
// object as a message (and an unanswered one is logged). Repeats are scheduled from the
// intended time, so they do not drift.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void invoke(Behaviour& owner, std::string name, float delaySeconds);
  void invokeRepeating(Behaviour& owner, std::string name, float delaySeconds, float repeatSeconds);
  // An empty name cancels every call of the owner.
  void cancel(const Behaviour& owner, std::string_view name = {});
  bool isInvoking(const Behaviour& owner, std::string_view name = {}) const;
  std::size_t count() const;

  // The delayed-call phase of a frame: runs every call that is due, in time order.
  void update();

 private:
  struct Call {
    Ref<Behaviour> owner;
    const Behaviour* ownerAddress = nullptr;
    std::string name;
    double due = 0;
    double repeat = 0;  // 0: once
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  void add(Behaviour& owner, std::string name, float delay, float repeat);

  const Time& time_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
