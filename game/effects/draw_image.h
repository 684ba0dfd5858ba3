#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/ui/raw_image.h"

namespace effects {

// The player's picture: the pup unless a signed-in account brings a profile picture of its
// own (the sign-in service sets it through showPicture).
class DrawImage : public engine::Behaviour {
 public:
  engine::Ref<engine::RawImage> rawPicTexture;
  std::shared_ptr<const engine::Picture> DogTexture;

  void start() override { showPicture(DogTexture); }
  void showPicture(std::shared_ptr<const engine::Picture> picture);
};

}  // namespace effects
