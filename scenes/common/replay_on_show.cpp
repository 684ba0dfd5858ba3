#include "scenes/common/replay_on_show.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/animation.h"

namespace scenes {

void ReplayOnShow::update() {
  const std::uint64_t frame = engine().time().frameCount();
  // A gap in the frames this behaviour was updated in means the object was hidden meanwhile.
  if (seen_ && frame > lastFrame_ + 1)
    if (auto* animation = gameObject().getBehaviour<engine::Animation>()) animation->play();
  seen_ = true;
  lastFrame_ = frame;
}

}  // namespace scenes
