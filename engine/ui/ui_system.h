#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/touch.h"
#include "engine/render/dirty_region.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Input;
class SceneManager;

// Routes pointers to the UI and draws the canvases. A pointer that goes down over a graphic
// that catches pointers belongs to the UI until it lifts: the world never sees it. A press moved
// further than a few pixels turns into a drag of the nearest scroll view (the button under it is
// let go without a click).
class UiSystem {
 public:
  void processInput(Input& input, const SceneManager& scenes);
  // Lays the canvases out for this frame's drawing, with a piece for each element that draws:
  // a hash of everything it would show and where, so what did not change need not be drawn.
  void prepare(const SceneManager& scenes);
  std::vector<FramePiece>& pieces() { return pieces_; }
  const std::vector<FramePiece>& pieces() const { return pieces_; }
  // Draws what prepare() laid out, noting where each piece drew. With a limit (viewport
  // pixels), only the elements that may reach into it, clipped to it.
  void draw(UiDrawContext& context, const PixelBox* limit = nullptr);
  void draw(UiDrawContext& context, const SceneManager& scenes) {
    prepare(scenes);
    draw(context);
  }

  // The button the keys or the pad have focused, while its ring shows.
  Button* focused() const { return focus_.focused(); }

  // The topmost element that catches pointers at this screen point, or null.
  GameObject* hitTest(Vec2 screen, const SceneManager& scenes) const;

  static constexpr float kDragThreshold = 10;  // pixels

 private:
  struct Press {
    int fingerId = 0;
    Ref<Selectable> press, drag;
    Vec2 start, last;
    bool dragging = false;
    bool over = true;
  };
  void begin(const Touch& t, const std::vector<UiNode>& nodes, Input& input);
  void move(Press& p, const Touch& t, const std::vector<UiNode>& nodes);
  void end(Press& p, const Touch& t, const std::vector<UiNode>& nodes);
  std::vector<Press> presses_;
  FocusNavigator focus_;
  // Kept from frame to frame so laying out allocates nothing once grown.
  std::vector<UiNode> nodes_, inputNodes_;
  std::vector<FramePiece> pieces_;
  std::vector<std::int32_t> pieceOf_;  // per node; -1 for an element that draws nothing
  std::int32_t ringPiece_ = -1;        // the focus ring's, when it shows
};

// The topmost node that catches pointers at the point; null if none.
const UiNode* topmostHit(const std::vector<UiNode>& nodes, Vec2 screen);

}  // namespace engine
