/*
 * Compares the help text for keyboard, gamepad and pointer, where the keyboard wording is built
 * from the KeyMap passed in.
 */
#include "game/outcome/controls_help.h"

#include <gtest/gtest.h>

namespace outcome {
namespace {

TEST(ControlsHelp, ShowsTheDeviceInUseWithTheKeysAsBoundNow) {
  engine::KeyMap keys;
  EXPECT_EQ(ControlsHelp::textFor(engine::InputDevice::keyboard, keys),
            "Left / Right: aim   Space: fire\nTab: swap   P: pause   Escape: back");
  std::string error;
  // The bindings are asserted because the text compared next depends on both.
  ASSERT_TRUE(keys.bind(engine::InputAction::fire, SDLK_f, error));
  ASSERT_TRUE(keys.bind(engine::InputAction::aimLeft, SDLK_a, error));
  EXPECT_EQ(ControlsHelp::textFor(engine::InputDevice::keyboard, keys),
            "A / Right: aim   F: fire\nTab: swap   P: pause   Escape: back");
  // Rebinding keys leaves the gamepad text alone: its A is the button, not the key just bound to
  // aiming left.
  EXPECT_EQ(ControlsHelp::textFor(engine::InputDevice::gamepad, keys),
            "Stick or pad: aim   A: fire\nX: swap   Start: pause   B: back");
  EXPECT_EQ(ControlsHelp::textFor(engine::InputDevice::pointer, keys), "Drag above the cannon to aim,\nlet go to fire");
}

}  // namespace
}  // namespace outcome
