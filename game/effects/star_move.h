#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/effects/shooter_host.h"

namespace engine {
class GameObject;
}

namespace effects {

class starManager;

// A star that flies to its place on the HUD's star bar once the score reaches its share of the
// level's target: it swells along the way, shrinks into the place and lights the HUD star.
// The three stars differ only in their number (1 left, 2 middle, 3 right).
class StarMove : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> path;  // node 5 is moved onto the HUD star
  bool isMoved = false;
  HostRef BubleManager;
  engine::Ref<starManager> StarManager;

  void awake() override;
  void start() override;
  void update() override;
  // Moves the last path node onto the world point under this star's HUD place.
  void AddPoint();
  int star() const { return star_; }

 protected:
  explicit StarMove(int star) : star_(star) {}

 private:
  void fly();
  const int star_;
};

class starmoveLeft : public StarMove {
 public:
  starmoveLeft() : StarMove(1) {}
};
class starmoveMiddle : public StarMove {
 public:
  starmoveMiddle() : StarMove(2) {}
};
class starmoveRight : public StarMove {
 public:
  starmoveRight() : StarMove(3) {}
};

}  // namespace effects
