#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/ui/label.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_clips.h"
#include "game/board/bubble_host.h"
#include "game/board/bubble_type.h"
#include "game/board/lb_rect.h"
#include "game/effects/bullpath.h"
#include "game/effects/shooter_host.h"
#include "game/play/flight.h"
#include "game/play/outcome_rules.h"
#include "game/play/shooter_queue.h"
#include "game/rules/catch_host.h"
#include "game/rules/power_bubbles_scene.h"
#include "game/rules/wheel_host.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace board {
class Bubble;
class BubbleGrid;
}  // namespace board

namespace effects {
class Sprite_Animation;
}  // namespace effects

namespace attempt {
struct ScrollState;
struct ResolveState;
struct PlayFields;
}  // namespace attempt

namespace rules {
class ShotResolver;
}  // namespace rules

namespace play {

class ControllerParts;

// The play scene's board controller, the behaviour on "Controller" beside its BubbleGrid. A
// facade: the attempt's state lives in LevelState and the rules' state structs, and each
// operation forwards to the small class that does the work (level start, aim input, aim line,
// shot, shooter queue, resolution).
class BubbleManager : public engine::Behaviour,
                      public board::BubbleHost,
                      public effects::ShooterHost,
                      public rules::CatchHost,
                      public rules::WheelHost,
                      private ShooterScene,
                      private FlightEvents,
                      private rules::PowerBubblesScene {
 public:
  BubbleManager();
  ~BubbleManager() override;

  // ---- editor fields: the scene sets these before the first frame
  engine::Ref<engine::GameObject> game_bg, monstercollider, ball_parent, shoot_point, cannon, shoot_pao, lineMesh,
      SavaAnimationEndPos;
  engine::Ref<engine::Label> p_color, p_clean, ShootBallNumber;
  std::string ball = "ball", ball_51 = "ball_51", ball_53 = "ball_53", ball_54 = "ball_54", markerTemplate,
              LineQiu = "LineQiu", tuowei = "tuowei", baiquan = "baiquan", five_battle_effect = "five_battle_effect",
              fraction = "fraction", SavaAnimation = "SavaAnimation", SavaAnimation_dogbone = "SavaAnimation_dogbone",
              xuanwo = "xuanwo";                       // template names
  std::vector<std::string> effects;                    // "effect1".."effect32" template names, in order
  engine::Ref<engine::GameObject> bullend, bullbegin;  // firing and waiting slots
  engine::Ref<effects::bullpath> bull_path;
  std::vector<std::string> bull_sprite;  // frame picture names of the vortex kind 32
  attempt::PlayClips clips;

  // ---- controller flags read by the tutorial and the panels
  bool isFirstTouch = true;  // the first goal-panel close opens the guide instead
  bool isGuide = false;      // touch is off while the goal panel or the guide runs
  bool isCanTouch = false;   // finger hint: a touch may end it
  bool isFingerTouch = false;
  bool isCancleTouch = false;  // a touch began; clear the line once no finger is down

  // ---- what the console and tests read
  attempt::LevelState& state();
  const attempt::LevelState& state() const;
  attempt::ScrollState& scrollState();
  attempt::ResolveState& resolveState();
  attempt::PlayFields& fields();
  const board::LBRect& boundRect() const;
  engine::Vec3 GetShooterPosition() const;  // bullend
  engine::Vec3 GetNextPosition() const;     // bullbegin
  int Target_quantity() const;
  int Target_current_number() const;
  // A release now would fire: shooter loaded, aiming open, board at rest, no guide, nothing in
  // flight or waiting, outcome open, not paused, and the character's opening over.
  bool aimingOpen() const;
  // Test cheat: the firing-slot bubble takes this kind and its look.
  bool giveShooter(board::BubbleType kind);
  // The last LoadNextLevel was refused because a level file was rejected.
  bool loadFailed() const;
  const std::string& loadError() const;

  // ---- the level's outcome, plugged in from above; none means no level ever ends
  void setOutcome(OutcomeRules* rules) { outcome_ = rules; }
  void WinOrLose();
  void resetbuyBallData();
  void resetbuyTimeData();
  void CancerPlayBuy();
  void resetOutcome();  // a new attempt starts
  int getTargetCurNum() const;

  // ---- operations
  void LoadNextLevel();
  void initData();
  board::Bubble* GetOneBubbleAtPosition(engine::Vec3 position, board::BubbleType type);
  void setStarImage(int tag, bool var) override;
  void ScoreChange(int score);
  // An instance of the effect list's entry `index` at a world point.
  void createEffectAt(int index, engine::Vec3 at);
  void playbgMusic();
  engine::GameObject* GetSquare(int row, int col) override;
  void ResetSquare();

  void HandleTouchBegan(engine::Vec2 f);
  void HandleTouchMoved(engine::Vec2 f);
  void HandleTouchEnded(engine::Vec2 f);
  void ClearLingArrayPoint();

  void StartFire() override;
  void ParkBubble(engine::Vec3 currentPosition);
  void LoadShooterBubble() override;
  void ExchangeBull();
  void ExchangeShootBull(int tag);
  void ExchangeColorBull(int tag);
  void ChangeCleanBallNum(int num, int price);
  void ChangeClourBallNum(int num, int price);

  // ---- engine hooks
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  // ---- board::BubbleHost
  board::BubbleGrid& bubbleGrid() override;
  void AddBullBoomEffect(board::BubbleType kind, float x, float y, float z) override;
  void spawnFraction(engine::Vec3 position, int fraction_num) override;
  std::shared_ptr<engine::AudioClip> shooter_ball_sound() override;

  // ---- effects::ShooterHost
  engine::GameObject* fiveBattleEffect() override;
  bool outcomeDecided() const override;
  int targetCurrentNumber() const override;

  // ---- rules::CatchHost
  void monsterCaught() override;
  engine::Vec3 collectPoint() const override;

  // ---- rules::WheelHost
  void createEffect(int index, engine::Vec3 at) override;
  void dropUnlinkedRotate() override;

 private:
  // ShooterScene
  int boardCount() const override;
  std::vector<board::BubbleType> boardColours() const override;
  std::optional<board::BubbleType> kindIn(ShooterSlot slot) const override;
  void make(ShooterSlot slot, SlotPlace at, board::BubbleType kind) override;
  void destroy(ShooterSlot slot) override;
  void release(ShooterSlot slot) override;
  void pathMove(ShooterSlot slot, int mode) override;
  void changeBullEffect(ShooterSlot slot, int effectNumber) override;
  void createEffect(int index) override;
  void playSound(QueueSound sound) override;
  void fiveShot() override;
  void showShots(int shots) override;
  void setExchangeNumber() override;
  void lineLook(std::optional<board::BubbleType> kind) override;
  int guideShooterBall() override;
  void setGuideShooterBall(int value) override;
  // FlightEvents
  void onRebound() override;
  // rules::PowerBubblesScene (showShots is shared with the queue)
  void showKind(board::Bubble& bubble, board::BubbleType kind) override;
  void showCrackedSnow(board::Bubble& bubble) override;
  board::Bubble* makeBoardBubble(board::Index cell, engine::Vec3 position, board::BubbleType kind) override;

  std::unique_ptr<ControllerParts> parts_;
  OutcomeRules* outcome_ = nullptr;
};

}  // namespace play
