/*
 * Builds the complete play scene without a visible window and checks that its parts match what the
 * game code expects: objects found by path, name or tag, the controller's fields, the effect
 * templates and the opening goal panel. The fixture loads the scene and runs one frame before each
 * test body. Warnings and errors are captured from before the engine exists, so a picture or sound
 * missing during construction is noticed as well. Many of these links are plain strings, which the
 * compiler cannot check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/board/bubble.h"
#include "game/effects/bullpath.h"
#include "game/play/bubble_manager.h"
#include "scenes/common/effect_templates.h"
#include "scenes/register_scenes.h"

namespace scenes {
namespace {

// The play scene in a headless engine with an offscreen window of the design size.
struct PlayScene : ::testing::Test {
  // The order matters: the window and the scene list must be in place before loadScene() can build
  // a scene by name, and the frame then lets start-up code run.
  PlayScene() : engine(engine::Engine::Options{}) {
    engine::WindowOptions options;
    options.headless = true;
    engine::installWindow(engine, options);
    registerScenes(engine);
    engine.scenes().loadScene("MainPlayScene");
    engine.frame(1.0f / 60);
  }
  engine::Scene& scene() { return engine.scenes().active(); }
  engine::GameObject* canvas() { return scene().find("Canvas"); }
  // Looked up anew on each call, so tests hold no pointer to the behaviour while a level restarts.
  play::BubbleManager& manager() {
    engine::GameObject* controller = scene().find("Controller");
    EXPECT_NE(controller, nullptr);
    return *controller->getBehaviour<play::BubbleManager>();
  }

  // All warnings come first and then all errors, so the text is not in order of time. It is empty
  // only if neither was logged.
  std::string problems() const {
    std::string out;
    for (engine::LogLevel level : {engine::LogLevel::warning, engine::LogLevel::error})
      for (const std::string& line : capture.lines(level)) out += line + "\n";
    return out;
  }

  // Members are built in the order of declaration, so this one must stay above engine. Below it,
  // the capture would start too late for lines logged while the engine is constructed.
  engine::LogCapture capture;  // from before the scene is built
  engine::Engine engine;
};

TEST_F(PlayScene, EveryObjectTheControllerLooksUpIsThere) {
  ASSERT_EQ(scene().name(), "MainPlayScene");
  // Stops the test here, because the loop below uses the canvas pointer without checking it again.
  ASSERT_NE(canvas(), nullptr);
  // Paths under "Canvas", hidden ones included: these are looked up by name at start-up.
  for (const char* path : {"PanelBG",
                           "PanelBG1",
                           "Panelwin",
                           "Panellose",
                           "Panellose/NoBubbleInfor",
                           "Panellose/NoTimeInfor",
                           "GameTargetPanel",
                           "GameTargetPanel/traget1",
                           "GameTargetPanel/traget2",
                           "GameTargetPanel/traget3",
                           "GameTargetPanel/traget4",
                           "GameTargetPanel/traget5",
                           "Panel_buy_bubble",
                           "Panel_buy_time",
                           "YouWin",
                           "Panel_Finger",
                           "Panelmain/starLeft_2",
                           "Panelmain/starMiddle_2",
                           "Panelmain/starRight_2",
                           "Panel_load_error/Text",
                           "Panel_load_error/Button_back"})
    EXPECT_NE(canvas()->findPath(path), nullptr) << path;
  for (const char* name : {"Main Camera", "HugePopFire1", "Plane_animation", "lineMesh", "Controller"})
    EXPECT_NE(scene().find(name), nullptr) << name;
  // The same object must be reachable by tag and by name, since a second object with the tag could
  // be returned in its place.
  EXPECT_EQ(scene().findWithTag("BallController"), scene().find("Controller"));
  EXPECT_EQ(scene().findWithTag("MainCamera"), scene().find("Main Camera"));
  // The finger guide's zone is under the pointer held over the cannon.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Goes from the cannon's world position to screen coordinates and casts back from there. The hit
  // must be the touch zone itself, so another collider that wins the raycast at that point fails
  // the test.
  const engine::Vec3 cannon = camera->worldToScreenPoint(scene().find("cannon")->transform().position());
  std::optional<engine::RaycastHit> hit = camera->raycast({cannon.x, cannon.y});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->tag, "touchzone");
  // Only shown when a level file is rejected.
  EXPECT_FALSE(canvas()->findPath("Panel_load_error")->activeSelf());
}

TEST_F(PlayScene, EveryEditorFieldOfTheControllerIsSet) {
  play::BubbleManager& m = manager();
  // The list holds addresses, so each check reads the controller's own field and not a copy.
  for (const engine::Ref<engine::GameObject>* ref :
       {&m.game_bg, &m.monstercollider, &m.ball_parent, &m.shoot_point, &m.cannon, &m.shoot_pao, &m.lineMesh,
        &m.SavaAnimationEndPos, &m.bullend, &m.bullbegin})
    EXPECT_TRUE(*ref);
  EXPECT_TRUE(m.p_color && m.p_clean && m.ShootBallNumber && m.bull_path);

  // These fields hold template names, not objects. A misspelt name would otherwise show up only
  // when the game first tries to create that effect.
  for (const std::string* name :
       {&m.ball, &m.ball_51, &m.ball_53, &m.ball_54, &m.markerTemplate, &m.LineQiu, &m.tuowei, &m.baiquan,
        &m.five_battle_effect, &m.fraction, &m.SavaAnimation, &m.SavaAnimation_dogbone, &m.xuanwo})
    EXPECT_TRUE(engine.templates().has(*name)) << "template '" << *name << "'";
  // Compares element by element, so the order has to match as well as the names.
  EXPECT_EQ(m.effects, effectTemplateNames());
  EXPECT_EQ(m.bull_sprite.size(), 12u);
  for (const std::string& frame : m.bull_sprite) EXPECT_TRUE(engine::Sprite::load(frame)) << frame;

  const attempt::PlayClips& c = m.clips;
  // A failure prints only the position in this list, counted from 0: "clip 4" is btn_click. New
  // entries are best added at the end, so that the earlier numbers keep their meaning.
  const std::vector<const attempt::Clip*> clips = {&c.gamebg_end,
                                                   &c.gamebgclip,
                                                   &c.win,
                                                   &c.faild,
                                                   &c.btn_click,
                                                   &c.stickClip,
                                                   &c.destroyGroupClip,
                                                   &c.reboundClip,
                                                   &c.shoot01,
                                                   &c.shoot02,
                                                   &c.shoot03,
                                                   &c.exchange,
                                                   &c.reciprocal_tenball,
                                                   &c.boom0,
                                                   &c.boom1,
                                                   &c.boom2,
                                                   &c.boom3,
                                                   &c.cool,
                                                   &c.good,
                                                   &c.greate,
                                                   &c.timeover,
                                                   &c.daojishi,
                                                   &c.savedog,
                                                   &c.dropMonster,
                                                   &c.winflower,
                                                   &c.winstarone,
                                                   &c.winstartwo,
                                                   &c.winstarthree,
                                                   &c.boom_blast,
                                                   &c.boom_bubbleball,
                                                   &c.boom_clean,
                                                   &c.boom_color,
                                                   &c.boom_covering,
                                                   &c.boom_transverse,
                                                   &c.boom_turncolor,
                                                   &c.boom_vortext,
                                                   &c.boom_ice,
                                                   &c.boom_snow,
                                                   &c.boom_zengjia,
                                                   &c.boom_jianshao,
                                                   &c.getballeffect,
                                                   &c.shooter_ball_sound,
                                                   &c.mainscenegetstar,
                                                   &c.targetPoint};
  // Guards the list above, not the struct: it notices an entry lost from the list, but a field
  // newly added to PlayClips is checked only once it is listed here and the number is raised.
  ASSERT_EQ(clips.size(), 44u);
  for (std::size_t i = 0; i < clips.size(); ++i) EXPECT_TRUE(*clips[i]) << "clip " << i;
}

TEST(PlaySceneEffects, EffectTemplatesAreThirtyTwoInIndexOrder) {
  const std::vector<std::string> names = effectTemplateNames();
  ASSERT_EQ(names.size(), 32u);
  // Positions count from 0 and names from 1: names[0] is effect1 and names[31] is effect32.
  for (std::size_t n = 0; n < names.size(); ++n) EXPECT_EQ(names[n], "effect" + std::to_string(n + 1));
}

// The goal panel opens at every level start, a retry in place included, and its animation's
// end is what lets play begin.
TEST_F(PlayScene, GoalPanelClosesAndStartsPlayAtEveryLevelStart) {
  // A player who has seen every guide: play starts straight after the panel.
  for (int i = 1; i <= 20; ++i) engine::store::settings().setInt("guide_Panel_" + std::to_string(i) + "_edit", 1);
  // Fetched once and used in both rounds, so the retry must reuse this panel object and not build
  // a new one.
  engine::GameObject* goal = canvas()->findPath("GameTargetPanel");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The second round restarts in place, without loading the scene again. This catches a panel
    // that opens only when the scene is first built.
    if (attempt == 1) manager().LoadNextLevel();
    engine.frame(1.0f / 60);
    EXPECT_TRUE(goal->activeSelf()) << attempt;
    // isGuide is true while the goal panel is up and has to be false again once play may begin.
    EXPECT_TRUE(manager().isGuide) << attempt;
    // 200 frames of 1/60 s are about 3.3 seconds of game time. The panel's animation must end
    // within that, so a longer animation needs more frames here.
    for (int i = 0; i < 200; ++i) engine.frame(1.0f / 60);
    EXPECT_FALSE(goal->activeSelf()) << attempt;
    EXPECT_FALSE(manager().isGuide) << attempt;
  }
}

TEST_F(PlayScene, EveryTemplateInstantiatesWithWhatItsUsersExpect) {
  std::vector<std::string> names = {"ball",        "ball_51",       "ball_53",
                                    "ball_54",     "Mesh",          "LineQiu",
                                    "tuowei",      "baiquan",       "five_battle_effect",
                                    "fraction",    "SavaAnimation", "SavaAnimation_dogbone",
                                    "xuanwo",      "Prefabs/BG1",   "Prefabs/BG2",
                                    "Prefabs/BG3", "Prefabs/BG4"};
  // Adds the 32 effects to the 17 names above, so 49 templates are tried in all.
  for (const std::string& effect : effectTemplateNames()) names.push_back(effect);
  for (const std::string& name : names) {
    // A height of 100 differs from the default position, so a template that ignores the requested
    // place is caught.
    engine::GameObject* made = engine.templates().instantiate(name, {0, 100, 0});
    ASSERT_NE(made, nullptr) << name;
    EXPECT_FLOAT_EQ(made->transform().position().y, 100) << name;
  }
  // Every call creates another object, which stays in the scene unless it removes itself. The
  // position is left at its default.
  auto made = [&](std::string_view name) { return engine.templates().instantiate(name); };
  // Bubbles are tagged for the board's reset and named for the pots.
  for (const auto& [name, objectName] : {std::pair{"ball", "ball"}, std::pair{"ball_51", "ball_51"},
                                         std::pair{"ball_53", "Ball53"}, std::pair{"ball_54", "Ball54"}}) {
    engine::GameObject* bubble = made(name);
    EXPECT_EQ(bubble->tag(), "ball") << name;
    // The object's name need only contain the expected text. It can differ from the template's
    // name: ball_53 makes an object called Ball53.
    EXPECT_NE(bubble->name().find(objectName), std::string::npos) << name;
    EXPECT_NE(bubble->getBehaviour<board::Bubble>(), nullptr) << name;
  }
  EXPECT_NE(made("ball_54")->findChild("monster"), nullptr);
  EXPECT_EQ(made("Mesh")->tag(), "Mesh");
  EXPECT_NE(made("LineQiu")->findChild("middleSprite"), nullptr);
  // The booster glows carry the booster's picture; the bursts clear themselves away.
  for (int n : {24, 25, 26, 27})
    EXPECT_NE(made("effect" + std::to_string(n))->getBehaviourInChildren<engine::SpriteRenderer>(), nullptr) << n;
  engine::GameObject* burst = made("effect2");
  // Without a particle system the object would not be a burst at all, and its disappearance below
  // would prove little.
  ASSERT_FALSE(burst->getBehavioursInChildren<engine::ParticleSystem>().empty());
  // The handle is taken while the object is alive. After the frames below the raw pointer must not
  // be used any more, whereas the handle can still be asked and turns false once the object is
  // destroyed.
  const engine::Ref<engine::GameObject> handle = burst->ref();
  // 120 frames are two seconds, by which time the burst must have removed itself.
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);
  EXPECT_FALSE(handle);
  // No missing picture, sound or template along the way, nor in building the scene.
  EXPECT_EQ(problems(), "");
}

}  // namespace
}  // namespace scenes
