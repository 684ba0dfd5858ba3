#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace engine {

// One pointer as the UI sees it, in screen pixels.
struct PointerEventData {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;          // since the last event for this pointer
  Vec2 pressPosition;  // where it went down
};

// A UI element that answers pointers: a press target (buttons), a drag target (scroll views), or
// both (sliders). A press that lands on a graphic goes to the nearest of these above it.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }

  virtual bool wantsPress() const { return false; }
  virtual bool wantsDrag() const { return false; }
  virtual void onPointerDown(const PointerEventData&) {}
  // The pressed pointer moved onto (true) or off (false) this element.
  virtual void onPointerOver(bool /*over*/) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
  virtual void onScroll(Vec2 /*wheel*/) {}
};

}  // namespace engine
