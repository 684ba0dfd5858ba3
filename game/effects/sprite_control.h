#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace effects {

// Tells a map page ("OnChildsVisible" / "OnChildsInVisible") when this part of it comes into
// view and when it leaves: a world sprite through its renderer, a UI element by its rectangle
// against the screen.
class SpriteControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> PanelParent;

  void update() override;
  void onBecameVisible() override { tell(true); }
  void onBecameInvisible() override { tell(false); }

  bool seen() const { return seen_; }

 private:
  void tell(bool visible);
  bool seen_ = false;
};

}  // namespace effects
