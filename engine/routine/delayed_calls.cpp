/*
 * Keeps named calls in an unsorted list and fires the due ones from update(), which searches for
 * the earliest again after each call, so calls added or cancelled meanwhile count at once. Entries
 * are only marked while calls run and are erased at the end of update().
 */
#include "engine/routine/delayed_calls.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr int kMaxCallsPerFrame = 10000;  // a runaway repeat must not hang the frame
}

void DelayedCalls::add(Behaviour& owner, std::string name, float delay, float repeat) {
  Call c;
  c.owner = Ref<Behaviour>(&owner);
  c.ownerAddress = &owner;
  c.name = std::move(name);
  // A negative or NaN delay fails the comparison and counts as zero.
  c.due = time_.preciseTime() + (delay > 0 ? delay : 0);
  c.repeat = repeat;
  c.order = nextOrder_++;
  calls_.push_back(std::move(c));
}

void DelayedCalls::invoke(Behaviour& owner, std::string name, float delaySeconds) {
  add(owner, std::move(name), delaySeconds, 0);
}

void DelayedCalls::invokeRepeating(Behaviour& owner, std::string name, float delaySeconds, float repeatSeconds) {
  // Written as a negation so that NaN is refused too.
  if (!(repeatSeconds > 0)) {
    log::error("invokeRepeating '" + name + "': the repeat time must be above 0; calling it once");
    repeatSeconds = 0;
  }
  add(owner, std::move(name), delaySeconds, repeatSeconds);
}

void DelayedCalls::cancel(const Behaviour& owner, std::string_view name) {
  // Marking keeps the indices steady when a call made by update() cancels others.
  for (Call& c : calls_)
    if (c.ownerAddress == &owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool DelayedCalls::isInvoking(const Behaviour& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    // The address alone could match a new behaviour where a destroyed one was, so the reference
    // must still hold.
    return !c.cancelled && c.ownerAddress == &owner && c.owner && (name.empty() || c.name == name);
  });
}

std::size_t DelayedCalls::count() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled && c.owner; }));
}

void DelayedCalls::update() {
  // The small margin lets a call fire this frame when rounding puts its due time just past the
  // clock.
  const double now = time_.preciseTime() + 1e-9;
  for (int fired = 0; fired < kMaxCallsPerFrame; ++fired) {
    // The earliest due call; ties in the order they were asked for.
    std::size_t best = calls_.size();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.cancelled || c.due > now) continue;
      if (best == calls_.size() || c.due < calls_[best].due ||
          (c.due == calls_[best].due && c.order < calls_[best].order))
        best = i;
    }
    if (best == calls_.size()) break;
    Call& c = calls_[best];
    Behaviour* owner = c.owner.get();
    // A copy, because calls_ may reallocate while the name is still needed.
    std::string name = c.name;
    if (c.repeat > 0) {
      // Moved on before the call, so the callee can cancel its own repeat. Due at 1.0 with a
      // repeat of 0.5 and the clock at 2.1, it fires for 1.0, 1.5 and 2.0 in this one update.
      c.due += c.repeat;
    } else {
      c.cancelled = true;
    }
    if (owner == nullptr) {
      calls_[best].cancelled = true;
      continue;
    }
    // calls_ may grow during the call; nothing above is used after it.
    if (!owner->receive(name)) owner->gameObject().sendMessage(name);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
