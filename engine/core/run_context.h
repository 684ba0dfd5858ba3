#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

// What exists once per engine run, by type: the game's single-instance managers. The engine
// owns it, so a new engine (a new run, the next test) starts with none of the last one's.
class RunContext {
 public:
  struct Entry {
    Ref<Behaviour> instance;
    bool closed = false;  // destroyed for good: not made again in this run
  };

  template <class Key>
  Entry& entry() {
    return entries_[std::type_index(typeid(Key))];
  }

 private:
  std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
