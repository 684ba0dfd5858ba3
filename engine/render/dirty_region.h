#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/pixel_box.h"

namespace engine {

// One thing a frame draws (a world renderer, a UI element), as the next frame compares it.
struct FramePiece {
  std::uint64_t key = 0;    // which thing, the same from frame to frame
  std::uint64_t looks = 0;  // hash of everything that decides its pixels
  PixelBox reach;           // where it may draw now, worked out before drawing
  PixelBox drawn;           // where it drew when last drawn
  bool cuttable = true;     // drawn clipped, the same pixels inside the clip (see noteDrawn)
  bool changed = false;     // new, or looks or reach differ from the last frame's
};

// The rectangles a frame must draw again to come out as a full redraw would: where pieces that
// changed, came or went drew before and may draw now. Pieces are listed in drawing order.
class DirtyRegion {
 public:
  // Starts a comparison within the view (viewport pixels).
  void begin(const PixelBox& view);
  // Compares one list's pieces with the same list's last frame, marking those that changed and
  // giving the others the place they drew. False when the order of unchanged pieces differs:
  // only a full frame is right then.
  bool compare(const std::vector<FramePiece>& before, std::vector<FramePiece>& now);
  // Merges the rectangles found and grows them over the unchanged pieces that must be drawn
  // whole. False when they cover so much of the view that a full frame costs no more.
  bool finish(const std::vector<FramePiece>& world, const std::vector<FramePiece>& ui);

  // What to draw again; empty when nothing changed.
  const std::vector<PixelBox>& rects() const { return rects_; }
  // Whether one rectangle holds all of `box` (a changed piece drew where it was expected).
  bool covers(const PixelBox& box) const;

  // Above this share of the view, a frame is drawn in full.
  static constexpr double kMostOfView = 0.5;
  static constexpr std::size_t kMostRects = 8;
  // Above this many changes, one rectangle around them all.
  static constexpr std::size_t kMostRaw = 48;

 private:
  void add(const PixelBox& box);
  void merge();
  bool growOver(const std::vector<FramePiece>& pieces);

  PixelBox view_;
  std::vector<PixelBox> rects_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> index_;  // last frame's keys, sorted
  std::vector<std::uint8_t> seen_;
};

}  // namespace engine
