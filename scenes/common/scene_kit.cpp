/*
 * Gives scene builders short calls for creating objects and fetching assets. emptyObject creates
 * and places an object, and spriteObject builds on it, adding a renderer with its layer and order.
 * sound, music and frames pass a name on to the audio system or the sprite loader and return what
 * comes back.
 */
#include "scenes/common/scene_kit.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace scenes {

engine::GameObject& spriteObject(engine::Scene& scene, std::string name, std::string_view picture,
                                 engine::Transform* parent, engine::Vec3 localPosition, int sortingLayer,
                                 int sortingOrder) {
  engine::GameObject& object = emptyObject(scene, std::move(name), parent, localPosition);
  // An empty picture name gives a default Sprite without calling Sprite::load, so the object still
  // has a renderer with its sorting set.
  auto& renderer =
      object.addBehaviour<engine::SpriteRenderer>(picture.empty() ? engine::Sprite{} : engine::Sprite::load(picture));
  renderer.setSortingLayer(sortingLayer);
  renderer.setSortingOrder(sortingOrder);
  return object;
}

engine::GameObject& emptyObject(engine::Scene& scene, std::string name, engine::Transform* parent,
                                engine::Vec3 localPosition) {
  engine::GameObject& object = scene.createObject(std::move(name), parent);
  object.transform().setLocalPosition(localPosition);
  return object;
}

std::shared_ptr<engine::AudioClip> sound(engine::Engine& engine, std::string_view name) {
  return engine::AudioSystem::of(engine).sound(name);
}

std::shared_ptr<engine::AudioClip> music(engine::Engine& engine, std::string_view name) {
  return engine::AudioSystem::of(engine).music(name);
}

std::vector<engine::Sprite> frames(std::string_view name) { return engine::Sprite::loadSequence(name); }

}  // namespace scenes
