#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace menus {

class buttonImageSet;

// Scrolls the map content up and down: a finger (or the mouse, which the engine hands over as
// a touch) drags it, the wheel and the keys move it in steps. Its local height stays inside
// [min_y, max_y]. At start-up it makes the pages around the level to show and brings that
// level's button into view.
class MapMoveEvent : public engine::Behaviour {
 public:
  engine::Vec2 pressbeginPoint, pressendPoint;
  engine::Ref<engine::Camera> mainCa;
  engine::Ref<engine::GameObject> map;
  float min_y = -12250;
  float max_y = 12430;
  int current_levelnum = 1;
  engine::Ref<engine::GameObject> buttonPosition;
  engine::Ref<engine::RectTransform> trans;
  float pointOfButton = 0;
  int currentLevel = 1;
  engine::Vec3 vecSet;
  std::vector<engine::Ref<buttonImageSet>> ImageSet;

  static constexpr float kDragFactor = 0.3f;  // content units per pixel of finger travel
  static constexpr float kViewHeight = 200;   // the shown level's button sits this far up
  static constexpr float kWheelStep = 160;    // content units per wheel notch
  static constexpr float kKeySpeed = 1500;    // content units per second while a key is held
  static constexpr float kPageStep = 900;     // content units per Page Up / Page Down
  // Canvas units kept free under the top of the view: the top bar and the account buttons
  // below it, so the focus stepping up the path meets the next stone before them.
  static constexpr float kClearTop = 330;
  static constexpr float kClearBottom = 230;  // and over its foot

  void start() override;
  void update() override;

  // The drag rule: a step that would carry the content past a bound moves nothing.
  void touchBegan(engine::Vec2 at);
  void touchMoved(engine::Vec2 at);
  void touchEnded(engine::Vec2 at);
  // Wheel and keys: moves by the amount, held inside the bounds.
  void scrollBy(float amount);
  // Scrolls just enough that the element stands clear of the bars at the top and bottom.
  void keepInView(const engine::GameObject& element);

  float height() const;
  void setHeight(float y);

  // Which pages the start-up makes for the level to show (0 to 19).
  static std::vector<int> pagesAround(int level);
  void setPanel();

 private:
  void clamp();
  void keys();
};

}  // namespace menus
