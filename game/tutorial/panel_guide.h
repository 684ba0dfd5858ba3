#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
namespace play {
class BubbleManager;
}

namespace tutorial {

// On "Panel_Guide": the first level start of a visit of the play scene hands over here. The
// guide picks its level's picture (once in a player's life, the key stored as it shows),
// waits for the button, and on level 5 follows with the colour-ball gift.
class PanelGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Controller;
  engine::Ref<play::BubbleManager> manager;
  std::array<engine::Ref<engine::GameObject>, 20> panleG;  // "Panel_1" .. "Panel_20"
  engine::Ref<engine::GameObject> ImageTwo, ImageThree;    // "bgone", "bgtwo"
  engine::Ref<engine::GameObject> planeGuideBack, planeGuideBackStart, colorBall, panleGive;
  bool isFirst = false;
  std::shared_ptr<engine::AudioClip> guideShow;

  void awake() override;
  void start() override;

  void ClickTheYes();
  void Test();
  void complete();
  void audio2();

  // The guide picture up now ("Panel_5"), "gift" while the colour ball flies, or empty.
  std::string shown() const;
  // A picture is up and its button not yet pressed.
  bool waitsForButton() const { return !pressed_ && !shown().empty() && shown() != "gift"; }

 private:
  void findObjects();
  engine::Routine backdropSequence();
  void showPanel(int panel);
  void startPlay(bool hideStartBackdrop);
  void flyGift();
  engine::GameObject* backdrop() const;

  bool pressed_ = false;  // the button's animation runs until Test
};

}  // namespace tutorial
