/*
 * Paints texture copies straight into a surface's pixels, and returns false for those SDL must
 * draw itself. Between newFrame() and barrier(), copy() records its commands; while they repeat
 * the kept start of the last frame they are held back, and once all of it has repeated, the saved
 * picture stands in for them. A mismatch, a barrier or a dying texture draws the held ones in
 * order. copyTurned() holds nothing: it composites from a small cache of turned, premultiplied
 * pictures. Other drawing to the surface needs barrier() first.
 */
#include "engine/render/software_target.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/pixels.h"
#include "engine/render/soft_texture.h"

namespace engine {

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

bool SoftwareTarget::supports(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// An unusable surface is stored as null, which makes both copy functions return false. Held
// commands and the kept picture belong to the old surface, so a change of pointer discards them.
void SoftwareTarget::setSurface(SDL_Surface* surface) {
  const bool usable =
      surface != nullptr && surface->format->format == format_ && supports(format_) && !SDL_MUSTLOCK(surface);
  SDL_Surface* next = usable ? surface : nullptr;
  if (next != surface_) reset();
  surface_ = next;
}

void SoftwareTarget::reset() {
  // Held copies are dropped, not drawn: the surface they were for may be gone.
  held_ = 0;
  frame_.clear();
  last_.clear();
  open_ = holding_ = false;
  keptCount_ = 0;
  kept_.clear();
}

bool SoftwareTarget::plainMapping() const {
  // Only the plain mapping of the viewport onto the surface is done here.
  float sx = 0, sy = 0;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  return sx == 1 && sy == 1 && lw == 0 && lh == 0 && SDL_GetRenderTarget(renderer_) == nullptr;
}

bool SoftwareTarget::drawArea(SDL_Rect& view, SDL_Rect& area) const {
  // Where SDL's software renderer would let a copy draw: the clip rectangle inside the
  // viewport, inside the surface.
  SDL_RenderGetViewport(renderer_, &view);
  area = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    // SDL gives the clip rectangle relative to the viewport: with the viewport at x 100, a clip at
    // x 10 starts at 110 on the surface.
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&view, &clip, &area)) return false;
  }
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  return SDL_IntersectRect(&area, &whole, &area) == SDL_TRUE;
}

bool SoftwareTarget::copy(const SoftTexture& texture, int x, int y, const Modulation& tint) {
  if (surface_ == nullptr || &texture.target() != this) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  bool ours = SDL_GetTextureBlendMode(texture.texture(), &mode) == 0;
  const bool blend = mode == SDL_BLENDMODE_BLEND;
  // Unblended rows go out by memcpy, so they need the surface's exact format and no tint; blending
  // needs a texture with an alpha channel.
  ours = ours && (blend ? SDL_ISPIXELFORMAT_ALPHA(texture.format())
                        : mode == SDL_BLENDMODE_NONE && !modulated && texture.format() == format_);
  SDL_Rect view{}, area{};
  ours = ours && plainMapping();
  if (!ours) {
    barrier();  // SDL draws this one
    return false;
  }
  if (!drawArea(view, area)) return true;
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  Command command{texture.serial(), &texture, view.x + x, view.y + y, tint, blend, {}};
  const SDL_Rect dst{command.x, command.y, texture.width(), texture.height()};
  SDL_Rect& drawn = command.drawn;
  if (!SDL_IntersectRect(&area, &dst, &drawn)) return true;
  // SDL queues its draws; without the flush, earlier ones could run later and paint over these
  // pixels.
  SDL_RenderFlush(renderer_);
  ++copies_;

  // A start can be repeated only if its first copy is unblended and covers the whole surface;
  // otherwise the result would depend on pixels left from before.
  if (open_ && frame_.empty() && (blend || !SDL_RectEquals(&drawn, &whole))) open_ = false;
  if (open_) {
    const std::size_t i = frame_.size();
    frame_.push_back(command);
    // held_ == i means that every copy so far has matched. With three kept, the first two matches
    // only count up, and the third restores the whole picture with one memcpy; later copies then
    // draw over it.
    if (holding_ && held_ == i && i < keptCount_ && last_[i] == command) {
      if (++held_ == keptCount_) {
        std::memcpy(surface_->pixels, kept_.data(), kept_.size());
        reused_ += held_;
        held_ = 0;
        holding_ = false;
      }
      return true;
    }
    // The held copies lie beneath this one, so they go first. held_ does not count the command
    // just recorded, so it is not drawn twice.
    releaseHeld();
  }
  draw(command);
  return true;
}

bool SoftwareTarget::copyTurned(const SoftTexture& texture, const SDL_FRect& dst, float degrees, SDL_FPoint center,
                                const Modulation& tint) {
  if (surface_ == nullptr || &texture.target() != this) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  // The size test is written as a negation so that NaN fails it too.
  if (SDL_GetTextureBlendMode(texture.texture(), &mode) != 0 ||
      (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) || !(dst.w >= 1 && dst.h >= 1) ||
      dst.w > kMaxRasterSide || dst.h > kMaxRasterSide || !plainMapping())
    return false;
  // Turned copies are not recorded, so the start ends here and whatever is held reaches the
  // surface before this is painted over it.
  barrier();
  SDL_Rect view{}, area{};
  if (!drawArea(view, area)) return true;
  // Whole pixels, as SDL's software renderer places a turned copy.
  const int x = int(std::lround(dst.x)), y = int(std::lround(dst.y));
  const Turned& turned = turnedPicture(texture, dst.w, dst.h, degrees, center, tint, mode == SDL_BLENDMODE_BLEND);
  const SDL_Rect at{view.x + x + turned.dx, view.y + y + turned.dy, turned.pixels.w, turned.pixels.h};
  SDL_Rect drawn{};
  if (!SDL_IntersectRect(&area, &at, &drawn)) return true;
  SDL_RenderFlush(renderer_);
  ++copies_;
  for (int row = drawn.y; row < drawn.y + drawn.h; ++row) {
    auto* out =
        reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + row * surface_->pitch) + drawn.x;
    const std::uint32_t* in = turned.pixels.row(row - at.y) + (drawn.x - at.x);
    for (int i = 0; i < drawn.w; ++i) {
      const std::uint32_t p = in[i], a = p >> 24;
      if (a == 0) continue;
      if (a == 255) {
        out[i] = p;
        continue;
      }
      // Premultiplied: what shows through is scaled by what the picture leaves, two channels a
      // multiply.
      const std::uint32_t keep = 255 - a, d = out[i];
      // 0x800080 adds 128 to each channel for rounding. The largest sum, 255 * 254 + 128 = 64898,
      // fits 16 bits, so the lower channel cannot spill into the upper.
      const std::uint32_t rb = (((d & 0xFF00FF) * keep + 0x800080) >> 8) & 0xFF00FF;
      const std::uint32_t ag = ((((d >> 8) & 0xFF00FF) * keep + 0x800080) >> 8) & 0xFF00FF;
      out[i] = p + (rb | ag << 8);
    }
  }
  return true;
}

// Finds the picture by its exact key, or makes it in a new slot or the least recently used one. A
// later call may refill that slot, so the result must be drawn before asking for another.
const SoftwareTarget::Turned& SoftwareTarget::turnedPicture(const SoftTexture& texture, float w, float h, float degrees,
                                                            SDL_FPoint center, const Modulation& tint, bool alpha) {
  ++turnedUse_;
  const TurnedKey key{texture.serial(), w, h, degrees, center.x, center.y, tint.r, tint.g, tint.b, tint.a, alpha};
  for (Turned& t : turned_) {
    if (t.key == key) {
      t.lastUse = turnedUse_;
      return t;
    }
  }
  // The aim line's dots share one angle, and a turned cannon is drawn in every rectangle it
  // reaches: a few kept turnings save most of the work.
  Turned* slot = nullptr;
  if (turned_.size() < kTurnedKept) {
    slot = &turned_.emplace_back();
  } else {
    slot = &*std::min_element(turned_.begin(), turned_.end(),
                              [](const Turned& a, const Turned& b) { return a.lastUse < b.lastUse; });
  }
  slot->key = key;
  slot->lastUse = turnedUse_;

  // Turning clockwise on screen (y down) about the centre; each pixel of the result looks up
  // where it came from in the picture, scaled from w x h to the picture's size. Bilinear, on
  // premultiplied channels so the edges fade without a dark fringe.
  const float rad = degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
  // Starting from 0 makes the box always take in the unturned top-left corner. For 100 x 20 turned
  // 90 degrees about (50, 10), the corners span x 40 to 60 and y -40 to 60, giving dx 0, dy -40
  // and about 60 x 100 pixels.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{w, 0}, SDL_FPoint{0, h}, SDL_FPoint{w, h}}) {
    const float dx = corner.x - center.x, dy = corner.y - center.y;
    const float px = center.x + dx * cs - dy * sn, py = center.y + dx * sn + dy * cs;
    minX = std::min(minX, px);
    maxX = std::max(maxX, px);
    minY = std::min(minY, py);
    maxY = std::max(maxY, py);
  }
  slot->dx = int(std::floor(minX));
  slot->dy = int(std::floor(minY));
  const int bw = int(std::ceil(maxX)) - slot->dx, bh = int(std::ceil(maxY)) - slot->dy;
  TurnedPixels& out = slot->pixels;
  out.w = bw;
  out.h = bh;
  out.data.assign(std::size_t(bw) * std::size_t(bh), 0);

  // The picture premultiplied, with a border of nothing so that every sample reads four
  // pixels without a test.
  const int tw = texture.width(), th = texture.height(), pw = tw + 2;
  premultiplied_.assign(std::size_t(pw) * std::size_t(th + 2), 0);
  for (int ty = 0; ty < th; ++ty) {
    const std::uint32_t* in = texture.row(ty);
    std::uint32_t* row = premultiplied_.data() + std::size_t(ty + 1) * std::size_t(pw) + 1;
    for (int tx = 0; tx < tw; ++tx) {
      const std::uint32_t p = in[tx], a = alpha ? p >> 24 : 255;
      row[tx] = a << 24 | blend_detail::div255(((p >> 16) & 0xFF) * a) << 16 |
                blend_detail::div255(((p >> 8) & 0xFF) * a) << 8 | blend_detail::div255((p & 0xFF) * a);
    }
  }
  // Two channels at a time, weights out of 256.
  const auto mix = [](std::uint32_t p, std::uint32_t q, std::uint32_t weight) {
    const std::uint32_t rb = (((p & 0xFF00FF) * (256 - weight) + (q & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    const std::uint32_t ag =
        ((((p >> 8) & 0xFF00FF) * (256 - weight) + ((q >> 8) & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    return rb | ag << 8;
  };
  const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const float kx = float(tw) / w, ky = float(th) / h;
  constexpr float kOne = 65536.0f;
  // The lookup walks the picture in fixed steps instead of turning every pixel. A 200-wide picture
  // drawn 100 wide at 0 degrees has kx 2, so stepX is 131072, two columns, and stepY is 0.
  const auto stepX = std::int32_t(std::lround(cs * kx * kOne)), stepY = std::int32_t(std::lround(-sn * ky * kOne));
  for (int j = 0; j < bh; ++j) {
    // The picture's coordinates (16.16, from pixel centres) of this row's first pixel.
    const float dx = float(slot->dx) + 0.5f - center.x, dy = float(slot->dy + j) + 0.5f - center.y;
    const float lx = dx * cs + dy * sn + center.x, ly = -dx * sn + dy * cs + center.y;
    // Samples sit at pixel centres, hence the half taken off: unscaled and unturned, the first
    // pixel has lx 0.5, giving sx 0 and weight 0, an exact copy.
    auto sx = std::int32_t(std::floor((lx * kx - 0.5f) * kOne));
    auto sy = std::int32_t(std::floor((ly * ky - 0.5f) * kOne));
    std::uint32_t* row = out.data.data() + std::size_t(j) * std::size_t(bw);
    for (int i = 0; i < bw; ++i, sx += stepX, sy += stepY) {
      const int x0 = sx >> 16, y0 = sy >> 16;
      // For tw 10, x0 may run from -1 to 9, so p[1] reaches at most column 11, the last of the
      // bordered row.
      if (x0 < -1 || y0 < -1 || x0 >= tw || y0 >= th) continue;
      const std::uint32_t* p = premultiplied_.data() + std::size_t(y0 + 1) * std::size_t(pw) + std::size_t(x0 + 1);
      const std::uint32_t wx = std::uint32_t(sx >> 8) & 0xFF, wy = std::uint32_t(sy >> 8) & 0xFF;
      std::uint32_t c = mix(mix(p[0], p[1], wx), mix(p[pw], p[pw + 1], wx), wy);
      if (modulated && c != 0) {
        using blend_detail::div255;
        const std::uint32_t ca = div255((c >> 24) * tint.a);
        // Colours are premultiplied, so the tint's alpha must scale them as well, or they would be
        // too bright for the alpha in ca.
        c = ca << 24 | div255(div255(((c >> 16) & 0xFF) * tint.r) * tint.a) << 16 |
            div255(div255(((c >> 8) & 0xFF) * tint.g) * tint.a) << 8 | div255(div255((c & 0xFF) * tint.b) * tint.a);
      }
      row[i] = c;
    }
  }
  return *slot;
}

void SoftwareTarget::draw(const Command& c) {
  const SoftTexture& texture = *c.texture;
  const SDL_Rect& drawn = c.drawn;
  // A 100-wide texture at x -10 with 90 columns drawn gives from 10 and to 100; a run over columns
  // 0 to 29 is then cut to 10 to 29 and lands at out.
  const int from = drawn.x - c.x, to = from + drawn.w;  // columns of the texture drawn
  const bool fullWidth = from == 0 && to == texture.width();
  const bool modulated = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255 || c.tint.a != 255;
  // Texture column k of a row lands at out + (k - from).
  auto* out =
      reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + drawn.y * surface_->pitch) + drawn.x;
  for (int ty = drawn.y - c.y; ty < drawn.y - c.y + drawn.h;
       ++ty, out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<Uint8*>(out) + surface_->pitch)) {
    const std::uint32_t* in = texture.row(ty);
    if (!c.blend) {
      std::memcpy(out, in + from, std::size_t(drawn.w) * 4);
      continue;
    }
    for (const SoftTexture::Run* run = texture.runsBegin(ty); run != texture.runsEnd(ty); ++run) {
      int a = run->x, b = run->x + run->w;
      if (!fullWidth) {
        a = std::max(a, from);
        b = std::min(b, to);
        if (a >= b) continue;
      }
      std::uint32_t* at = out + (a - from);
      if (modulated) {
        blendRowModulated(at, in + a, b - a, c.tint);
      } else if (run->opaque) {
        std::memcpy(at, in + a, std::size_t(b - a) * 4);
      } else {
        blendRow(at, in + a, b - a);
      }
    }
  }
}

void SoftwareTarget::releaseHeld() {
  holding_ = false;
  const std::size_t n = std::exchange(held_, 0);
  for (std::size_t i = 0; i < n; ++i) draw(frame_[i]);
}

void SoftwareTarget::newFrame() {
  if (open_) {
    // The last frame never said where its start ended: draw what it held, keep nothing of it.
    releaseHeld();
    last_.clear();
    keptCount_ = 0;
  }
  frame_.clear();
  open_ = surface_ != nullptr;
  holding_ = keptCount_ > 0;
  held_ = 0;
}

// Ends the recorded start. If A and B open frame 1, a frame 2 with the same start draws them and
// saves the surface, and frame 3 holds A, then restores the picture at B. Further calls in the
// same frame return at once.
void SoftwareTarget::barrier() {
  if (!open_) return;
  open_ = false;
  releaseHeld();
  std::size_t common = 0;
  while (common < frame_.size() && common < last_.size() && frame_[common] == last_[common]) ++common;
  // The saved picture shows the first keptCount_ commands: a frame that departs sooner makes it
  // useless, while one that only adds commands after them leaves it valid.
  if (common < keptCount_) keptCount_ = 0;
  // The same start two frames running: keep its result for the next.
  if (common > 0 && common == frame_.size() && common == last_.size() && keptCount_ != common) {
    kept_.resize(std::size_t(surface_->pitch) * std::size_t(surface_->h));
    std::memcpy(kept_.data(), surface_->pixels, kept_.size());
    keptCount_ = common;
  }
  last_.swap(frame_);
  frame_.clear();
}

// Held commands point at their textures, so they are drawn while this one still exists. All of
// them go, since later ones may lie over earlier ones.
void SoftwareTarget::forget(const SoftTexture& texture) {
  for (std::size_t i = 0; i < held_; ++i) {
    if (frame_[i].texture == &texture) {
      releaseHeld();
      return;
    }
  }
}

}  // namespace engine
