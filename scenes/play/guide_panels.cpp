#include "scenes/play/guide_panels.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/tutorial/guide_action.h"
#include "game/tutorial/guide_table.h"
#include "game/tutorial/panel_guide.h"
#include "scenes/common/scene_kit.h"
#include "scenes/play/canvas_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;

// The guide pictures sit in the backdrops' picture well, which is at the same spot of both.
constexpr Vec2 kWellOffset{0, 75};
constexpr Vec2 kSmallPicture{520, 360}, kBigPicture{560, 420};

struct Backdrop {
  const char* name;
  Vec2 size;
  Place title, text, yes;
};

constexpr Backdrop kBackdrops[] = {
    {"bgone", {648, 786}, {120, 22.08f, 408, 58.8f}, {64, 524, 520, 100}, {268, 626, 112, 112}},
    {"bgtwo", {688, 846}, {124.4f, 22.08f, 439.2f, 58.8f}, {64, 584, 560, 100}, {288, 686, 112, 112}},
};

void buildBackdrop(Scene& scene, GameObject& guide, const Backdrop& b, tutorial::PanelGuide& panelGuide) {
  GameObject& frame = picture(scene, b.name, &guide.transform(), kCentre, {0, 0}, b.size, b.name);
  labelAt(scene, "Title", &frame.transform(), b.size, b.title, "", 40);
  GameObject& text = uiAt(scene, "Text", &frame.transform(), b.size, b.text);
  const Vec2 lineSize{b.text.w, b.text.h / 2};
  for (int i = 0; i < 2; ++i) {
    panelText(labelAt(scene, "Line" + std::to_string(i + 1), &text.transform(), {b.text.w, b.text.h},
                      {0, static_cast<float>(i) * lineSize.y, lineSize.x, lineSize.y}, "", 28));
  }
  GameObject& yes = buttonAt(scene, "yes", &frame.transform(), b.size, b.yes, "button_yes");
  engine::Ref<tutorial::PanelGuide> alive = &panelGuide;
  yes.getBehaviour<engine::Button>()->addOnClick([alive] {
    if (alive) alive->ClickTheYes();
  });
}

void buildGift(Scene& scene, GameObject& guide) {
  const Vec2 size{608, 636};
  GameObject& gift = picture(scene, "panleGive", &guide.transform(), kCentre, {0, 0}, size, "panleGive");
  labelAt(scene, "Title", &gift.transform(), size, {115.6f, 22.08f, 376.8f, 58.8f}, "A gift!", 40);
  panelText(labelAt(scene, "Text", &gift.transform(), size, {64, 466, 480, 90}, "Three colour balls for you", 30));
  pictureAt(scene, "GuideImage", &gift.transform(), size, {267, 103, 74, 74}, "_bubble_12");
  gift.setActive(false);
}

engine::Animation& addGuideAnimations(GameObject& guide) {
  auto& animation = guide.addBehaviour<engine::Animation>();
  // The first clip pops the guide in whenever it shows.
  engine::AnimationClip show("GameSceneTarger");
  show.scale("", {{0, {0.3f, 0.3f, 1}}, {0.22f, {1.06f, 1.06f, 1}}, {0.35f, {1, 1, 1}}});
  animation.addClip(std::move(show));
  engine::AnimationClip press("GameSceneTarger1");
  press.scale("", {{0, {1, 1, 1}}, {0.12f, {1.05f, 1.05f, 1}}, {0.25f, {0.9f, 0.9f, 1}}, {0.35f, {1, 1, 1}}})
      .event(0.25f, "Test");
  animation.addClip(std::move(press));
  return animation;
}

}  // namespace

void buildGuidePanels(engine::Engine& engine, Scene& scene, Transform* canvas) {
  for (const char* dim : {"PanelGuideBGStart", "PanelBgGuide"}) {
    GameObject& back = uiStretched(scene, dim, canvas);
    addPicture(back, dim);
    back.setActive(false);
  }
  GameObject& guide = uiStretched(scene, "Panel_Guide", canvas);
  auto& panelGuide = guide.addBehaviour<tutorial::PanelGuide>();
  panelGuide.guideShow = sound(engine, "guideShow");
  addGuideAnimations(guide);
  for (const Backdrop& b : kBackdrops) buildBackdrop(scene, guide, b, panelGuide);
  for (int panel = 1; panel <= 20; ++panel) {
    const bool big = tutorial::onSecondBackdrop(panel);
    const std::string name = tutorial::panelName(panel);
    picture(scene, name, &guide.transform(), kCentre, kWellOffset, big ? kBigPicture : kSmallPicture, "guide_" + name)
        .setActive(false);
  }
  buildGift(scene, guide);
  guide.setActive(false);

  if (GameObject* finger = canvas->gameObject().findPath("Panel_Finger")) finger->addBehaviour<tutorial::GuideAction>();
}

}  // namespace scenes
