#pragma once

#include <optional>
#include <vector>

#include "game/attempt/level_state.h"
#include "game/board/bubble_type.h"

namespace engine {
class Random;
}

namespace play {

enum class ShooterSlot { Shooter, Next };     // _shooter and _next
enum class SlotPlace { bullbegin, bullend };  // where a new slot bubble is made
enum class QueueSound { exchange, getballeffect, reciprocal_tenball };

// What the queue needs of the play scene: the slot bubble objects, their moves, the effects,
// the sounds and the saved guide flag. The board controller implements it; tests fake it.
class ShooterScene {
 public:
  virtual ~ShooterScene() = default;

  virtual int boardCount() const = 0;                               // _grid.Count()
  virtual std::vector<board::BubbleType> boardColours() const = 0;  // _grid.GetAllUniqueTypes()

  // The kind of the bubble in the slot, none when the slot is empty.
  virtual std::optional<board::BubbleType> kindIn(ShooterSlot slot) const = 0;
  // A new bubble through GetOneBubbleAtPosition (None becomes a board colour there), held by
  // the slot's reference; whatever the reference held before is not touched.
  virtual void make(ShooterSlot slot, SlotPlace at, board::BubbleType kind) = 0;
  virtual void destroy(ShooterSlot slot) = 0;             // destroy the object, empty the reference
  virtual void release(ShooterSlot slot) = 0;             // empty the reference only
  virtual void pathMove(ShooterSlot slot, int mode) = 0;  // bull_path.pathMove(obj, mode)
  // changeBullEffect(bubble, effectNN) with NN one of 24 to 27.
  virtual void changeBullEffect(ShooterSlot slot, int effectNumber) = 0;
  virtual void createEffect(int index) = 0;  // at hugePopEffectpos
  virtual void playSound(QueueSound sound) = 0;
  virtual void fiveShot() = 0;            // the character's Shoot_fivebattle() and fiveShootSound()
  virtual void showShots(int shots) = 0;  // ShootBallNumber
  virtual void setExchangeNumber() = 0;   // the swap task counter
  // The aim line's dots take this kind's look; none takes the line down.
  virtual void lineLook(std::optional<board::BubbleType> kind) = 0;
  virtual int guideShooterBall() = 0;  // saved "guide_shooter_ball", 0 by default
  virtual void setGuideShooterBall(int value) = 0;
};

// Which kinds the shooter and the next bubble take, the shot count of the counted goal types,
// the swap, the boosters and the five-combo reward shot. Works on the level state through the
// scene above, so every decision runs without a window.
class ShooterQueue {
 public:
  ShooterQueue(attempt::LevelState& state, ShooterScene& scene, engine::Random& random)
      : state_(state), scene_(scene), random_(random) {}

  void LoadShooterBubble();
  void LoadShoottype_one();
  void LoadShoottype_two();
  void ExchangeBull();
  void ExchangeShootBull(int tag);
  void ExchangeColorBull(int tag);

  // The launch's shot charge (goal types 2 to 5): ordinary kinds cost one, boosters and reward
  // shots nothing; never below 0. Call with the shooter in the firing slot.
  void startFireTypeOne() {}
  void startFireTypeTwo();

  static board::BubbleType getBullType(int num);
  // 11 to 14: clean ball, colour ball, bomb, lightning.
  static bool isBoosterOrReward(board::BubbleType kind);
  // Load effect index of a booster or reward kind, none for other kinds.
  static std::optional<int> loadEffect(board::BubbleType kind);

 private:
  bool onBoard(board::BubbleType kind) const;
  board::BubbleType boardKindOr(board::BubbleType kind) const;  // kind if on the board, else None
  board::BubbleType randomKind();
  void loadEffectFor(ShooterSlot slot);

  attempt::LevelState& state_;
  ShooterScene& scene_;
  engine::Random& random_;
};

}  // namespace play
