/*
 * Builds the pieces of the overlay screens: root finds or makes the shared canvas, element and
 * stretched place objects under a parent, and the other functions give them pictures, texts,
 * buttons or a tinted layer.
 */
#include "engine/sdk/overlay_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine::overlay {

Transform& root(Scene& persistent) {
  // Later calls find the canvas by this name, so banners, cards and videos share one canvas.
  if (GameObject* found = persistent.find("SdkOverlay")) return found->transform();
  GameObject& made = persistent.createObject("SdkOverlay");
  auto& canvas = made.addBehaviour<Canvas>();
  canvas.referenceResolution = kReference;
  canvas.sortingOrder = kSortingOrder;
  return made.transform();
}

GameObject& element(Scene& scene, std::string name, Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject& e = scene.createObject(std::move(name), parent);
  auto& rect = e.addBehaviour<RectTransform>();
  rect.setAnchors(anchor, anchor);
  // With the pivot on the anchor, offset is measured between matching corners or edges: a 96 wide
  // button at anchor {1, 1} with offset {-18, -18} in a 620 wide card spans x 506 to 602.
  rect.pivot = anchor;
  rect.sizeDelta = size;
  rect.setAnchoredPosition(offset);
  return e;
}

GameObject& stretched(Scene& scene, std::string name, Transform* parent) {
  GameObject& e = scene.createObject(std::move(name), parent);
  e.addBehaviour<RectTransform>().stretch();
  return e;
}

void picture(GameObject& e, std::string_view pictureName) { e.addBehaviour<Image>(Sprite::load(pictureName)); }

Label& label(GameObject& e, std::string text, float fontSize) {
  auto& l = e.addBehaviour<Label>(std::move(text));
  l.fontSize = fontSize;
  return l;
}

Button& button(GameObject& e, std::string_view pictureName, std::function<void()> onClick) {
  picture(e, pictureName);
  auto& b = e.addBehaviour<Button>();
  b.addOnClick(std::move(onClick));
  return b;
}

GameObject& dimmer(Scene& scene, std::string name, Transform* parent, float alpha) {
  GameObject& d = stretched(scene, std::move(name), parent);
  d.addBehaviour<Image>().color = {0.08f, 0.05f, 0.12f, alpha};
  return d;
}

}  // namespace engine::overlay
