#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {

class Camera;

// Fits the camera on its object to the screen's aspect at start-up: a screen taller than the
// design size sees more of the world vertically and the same width. Optionally grows a
// background so it still covers the view.
class CameraAdjust : public Behaviour {
 public:
  float width = 480;    // design screen width
  float height = 800;   // design screen height
  float rate1 = 1;      // design aspect, height / width (set at start-up)
  float rate2 = 0;      // device aspect, screen height / screen width
  float startFOV = 60;  // size (or field of view) at the design aspect
  float maxFOV = 870;   // bounds of the orthographic size
  float minFOV = 660;
  Camera* CurrentCamera = nullptr;
  bool IsSetBg = false;
  Ref<GameObject> BgTrans;  // the background whose transform is rescaled
  Vec3 BgScale{1, 1, 1};    // the background's scale before the fit

  void start() override;
  // A desktop window can change shape at any time; the fit follows it.
  void update() override;
  // The fit for a screen of this many pixels.
  void adjust(float screenWidth, float screenHeight);

 private:
  bool bgRemembered_ = false;
  float lastW_ = 0, lastH_ = 0;
};

}  // namespace engine
