#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

struct VisibilityLog : Behaviour {
  int shown = 0, hidden = 0;
  void onBecameVisible() override { ++shown; }
  void onBecameInvisible() override { ++hidden; }
};

TEST(Visibility, TellsTheObjectWhenItEntersAndLeavesTheView) {
  testing::HeadlessScreen screen(480, 800);  // 792 x 1320 units at size 660
  GameObject& eye = screen.scene().createObject("Main Camera");
  eye.addBehaviour<Camera>();
  GameObject& page = screen.scene().createObject("page");
  page.transform().setPosition({0, 2000, 0});
  auto& sprite = page.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  auto& log = page.addBehaviour<VisibilityLog>();

  screen.frame();
  EXPECT_EQ(log.shown, 0);
  EXPECT_FALSE(sprite.isVisible());
  eye.transform().setPosition({0, 1400, -10});  // view up to 2060: the square reaches in
  screen.frame();
  screen.frame();
  EXPECT_EQ(log.shown, 1);
  EXPECT_TRUE(sprite.isVisible());
  eye.transform().setPosition({0, 0, -10});
  screen.frame();
  EXPECT_EQ(log.hidden, 1);

  // Switching the renderer off while seen counts as leaving the view.
  eye.transform().setPosition({0, 2000, -10});
  screen.frame();
  EXPECT_EQ(log.shown, 2);
  sprite.setEnabled(false);
  screen.frame();
  EXPECT_EQ(log.hidden, 2);
  sprite.setEnabled(true);
  screen.frame();
  EXPECT_EQ(log.shown, 3);
  // A renderer with no picture shows nothing and is never seen.
  sprite.setSprite({});
  screen.frame();
  EXPECT_EQ(log.hidden, 3);
  // A destroyed one simply drops out.
  sprite.setSprite(Sprite::load("square"));
  screen.frame();
  Destroy(page);
  screen.frame();
  screen.frame();
}

}  // namespace
}  // namespace engine
