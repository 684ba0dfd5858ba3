#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/picture.h"

namespace engine {

// A picture to draw, by value: cheap to copy, empty for "no sprite". Loaded pictures are shared
// by name for the life of the process.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

  // The picture assets/images/<name>.svg (or .png). Empty, with one warning per name, if there is
  // none or it cannot be read.
  static Sprite load(std::string_view name);
  // The frames <name>/00, <name>/01, ... up to the first gap; empty with one warning.
  static std::vector<Sprite> loadSequence(std::string_view name);
  // Reads again, in place, every loaded picture whose file is now another one (after a new
  // image variant), so every sprite showing it changes; returns how many did.
  static int reloadChanged();
  // How many reloads have changed pictures: a frame after one must be drawn again.
  static std::uint64_t reloads();

  explicit operator bool() const { return picture_ != nullptr; }
  const Picture* picture() const { return picture_.get(); }
  const std::string& name() const;
  // Natural size in world units (0 x 0 for none).
  Vec2 size() const;
  bool operator==(const Sprite& o) const { return picture_ == o.picture_; }

 private:
  std::shared_ptr<const Picture> picture_;
};

}  // namespace engine
