#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sdl_ptr.h"

namespace engine {

class SoftwareTarget;

// The pixels of a texture kept where the software compositor can read them, each row cut once
// into the runs worth copying and the runs that need blending; fully see-through stretches are
// left out, so drawing never touches them. Bound to its texture, and found from it.
class SoftTexture {
 public:
  struct Run {
    int x, w;
    bool opaque;  // every pixel fully opaque: a plain copy
  };
  // Keeps `pixels` (the surface the texture was made from) for `target`; binds to `texture`.
  // Null when the layout is not one the compositor draws.
  static std::unique_ptr<SoftTexture> bind(SDL_Texture* texture, SurfacePtr pixels, SoftwareTarget& target);
  // A texture made of `pixels`. With a target, the compositor reads the texture's own pixels in
  // place (a streaming texture of SDL's software renderer keeps them in one surface), so each
  // picture is held once, not once for SDL and once for us; `soft` is then bound to it.
  static TexturePtr makeTexture(SDL_Renderer* renderer, SurfacePtr pixels, SoftwareTarget* target,
                                std::unique_ptr<SoftTexture>& soft);
  // The one bound to this texture, or null.
  static SoftTexture* of(SDL_Texture* texture);
  SoftTexture(const SoftTexture&) = delete;
  SoftTexture& operator=(const SoftTexture&) = delete;
  ~SoftTexture();

  SoftwareTarget& target() const { return target_; }
  SDL_Texture* texture() const { return texture_; }
  // Unique for the life of the process, unlike the texture's address.
  std::uint64_t serial() const { return serial_; }
  int width() const { return pixels_->w; }
  int height() const { return pixels_->h; }
  Uint32 format() const { return pixels_->format->format; }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
  }
  // The runs of row y, left to right.
  const Run* runsBegin(int y) const { return runs_.data() + rowStart_[std::size_t(y)]; }
  const Run* runsEnd(int y) const { return runs_.data() + rowStart_[std::size_t(y) + 1]; }
  // What this adds to the texture's own pixels (the runs, and the pixels if it keeps a copy).
  std::size_t bytes() const;

 private:
  SoftTexture(SDL_Texture* texture, SurfacePtr pixels, SoftwareTarget& target);
  void cutRuns();
  void padRuns(std::size_t first, int w);

  SDL_Texture* texture_;
  std::uint64_t serial_;
  SurfacePtr pixels_;
  bool ownPixels_ = true;  // false: a view of the texture's pixels
  SoftwareTarget& target_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStart_;
};

}  // namespace engine
