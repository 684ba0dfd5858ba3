#include "scenes/play/play_canvas.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/effects/model_show.h"
#include "game/effects/num_changed.h"
#include "game/effects/progress_change.h"
#include "game/outcome/level_number.h"
#include "game/outcome/main_layer_manager.h"
#include "game/outcome/props_script.h"
#include "game/outcome/score_change.h"
#include "game/outcome/target.h"
#include "game/tutorial/endanim.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/common/replay_on_show.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"
#include "scenes/play/canvas_kit.h"
#include "scenes/play/guide_panels.h"
#include "scenes/play/play_panels.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using outcome::MainLayerManager;

// The HUD's top band stays within the strip above the play field, so no row in the field
// ever sits under it: canvas units, from the top.
constexpr float kHudScale = 0.8f;

void onClick(GameObject& button, MainLayerManager& layers, std::function<void(MainLayerManager&)> handler) {
  engine::Ref<engine::Behaviour> alive = layers.ref();
  button.getBehaviour<engine::Button>()->addOnClick([&layers, alive, handler = std::move(handler)] {
    if (alive) handler(layers);
  });
}

// A counter pill: its icon on the left disc, its number on the right.
GameObject& counterPill(Scene& scene, std::string name, engine::Transform* parent, Vec2 anchor, Vec2 at) {
  return picture(scene, std::move(name), parent, anchor, at, pictureSize("hud_goal_counter"), "hud_goal_counter",
                 kHudScale);
}

// The goal counter of every goal but the time limit, with the level's goal icon.
void buildGoalCounter(Scene& scene, engine::Transform* hud) {
  const Vec2 size = pictureSize("hud_goal_counter");
  GameObject& goal = counterPill(scene, "GoalCounter", hud, kTopLeft, {8, -6});
  auto& icon = goal.addBehaviour<outcome::target>();
  for (const auto& [name, look] : {std::pair{"topTarget", "traget1"}, std::pair{"saveTarget", "traget3"},
                                   std::pair{"monsterRotate", "traget4"}, std::pair{"monsterTarget", "traget5"}}) {
    GameObject& o = pictureAt(scene, name, &goal.transform(), size, {6, 6, 72, 72}, look);
    o.setActive(false);
    const std::string_view n = name;
    (n == "topTarget"       ? icon.topTarget
     : n == "saveTarget"    ? icon.saveTarget
     : n == "monsterRotate" ? icon.monsterRotate
                            : icon.monsterTarget) = o.ref();
  }
  auto& counter = labelAt(scene, "Number", &goal.transform(), size, place("hud_goal_counter", "number"), "", 36);
  goal.addBehaviour<effects::numChanged>().targetText = &counter;
  goal.setActive(false);
}

void buildScoreBar(Scene& scene, engine::Transform* hud) {
  // Score bar with its three star marks; the stars light as the score passes each third.
  const Vec2 barSize = pictureSize("hud_score_bar");
  const Vec2 barAt{204, -6};
  GameObject& bar = uiObject(scene, "ScoreBar", hud, kTopLeft, barAt, barSize);
  bar.transform().setLocalScale({kHudScale, kHudScale, 1});
  bar.getBehaviour<engine::RectTransform>()->pivot = kTopLeft;
  addPicture(bar, "hud_score_bar");
  GameObject& trough = uiAt(scene, "FillArea", &bar.transform(), barSize, place("hud_score_bar", "fill"));
  GameObject& fill = uiStretched(scene, "Fill", &trough.transform());
  fill.addBehaviour<engine::Image>().color = {1.0f, 0.8f, 0.25f, 1};
  auto& slider = bar.addBehaviour<engine::Slider>();
  slider.fillRect = fill.ref();
  slider.interactable = false;
  bar.addBehaviour<effects::ProgressChange>();
  const char* starNames[] = {"starLeft_2", "starMiddle_2", "starRight_2"};
  for (int i = 0; i < 3; ++i) {
    // On the bar's star marks, but children of Panelmain as the controller looks for them.
    const Place mark = place("hud_score_bar", "star" + std::to_string(i + 1));
    const Vec2 centre{barAt.x + kHudScale * (mark.x + mark.w / 2), barAt.y - kHudScale * (mark.y + mark.h / 2)};
    GameObject& star = picture(scene, starNames[i], hud, kTopLeft, centre, {mark.w, mark.h}, "hud_star", kHudScale);
    star.getBehaviour<engine::RectTransform>()->pivot = kCentre;
    star.setActive(false);
  }
  // The live score beside the bar, the level under it.
  const float barRight = barAt.x + kHudScale * barSize.x;
  GameObject& score = uiObject(scene, "ScoreText", hud, kTopLeft, {barRight + 4, -8}, {132, 48});
  score.getBehaviour<engine::RectTransform>()->pivot = kTopLeft;
  score.addBehaviour<outcome::ScoreChange>().showText = &addLabel(score, "0", 32);
  GameObject& level = uiObject(scene, "LevelText", hud, kTopLeft, {barAt.x, barAt.y - kHudScale * 58}, {288, 26});
  level.getBehaviour<engine::RectTransform>()->pivot = kTopLeft;
  level.addBehaviour<outcome::LevelNumber>().label = &addLabel(level, "", 22);
}

// Shots left, the swap button and the two boosters, bottom left beside the cannon.
void buildShotsAndBoosters(Scene& scene, engine::Transform* hud, MainLayerManager& layers, PlayCanvas& out) {
  const Vec2 shotsSize = pictureSize("hud_shots_counter");
  GameObject& shots = picture(scene, "ShotsCounter", hud, kBottomLeft, {8, 122}, shotsSize, "hud_shots_counter", 0.9f);
  out.ShootBallNumber =
      &labelAt(scene, "Number", &shots.transform(), shotsSize, place("hud_shots_counter", "number"), "0", 38);

  // The swap button, and the waiting bubble itself: a tap on either swaps the two.
  GameObject& exchange = uiStretched(scene, "Exchange", hud);
  GameObject& swap = picture(scene, "ButtonSwap", &exchange.transform(), kBottomLeft, {196, 120},
                             pictureSize("button_exchange"), "button_exchange", 0.7f);
  swap.addBehaviour<engine::Button>();
  onClick(swap, layers, [](MainLayerManager& l) { l.ExchangeBull(); });
  // The view's floor is fixed and 1.2 world units make a canvas unit, so the waiting slot
  // (118, -596) always sits here, 64 world units above the floor.
  GameObject& next = uiObject(scene, "NextBubble", &exchange.transform(), kBottomLeft, {458 - 40, 53 - 40}, {80, 80});
  next.addBehaviour<engine::Image>().color = {1, 1, 1, 0};
  next.addBehaviour<engine::Button>();
  onClick(next, layers, [](MainLayerManager& l) { l.ExchangeBull(); });
  exchange.setActive(false);
  layers.Exchange = exchange.ref();

  const Vec2 barBoostSize = pictureSize("booster_bar");
  GameObject& boosters = picture(scene, "DaoJU", hud, kBottomLeft, {6, 4}, barBoostSize, "booster_bar", 0.75f);
  GameObject& colour = buttonAt(scene, "ButtonColour", &boosters.transform(), barBoostSize,
                                place("booster_bar", "button_colour"), "button_booster_colour");
  onClick(colour, layers, [](MainLayerManager& l) { l.ExchangeShootBull(12); });
  GameObject& clean = buttonAt(scene, "ButtonClean", &boosters.transform(), barBoostSize,
                               place("booster_bar", "button_clean"), "button_booster_clean");
  onClick(clean, layers, [](MainLayerManager& l) { l.ExchangeShootBull(11); });
  const Vec2 countSize = pictureSize("booster_count");
  for (const auto& [badgeName, countName, spot] :
       {std::tuple{"CountColour", "Image_clour", place("booster_bar", "count_colour")},
        std::tuple{"CountClean", "Image_clean", place("booster_bar", "count_clean")}}) {
    GameObject& badge = uiAt(scene, badgeName, &boosters.transform(), barBoostSize, spot);
    addPicture(badge, "booster_count");
    engine::Label& count =
        labelAt(scene, countName, &badge.transform(), countSize, place("booster_count", "number"), "0", 28);
    count.gameObject().addBehaviour<outcome::Propsscript>();
    (std::string_view(countName) == "Image_clour" ? out.p_color : out.p_clean) = &count;
  }
  boosters.setActive(false);
  layers.DaoJU = boosters.ref();
}

void buildHud(Scene& scene, engine::Transform* canvas, MainLayerManager& layers, PlayCanvas& out) {
  GameObject& main = uiStretched(scene, "Panelmain", canvas);
  engine::Transform* hud = &main.transform();
  buildGoalCounter(scene, hud);
  buildScoreBar(scene, hud);

  GameObject& pause =
      picture(scene, "ButtonPause", hud, kTopRight, {-8, -6}, pictureSize("button_pause"), "button_pause", 0.62f);
  pause.addBehaviour<engine::Button>();
  onClick(pause, layers, [](MainLayerManager& l) { l.gamepause(); });
  layers.ButtonPause = pause.ref();

  buildShotsAndBoosters(scene, hud, layers, out);
  // A time level has no goal count: its clock says it all.
  main.addBehaviour<effects::ModelShow>().other_gamobj = main.findChild("GoalCounter");

  // Where rescued pups and collected bones fly to: the goal counter's icon.
  GameObject& end =
      uiObject(scene, "SavaAnimationEndPos", hud, kTopLeft, {8 + kHudScale * 42, -6 - kHudScale * 42}, {10, 10});
  out.SavaAnimationEndPos = end.ref();
}

// The goal of the level: grows in, holds, shrinks away and hands over with "closeAnimation".
void buildGoalPanel(engine::Engine& engine, Scene& scene, engine::Transform* canvas) {
  const Vec2 size = pictureSize("GameTargetPanel");
  GameObject& goal = picture(scene, "GameTargetPanel", canvas, kCentre, {0, 40}, size, "GameTargetPanel");
  labelAt(scene, "Title", &goal.transform(), size, place("GameTargetPanel", "title"), "Level Goal", 42);
  // One or two lines each, so every caption stays inside the panel's well.
  const std::vector<std::vector<const char*>> captions = {{"Clear the top row!"},
                                                          {"Beat the clock!"},
                                                          {"Rescue the puppies!"},
                                                          {"Clear the wheel", "around the monster!"},
                                                          {"Drop the monsters", "into the pots!"}};
  const Place goalText = place("GameTargetPanel", "goal_text");
  const Vec2 captionSize{goalText.w, goalText.h};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string name = "traget" + std::to_string(i + 1);
    GameObject& icon = uiAt(scene, name, &goal.transform(), size, place("GameTargetPanel", "icon"));
    addPicture(icon, name);
    // The caption belongs to its icon, so showing the icon shows the words.
    GameObject& caption = uiObject(scene, "Caption", &icon.transform(), kCentre, {0, -165}, captionSize);
    const std::vector<const char*>& lines = captions[i];
    const float lineHeight = captionSize.y / 2;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const float top = lines.size() == 1 ? lineHeight / 2 : static_cast<float>(k) * lineHeight;
      labelAt(scene, "Line", &caption.transform(), captionSize, {0, top, captionSize.x, lineHeight}, lines[k], 34);
    }
    icon.setActive(false);
  }
  auto& number = labelAt(scene, "Number", &goal.transform(), size, place("GameTargetPanel", "goal_number"), "", 38);
  goal.addBehaviour<effects::numChanged>().targetText = &number;

  auto& anim = goal.addBehaviour<engine::Animation>();
  engine::AnimationClip show("GameTargetShow");
  show.scale("", {{0, {0.2f, 0.2f, 1}},
                  {0.25f, {1.08f, 1.08f, 1}},
                  {0.4f, {1, 1, 1}},
                  {2.1f, {1, 1, 1}},
                  {2.4f, {0.05f, 0.05f, 1}}})
      .event(0.05f, "playLevelSound")
      .event(2.4f, "closeAnimation");
  anim.addClip(std::move(show));
  goal.addBehaviour<ReplayOnShow>();
  goal.addBehaviour<tutorial::endanim>().levelSound = sound(engine, "levelSound");
}

// The pulsing finger of the first level over the cannon's touch zone.
void buildFingerGuide(Scene& scene, engine::Transform* canvas) {
  GameObject& finger = uiStretched(scene, "Panel_Finger", canvas);
  picture(scene, "PanelBack", &finger.transform(), {0.5f, 0}, {0, 0}, pictureSize("PanelBack"), "PanelBack");
  picture(scene, "Guider", &finger.transform(), {0.5f, 0}, {70, -30}, pictureSize("Guider"), "Guider");
  for (engine::Transform* child : finger.transform().children())
    child->gameObject().getBehaviour<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  // Centred on the cannon: 140 world units above the view's floor, 1.2 world units to a
  // canvas unit.
  for (engine::Transform* child : finger.transform().children()) {
    const engine::Vec3 p = child->localPosition();
    child->setLocalPosition({p.x, p.y + 117, p.z});
  }
  finger.setActive(false);
}

// Shown instead of a half-built board when a level file is rejected.
void buildLoadError(Scene& scene, engine::Transform* canvas) {
  GameObject& error = uiStretched(scene, "Panel_load_error", canvas);
  addPicture(error, "planbg");
  const Vec2 boxSize = pictureSize("bgone");
  picture(scene, "Box", &error.transform(), kCentre, {0, 0}, boxSize, "bgone");
  labelAt(scene, "Title", &error.transform(), boxSize, place("bgone", "title"), "Oops!", 42);
  engine::Label& text = labelAt(scene, "Text", &error.transform(), boxSize, place("bgone", "Panel"),
                                "This level could not be loaded.", 30);
  text.color = {0.3f, 0.2f, 0.12f, 1};
  text.outline = 0;
  GameObject& back = buttonAt(scene, "Button_back", &error.transform(), boxSize, place("bgone", "yes"), "button_back");
  menu::focusPanel(error, &back, &back);
  error.setActive(false);
}

}  // namespace

PlayCanvas buildPlayCanvas(engine::Engine& engine, Scene& scene) {
  PlayCanvas out;
  GameObject& root = scene.createObject("Canvas");
  auto& canvas = root.addBehaviour<engine::Canvas>();
  canvas.referenceResolution = {720, 1280};
  canvas.matchWidthOrHeight = 0;
  engine::Transform* c = &root.transform();
  // The panel controller sits on the canvas, where the win sequence's "WinCall" reaches it.
  auto& layers = root.addBehaviour<MainLayerManager>();
  layers.btn_click = sound(engine, "btn_click");
  layers.exchange_click = sound(engine, "exchange_click");
  out.layers = &layers;
  buildHud(scene, c, layers, out);
  buildGoalPanel(engine, scene, c);
  buildPlayPanels(scene, c, layers);
  buildFingerGuide(scene, c);
  buildGuidePanels(engine, scene, c);
  buildLoadError(scene, c);
  return out;
}

}  // namespace scenes
