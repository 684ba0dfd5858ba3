#include "engine/render/dirty_region.h"

#include <algorithm>

namespace engine {

void DirtyRegion::begin(const PixelBox& view) {
  view_ = view;
  rects_.clear();
}

void DirtyRegion::add(const PixelBox& box) {
  const PixelBox b = box.clipped(view_);
  if (!b.empty()) rects_.push_back(b);
}

bool DirtyRegion::compare(const std::vector<FramePiece>& before, std::vector<FramePiece>& now) {
  index_.clear();
  for (std::size_t i = 0; i < before.size(); ++i) index_.emplace_back(before[i].key, std::uint32_t(i));
  std::sort(index_.begin(), index_.end());
  seen_.assign(before.size(), 0);
  bool ordered = true;
  std::int64_t lastKept = -1;
  for (FramePiece& piece : now) {
    const auto at = std::lower_bound(index_.begin(), index_.end(), std::make_pair(piece.key, std::uint32_t(0)));
    piece.changed = true;
    if (at != index_.end() && at->first == piece.key) {
      const FramePiece& old = before[at->second];
      seen_[at->second] = 1;
      if (old.looks == piece.looks && old.reach == piece.reach) {
        piece.changed = false;
        piece.drawn = old.drawn;
        piece.cuttable = old.cuttable;
        if (std::int64_t(at->second) < lastKept) ordered = false;
        lastKept = at->second;
        continue;
      }
      add(old.drawn);
    }
    add(piece.reach);
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (seen_[i] == 0) add(before[i].drawn);
  return ordered;
}

void DirtyRegion::merge() {
  if (rects_.size() > kMostRaw) {
    // Many scattered changes (a board falling): one rectangle, most likely a full frame.
    PixelBox all;
    for (const PixelBox& r : rects_) all = all.united(r);
    rects_.assign(1, all);
    return;
  }
  // Overlapping rectangles become one, then the pair that costs the fewest extra pixels joined
  // until few are left: each rectangle walks every piece, and a line of small changes (the aim)
  // should not become the whole screen.
  for (;;) {
    std::size_t bestA = 0, bestB = 0;
    bool found = false;
    long long bestCost = 0;  // overlapping pairs cost less than nothing
    for (std::size_t a = 0; a < rects_.size(); ++a) {
      for (std::size_t b = a + 1; b < rects_.size(); ++b) {
        const long long cost = rects_[a].united(rects_[b]).area() - rects_[a].area() - rects_[b].area();
        if (!found || cost < bestCost) {
          found = true;
          bestCost = cost;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (!found || (!rects_[bestA].overlaps(rects_[bestB]) && rects_.size() <= kMostRects)) return;
    rects_[bestA] = rects_[bestA].united(rects_[bestB]);
    rects_[bestB] = rects_.back();
    rects_.pop_back();
  }
}

bool DirtyRegion::growOver(const std::vector<FramePiece>& pieces) {
  bool grew = false;
  for (const FramePiece& p : pieces) {
    if (p.changed || p.cuttable) continue;
    const PixelBox box = p.drawn.clipped(view_);
    for (PixelBox& r : rects_) {
      if (!r.overlaps(box) || r.contains(box)) continue;
      r = r.united(box);
      grew = true;
    }
  }
  return grew;
}

bool DirtyRegion::finish(const std::vector<FramePiece>& world, const std::vector<FramePiece>& ui) {
  merge();
  // Growing one rectangle may reach further pieces; a handful of rounds settles any real frame.
  for (int round = 0;; ++round) {
    const bool grewWorld = growOver(world);
    const bool grewUi = growOver(ui);
    if (!grewWorld && !grewUi) break;
    if (round == 8) return false;
    merge();
  }
  long long area = 0;
  for (const PixelBox& r : rects_) area += r.area();
  return double(area) <= kMostOfView * double(view_.area());
}

bool DirtyRegion::covers(const PixelBox& box) const {
  return box.empty() || std::any_of(rects_.begin(), rects_.end(), [&](const PixelBox& r) { return r.contains(box); });
}

}  // namespace engine
