#include "scenes/play/play_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_adjust.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/bubble_grid.h"
#include "game/effects/bullpath.h"
#include "game/outcome/level_outcome.h"
#include "game/outcome/main_layer_manager.h"
#include "game/play/bubble_manager.h"
#include "game/rules/rounded_level.h"
#include "scenes/common/bubble_templates.h"
#include "scenes/common/character.h"
#include "scenes/common/effect_templates.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/services_kit.h"
#include "scenes/play/camera_floor.h"
#include "scenes/play/outcome_pieces.h"
#include "scenes/play/play_canvas.h"
#include "scenes/play/pot_templates.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;

attempt::PlayClips playClips(engine::Engine& e) {
  attempt::PlayClips c;
  c.gamebg_end = music(e, "gamebg_end");
  c.gamebgclip = music(e, "gamebgclip");
  auto s = [&e](const char* name) { return sound(e, name); };
  c.win = s("win");
  c.faild = s("faild");
  c.btn_click = s("btn_click");
  c.stickClip = s("stickClip");
  c.destroyGroupClip = s("destroyGroupClip");
  c.reboundClip = s("reboundClip");
  c.shoot01 = s("shoot01");
  c.shoot02 = s("shoot02");
  c.shoot03 = s("shoot03");
  c.exchange = s("exchange");
  c.reciprocal_tenball = s("reciprocal_tenball");
  c.boom0 = s("boom0");
  c.boom1 = s("boom1");
  c.boom2 = s("boom2");
  c.boom3 = s("boom3");
  c.cool = s("cool");
  c.good = s("good");
  c.greate = s("greate");
  c.nice = s("nice");
  c.timeover = s("timeover");
  c.daojishi = s("daojishi");
  c.savedog = s("savedog");
  c.dropMonster = s("dropMonster");
  c.winflower = s("winflower");
  c.winstarone = s("winstarone");
  c.winstartwo = s("winstartwo");
  c.winstarthree = s("winstarthree");
  c.boom_blast = s("boom_blast");
  c.boom_bubbleball = s("boom_bubbleball");
  c.boom_clean = s("boom_clean");
  c.boom_color = s("boom_color");
  c.boom_covering = s("boom_covering");
  c.boom_transverse = s("boom_transverse");
  c.boom_turncolor = s("boom_turncolor");
  c.boom_vortext = s("boom_vortext");
  c.boom_ice = s("boom_ice");
  c.boom_snow = s("boom_snow");
  c.boom_zengjia = s("boom_zengjia");
  c.boom_jianshao = s("boom_jianshao");
  c.getballeffect = s("getballeffect");
  c.shooter_ball_sound = s("shooter_ball_sound");
  c.mainscenegetstar = s("mainscenegetstar");
  c.targetPoint = s("targetPoint");
  return c;
}

GameObject& buildCamera(Scene& scene) {
  GameObject& object = emptyObject(scene, "Main Camera", nullptr, {0, 0, -10});
  object.setTag("MainCamera");
  auto& camera = object.addBehaviour<engine::Camera>();
  camera.setBackgroundColor({0.16f, 0.2f, 0.3f, 1});
  // A little more than the field's width, so the view has room above the board for the HUD;
  // the floor keeps the ground where it is.
  auto& fit = object.addBehaviour<engine::CameraAdjust>();
  fit.startFOV = fit.minFOV = 720;
  fit.maxFOV = 950;
  object.addBehaviour<CameraFloor>();
  return object;
}

// The short routes a shooter takes: waiting slot over a small arc into the cannon, back again,
// and up out of the cannon for the bonus shots of a win.
effects::bullpath& buildSlotPaths(Scene& scene, GameObject& bullend, GameObject& bullbegin) {
  GameObject& holder = emptyObject(scene, "bull_path", nullptr);
  auto& paths = holder.addBehaviour<effects::bullpath>();
  GameObject& arc =
      emptyObject(scene, "PathArc", &holder.transform(), {(place::slotX + place::nextX) / 2, place::slotY - 10, 0});
  GameObject& out = emptyObject(scene, "PathOut", &holder.transform(), {place::slotX, place::slotY + 260, 0});
  paths.path = {bullbegin.ref(), arc.ref(), bullend.ref()};
  paths.path_back = {bullend.ref(), arc.ref(), bullbegin.ref()};
  paths.path_shoot = {bullend.ref(), out.ref()};
  return paths;
}

}  // namespace

void buildPlayScene(engine::Engine& engine, Scene& scene) {
  buildCamera(scene);
  GameObject& background = emptyObject(scene, "game_bg", nullptr, {0, 0, 10});
  // The backgrounds are drawn as wide as the field; the view is a little wider.
  background.transform().setLocalScale({1.1f, 1.1f, 1});
  GameObject& ballParent = emptyObject(scene, "ball_parent", nullptr);
  // The wheel of the rotating levels: its cell markers and the bubbles' parent "-Ball" turn with
  // it; the level build moves it to the pivot.
  GameObject& wheel = emptyObject(scene, "-Meshes", nullptr);
  wheel.addBehaviour<rules::RoundedLevel>();
  emptyObject(scene, "-Ball", &wheel.transform());

  const engine::Vec3 slot{place::slotX, place::slotY, 0};
  GameObject& bullend = emptyObject(scene, "bullend", nullptr, slot);
  GameObject& bullbegin = emptyObject(scene, "bullbegin", nullptr, {place::nextX, place::nextY, 0});
  // The waiting slot's dish sits under the next bubble.
  spriteObject(scene, "slot_next", "slot_next", nullptr, {place::nextX, place::nextY - 34, 1}, layer::board - 1);
  GameObject& cannon = spriteObject(scene, "cannon", "cannon", nullptr, slot, layer::cannon);
  GameObject& barrel = spriteObject(scene, "shoot_pao", "shoot_pao", &cannon.transform(), {}, layer::cannon, 1);
  GameObject& shootPoint = emptyObject(scene, "shoot_point", nullptr, {place::slotX, place::slotY + 70, 0});
  GameObject& lineMesh = emptyObject(scene, "lineMesh", nullptr, slot);
  emptyObject(scene, "HugePopFire1", nullptr, slot);
  // The first level's finger guide waits until the pointer has been over the cannon.
  GameObject& touchZone = emptyObject(scene, "TouchZone", nullptr, slot);
  touchZone.setTag("touchzone");
  touchZone.addBehaviour<engine::BoxCollider>(engine::Vec2{240, 200}).setTrigger(true);
  effects::bullpath& paths = buildSlotPaths(scene, bullend, bullbegin);

  buildCharacter(engine, scene, {place::pupX, place::pupY, 0}).transform().setLocalScale({0.85f, 0.85f, 1});
  // The monster watches from beside the board in the monster levels, over the pots; its
  // catching area is switched on by the board after the first scroll.
  GameObject& monsterArea = emptyObject(scene, "monstercollider", nullptr, {-318, -262, 0});
  buildMonster(engine, scene, &monsterArea.transform(), {}, 0.55f, layer::character);
  buildCatchPots(engine, scene, monsterArea);

  PlayCanvas canvas = buildPlayCanvas(engine, scene);
  addServiceManagers(scene);
  buildOutcomePieces(engine, scene);

  GameObject& controller = scene.createObject("Controller");
  controller.setTag("BallController");
  controller.addBehaviour<board::BubbleGrid>();
  auto& m = controller.addBehaviour<play::BubbleManager>();
  controller.addBehaviour<outcome::LevelOutcome>();
  m.game_bg = background.ref();
  m.monstercollider = monsterArea.ref();
  m.ball_parent = ballParent.ref();
  m.shoot_point = shootPoint.ref();
  m.cannon = cannon.ref();
  m.shoot_pao = barrel.ref();
  m.lineMesh = lineMesh.ref();
  m.SavaAnimationEndPos = canvas.SavaAnimationEndPos;
  m.p_color = canvas.p_color;
  m.p_clean = canvas.p_clean;
  m.ShootBallNumber = canvas.ShootBallNumber;
  m.ball = "ball";
  m.ball_51 = "ball_51";
  m.ball_53 = "ball_53";
  m.ball_54 = "ball_54";
  m.markerTemplate = kMarkerTemplate;
  m.LineQiu = "LineQiu";
  m.tuowei = "tuowei";
  m.baiquan = "baiquan";
  m.five_battle_effect = "five_battle_effect";
  m.fraction = "fraction";
  m.SavaAnimation = "SavaAnimation";
  m.SavaAnimation_dogbone = "SavaAnimation_dogbone";
  m.xuanwo = "xuanwo";
  m.effects = effectTemplateNames();
  m.bullend = bullend.ref();
  m.bullbegin = bullbegin.ref();
  m.bull_path = &paths;
  m.bull_sprite.clear();
  for (const engine::Sprite& frame : frames("bull_sprite")) m.bull_sprite.push_back(frame.name());
  m.clips = playClips(engine);
  if (outcome::MainLayerManager* layers = canvas.layers.get()) {
    layers->controller = controller.ref();
    layers->bullemanage = &m;
  }
}

}  // namespace scenes
