#include <gtest/gtest.h>

#include <vector>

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

// Only what moved is looked at again: a parent moving or switching a child counts, and a still
// frame leaves nothing to look at, however many renderers wait out of sight.
TEST(Visibility, FollowsParentsAndLooksOnlyAtWhatChanged) {
  testing::HeadlessScreen screen(480, 800);
  screen.scene().createObject("Main Camera").addBehaviour<Camera>();
  GameObject& rows = screen.scene().createObject("rows");
  for (int i = 0; i < 50; ++i) {
    GameObject& below = screen.scene().createObject("below", &rows.transform());
    below.transform().setLocalPosition({0, -2000.0f - 1000.0f * static_cast<float>(i), 0});
    below.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  }
  GameObject& board = screen.scene().createObject("board");
  board.transform().setPosition({0, 2000, 0});
  GameObject& bubble = screen.scene().createObject("bubble", &board.transform());
  auto& sprite = bubble.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  auto& log = bubble.addBehaviour<VisibilityLog>();
  screen.frame();
  screen.frame();
  EXPECT_TRUE(Renderer::changed().empty());
  EXPECT_TRUE(Renderer::inSight().empty());

  board.transform().setPosition({0, 0, 0});
  screen.frame();
  EXPECT_EQ(log.shown, 1);
  EXPECT_EQ(Renderer::inSight(), std::vector<Renderer*>{&sprite});
  board.setActive(false);  // out of sight, though its switched-off behaviours hear nothing
  screen.frame();
  EXPECT_FALSE(sprite.isVisible());
  EXPECT_TRUE(Renderer::inSight().empty());
  board.setActive(true);
  screen.frame();
  EXPECT_EQ(log.shown, 2);
  rows.transform().setPosition({0, 2000, 0});  // the first of them reaches in
  screen.frame();
  EXPECT_EQ(Renderer::inSight().size(), 2u);
  EXPECT_TRUE(Renderer::changed().empty());
}

}  // namespace
}  // namespace engine
