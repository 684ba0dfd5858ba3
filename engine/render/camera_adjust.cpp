/*
 * Fits the camera on the same object to the screen's aspect, once at start and again whenever the
 * screen size differs from the last one seen.
 */
#include "engine/render/camera_adjust.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {

void CameraAdjust::start() {
  const Vec2 screen = screenSize();
  adjust(screen.x, screen.y);
}

void CameraAdjust::update() {
  const Vec2 screen = screenSize();
  if (screen.x != lastW_ || screen.y != lastH_) adjust(screen.x, screen.y);
}

void CameraAdjust::adjust(float screenWidth, float screenHeight) {
  // Stored before the size check, so an unusable size is not tried again each frame.
  lastW_ = screenWidth;
  lastH_ = screenHeight;
  if (screenWidth <= 0 || screenHeight <= 0 || width <= 0 || height <= 0) return;
  rate1 = height / width;
  rate2 = screenHeight / screenWidth;
  CurrentCamera = gameObject().getBehaviour<Camera>();
  if (CurrentCamera != nullptr) {
    // Design 480x800 on a 480x1000 screen with startFOV 660 gives 660 * 2.083 / 1.667 = 825. The
    // clamp's bounds are sorted because std::clamp needs low <= high.
    const float fit = startFOV * rate2 / rate1;
    if (CurrentCamera->orthographic())
      CurrentCamera->setOrthographicSize(std::clamp(fit, std::min(minFOV, maxFOV), std::max(minFOV, maxFOV)));
    else CurrentCamera->setFieldOfView(fit);
  }
  if (IsSetBg && BgTrans) {
    // The scale before the first fit is the base, so refits do not compound.
    if (!bgRemembered_) {
      BgScale = BgTrans->transform().localScale();
      bgRemembered_ = true;
    }
    // Larger aspect over smaller is at least 1, so the background never shrinks below its base.
    BgTrans->transform().setLocalScale(BgScale * (std::max(rate1, rate2) / std::min(rate1, rate2)));
  }
}

}  // namespace engine
