/*
 * Stores build functions by name and runs one to make each new object tree. The result is then
 * parented and placed, and an unknown name or a std::exception from the recipe gives nullptr.
 */
#include "engine/core/templates.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace engine {

void Templates::add(std::string name, std::function<GameObject&(Scene&)> build) {
  recipes_[std::move(name)] = std::move(build);
}

bool Templates::has(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }

GameObject* Templates::instantiate(std::string_view name, Vec3 position, Transform* parent) {
  auto it = recipes_.find(name);
  if (it == recipes_.end()) {
    // emplace reports true only on the first insertion, which limits the warning to one per name.
    if (warned_.emplace(std::string(name), true).second) log::warning("no template named '" + std::string(name) + "'");
    return nullptr;
  }
  Scene& scene = parent != nullptr ? parent->gameObject().scene() : engine_.scenes().active();
  GameObject* object = nullptr;
  try {
    object = &it->second(scene);
  } catch (const std::exception& e) {
    log::error("template '" + std::string(name) + "' failed: " + e.what());
    return nullptr;
  }
  // Parenting comes first because setPosition converts through the parent: under an unrotated,
  // unscaled parent at x 10, world x 12 becomes local x 2.
  if (parent != nullptr) object->transform().setParent(parent, false);
  object->transform().setPosition(position);
  return object;
}

GameObject* Templates::instantiate(std::string_view name, Vec3 position, float rotation, Transform* parent) {
  GameObject* object = instantiate(name, position, parent);
  if (object != nullptr) object->transform().setRotation(rotation);
  return object;
}

}  // namespace engine
