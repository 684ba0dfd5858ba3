#include "game/board/bubble.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "game/board/bubble_host.h"
#include "game/board/level_text.h"

namespace board {

Bubble::Type Bubble::CharToType(std::string_view ch) {
  const auto number = parseDecimalInt(ch);
  if (!number) throw std::invalid_argument("bubble token \"" + std::string(ch) + "\" is not a number");
  return numberToType(*number);
}

Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& all) {
  if (all.empty()) return Type::None;
  if (all.size() == 1) return all.front();
  engine::Random& random = engine::Engine::current().random();
  Type picked = Type::None;
  do {
    picked = all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size())))];
  } while (picked == _lastTwo && picked == _lastOne);
  _lastTwo = _lastOne;
  _lastOne = picked;
  return picked;
}

BubbleHost* Bubble::bullemanage() const { return dynamic_cast<BubbleHost*>(bullemanage_.get()); }

void Bubble::awake() {}

void Bubble::start() {
  controller = engine().scenes().find("Controller");
  bullemanage_ = nullptr;
  if (controller) {
    for (const auto& b : controller->behaviours())
      if (dynamic_cast<BubbleHost*>(b.get()) != nullptr) {
        bullemanage_ = b.get();
        break;
      }
  }
  current_level = type_ == Type::Color38 ? 2 : 1;
}

void Bubble::update() {}

}  // namespace board
