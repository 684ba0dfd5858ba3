#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/menu_action.h"
#include "engine/render/looks_hash.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Input;

// Keyboard and pad focus: the arrows or the d-pad move it to the nearest button that way, fire,
// Enter or A clicks it, back clicks the top panel's cancel button. The ring around the focused
// button shows from the first key or pad press until the pointer moves.
class FocusNavigator {
 public:
  // True when update() has anything to do this frame.
  bool wantsFrame(const Input& input) const;
  void update(Input& input, const std::vector<UiNode>& nodes);

  Button* focused() const { return ringShown_ ? focus_.get() : nullptr; }
  // The ring's rectangle on screen (y up), when it shows.
  std::optional<UiRect> ringRect(const std::vector<UiNode>& nodes) const;
  void hashLooks(LooksHash& hash, const std::vector<UiNode>& nodes) const;
  void draw(UiDrawContext& context, const std::vector<UiNode>& nodes) const;

  static constexpr float kRepeatDelay = 0.4f;  // seconds held before a direction repeats
  static constexpr float kRepeatEvery = 0.1f;

  struct Candidate {
    Button* button;
    FocusScope* scope;
    Vec2 centre;  // screen pixels, y up
    bool inView;
    ScrollRect* scroller = nullptr;  // the scroll view it sits in, which can bring it into view
  };
  // The best candidate from `from` towards `direction` (up, down, left or right), or none.
  static const Candidate* nearestTowards(const std::vector<Candidate>& candidates, Vec2 from, MenuAction direction);

 private:
  std::vector<Candidate> reachable(const std::vector<UiNode>& nodes, FocusScope*& layer) const;
  void enterLayer(FocusScope* layer, const std::vector<Candidate>& candidates);
  static const Candidate* firstOf(FocusScope* layer, const std::vector<Candidate>& candidates);
  void focusOn(const Candidate& c);
  std::optional<MenuAction> direction(Input& input);

  Ref<Button> focus_;
  Ref<FocusScope> layer_;  // the panel on top; null for the screens
  Ref<Button> screenRemembered_;
  Vec2 lastCentre_;
  bool ringShown_ = false;
  bool hadLayer_ = false;
  bool byDefault_ = false;  // the focus is where the layer put it, not where the player moved it
  std::optional<MenuAction> held_;
  float heldFor_ = 0;
};

}  // namespace engine
