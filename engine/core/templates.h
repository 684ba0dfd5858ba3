#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class Engine;

// Named recipes that build fresh object trees (no cloning of live objects).
class Templates {
 public:
  explicit Templates(Engine& engine) : engine_(engine) {}

  void add(std::string name, std::function<GameObject&(Scene&)> build);
  bool has(std::string_view name) const;
  // Builds the tree in the parent's scene (else the active scene), puts it under the parent
  // and at the world position. nullptr and one warning per name if the name is unknown.
  GameObject* instantiate(std::string_view name, Vec3 position = {}, Transform* parent = nullptr);
  GameObject* instantiate(std::string_view name, Vec3 position, float rotation, Transform* parent);

 private:
  Engine& engine_;
  std::map<std::string, std::function<GameObject&(Scene&)>, std::less<>> recipes_;
  std::map<std::string, bool, std::less<>> warned_;
};

}  // namespace engine
