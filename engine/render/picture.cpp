/*
 * Turns picture files and run-time surfaces into Picture objects and hands out pixels for them at
 * a wanted size. An SVG keeps its text and a hash of it, and is rasterised on request by way of
 * the RasterCache; other input is decoded once into an ARGB8888 bitmap, which rasterise copies.
 * Both factories return null on failure and give a finished picture a fresh id.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "engine/render/pixels.h"
#include "engine/render/raster_cache.h"
#include "engine/render/svg_size.h"

namespace engine {
namespace {

// Ids start at 1, so the 0 in a new Picture means no id was given yet.
std::uint64_t nextPictureId() {
  static std::uint64_t next = 0;
  return ++next;
}

// Every bitmap is kept as ARGB8888 so blits and pixel reads agree on one layout.
SurfacePtr toArgb(SDL_Surface* s) {
  if (s == nullptr) return nullptr;
  // Takes ownership at once, so a surface that needs converting is freed on return.
  SurfacePtr owned(s);
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

std::shared_ptr<Picture> Picture::fromFile(const std::filesystem::path& file, std::string name, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read picture file " + file.string();
    return nullptr;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();

  std::shared_ptr<Picture> p(new Picture);
  p->name_ = std::move(name);
  p->id_ = nextPictureId();
  if (file.extension() == ".svg") {
    const auto size = svgNaturalSize(bytes);
    if (!size) {
      error = "picture " + file.string() + " has no usable width, height or viewBox";
      return nullptr;
    }
    p->width_ = size->width;
    p->height_ = size->height;
    p->svg_ = std::move(bytes);
    p->svgHash_ = RasterCache::hashOf(p->svg_);
    return p;
  }
  // The stream reads straight from bytes, which must outlive the decoding; the 1 passed to
  // IMG_Load_RW makes it close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  p->bitmap_ = toArgb(IMG_Load_RW(rw, 1));
  if (!p->bitmap_) {
    error = "cannot decode picture " + file.string() + ": " + IMG_GetError();
    return nullptr;
  }
  p->width_ = float(p->bitmap_->w);
  p->height_ = float(p->bitmap_->h);
  return p;
}

std::shared_ptr<Picture> Picture::fromSurface(std::string name, SurfacePtr surface) {
  surface = toArgb(surface.release());
  if (!surface) return nullptr;
  std::shared_ptr<Picture> p(new Picture);
  p->name_ = std::move(name);
  p->id_ = nextPictureId();
  p->width_ = float(surface->w);
  p->height_ = float(surface->h);
  p->bitmap_ = std::move(surface);
  return p;
}

SurfacePtr Picture::rasterise(int w, int h) const {
  if (!isVector()) {
    if (!bitmap_) return nullptr;
    return SurfacePtr(SDL_DuplicateSurface(bitmap_.get()));
  }
  w = std::clamp(w, 1, kMaxRasterSide);
  h = std::clamp(h, 1, kMaxRasterSide);
  // The clamped size is the cache key: a request for 10000 x 50 is looked up, rasterised and
  // stored as 4096 x 50.
  if (SurfacePtr kept = RasterCache::load(name_, svgHash_, w, h)) return kept;
  SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), int(svg_.size()));
  SurfacePtr s = toArgb(IMG_LoadSizedSVG_RW(rw, w, h));
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here.
  SDL_RWclose(rw);
  if (s) RasterCache::store(name_, svgHash_, w, h, *s);
  if (!s && !reported_) {
    reported_ = true;
    log::error("cannot rasterise picture '" + name_ + "': " + IMG_GetError());
  }
  return s;
}

}  // namespace engine
