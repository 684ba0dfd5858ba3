#pragma once

namespace engine {

// A rectangle in drawable pixels, origin at the top left (SDL's convention).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// The part of a drawable area the game draws into. Aspects are height / width: a window wider
// than minAspect gets bars at the sides, one taller than maxAspect bars at top and bottom.
PixelRect letterbox(int drawableW, int drawableH, float minAspect, float maxAspect);

// Converts window positions (SDL points, top-left origin) to the game's screen pixels: origin at
// the bottom left of the letterboxed view, y up, in drawable pixels (high-DPI aware).
struct ScreenMapping {
  float pointScaleX = 1, pointScaleY = 1;  // drawable pixels per window point
  PixelRect view;
  int drawableW = 0, drawableH = 0;

  void fromWindowPoint(float wx, float wy, float& sx, float& sy) const;
  // Touch events arrive as fractions of the window.
  void fromWindowFraction(float fx, float fy, float& sx, float& sy) const;
};

}  // namespace engine
