#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"

namespace core {

namespace detail {
// Number of the engine run this engine belongs to, counted per process. A singleton's memory
// belongs to one run: tests build many engines one after another, each a fresh program start.
std::uint64_t engineRun(engine::Engine& engine);
// "Levels" for levels::Levels: the bare class name.
std::string shortTypeName(const char* mangled);
}  // namespace detail

// Base of the managers that exist once per run (class Levels : public Singleton<Levels>).
// Instance() finds the one in the scenes or makes it on a "(singleton) <Type>" object that
// survives scene loads. Once an instance has been destroyed it answers null for the rest of
// the run. A T that overrides onDestroy() must call Singleton<T>::onDestroy().
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance();

  void onDestroy() override {
    if (const std::uint64_t run = detail::engineRun(engine()); run != run_) beginRun(run);
    applicationIsQuitting = true;
  }

 private:
  static void beginRun(std::uint64_t run);

  static inline engine::Ref<T> _instance;
  static inline std::mutex _lock;
  static inline std::atomic<bool> applicationIsQuitting{false};
  static inline std::atomic<std::uint64_t> run_{0};
};

template <class T>
void Singleton<T>::beginRun(std::uint64_t run) {
  std::lock_guard<std::mutex> guard(_lock);
  if (run_ == run) return;
  _instance = nullptr;
  applicationIsQuitting = false;
  run_ = run;
}

template <class T>
T* Singleton<T>::Instance() {
  engine::Engine* eng = engine::Engine::currentOrNull();
  if (eng == nullptr) {
    engine::log::error("[Singleton] No engine is running; cannot find or create '" +
                       detail::shortTypeName(typeid(T).name()) + "'.");
    return nullptr;
  }
  if (const std::uint64_t run = detail::engineRun(*eng); run != run_) beginRun(run);

  if (applicationIsQuitting) {
    engine::log::warning("[Singleton] Instance '" + detail::shortTypeName(typeid(T).name()) +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }

  std::lock_guard<std::mutex> guard(_lock);
  if (!_instance) {
    auto& scenes = eng->scenes();
    _instance = scenes.template behaviourOfType<T>();
    if (scenes.template behavioursOfType<T>().size() > 1) {
      engine::log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
          "the scene might fix it.");
      return _instance.get();
    }
    if (!_instance) {
      engine::GameObject& holder =
          scenes.active().createObject("(singleton) " + detail::shortTypeName(typeid(T).name()));
      _instance = &holder.addBehaviour<T>();
      scenes.dontDestroyOnLoad(holder);
    }
  }
  return _instance.get();
}

}  // namespace core
