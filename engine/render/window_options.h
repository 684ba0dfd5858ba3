#pragma once

#include <string>

namespace engine {

struct WindowOptions {
  // No window: frames are drawn into an offscreen picture of width x height pixels, on demand
  // (screenshots), by SDL's software renderer. Needs no video driver.
  bool headless = false;
  // The design size. A window is scaled to fit the desktop unless fitDesktop is off.
  int width = 480, height = 800;
  bool fitDesktop = true;
  bool fullscreen = false;
  // The portrait range the view keeps (height / width); outside it the window gets bars. The
  // range is where CameraAdjust's clamp [660, 870] keeps the 792-unit field whole.
  float minAspect = 800.0f / 480.0f;
  float maxAspect = 870.0f / 660.0f * 800.0f / 480.0f;
  std::string title = "Glimmerpop";
  bool vsync = true;
};

}  // namespace engine
