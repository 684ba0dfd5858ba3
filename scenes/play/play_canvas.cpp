#include "scenes/play/play_canvas.h"

#include <string>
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
#include "game/effects/num_changed.h"
#include "game/effects/progress_change.h"
#include "game/tutorial/endanim.h"
#include "scenes/common/replay_on_show.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};

// A picture element of the picture's own size.
GameObject& picture(Scene& scene, std::string name, engine::Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                    std::string_view pictureName, float scale = 1) {
  GameObject& element = uiObject(scene, std::move(name), parent, anchor, offset, size);
  element.transform().setLocalScale({scale, scale, 1});
  addPicture(element, pictureName);
  return element;
}

engine::Label& labelAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                       std::string text, float fontSize) {
  return addLabel(uiAt(scene, std::move(name), parent, parentSize, place), std::move(text), fontSize);
}

GameObject& buttonAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                     std::string_view pictureName) {
  GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addButton(element, pictureName);
  return element;
}

// A centred panel picture with its heading, hidden until the game opens it.
GameObject& panel(Scene& scene, std::string name, engine::Transform* canvas, std::string_view pictureName, Vec2 size,
                  std::string title) {
  GameObject& p = picture(scene, std::move(name), canvas, kCentre, {0, 0}, size, pictureName);
  labelAt(scene, "Title", &p.transform(), size, {size.x / 2 - 200, 22.08f, 400, 58.8f}, std::move(title), 40);
  p.setActive(false);
  return p;
}

GameObject& pictureAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                      std::string_view pictureName) {
  GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addPicture(element, pictureName);
  return element;
}

void buildHud(engine::Engine& engine, Scene& scene, engine::Transform* canvas, PlayCanvas& out) {
  GameObject& main = uiStretched(scene, "Panelmain", canvas);
  engine::Transform* hud = &main.transform();

  // Goal counter, top left: "current/quantity" of every goal but the time limit.
  const Vec2 goalSize{240, 84};
  GameObject& goal = picture(scene, "GoalCounter", hud, kTopLeft, {8, -6}, goalSize, "hud_goal_counter", 0.9f);
  // One icon per goal; the goal-icon behaviour shows the level's own (none in time levels).
  for (const auto& [name, look] : {std::pair{"topTarget", "traget1"}, std::pair{"saveTarget", "traget3"},
                                   std::pair{"monsterRotate", "traget4"}, std::pair{"monsterTarget", "traget5"}})
    pictureAt(scene, name, &goal.transform(), goalSize, {12, 12, 60, 60}, look).setActive(false);
  auto& counter = labelAt(scene, "Number", &goal.transform(), goalSize, {80, 18, 144, 48}, "", 36);
  goal.addBehaviour<effects::numChanged>().targetText = &counter;

  // Score bar with its three star marks, top middle; the stars light as the score grows.
  const Vec2 barSize{360, 64};
  const Vec2 barAt{234, -12};
  const float barScale = 0.9f;
  GameObject& bar = uiObject(scene, "ScoreBar", hud, kTopLeft, barAt, barSize);
  bar.transform().setLocalScale({barScale, barScale, 1});
  bar.getBehaviour<engine::RectTransform>()->pivot = kTopLeft;
  addPicture(bar, "hud_score_bar");
  GameObject& trough = uiAt(scene, "FillArea", &bar.transform(), barSize, {22, 20, 316, 24});
  GameObject& fill = uiStretched(scene, "Fill", &trough.transform());
  fill.addBehaviour<engine::Image>().color = {1.0f, 0.8f, 0.25f, 1};
  auto& slider = bar.addBehaviour<engine::Slider>();
  slider.fillRect = fill.ref();
  slider.interactable = false;
  bar.addBehaviour<effects::ProgressChange>();
  const char* starNames[] = {"starLeft_2", "starMiddle_2", "starRight_2"};
  const float starX[] = {107.33f, 212.67f, 304};
  for (int i = 0; i < 3; ++i) {
    // On the bar's star marks, but children of Panelmain as the controller looks for them.
    const Vec2 centre{barAt.x + barScale * (starX[i] + 20), barAt.y - barScale * (12 + 20)};
    GameObject& star = picture(scene, starNames[i], hud, kTopLeft, centre, {40, 40}, "hud_star", barScale);
    star.getBehaviour<engine::RectTransform>()->pivot = kCentre;
    star.setActive(false);
  }
  GameObject& score = uiObject(scene, "ScoreText", hud, kTopLeft, {barAt.x, barAt.y - 60}, {324, 34});
  score.getBehaviour<engine::RectTransform>()->pivot = kTopLeft;
  addLabel(score, "", 26);

  GameObject& pause = picture(scene, "ButtonPause", hud, kTopRight, {-8, -6}, {112, 112}, "button_pause", 0.7f);
  pause.addBehaviour<engine::Button>();

  // Shots left and the two boosters, bottom left beside the cannon.
  const Vec2 shotsSize{200, 84};
  GameObject& shots = picture(scene, "ShotsCounter", hud, kBottomLeft, {8, 122}, shotsSize, "hud_shots_counter", 0.9f);
  out.ShootBallNumber = &labelAt(scene, "Number", &shots.transform(), shotsSize, {76, 18, 108, 48}, "0", 38);

  const Vec2 barBoostSize{320, 150};
  GameObject& boosters = picture(scene, "DaoJU", hud, kBottomLeft, {6, 4}, barBoostSize, "booster_bar", 0.75f);
  buttonAt(scene, "ButtonColour", &boosters.transform(), barBoostSize, {24, 6, 128, 128}, "button_booster_colour");
  buttonAt(scene, "ButtonClean", &boosters.transform(), barBoostSize, {168, 6, 128, 128}, "button_booster_clean");
  const Vec2 countSize{56, 56};
  GameObject& colourCount = uiAt(scene, "CountColour", &boosters.transform(), barBoostSize, {116, 88, 44, 44});
  addPicture(colourCount, "booster_count");
  out.p_color = &labelAt(scene, "Number", &colourCount.transform(), countSize, {10, 12, 36, 30}, "0", 28);
  GameObject& cleanCount = uiAt(scene, "CountClean", &boosters.transform(), barBoostSize, {260, 88, 44, 44});
  addPicture(cleanCount, "booster_count");
  out.p_clean = &labelAt(scene, "Number", &cleanCount.transform(), countSize, {10, 12, 36, 30}, "0", 28);

  // Where rescued pups and collected bones fly to: the goal counter.
  GameObject& end = uiObject(scene, "SavaAnimationEndPos", hud, kTopLeft, {8 + 0.9f * 42, -6 - 0.9f * 42}, {10, 10});
  out.SavaAnimationEndPos = end.ref();
  (void)engine;
}

// The goal of the level: grows in, holds, shrinks away and hands over with "closeAnimation".
void buildGoalPanel(engine::Engine& engine, Scene& scene, engine::Transform* canvas) {
  const Vec2 size{608, 536};
  GameObject& goal = picture(scene, "GameTargetPanel", canvas, kCentre, {0, 40}, size, "GameTargetPanel");
  labelAt(scene, "Title", &goal.transform(), size, {115.6f, 22.08f, 376.8f, 58.8f}, "Level Goal", 42);
  const char* captions[] = {"Clear the top row!", "Beat the clock!", "Rescue the puppies!",
                            "Clear the wheel around the monster!", "Drop the monsters into the pots!"};
  for (int i = 0; i < 5; ++i) {
    GameObject& icon = uiAt(scene, "traget" + std::to_string(i + 1), &goal.transform(), size, {224, 116, 160, 160});
    addPicture(icon, "traget" + std::to_string(i + 1));
    // The caption belongs to its icon, so showing the icon shows the words.
    GameObject& text = uiObject(scene, "Caption", &icon.transform(), kCentre, {0, -165}, {480, 110});
    addLabel(text, captions[i], 34);
    icon.setActive(false);
  }
  auto& number = labelAt(scene, "Number", &goal.transform(), size, {234, 430, 140, 50}, "", 38);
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

// The dimmed backdrops and the panels of the level's end, all hidden until the outcome.
void buildOutcomePanels(Scene& scene, engine::Transform* canvas) {
  for (const auto& [name, look] : {std::pair{"PanelBG", "planbg"}, std::pair{"PanelBG1", "planbg1"}}) {
    GameObject& dim = uiStretched(scene, name, canvas);
    addPicture(dim, look);
    dim.setActive(false);
  }

  const Vec2 winSize{648, 786};
  GameObject& win = panel(scene, "Panelwin", canvas, "planwin", winSize, "Level Complete!");
  engine::Transform* w = &win.transform();
  pictureAt(scene, "winStarLeft", w, winSize, {107.3f, 129.3f, 133.4f, 133.4f}, "winStarLeft");
  pictureAt(scene, "winStarMiddle", w, winSize, {241.2f, 89.2f, 165.6f, 165.6f}, "winStarMiddle");
  pictureAt(scene, "winStarRight", w, winSize, {407.3f, 129.3f, 133.4f, 133.4f}, "winStarRight");
  labelAt(scene, "WinScoreText", w, winSize, {114, 296, 420, 76}, "0", 56);
  labelAt(scene, "winReward", w, winSize, {254, 402, 200, 60}, "", 40);
  buttonAt(scene, "ButtonReplay", w, winSize, {90, 532, 128, 128}, "button_retry");
  buttonAt(scene, "ButtonShare", w, winSize, {260, 532, 128, 128}, "button_share");
  buttonAt(scene, "ButtonNext", w, winSize, {430, 532, 128, 128}, "button_next");

  const Vec2 loseSize{648, 726};
  GameObject& lose = panel(scene, "Panellose", canvas, "planlose", loseSize, "Level Failed");
  engine::Transform* l = &lose.transform();
  pictureAt(scene, "NoBubbleInfor", l, loseSize, {232, 114, 184, 184}, "NoBubbleInfor");
  pictureAt(scene, "NoTimeInfor", l, loseSize, {232, 114, 184, 184}, "NoTimeInfor").setActive(false);
  labelAt(scene, "HeadingText", l, loseSize, {84, 326, 480, 70}, "So close!", 40);
  labelAt(scene, "ScoreText", l, loseSize, {134, 416, 380, 60}, "0", 48);
  buttonAt(scene, "ButtonRetry", l, loseSize, {150, 512, 128, 128}, "button_retry");
  buttonAt(scene, "ButtonHome", l, loseSize, {370, 512, 128, 128}, "button_home");

  // The offers before a loss: five more shots, or more time, for coins.
  const Vec2 buySize{648, 806};
  const char* loseTexts[] = {"Rows left", "Bones left", "Puppies left", "Bubbles left", "Monsters left"};
  for (const auto& [name, title] :
       {std::pair{"Panel_buy_bubble", "Out of Bubbles!"}, std::pair{"Panel_buy_time", "Time's Up!"}}) {
    GameObject& buy = panel(scene, name, canvas, name, buySize, title);
    engine::Transform* b = &buy.transform();
    const bool time = std::string_view(name) == "Panel_buy_time";
    for (int i = time ? 0 : 1; i < (time ? 1 : 5); ++i) {
      const Vec2 textSize{460, 120};
      GameObject& text = pictureAt(scene, "loseText" + std::to_string(i + 1), b, buySize, {94, 346, 460, 120},
                                   "loseText" + std::to_string(i + 1));
      labelAt(scene, "Text", &text.transform(), textSize, {116, 24, 204, 72}, loseTexts[i], 30);
      labelAt(scene, "TextEdit", &text.transform(), textSize, {330, 26, 110, 68}, "0", 44);
      text.setActive(i < 2);
    }
    labelAt(scene, "Price", b, buySize, {274, 484, 150, 56}, "12", 40);
    GameObject& yes = buttonAt(scene, "ButtonBuy", b, buySize, {186, 557, 276, 110}, "button_buy");
    labelAt(scene, "Label", &yes.transform(), {276, 110}, {100.4f, 21.84f, 132.4f, 56.32f}, time ? "+20 s" : "+5", 40);
    GameObject& no = buttonAt(scene, "ButtonNoThanks", b, buySize, {186, 659, 276, 110}, "button_no_thanks");
    labelAt(scene, "Label", &no.transform(), {276, 110}, {52, 21.84f, 172, 56.32f}, "No thanks", 36);
    buttonAt(scene, "ButtonClose", b, buySize, {558, 20, 88, 88}, "button_close");
  }

  GameObject& banner = picture(scene, "YouWin", canvas, kCentre, {0, 120}, {680, 300}, "YouWin", 0);
  banner.setActive(false);
}

// The pulsing finger of the first level over the cannon's touch zone.
void buildFingerGuide(Scene& scene, engine::Transform* canvas) {
  GameObject& finger = uiStretched(scene, "Panel_Finger", canvas);
  picture(scene, "PanelBack", &finger.transform(), {0.5f, 0}, {0, 0}, {280, 280}, "PanelBack");
  picture(scene, "Guider", &finger.transform(), {0.5f, 0}, {70, -30}, {160, 190}, "Guider");
  for (engine::Transform* child : finger.transform().children())
    child->gameObject().getBehaviour<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  // Centred on the cannon: 127 canvas units above the bottom edge.
  for (engine::Transform* child : finger.transform().children()) {
    const engine::Vec3 p = child->localPosition();
    child->setLocalPosition({p.x, p.y + 127, p.z});
  }
  finger.setActive(false);
}

// Shown instead of a half-built board when a level file is rejected.
void buildLoadError(Scene& scene, engine::Transform* canvas) {
  GameObject& error = uiStretched(scene, "Panel_load_error", canvas);
  addPicture(error, "planbg");
  const Vec2 boxSize{648, 786};
  picture(scene, "Box", &error.transform(), kCentre, {0, 0}, boxSize, "bgone");
  labelAt(scene, "Title", &error.transform(), boxSize, {120, 22.08f, 408, 58.8f}, "Oops!", 42);
  engine::Label& text =
      labelAt(scene, "Text", &error.transform(), boxSize, {64, 138, 520, 360}, "This level could not be loaded.", 30);
  text.color = {0.3f, 0.2f, 0.12f, 1};
  text.outline = 0;
  buttonAt(scene, "Button_back", &error.transform(), boxSize, {268, 626, 112, 112}, "button_back");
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
  buildHud(engine, scene, c, out);
  buildGoalPanel(engine, scene, c);
  buildOutcomePanels(scene, c);
  buildFingerGuide(scene, c);
  buildLoadError(scene, c);
  return out;
}

}  // namespace scenes
