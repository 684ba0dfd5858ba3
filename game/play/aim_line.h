#pragma once

#include <optional>

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"

namespace engine {
class GameObject;
}

namespace play {

class BubbleManager;
class ControllerParts;
class ShooterScene;

// The dotted aim line: 25 dots streaming up the holder "lineMesh" along the aim, hidden past
// the last free trace point, and at a side wall a pair of rebound dots that run on along the
// reflected direction. The dots are made once per scene and only switched on and off.
class AimLine {
 public:
  AimLine(BubbleManager& owner, ControllerParts& parts, const ShooterScene& slots)
      : owner_(owner), parts_(parts), slots_(slots) {}

  void initLineArray();
  void lineOfBull();
  void complete(int s);
  void ResetLineArrayPoint(engine::Vec2 f);
  void hide();
  void LineBegin();
  void ClearLingArrayPoint();
  void completelineMiddle(int i);
  void completelineEnd(int i);
  // Every dot takes this kind's look (the shooter's).
  void lineLook(board::BubbleType kind);

 private:
  void startRebound(int i);
  bool insideWalls(float x) const;
  float lastPointY() const;
  void setScale(engine::GameObject* dot, float s) const;

  BubbleManager& owner_;
  ControllerParts& parts_;
  const ShooterScene& slots_;  // the shooter's kind
};

}  // namespace play
