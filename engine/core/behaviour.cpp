/*
 * Connects a behaviour to its scene and engine. Messages go to handlers kept by name, while
 * routines and delayed calls are passed to the engine's services together with this behaviour, so
 * they can be found again by owner. The engine is reached through the game object, or is the
 * current one while there is no object.
 */
#include "engine/core/behaviour.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

namespace engine {

Behaviour::~Behaviour() = default;

// Needs a game object; unlike engine(), it has nothing to fall back on.
Transform& Behaviour::transform() const { return gameObject_->transform(); }

Engine& Behaviour::engine() const { return gameObject_ != nullptr ? gameObject_->scene().engine() : Engine::current(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Only switching on needs work here: the engine's rounds drop a disabled behaviour when they
  // next reach it, and it has to be put back explicitly.
  if (gameObject_ != nullptr && enabled) {
    engine().startsMayBeReady();
    gameObject_->scene().rejoinRounds(*this);
  }
  if (followsPlacement_) placementChanged();
}

void Behaviour::setUpdating(bool on) {
  updating_ = on;
  // Leaving waits for the round to come by; joining cannot wait.
  if (on && gameObject_ != nullptr) gameObject_->scene().joinUpdates(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Behaviour::on(std::string name, MessageHandler handler) {
  // Replacing in place keeps one handler per name, so the first match in answers() and receive()
  // is the only one.
  for (auto& [n, h] : handlers_) {
    if (n == name) {
      h = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(std::move(name), std::move(handler));
}

void Behaviour::on(std::string name, std::function<void()> handler) {
  // Wrapped to fit the same list as the other handlers; the argument is dropped.
  on(std::move(name), MessageHandler([h = std::move(handler)](const MessageArg&) { h(); }));
}

bool Behaviour::answers(std::string_view name) const {
  for (const auto& entry : handlers_)
    if (entry.first == name) return true;
  return false;
}

bool Behaviour::receive(std::string_view name, const MessageArg& arg) {
  MessageHandler handler;
  for (const auto& [n, h] : handlers_) {
    if (n == name) {
      handler = h;  // a copy: the handler may re-register names while it runs
      break;
    }
  }
  if (!handler) return false;
  // An exception is logged and goes no further, so the sender carries on. The message still counts
  // as answered.
  try {
    handler(arg);
  } catch (const std::exception& e) {
    log::error("message '" + std::string(name) + "' failed: " + e.what());
  } catch (...) {
    log::error("message '" + std::string(name) + "' failed");
  }
  return true;
}

RoutineId Behaviour::startRoutine(Routine routine) { return engine().routines().start(std::move(routine), this); }

void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }

void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }

void Behaviour::invoke(std::string name, float delaySeconds) {
  engine().delayedCalls().invoke(*this, std::move(name), delaySeconds);
}

void Behaviour::invokeRepeating(std::string name, float delaySeconds, float repeatSeconds) {
  engine().delayedCalls().invokeRepeating(*this, std::move(name), delaySeconds, repeatSeconds);
}

void Behaviour::cancelInvoke(std::string_view name) { engine().delayedCalls().cancel(*this, name); }

bool Behaviour::isInvoking(std::string_view name) const { return engine().delayedCalls().isInvoking(*this, name); }

}  // namespace engine
