#pragma once

#include <optional>
#include <string_view>

#include "engine/core/vec.h"
#include "game/attempt/play_clips.h"
#include "game/board/bubble_type.h"

namespace engine {
class GameObject;
}
namespace board {
class Bubble;
}

namespace outcome {

// What the win and lose sequences may do to the play scene beyond the panels they hold.
class EndScene {
 public:
  virtual ~EndScene() = default;

  virtual void playSound(const attempt::Clip& clip) = 0;
  virtual void playMusic(const attempt::Clip& clip) = 0;
  virtual void pauseMusic() = 0;

  // A board bubble bursts in place and drops as a free body; its cell stays as it is.
  virtual void dropBubble(board::Bubble& bubble) = 0;
  // The bubbles in the firing and the waiting slot go.
  virtual void clearSlots() = 0;
  virtual void loadShooter() = 0;
  // A bubble of that kind in the firing slot, for the bonus; null if none could be made.
  virtual board::Bubble* makeBonusBubble(board::BubbleType kind) = 0;
  // The win vortex at the firing slot; null if none could be made.
  virtual engine::GameObject* makeVortex() = 0;
  virtual void showShots(int shots) = 0;

  // Where a named scene object stands, if there is one.
  virtual std::optional<engine::Vec3> anchor(std::string_view name) = 0;
  virtual void effectAt(int index, engine::Vec3 at) = 0;
  // The booster bar, the swap and the pause button go away for the win.
  virtual void hidePlayButtons() = 0;
};

}  // namespace outcome
