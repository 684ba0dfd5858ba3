/*
 * Builds the tutorial layer of the play canvas: two dim pictures and the Panel_Guide root, which
 * holds two backdrops, twenty guide pictures and a gift box. One PanelGuide behaviour on the root
 * serves both backdrops, whose "yes" buttons call its ClickTheYes. The guide pictures and the gift
 * are hidden one by one, while the backdrops are hidden only through the root. Panel_Finger must
 * already be under the canvas when buildGuidePanels runs.
 */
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
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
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
constexpr const char* kBackdrops[] = {"bgone", "bgtwo"};

// Only the well's width and height are used; its position comes from kWellOffset instead.
Vec2 wellSize(const char* backdrop) {
  const Place well = place(backdrop, "Panel");
  return {well.w, well.h};
}

void buildBackdrop(Scene& scene, GameObject& guide, const char* name, tutorial::PanelGuide& panelGuide) {
  const Vec2 size = pictureSize(name);
  GameObject& frame = picture(scene, name, &guide.transform(), kCentre, {0, 0}, size, name);
  labelAt(scene, "Title", &frame.transform(), size, place(name, "title"), "", 40);
  const Place words = place(name, "text");
  GameObject& text = uiAt(scene, "Text", &frame.transform(), size, words);
  // Two lines share the text area, each half its height: in an area 100 high the second begins at
  // 50. Both start empty, as does the title.
  const Vec2 lineSize{words.w, words.h / 2};
  for (int i = 0; i < 2; ++i) {
    panelText(labelAt(scene, "Line" + std::to_string(i + 1), &text.transform(), {words.w, words.h},
                      {0, static_cast<float>(i) * lineSize.y, lineSize.x, lineSize.y}, "", 28));
  }
  GameObject& yes = buttonAt(scene, "yes", &frame.transform(), size, place(name, "yes"), "button_yes");
  // The button holds a Ref, so a press after the behaviour is gone is ignored.
  engine::Ref<tutorial::PanelGuide> alive = &panelGuide;
  yes.getBehaviour<engine::Button>()->addOnClick([alive] {
    if (alive) alive->ClickTheYes();
  });
}

void buildGift(Scene& scene, GameObject& guide) {
  const Vec2 size = pictureSize("panleGive");
  GameObject& gift = picture(scene, "panleGive", &guide.transform(), kCentre, {0, 0}, size, "panleGive");
  labelAt(scene, "Title", &gift.transform(), size, place("panleGive", "title"), "A gift!", 40);
  panelText(
      labelAt(scene, "Text", &gift.transform(), size, place("panleGive", "text"), "Three colour balls for you", 30));
  pictureAt(scene, "GuideImage", &gift.transform(), size, place("panleGive", "GuideImage"), "_bubble_12");
  gift.setActive(false);
}

engine::Animation& addGuideAnimations(GameObject& guide) {
  auto& animation = guide.addBehaviour<engine::Animation>();
  // The first clip pops the guide in whenever it shows.
  engine::AnimationClip show("GameSceneTarger");
  // Grows from 0.3 past full size to 1.06 at 0.22 s, then settles at exactly 1, so the guide is
  // left unscaled.
  show.scale("", {{0, {0.3f, 0.3f, 1}}, {0.22f, {1.06f, 1.06f, 1}}, {0.35f, {1, 1, 1}}});
  animation.addClip(std::move(show));
  engine::AnimationClip press("GameSceneTarger1");
  // Swells a little, dips to 0.9 and returns to 1. The "Test" event is set at 0.25 s, the very
  // moment of the dip, so the two times must be changed together.
  press.scale("", {{0, {1, 1, 1}}, {0.12f, {1.05f, 1.05f, 1}}, {0.25f, {0.9f, 0.9f, 1}}, {0.35f, {1, 1, 1}}})
      .event(0.25f, "Test");
  animation.addClip(std::move(press));
  return animation;
}

}  // namespace

void buildGuidePanels(engine::Engine& engine, Scene& scene, Transform* canvas) {
  // Each name serves both as the object's name and as its picture's. The dims are siblings of the
  // guide, not children, so hiding the guide does not hide them.
  for (const char* dim : {"PanelGuideBGStart", "PanelBgGuide"}) {
    GameObject& back = uiStretched(scene, dim, canvas);
    addPicture(back, dim);
    back.setActive(false);
  }
  GameObject& guide = uiStretched(scene, "Panel_Guide", canvas);
  auto& panelGuide = guide.addBehaviour<tutorial::PanelGuide>();
  panelGuide.guideShow = sound(engine, "guideShow");
  addGuideAnimations(guide);
  for (const char* b : kBackdrops) buildBackdrop(scene, guide, b, panelGuide);
  // Panels count from 1. onSecondBackdrop decides which backdrop a panel belongs to, and here that
  // affects only the picture's size; all twenty share one spot, so they start hidden.
  for (int panel = 1; panel <= 20; ++panel) {
    const bool big = tutorial::onSecondBackdrop(panel);
    const std::string name = tutorial::panelName(panel);
    picture(scene, name, &guide.transform(), kCentre, kWellOffset, wellSize(big ? "bgtwo" : "bgone"), "guide_" + name)
        .setActive(false);
  }
  buildGift(scene, guide);
  // Only the shown backdrop's "yes" can take the focus, so the guide needs no first button.
  menu::focusPanel(guide, nullptr);
  guide.setActive(false);

  // Without a Panel_Finger no GuideAction is added, and the rest of the guide is still built.
  if (GameObject* finger = canvas->gameObject().findPath("Panel_Finger")) finger->addBehaviour<tutorial::GuideAction>();
}

}  // namespace scenes
