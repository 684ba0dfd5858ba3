#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace effects {

// Makes the three stars that fly to the HUD's star bar during play, once for each level load.
class starManager : public engine::Behaviour {
 public:
  std::string starLeft, starMiddle, starRight;  // templates of the flying stars
  engine::Ref<engine::GameObject> starLeftTransform, starMiddleTransform, starRightTransform;
  // The HUD's three star places; a star's flight ends on the screen point of its own.
  engine::Ref<engine::GameObject> UIStar1, UIStar2, UIStar3;
  engine::Ref<engine::GameObject> leftobj, middleobj, rightobj;

  void start() override;
  void update() override;
  void createStar();

 private:
  engine::GameObject* make(const std::string& name, const engine::Ref<engine::GameObject>& at);
};

}  // namespace effects
