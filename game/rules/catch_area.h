#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/effects/score_tally.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace rules {

class CatchHost;

// What a falling body is, told by its object's name (copies keep their template's name):
// an ordinary bubble contains "ball", the wheel's core "Ball53", a monster bubble "Ball54".
enum class CaughtBody { None, Bubble, Core, Monster };
CaughtBody caughtBodyOf(const std::string& name);

// The catch rules shared by the pots and the pens below the board. A body touching the area
// (solid or sensor) is caught: ordinary bubbles score in a pot and bounce on from a pen;
// cores and monster bubbles, counted once, turn into a flying copy that visits the monster
// and leaves for the goal counter, and a monster counts for goal type 5.
class CatchArea : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> collider_pen;  // a catch
  std::shared_ptr<engine::AudioClip> targetPoint;   // a copy reaches the goal counter
  int score = 0;                                    // points per scored catch
  std::string ScorePopTemplate;                     // floating score text
  engine::Ref<engine::GameObject> controller;       // "Controller", found at start-up
  std::string ballFallEffect;                       // splash at a catch
  engine::Ref<engine::GameObject> monsterPoint;     // glow at the monster while a copy visits
  std::string ball_53_move, ball_54_move;           // flying copies of a core and a monster

  // What this pot or pen has caught since the level build began the attempt.
  struct Catches {
    int bubbles = 0;  // scored here (pots only)
    int cores = 0;
    int monsters = 0;
  };
  Catches caught;

  // The board controller, or null when the scene has none.
  CatchHost* bullemanage() const;

  // The catch rules for body b, in the order bubble, core, monster.
  void catchBody(engine::GameObject& b);

  // The copy's flights: to the monster, a pause there, then to the goal counter.
  void MoveToTarGetPosition(engine::GameObject& obj);
  void onMoveToPoint(engine::GameObject& obj);
  void onEnd(engine::GameObject& obj);

  void awake() override;
  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

 protected:
  // A pot takes and scores ordinary bubbles; a pen lets them bounce on.
  virtual bool keepsBubbles() const = 0;

 private:
  void catchBubble(engine::GameObject& b);
  void catchSpecial(engine::GameObject& b, bool monster);
  void play(const std::shared_ptr<engine::AudioClip>& clip) const;
  void spawn(const std::string& name, engine::Vec3 at) const;

  engine::Ref<engine::Behaviour> host_;
  effects::ScoreTally tally_;  // the catches' numbers, merged while one is up
};

}  // namespace rules
