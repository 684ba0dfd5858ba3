/*
 * Counts how many frames are really drawn, to show that a still scene costs no drawing while a
 * visible change does. StillScene builds a small world and a canvas, then runs frames until
 * nothing is pending. A test makes a change and reads the difference in framesDrawn() across the
 * next frame. Settling first matters, since a draw still owed from an earlier step would be
 * counted as the effect of the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

// A small scene drawn as a window draws it: only frames in which something changed.
struct StillScene : testing::HeadlessScreen {
  StillScene() {
    render->setDrawEveryFrame(true);
    camera = &scene().createObject("Main Camera").addBehaviour<Camera>();
    camera->transform().setPosition({0, 0, -10});
    // The holder draws nothing itself; moving, scaling or hiding it shows only through its child,
    // the square.
    holder = &scene().createObject("holder");
    square = &scene().createObject("square", &holder->transform()).addBehaviour<SpriteRenderer>(Sprite::load("square"));
    GameObject& canvas = scene().createObject("Canvas");
    canvas.addBehaviour<Canvas>();
    GameObject& text = scene().createObject("score", &canvas.transform());
    text.addBehaviour<RectTransform>();
    label = &text.addBehaviour<Label>("10");
    GameObject& bar = scene().createObject("bar", &canvas.transform());
    bar.addBehaviour<RectTransform>();
    image = &bar.addBehaviour<Image>();
    // Tests start from a still picture, so the first count they take belongs to their own change.
    settle();
  }
  // Frames until nothing is left to draw.
  void settle() {
    // More than one frame is needed because a picture at a new size is drawn twice, first borrowed
    // and then sharp.
    for (int i = 0; i < 4; ++i) frame();
  }
  // Frames drawn by the next frame.
  std::uint64_t drawnByNextFrame() {
    // This runs a real frame, so each call also moves the scene on by 1/60 s and two calls in a
    // row measure two successive frames.
    const std::uint64_t before = render->framesDrawn();
    frame();
    return render->framesDrawn() - before;
  }
  Camera* camera = nullptr;
  GameObject* holder = nullptr;
  SpriteRenderer* square = nullptr;
  Label* label = nullptr;
  Image* image = nullptr;
};

TEST(Redraw, AStillFrameIsNotDrawnAgain) {
  StillScene s;
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
}

TEST(Redraw, EveryKindOfChangeDrawsOneFrame) {
  const std::pair<const char*, std::function<void(StillScene&)>> changes[] = {
      {"sprite moved",
       [](StillScene& s) {
         s.square->transform().setLocalPosition({5, 0, 0});
       }},
      {"parent moved",
       [](StillScene& s) {
         s.holder->transform().setLocalPosition({0, 5, 0});
       }},
      {"parent scaled",
       [](StillScene& s) {
         s.holder->transform().setLocalScale({1.5f, 1.5f, 1});
       }},
      {"tint", [](StillScene& s) { s.square->setAlpha(0.5f); }},
      {"sprite swapped", [](StillScene& s) { s.square->setSprite(Sprite::load("wide")); }},
      {"renderer switched off", [](StillScene& s) { s.square->setEnabled(false); }},
      {"parent deactivated", [](StillScene& s) { s.holder->setActive(false); }},
      {"label text", [](StillScene& s) { s.label->text = "20"; }},
      {"label colour",
       [](StillScene& s) {
         s.label->color = {1, 0, 0, 1};
       }},
      {"fill amount", [](StillScene& s) { s.image->fillAmount = 0.5f; }},
      {"camera moved",
       [](StillScene& s) {
         s.camera->transform().setLocalPosition({3, 0, -10});
       }},
      {"camera zoom", [](StillScene& s) { s.camera->setOrthographicSize(500); }},
      {"background",
       [](StillScene& s) {
         s.camera->setBackgroundColor({1, 1, 1, 1});
       }},
      {"object made",
       [](StillScene& s) { s.scene().createObject("new").addBehaviour<SpriteRenderer>(Sprite::load("square")); }},
      {"object destroyed", [](StillScene& s) { Destroy(s.holder); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // A new scene for each change, since some of them hide or destroy what the others act on.
    StillScene s;
    change(s);
    EXPECT_GE(s.drawnByNextFrame(), 1u);
    s.settle();
    // The change must also come to rest: a scene that kept redrawing would pass the check above
    // but fail here.
    EXPECT_EQ(s.drawnByNextFrame(), 0u);
  }
}

// Setters may be called each frame with unchanged values, so a write alone must not count as a
// change; "10" is the text the label was built with.
TEST(Redraw, SettingTheSameValuesIsNoChange) {
  StillScene s;
  s.square->transform().setLocalPosition(s.square->transform().localPosition());
  s.square->setColor(s.square->color());
  s.square->setEnabled(true);
  s.holder->setActive(true);
  s.label->text = "10";
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
}

// A still frame keeps the world's list from the frame before; a new drawing order is a change.
TEST(Redraw, ANewDrawingOrderDrawsAgain) {
  StillScene s;
  auto& over = s.scene().createObject("over").addBehaviour<SpriteRenderer>(Sprite::load("wide"));
  s.settle();
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
  // Nothing moves and no sprite is swapped, so the order alone has to cause the draw.
  over.setSortingOrder(-1);
  EXPECT_GE(s.drawnByNextFrame(), 1u);
}

// Changes no one can see: off screen, switched off, shrunk to nothing or see-through.
TEST(Redraw, ChangesOutOfSightDrawNothing) {
  StillScene s;
  GameObject& far = s.scene().createObject("far");
  // The default camera shows 0.6 pixels a unit on this 480 pixel wide screen, so 400 units either
  // side of the centre; 5000 is far outside.
  far.transform().setLocalPosition({5000, 0, 0});
  far.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  GameObject& off = s.scene().createObject("off");
  off.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  off.setActive(false);
  GameObject& dot = s.scene().createObject("dot");
  dot.transform().setLocalScale({0, 0, 1});
  dot.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  GameObject& clear = s.scene().createObject("clear");
  clear.addBehaviour<SpriteRenderer>(Sprite::load("square")).setAlpha(0);
  // Making the objects may itself cause draws, which must be over before the moves are measured.
  s.settle();
  // All four move before one frame, so a single zero covers every case; the same move of a visible
  // sprite would draw.
  far.transform().setLocalPosition({5000, 10, 0});
  off.transform().setLocalPosition({0, 10, 0});
  dot.transform().setLocalPosition({0, 10, 0});
  clear.transform().setLocalPosition({0, 10, 0});
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
}

TEST(Redraw, LiveParticlesDrawEveryFrameUntilTheyAreGone) {
  StillScene s;
  ParticleSettings p;
  p.burstCount = 5;
  p.duration = 0;
  // 0.1 s is six frames of 1/60 s. The four counted frames lie within it, and the four of settle()
  // bring the time to about 0.13 s, past the end.
  p.lifetimeMin = p.lifetimeMax = 0.1f;
  s.scene().createObject("sparks").addBehaviour<ParticleSystem>(p);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.drawnByNextFrame(), 1u) << "frame " << i;
  s.settle();
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
}

TEST(Redraw, APictureShownAtABorrowedSizeGetsItsOwnNextFrame) {
  StillScene s;
  // A size never drawn before: the first frame borrows, the next draws it sharp.
  s.square->transform().setLocalScale({1.37f, 1.37f, 1});
  EXPECT_EQ(s.drawnByNextFrame(), 1u);
  // Nothing in the scene changed since the last frame; this draw comes from the sharp picture
  // replacing the borrowed one.
  EXPECT_EQ(s.drawnByNextFrame(), 1u);
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
}

TEST(Redraw, AScreenshotOfAStillFrameStillDraws) {
  StillScene s;
  // Shows that no draw is pending, so the screenshot cannot lean on one.
  EXPECT_EQ(s.drawnByNextFrame(), 0u);
  const std::string file = ::testing::TempDir() + "still-frame.png";
  std::string error;
  EXPECT_TRUE(s.render->screenshot(file, error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace engine
