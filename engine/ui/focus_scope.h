#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace engine {

// Marks a screen or a panel whose buttons the arrow keys and the pad can reach. While a panel
// scope shows a button, only the topmost such panel's buttons can take the focus; otherwise the
// buttons under every screen scope can. Buttons under no scope are never focused.
class FocusScope : public Behaviour {
 public:
  enum class Layer { screen, panel };
  Layer layer = Layer::panel;
  // Focused when the scope comes up, if it can be; else the button nearest the top left.
  Ref<GameObject> first;
  // Clicked by back while this panel is on top. Without one, back is left to the scene.
  Ref<Button> cancel;
  // For content that scrolls: its buttons out of view can take the focus, and this brings the
  // newly focused one into view.
  std::function<void(GameObject&)> bringIntoView;

  // The focus the scope had when something covered it, given back when it is on top again.
  Ref<Button> remembered;
};

}  // namespace engine
