#include "scenes/play/pot_templates.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "game/effects/destroy_by_time.h"
#include "game/rules/monster_collider.h"
#include "game/rules/pot.h"
#include "game/rules/triger_pen.h"
#include "scenes/common/character.h"
#include "scenes/common/quiet_callbacks.h"
#include "scenes/common/scene_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;

// Pots and posts share one scale: five pots and four posts fill the 792-unit field.
constexpr float kScale = 0.77f;
constexpr float kRowY = -395;  // their centres, just above the shots counter and the pup
constexpr float kPotWidth = 180 * kScale;
constexpr float kPenWidth = 32 * kScale;
constexpr float kFieldHalf = 396;

// What a catch is worth, pot by pot from the left. The stars ask for 275 points per board
// bubble; bursts and falls pay 10 to 100 each, so the pots carry the rest: the falls, the
// bubbles dropped at the win and one bonus bubble per shot left. Set from the strong player
// model's wins on the tuned budgets: about one in six reaches three stars, and nearly every
// win one. The middle pot pays most, so a bubble that finds it is a small prize.
constexpr std::array<int, 5> kPotScores{100, 300, 1000, 300, 100};

GameObject& copyTemplate(engine::Engine& engine, Scene& scene, const char* name, const char* picture, float size,
                         bool shell) {
  // The flights tween the copy to scale 85 and then 50, so the picture sits on a child scaled
  // back down: 100 on the copy is the bubble's own size.
  GameObject& copy = scene.createObject(name);
  copy.transform().setLocalScale({100, 100, 1});
  GameObject& look = spriteObject(scene, "look", picture, &copy.transform(), {}, layer::effects);
  look.transform().setLocalScale({size / 100, size / 100, 1});
  buildMonster(engine, scene, &look.transform(), {0, 0, -0.1f}, 0.3f, layer::effects, 1);
  if (shell) spriteObject(scene, "shell", "bubble_54_shell", &look.transform(), {0, 0, -0.2f}, layer::effects, 2);
  copy.addBehaviour<QuietCallbacks>(std::vector<std::string>{"completeAnimation"});
  return copy;
}

template <class Area>
Area& catchArea(engine::Engine& engine, GameObject& object, int score) {
  auto& area = object.addBehaviour<Area>();
  area.collider_pen = sound(engine, "collider_pen");
  area.targetPoint = sound(engine, "targetPoint");
  area.score = score;
  area.ScorePopTemplate = "fraction";
  area.ballFallEffect = "pot_splash";
  area.ball_53_move = "ball_53_move";
  area.ball_54_move = "ball_54_move";
  return area;
}

void buildPot(engine::Engine& engine, Scene& scene, int i, float x, GameObject& glow) {
  GameObject& pot = spriteObject(scene, "Pot" + std::to_string(i + 1), "pot", nullptr, {x, kRowY, 0}, layer::board, 5);
  pot.transform().setLocalScale({kScale, kScale, 1});
  // Local units are the picture's, centre at (90, 75). The walls follow the belly from the rim
  // down, so a bubble landing on the rim rolls in or off; the sensor lies half a bubble below
  // the rim, so a bubble is caught once it has sunk into the mouth.
  pot.addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{-82, 42}, {-76, -20}, {-50, -60}});
  pot.addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{82, 42}, {76, -20}, {50, -60}});
  auto& mouth = pot.addBehaviour<engine::BoxCollider>(engine::Vec2{140, 60});
  mouth.setOffset({0, -30});
  mouth.setTrigger(true);
  catchArea<rules::Pot>(engine, pot, kPotScores[static_cast<std::size_t>(i)]).monsterPoint = glow.ref();
}

void buildPen(engine::Engine& engine, Scene& scene, int i, float x, GameObject& glow) {
  GameObject& pen = spriteObject(scene, "Pen" + std::to_string(i + 1), "pen", nullptr, {x, kRowY, 0}, layer::board, 6);
  pen.transform().setLocalScale({kScale, kScale, 1});
  // The gold knob on top and the post under it, in the picture's units (centre at (16, 75)).
  pen.addBehaviour<engine::CircleCollider>(12.0f).setOffset({0, 59});
  pen.addBehaviour<engine::BoxCollider>(engine::Vec2{22, 128}).setOffset({0, -5});
  catchArea<rules::TrigerPen>(engine, pen, 0).monsterPoint = glow.ref();
}

}  // namespace

void addPotTemplates(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  t.add("ball_53_move", [&engine](Scene& scene) -> GameObject& {
    return copyTemplate(engine, scene, "ball_53_move", "bubble_53", 1.3f, false);
  });
  t.add("ball_54_move", [&engine](Scene& scene) -> GameObject& {
    return copyTemplate(engine, scene, "ball_54_move", "bubble_54", 1.0f, true);
  });
  t.add("pot_splash", [](Scene& scene) -> GameObject& {
    const std::vector<engine::Sprite> drops = frames("pot_splash");
    GameObject& splash = spriteObject(scene, "pot_splash", "pot_splash/00", nullptr, {}, layer::effects);
    auto& anim = splash.addBehaviour<engine::Animation>();
    engine::AnimationClip clip("splash", engine::WrapMode::Once);
    clip.sprites("", drops, 15);
    anim.addClip(std::move(clip));
    splash.addBehaviour<effects::destroyByTime>().DesTime = static_cast<float>(drops.size()) / 15;
    return splash;
  });
}

void buildCatchPots(engine::Engine& engine, Scene& scene, GameObject& monsterArea) {
  // Bubbles thrown sideways by a fall bounce off the screen's edges back over the pots.
  GameObject& walls = emptyObject(scene, "Walls", nullptr);
  walls.addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{-kFieldHalf, 900}, {-kFieldHalf, -700}});
  walls.addBehaviour<engine::EdgeCollider>(std::vector<engine::Vec2>{{kFieldHalf, 900}, {kFieldHalf, -700}});

  // The glow where a caught monster pauses: at the monster's face.
  GameObject& glow = spriteObject(scene, "monsterPoint", "monster_point", nullptr,
                                  monsterArea.transform().position() + engine::Vec3{0, 0, -1}, layer::effects - 1);
  glow.setActive(false);

  float x = -kFieldHalf + (kFieldHalf * 2 - 5 * kPotWidth - 4 * kPenWidth) / 2;
  for (int i = 0; i < 5; ++i) {
    buildPot(engine, scene, i, x + kPotWidth / 2, glow);
    x += kPotWidth;
    if (i == 4) break;
    buildPen(engine, scene, i, x + kPenWidth / 2, glow);
    x += kPenWidth;
  }

  // A monster bubble crossing the band just over the pots wakes the monster inside to its end.
  const engine::Vec3 area = monsterArea.transform().position();
  auto& band = monsterArea.addBehaviour<engine::BoxCollider>(engine::Vec2{kFieldHalf * 2, 40});
  band.setOffset({-area.x, kRowY + 100 - area.y});
  band.setTrigger(true);
  monsterArea.addBehaviour<rules::monsterCollider>();
}

}  // namespace scenes
