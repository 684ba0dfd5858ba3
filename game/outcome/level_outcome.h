#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/outcome/end_scene.h"
#include "game/outcome/goal_check.h"
#include "game/play/outcome_rules.h"

namespace play {
class BubbleManager;
}

namespace outcome {

class WinSequence;
class LoseSequence;

// How a level attempt ends, on the board controller's object: the goal check between shots,
// the win and lose sequences and the ways on after the offer. It plugs itself into the
// controller at start-up and answers the win's timed steps "showNext0" to "showNext3".
class LevelOutcome : public engine::Behaviour, public play::OutcomeRules, private GoalScene, private EndScene {
 public:
  LevelOutcome();
  ~LevelOutcome() override;

  void awake() override;
  void onDestroy() override;

  // play::OutcomeRules
  void WinOrLose() override;
  void resetbuyBallData() override;
  void resetbuyTimeData() override;
  void CancerPlayBuy() override;
  void resetOutcome() override;

  void winCallback();
  void loseCallback();
  void LoseCall();

 private:
  play::BubbleManager& manager() const;

  // GoalScene
  int boardCount() const override;
  bool shotLeft() const override;
  // GoalScene and EndScene
  void playSound(const attempt::Clip& clip) override;
  // EndScene
  void playMusic(const attempt::Clip& clip) override;
  void pauseMusic() override;
  void dropBubble(board::Bubble& bubble) override;
  void clearSlots() override;
  void loadShooter() override;
  board::Bubble* makeBonusBubble(board::BubbleType kind) override;
  engine::GameObject* makeVortex() override;
  void showShots(int shots) override;
  std::optional<engine::Vec3> anchor(std::string_view name) override;
  void effectAt(int index, engine::Vec3 at) override;
  void hidePlayButtons() override;

  engine::Ref<play::BubbleManager> manager_;
  std::unique_ptr<GoalCheck> goals_;
  std::unique_ptr<WinSequence> win_;
  std::unique_ptr<LoseSequence> lose_;
};

}  // namespace outcome
