#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace effects {

// What the character, the monster and the HUD ask of the level's board controller (the
// behaviour on "Controller"), which derives from this beside engine::Behaviour.
class ShooterHost {
 public:
  virtual ~ShooterHost() = default;

  // Launches the loaded shooter: the fourth step of a throw.
  virtual void StartFire() = 0;
  // Refills the firing and waiting slots: the nineteenth step of the opening.
  virtual void LoadShooterBubble() = 0;
  // The five-combo glow shown while a reward shooter waits; may be null.
  virtual engine::GameObject* fiveBattleEffect() = 0;
  // The attempt is decided (won or lost).
  virtual bool outcomeDecided() const = 0;
  // Goal progress of the attempt.
  virtual int targetCurrentNumber() const = 0;
  // Lights (or darkens) HUD star 1, 2 or 3 of the star bar.
  virtual void setStarImage(int tag, bool var) = 0;
};

// A handle to the controller's ShooterHost that reads empty once the controller is gone.
class HostRef {
 public:
  HostRef() = default;
  // The first ShooterHost behaviour on the object; empty for none or a null object.
  explicit HostRef(engine::GameObject* controller);

  ShooterHost* get() const;
  ShooterHost* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::Ref<engine::Behaviour> behaviour_;
};

}  // namespace effects
