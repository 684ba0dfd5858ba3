#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/blend_rows.h"

namespace engine {

class SoftTexture;

// The pixels a software renderer draws into, when the engine can name them (the offscreen
// picture, or the window's surface). Unturned 1:1 copies are composited here directly, with
// row kernels that give exactly SDL's pixels while skipping see-through stretches and copying
// opaque ones; anything else is left to SDL. SDL's queued work is flushed first, so the order
// of drawing is kept.
//
// A frame's first copies, when they start with an opaque copy over the whole surface and are
// the same as the last frame's (the background and a board at rest), are not drawn again: once
// they have repeated, their result is kept and put back in one copy. They are held back while
// they match; a difference draws the held ones, and so does a barrier.
class SoftwareTarget {
 public:
  // `format` is the layout of every surface this target will be given.
  SoftwareTarget(SDL_Renderer* renderer, Uint32 format);
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  // Only RGB888 and ARGB8888 targets can be composited.
  static bool supports(Uint32 format);
  Uint32 format() const { return format_; }
  // The surface drawn into now; null (or one of another layout) leaves all drawing to SDL.
  // A different surface forgets the kept frame.
  void setSurface(SDL_Surface* surface);
  SDL_Surface* surface() const { return surface_; }
  // Whether pictures of this layout can be drawn here.
  bool draws(Uint32 pictureFormat) const {
    return pictureFormat == SDL_PIXELFORMAT_ARGB8888 || pictureFormat == format_;
  }

  // Draws `texture` with its top left at (x, y) of the renderer's viewport, as SDL_RenderCopy
  // with the texture's blend mode and this colour and alpha modulation would. False, having
  // drawn nothing, when SDL has to do it.
  bool copy(const SoftTexture& texture, int x, int y, const Modulation& tint);
  // Draws `texture` over dst (viewport pixels, placed at whole pixels), turned clockwise by
  // `degrees` about `center` (from dst's top left), as SDL_RenderCopyEx would, with this
  // modulation; the turned picture is kept for the next copies like it. Drawn clipped, any
  // part comes out as it would drawn whole. False, having drawn nothing, when SDL has to do it.
  bool copyTurned(const SoftTexture& texture, const SDL_FRect& dst, float degrees, SDL_FPoint center,
                  const Modulation& tint);
  // A frame's drawing starts.
  void newFrame();
  // What comes next is not drawn here (or the pixels are about to be read): every copy so far
  // must be on the surface. Ends the frame's repeatable start.
  void barrier();
  // A texture is going away: a held copy of it is drawn now.
  void forget(const SoftTexture& texture);

  // Copies drawn here so far, and those of them put back from the kept frame.
  std::uint64_t copies() const { return copies_; }
  std::uint64_t reused() const { return reused_; }

 private:
  struct Command {
    std::uint64_t serial;
    const SoftTexture* texture;  // valid while held
    int x, y;                    // top left on the surface
    Modulation tint;
    bool blend;
    SDL_Rect drawn;
    bool operator==(const Command& o) const {
      return serial == o.serial && x == o.x && y == o.y && tint.r == o.tint.r && tint.g == o.tint.g &&
             tint.b == o.tint.b && tint.a == o.tint.a && blend == o.blend && SDL_RectEquals(&drawn, &o.drawn);
    }
  };
  struct TurnedKey {
    std::uint64_t serial;
    float w, h, degrees, centerX, centerY;
    std::uint32_t r, g, b, a;
    bool alpha;
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedPixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> data;  // premultiplied ARGB
    const std::uint32_t* row(int y) const { return data.data() + std::size_t(y) * std::size_t(w); }
  };
  struct Turned {
    TurnedKey key{};
    int dx = 0, dy = 0;  // top left from dst's top left
    TurnedPixels pixels;
    std::uint64_t lastUse = 0;
  };
  static constexpr std::size_t kTurnedKept = 8;
  const Turned& turnedPicture(const SoftTexture& texture, float w, float h, float degrees, SDL_FPoint center,
                              const Modulation& tint, bool alpha);

  void draw(const Command& c);
  bool plainMapping() const;
  // The clip inside the viewport inside the surface; false when nothing can be drawn.
  bool drawArea(SDL_Rect& view, SDL_Rect& area) const;
  void releaseHeld();
  void reset();

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Surface* surface_ = nullptr;
  std::uint64_t copies_ = 0, reused_ = 0;
  // The frame's start so far, and the last frame's.
  std::vector<Command> frame_, last_;
  bool open_ = false;     // still in the frame's start
  bool holding_ = false;  // every copy so far matched the kept start and was held back
  std::size_t held_ = 0;
  // The surface after the first keptCount_ copies of last_.
  std::vector<Uint8> kept_;
  std::size_t keptCount_ = 0;
  std::vector<Turned> turned_;
  std::vector<std::uint32_t> premultiplied_;  // the picture being turned
  std::uint64_t turnedUse_ = 0;
};

}  // namespace engine
