#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl_ptr.h"

namespace engine {

// One source picture: an SVG document (drawn sharp at any size) or a bitmap. Its natural size is
// in world units: one SVG unit or one bitmap pixel per unit at scale 1.
class Picture {
 public:
  // Reads an .svg or .png file; null with the reason in `error`.
  static std::shared_ptr<Picture> fromFile(const std::filesystem::path& file, std::string name, std::string& error);
  // A picture made at run time (a downloaded photo, a generated texture).
  static std::shared_ptr<Picture> fromSurface(std::string name, SurfacePtr surface);

  const std::string& name() const { return name_; }
  float width() const { return width_; }
  float height() const { return height_; }
  bool isVector() const { return !svg_.empty(); }
  // Unique per picture for the life of the process; texture caches key on it.
  std::uint64_t id() const { return id_; }

  // Pixels for drawing at about w x h: an SVG is rasterised at that size, a bitmap comes as it
  // is (the renderer scales it). Null if rasterising failed; the reason is logged once.
  SurfacePtr rasterise(int w, int h) const;

 private:
  Picture() = default;
  std::string name_;
  float width_ = 0, height_ = 0;
  std::string svg_;
  std::uint64_t svgHash_ = 0;
  SurfacePtr bitmap_;
  std::uint64_t id_ = 0;
  mutable bool reported_ = false;
};

}  // namespace engine
