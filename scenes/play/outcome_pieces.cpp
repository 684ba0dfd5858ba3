#include "scenes/play/outcome_pieces.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/model_show.h"
#include "game/effects/model_time.h"
#include "game/effects/star_manager.h"
#include "game/effects/star_move.h"
#include "game/outcome/time_show_control.h"
#include "game/outcome/win_star_effect.h"
#include "scenes/common/places.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;

constexpr std::array<const char*, 3> kFlyingStars{"starLeft", "starMiddle", "starRight"};
// Where the stars are born, over the middle of the field, and the first bend of their flight.
constexpr std::array<Vec3, 3> kStarStarts{{{-170, -40, 0}, {0, 0, 0}, {170, -40, 0}}};
// The picture sits on a child so the star's own scale can run up to 250 and back down.
constexpr float kStarLook = 0.0045f;

// A canvas element by its path under "Canvas", shown or hidden.
GameObject* inCanvas(Scene& scene, std::string_view path) {
  GameObject* canvas = scene.find("Canvas");
  return canvas != nullptr ? canvas->findPath(path) : nullptr;
}

template <class Star>
GameObject& flyingStar(Scene& scene, const char* name, float side) {
  GameObject& star = scene.createObject(name);
  // Out of sight until it flies: it swells from nothing on its way.
  star.transform().setLocalScale({1, 1, 1});
  GameObject& look = spriteObject(scene, "look", "star_fly", &star.transform(), {}, layer::effects, 5);
  look.transform().setLocalScale({kStarLook, kStarLook, 1});
  auto& move = star.addBehaviour<Star>();
  // An arc up and out to the side; node 5 is put on the HUD star when the star starts.
  const std::array<Vec3, 6> nodes{
      {{0, 0, 0}, {side * 60, 120, 0}, {side * 120, 300, 0}, {side * 90, 460, 0}, {side * 40, 560, 0}, {0, 600, 0}}};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    GameObject& node = emptyObject(scene, "node" + std::to_string(i), &star.transform(), nodes[i]);
    move.path.emplace_back(&node);
  }
  return star;
}

// The clock of time levels stands where the shots counter stands in the others, which count
// shots instead of seconds.
void buildTimeRing(Scene& scene, GameObject& hud) {
  const engine::Vec2 size = pictureSize("time_ring_back");
  const float scale = 0.62f;
  GameObject& ring = uiObject(scene, "TimeShow", &hud.transform(), {0, 0}, {10, 114}, size);
  ring.getBehaviour<engine::RectTransform>()->pivot = {0, 0};
  ring.transform().setLocalScale({scale, scale, 1});
  addPicture(ring, "time_ring_back");
  auto& clock = ring.addBehaviour<outcome::TimeShowControl>();
  for (int i = 1; i <= 8; ++i) {
    // Lit by the clock itself as its count-up passes them, so they start out of sight.
    GameObject& segment = uiStretched(scene, "time_ring_" + std::to_string(i), &ring.transform());
    addPicture(segment, "time_ring_" + std::to_string(i));
    segment.addBehaviour<effects::ModelTime>();
    segment.transform().setLocalScale({0, 0, 1});
    segment.setActive(false);
    clock.image_list.emplace_back(&segment);
  }
  GameObject& number = uiAt(scene, "Number", &ring.transform(), size, {50, 66, 100, 68});
  clock.text_num = &addLabel(number, "", 50);
  ring.setActive(false);

  // Only the part of the level's goal type is switched on, so both wait hidden.
  GameObject* shots = hud.findChild("ShotsCounter");
  if (shots != nullptr) shots->setActive(false);
  auto& show = hud.addBehaviour<effects::ModelShow>();
  show.time_gameobj = &ring;
  show.other_gamobj = shots;
}

void buildFireworkAnchors(Scene& scene) {
  emptyObject(scene, "FireWork1", nullptr, {0, 260, 0});
  emptyObject(scene, "FireworkChani", nullptr, {-330, 60, 0});
  emptyObject(scene, "FireworkChani2", nullptr, {330, 60, 0});
}

// The HUD star images stay hidden until lit, and a hidden element has no place on screen: each
// flight aims at an empty element laid over its image, which is always there.
GameObject* starPlace(Scene& scene, const char* image) {
  GameObject* star = inCanvas(scene, std::string("Panelmain/") + image);
  const auto* rect = star != nullptr ? star->getBehaviour<engine::RectTransform>() : nullptr;
  if (rect == nullptr) return nullptr;
  GameObject& place = scene.createObject(std::string(image) + "Place", star->transform().parent());
  auto& to = place.addBehaviour<engine::RectTransform>();
  to.anchorMin = rect->anchorMin;
  to.anchorMax = rect->anchorMax;
  to.pivot = rect->pivot;
  to.sizeDelta = rect->sizeDelta;
  to.setAnchoredPosition(rect->anchoredPosition());
  place.transform().setLocalScale(star->transform().localScale());
  return &place;
}

void buildStarManager(Scene& scene) {
  GameObject& holder = scene.createObject("StarManager");
  auto& stars = holder.addBehaviour<effects::starManager>();
  stars.starLeft = kFlyingStars[0];
  stars.starMiddle = kFlyingStars[1];
  stars.starRight = kFlyingStars[2];
  engine::Ref<GameObject>* starts[] = {&stars.starLeftTransform, &stars.starMiddleTransform, &stars.starRightTransform};
  for (std::size_t i = 0; i < 3; ++i)
    *starts[i] = &emptyObject(scene, std::string(kFlyingStars[i]) + "Start", &holder.transform(), kStarStarts[i]);
  engine::Ref<GameObject>* places[] = {&stars.UIStar1, &stars.UIStar2, &stars.UIStar3};
  const char* images[] = {"starLeft_2", "starMiddle_2", "starRight_2"};
  for (std::size_t i = 0; i < 3; ++i) *places[i] = starPlace(scene, images[i]);
}

// Each earned star of the win panel pops in with a small overshoot.
void buildWinStars(engine::Engine& engine, Scene& scene) {
  GameObject* win = inCanvas(scene, "Panelwin");
  if (win == nullptr) return;
  auto& effect = win->addBehaviour<outcome::winStarEffect>();
  engine::Ref<GameObject>* stars[] = {&effect.winStarLeft, &effect.winStarMiddle, &effect.winStarRight};
  const char* names[] = {"winStarLeft", "winStarMiddle", "winStarRight"};
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* star = win->findChild(names[i]);
    if (star == nullptr) continue;
    auto& pop = star->addBehaviour<engine::Animation>();
    pop.playAutomatically = false;
    engine::AnimationClip clip("pop");
    clip.scale("", {{0, {0, 0, 1}}, {0.22f, {1.25f, 1.25f, 1}}, {0.38f, {1, 1, 1}}});
    pop.addClip(std::move(clip));
    star->transform().setLocalScale({0, 0, 1});
    *stars[i] = star;
  }
  if (GameObject* buttons = win->findChild("BottomButton")) {
    buttons->setActive(false);
    effect.BottomButton = buttons;
  }
  effect.dealy = 0.4f;
  effect.one1 = sound(engine, "winstarone");
  effect.one2 = sound(engine, "winstartwo");
  effect.one3 = sound(engine, "winstarthree");
}

}  // namespace

void addFlyingStarTemplates(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  t.add(kFlyingStars[0],
        [](Scene& scene) -> GameObject& { return flyingStar<effects::starmoveLeft>(scene, kFlyingStars[0], -1); });
  t.add(kFlyingStars[1],
        [](Scene& scene) -> GameObject& { return flyingStar<effects::starmoveMiddle>(scene, kFlyingStars[1], 0.3f); });
  t.add(kFlyingStars[2],
        [](Scene& scene) -> GameObject& { return flyingStar<effects::starmoveRight>(scene, kFlyingStars[2], 1); });
}

void buildOutcomePieces(engine::Engine& engine, Scene& scene) {
  if (GameObject* hud = inCanvas(scene, "Panelmain")) buildTimeRing(scene, *hud);
  buildFireworkAnchors(scene);
  buildStarManager(scene);
  buildWinStars(engine, scene);
}

}  // namespace scenes
