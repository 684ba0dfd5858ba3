#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"

namespace core {

// "Levels" for Singleton<levels::Levels>: the bare class name, read from the compiler's own
// spelling of the template so no run-time demangling is needed.
template <class T>
constexpr std::string_view singletonName() {
  std::string_view s = __PRETTY_FUNCTION__;
  const auto start = s.find("T = ") + 4;
  s = s.substr(start, s.find_first_of(";]", start) - start);
  if (s.find('<') == std::string_view::npos) {
    if (const auto colons = s.rfind("::"); colons != std::string_view::npos) s.remove_prefix(colons + 2);
  }
  return s;
}

// Base of the managers that exist once per run (class Levels : public Singleton<Levels>).
// Instance() gives the one kept in the engine's run context, else the one placed in the
// scenes, else makes one on a "(singleton) <Type>" object that survives scene loads. Once an
// instance has been destroyed it answers null for the rest of the run; a new engine is a new
// run. A T that overrides onDestroy() must call Singleton<T>::onDestroy().
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance();

  void onDestroy() override { engine().runContext().template entry<T>().closed = true; }

 private:
  static inline std::mutex _lock;
};

template <class T>
T* Singleton<T>::Instance() {
  const std::string name(singletonName<T>());
  engine::Engine* eng = engine::Engine::currentOrNull();
  if (eng == nullptr) {
    engine::log::error("[Singleton] No engine is running; cannot find or create '" + name + "'.");
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(_lock);
  engine::RunContext::Entry& entry = eng->runContext().template entry<T>();
  if (entry.closed) {
    engine::log::warning("[Singleton] Instance '" + name +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  if (!entry.instance) {
    auto& scenes = eng->scenes();
    const auto placed = scenes.template behavioursOfType<T>();
    if (!placed.empty()) {
      entry.instance = placed.front();
      if (placed.size() > 1) {
        engine::log::error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
            "the scene might fix it.");
      }
    } else {
      engine::GameObject& holder = scenes.active().createObject("(singleton) " + name);
      entry.instance = &holder.addBehaviour<T>();
      scenes.dontDestroyOnLoad(holder);
    }
  }
  return static_cast<T*>(entry.instance.get());
}

}  // namespace core
