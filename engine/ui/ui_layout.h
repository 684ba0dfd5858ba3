#pragma once

#include <optional>
#include <vector>

#include "engine/ui/affine.h"

namespace engine {

class Canvas;
class GameObject;
class SceneManager;

// Where an element is: its own units to screen pixels, and its rectangle in its own units.
struct UiPlacement {
  Affine toScreen;
  UiRect rect;
};

// Walks up to the element's canvas; none if there is no active canvas above it.
std::optional<UiPlacement> placeOnScreen(const GameObject& element);
// Axis-aligned screen bounds of an element's rectangle.
UiRect boundsOnScreen(const Affine& toScreen, const UiRect& rect);

// One element of a laid-out canvas, in drawing order.
struct UiNode {
  GameObject* object = nullptr;
  Affine toScreen;
  UiRect rect;
  std::optional<UiRect> clip;  // screen rectangle from the masks above it
  const Canvas* canvas = nullptr;

  // The point (screen pixels) is on the element and inside its masks.
  bool hit(Vec2 screen) const;
};

// Every active element of every active canvas: canvases by sorting order, each tree parents
// before children, siblings in order.
std::vector<UiNode> layoutCanvases(const SceneManager& scenes);
// The same into `out`, whose storage is reused from frame to frame.
void layoutCanvases(const SceneManager& scenes, std::vector<UiNode>& out);

}  // namespace engine
