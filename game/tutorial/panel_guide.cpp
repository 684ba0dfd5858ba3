/*
 * Takes a level's guide from opening to the moment play may go on. start looks the level up and
 * either shows its picture or closes at once; the button then leads through ClickTheYes to Test,
 * which closes the guide or, on the gift level, moves to a second picture and later to flyGift and
 * complete. Every path that closes the guide also clears isGuide on the manager, if there is one.
 * The scene objects are looked up in findObjects, before anything else in start uses them.
 */
#include "game/tutorial/panel_guide.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/routine/routines.h"
#include "engine/store/store_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/attempt/play_fields.h"
#include "game/core/commondata.h"
#include "game/effects/play_clip.h"
#include "game/play/bubble_manager.h"
#include "game/progress/game_data_manager.h"
#include "game/tutorial/guide_table.h"

namespace tutorial {

namespace {

constexpr int kColourBall = 12;
constexpr int kGiftBalls = 3, kGiftCap = 9;

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

engine::GameObject* underCanvas(engine::Scene& scene, std::string_view name) {
  engine::GameObject* canvas = scene.find("Canvas");
  return canvas != nullptr ? canvas->findPath(name) : nullptr;
}

// The two lines of a guide's words on its backdrop's "Text/Line1" and "Text/Line2".
void showWords(engine::GameObject& backdrop, int panel) {
  const GuideWords words = wordsFor(panel);
  const std::string text = words.text;
  const auto cut = text.find('\n');
  // Text without a line break leaves cut at npos: the first substr then keeps it all, and the
  // second line needs its own case because npos + 1 wraps to 0 and would repeat the whole text.
  const std::string lines[2] = {text.substr(0, cut), cut == std::string::npos ? "" : text.substr(cut + 1)};
  if (engine::GameObject* title = backdrop.findPath("Title"))
    if (auto* label = title->getBehaviour<engine::Label>()) label->text = words.title;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* line = backdrop.findPath("Text/Line" + std::to_string(i + 1));
    if (line == nullptr) continue;
    if (auto* label = line->getBehaviour<engine::Label>()) label->text = lines[i];
  }
}

}  // namespace

void PanelGuide::awake() {
  on("ClickTheYes", [this] { ClickTheYes(); });
  on("Test", [this] { Test(); });
  on("complete", [this] { complete(); });
  on("audio2", [this] { audio2(); });
}

void PanelGuide::findObjects() {
  engine::Scene& scene = gameObject().scene();
  Controller = scene.find("Controller");
  manager = Controller ? Controller->getBehaviour<play::BubbleManager>() : nullptr;
  // Panel numbers start at 1 and the array at 0, so "Panel_7" sits in panleG[6]. Every loop over
  // panleG relies on this shift.
  for (std::size_t i = 0; i < panleG.size(); ++i) panleG[i] = gameObject().findPath(panelName(static_cast<int>(i) + 1));
  ImageTwo = gameObject().findPath("bgone");
  ImageThree = gameObject().findPath("bgtwo");
  planeGuideBack = underCanvas(scene, "PanelBgGuide");
  planeGuideBackStart = underCanvas(scene, "PanelGuideBGStart");
  panleGive = gameObject().findPath("panleGive");
  colorBall = panleGive ? panleGive->findPath("GuideImage") : nullptr;
}

void PanelGuide::start() {
  findObjects();
  setActive(ImageTwo, true);
  setActive(ImageThree, false);
  isFirst = true;
  startRoutine(backdropSequence());

  const std::optional<Guide> guide = guideForLevel(core::Commondata.level_number);
  engine::SettingsStore& store = engine::store::settings();
  // A level without a guide and a picture already marked as seen end the same way. The test for a
  // guide must come first, as the key is read from it.
  if (!guide || store.getInt(savedKey(guide->panel), 0) == 1) {
    startPlay(true);
    gameObject().setActive(false);
    return;
  }
  // Marked before the button is pressed, so leaving with the picture up counts as seen. On level 5
  // this marks panel 9 only; panel 5 has its own mark, set in Test.
  store.setInt(savedKey(guide->panel), 1);
  // The frames are swapped before showPanel, because backdrop() picks the active frame and the
  // words are written on that one.
  if (guide->secondBackdrop) {
    setActive(ImageTwo, false);
    setActive(ImageThree, true);
  }
  showPanel(guide->panel);
  gameObject().setActive(true);
}

engine::Routine PanelGuide::backdropSequence() {
  setActive(planeGuideBackStart, true);
  setActive(planeGuideBack, false);
  co_await engine::Wait(1.2f);
  // A guide closed (or never shown) in the meantime keeps its backdrops down.
  if (!gameObject().activeInHierarchy()) co_return;
  setActive(planeGuideBack, true);
  setActive(planeGuideBackStart, false);
}

void PanelGuide::showPanel(int panel) {
  // Switching the other panels off as well lets Test go from panel 9 to panel 5 with one call.
  for (std::size_t i = 0; i < panleG.size(); ++i) setActive(panleG[i], static_cast<int>(i) + 1 == panel);
  if (engine::GameObject* frame = backdrop()) showWords(*frame, panel);
}

// The second frame wins while it is active. Otherwise the first is returned even if hidden, or
// null if it was not found, so callers must check.
engine::GameObject* PanelGuide::backdrop() const {
  if (ImageThree && ImageThree->activeSelf()) return ImageThree.get();
  return ImageTwo.get();
}

void PanelGuide::startPlay(bool hideStartBackdrop) {
  if (manager) manager->isGuide = false;
  setActive(planeGuideBack, false);
  if (hideStartBackdrop) setActive(planeGuideBackStart, false);
}

// While pressed_ is set, waitsForButton is false. If there is no animation or the clip does not
// play, Test is called directly so that the guide cannot hang on the button.
void PanelGuide::ClickTheYes() {
  pressed_ = true;
  auto* animation = gameObject().getBehaviour<engine::Animation>();
  if (animation == nullptr || !animation->play("GameSceneTarger1")) Test();
}

// Clears pressed_ first, since a second picture waits for a press of its own. On level 5 the first
// call, with isFirst set, moves on to panel 5 or closes if that was seen before; the next call
// starts the gift.
void PanelGuide::Test() {
  pressed_ = false;
  const int level = core::Commondata.level_number;
  if (level != kGiftLevel) {
    gameObject().setActive(false);
    startPlay(false);
    audio2();
  } else if (isFirst) {
    isFirst = false;
    engine::SettingsStore& store = engine::store::settings();
    if (store.getInt(savedKey(kGiftPanel), 0) == 1) {
      startPlay(true);
      gameObject().setActive(false);
    } else {
      store.setInt(savedKey(kGiftPanel), 1);
      showPanel(kGiftPanel);
      if (auto* animation = gameObject().getBehaviour<engine::Animation>()) animation->play("GameSceneTarger");
    }
  } else {
    setActive(planeGuideBack, false);
    flyGift();
  }
  // Level 1 has taken the first branch above, so the guide is already hidden and isGuide cleared
  // when the finger panel comes up.
  if (level == kFingerLevel && manager) {
    setActive(manager->fields().panelFinger, true);
    manager->isFingerTouch = true;
  }
}

// The colour ball leaves the gift panel for the cannon: a canvas element flown to where the
// shooter is on screen, 10 units above it.
void PanelGuide::flyGift() {
  if (ImageTwo) ImageTwo->setActive(false);
  if (ImageThree) ImageThree->setActive(false);
  for (const auto& panel : panleG) setActive(panel, false);
  setActive(panleGive, true);
  setActive(colorBall, true);
  auto* rect = colorBall ? colorBall->getBehaviour<engine::RectTransform>() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  const std::optional<engine::UiRect> onScreen = rect != nullptr ? rect->screenRect() : std::nullopt;
  // If anything the flight needs is missing, the gift is completed at once without it. The width
  // test also keeps pixelsPerUnit from being zero in the divisions below.
  if (rect == nullptr || camera == nullptr || !onScreen || onScreen->width() <= 0 || !manager ||
      !manager->shoot_point) {
    complete();
    return;
  }
  // Turns screen pixels into the ball's local units: a ball 100 units wide that covers 200 pixels
  // gives 2, so a target 300 pixels to the right is 150 units away.
  const float pixelsPerUnit = onScreen->width() / rect->sizeDelta.x;
  const engine::Vec3 shooter = manager->shoot_point->transform().position() + engine::Vec3{0, 10, 0};
  const engine::Vec3 target = camera->worldToScreenPoint(shooter);
  const engine::Vec2 from = onScreen->center();
  const engine::Vec3 local = colorBall->transform().localPosition();
  const engine::Vec3 to{local.x + (target.x - from.x) / pixelsPerUnit, local.y + (target.y - from.y) / pixelsPerUnit,
                        local.z};
  // The tween calls "complete" on this object, where awake bound it, and not on the ball. With the
  // delay it ends after 2.2 seconds.
  engine::moveTo(*colorBall, {.position = to,
                              .time = 1.2f,
                              .delay = 1.0f,
                              .easetype = "linear",
                              .islocal = true,
                              .oncomplete = "complete",
                              .oncompletetarget = gameObject()});
}

// Reached from the tween or straight from flyGift. The balls are added only below the cap, so a
// count of 8 still gets them and 9 does not, while the exchange and the closing steps happen
// either way.
void PanelGuide::complete() {
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) {
    if (data->getNumClourBull() < kGiftCap && manager) manager->ChangeClourBallNum(kGiftBalls, 0);
  }
  setActive(panleGive, false);
  setActive(colorBall, false);
  if (manager) manager->ExchangeColorBull(kColourBall);
  gameObject().setActive(false);
  if (manager) manager->isGuide = false;
  audio2();
}

void PanelGuide::audio2() { effects::playClip(engine(), guideShow); }

std::string PanelGuide::shown() const {
  if (!gameObject().activeInHierarchy()) return {};
  // Tested before the pictures, so the gift is reported whenever its panel is up.
  if (panleGive && panleGive->activeSelf()) return "gift";
  for (std::size_t i = 0; i < panleG.size(); ++i)
    if (panleG[i] && panleG[i]->activeSelf()) return panelName(static_cast<int>(i) + 1);
  return {};
}

}  // namespace tutorial
