/*
 * Numbers engine runs and shortens type names. The number is kept in the engine itself as a
 * system, so repeated calls with one engine agree, while a later engine at the same address gets a
 * new number.
 */
#include "game/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core::detail {
namespace {

// Plugged into each engine once, only to tell engine runs apart (addresses get reused).
class RunMarker final : public engine::System {
 public:
  explicit RunMarker(std::uint64_t number) : run(number) {}
  const std::uint64_t run;
};

}  // namespace

std::uint64_t engineRun(engine::Engine& engine) {
  // One lock covers the lookup, the count and the adding, so two threads cannot both miss the
  // marker and number one engine twice.
  static std::mutex lock;
  static std::uint64_t lastRun = 0;
  std::lock_guard<std::mutex> guard(lock);
  if (const auto* marker = engine.findSystem<RunMarker>()) return marker->run;
  const std::uint64_t run = ++lastRun;
  engine.addSystem(std::make_unique<RunMarker>(run));
  return run;
}

std::string shortTypeName(const char* mangled) {
  int status = 0;
  // The demangler returns malloc memory, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Template names stay whole: the last :: may lie inside the arguments, and cutting
  // a::Box<b::Item> there would leave "Item>".
  if (name.find('<') == std::string::npos) {
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  }
  return name;
}

}  // namespace core::detail
