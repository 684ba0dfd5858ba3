/*
 * Checks the arithmetic between local and world values in a tree of transforms, and what changing
 * a parent or an order does to them. World values are built from the local ones through the chain
 * of ancestors and kept between reads, so several tests change an ancestor and read a descendant
 * again. The last test follows the active state, which comes down the same chain.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Rotation goes through float arithmetic, so exact comparison would fail on rounding. A z that is
// left out counts as 0.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldValuesComeThroughTheParentChain) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  Transform& parent = scene.createObject("parent").transform();
  Transform& child = scene.createObject("child", &parent).transform();
  parent.setLocalPosition({100, 50, 0});
  parent.setLocalRotation(90);
  parent.setLocalScale({2, 2, 1});
  child.setLocalPosition({10, 0, -1});
  child.setLocalRotation(15);

  // Scale comes first, then rotation, then the parent's position: (10, 0) becomes (20, 0), turned
  // by 90 degrees (0, 20), and moved by (100, 50) it ends at (100, 70). The rotations simply add
  // up to 105.
  expectNear(child.position(), {100, 70, -1});
  EXPECT_NEAR(child.rotation(), 105, 1e-4f);
  expectNear(child.lossyScale(), {2, 2, 1});
  // The inverse has to undo the same steps and return the local position.
  expectNear(parent.inverseTransformPoint(child.position()), child.localPosition());

  child.setPosition({0, 0, 0});
  expectNear(child.position(), {0, 0, 0});
  // A world rotation of 0 under a parent turned by 90 needs a local one of -90.
  child.setRotation(0);
  EXPECT_NEAR(child.localRotation(), -90, 1e-4f);
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPlace) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  Transform& a = scene.createObject("a").transform();
  Transform& b = scene.createObject("b").transform();
  Transform& item = scene.createObject("item").transform();
  a.setPosition({100, 0});
  b.setPosition({0, 200});
  b.setLocalScale({2, 2, 2});
  item.setPosition({50, 50});

  item.setParent(&a);  // keeps the world place
  expectNear(item.position(), {50, 50});
  // (50, 50) less the parent's (100, 0) is (-50, 50).
  expectNear(item.localPosition(), {-50, 50});
  item.setParent(&b, false);  // keeps the local values
  expectNear(item.localPosition(), {-50, 50});
  // The kept local (-50, 50) is doubled by the new parent to (-100, 100), then moved by (0, 200)
  // to (-100, 300).
  expectNear(item.position(), {-100, 300});
  EXPECT_EQ(a.childCount(), 0u);
  EXPECT_EQ(b.children(), std::vector<Transform*>{&item});
  // Without a parent, the scale of 2 that came from b has to move into the local scale, or the
  // item would shrink.
  item.setParent(nullptr);
  expectNear(item.position(), {-100, 300});
  expectNear(item.localScale(), {2, 2, 2});
}

TEST(Transform, RefusesToBecomeItsOwnAncestor) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  Transform& top = scene.createObject("top").transform();
  Transform& below = scene.createObject("below", &top).transform();
  LogCapture log;
  // The refused call must leave both links as they were, since a loop would keep any walk up the
  // parents from ending.
  top.setParent(&below);
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(below.parent(), &top);
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

TEST(Transform, SiblingOrderCanBeChanged) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  Transform& p = scene.createObject("p").transform();
  Transform& a = scene.createObject("a", &p).transform();
  Transform& b = scene.createObject("b", &p).transform();
  Transform& c = scene.createObject("c", &p).transform();
  // The order goes from a, b, c to b, c, a and then, with c moved to index 0, to c, b, a.
  a.setAsLastSibling();
  EXPECT_EQ(p.children(), (std::vector<Transform*>{&b, &c, &a}));
  c.setSiblingIndex(0);
  EXPECT_EQ(p.children(), (std::vector<Transform*>{&c, &b, &a}));
  EXPECT_EQ(a.siblingIndex(), 2);
}

// World values are kept between reads; every change above must still reach them.
TEST(Transform, KeptWorldValuesFollowEveryAncestorChange) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  Transform& top = scene.createObject("top").transform();
  Transform& mid = scene.createObject("mid", &top).transform();
  Transform& leaf = scene.createObject("leaf", &mid).transform();
  leaf.setLocalPosition({10, 0, 0});
  // This first read fills the kept value that the changes below must make stale.
  expectNear(leaf.position(), {10, 0});
  const auto seen = leaf.version();
  top.setLocalPosition({0, 100, 0});
  // The version has to change before the position is read again, so a reader can rely on it to
  // notice a move.
  EXPECT_NE(leaf.version(), seen);
  expectNear(leaf.position(), {10, 100});
  // The leaf's offset (10, 0) turns into (0, 10), which on top of (0, 100) gives (0, 110).
  mid.setLocalRotation(90);
  expectNear(leaf.position(), {0, 110});
  EXPECT_NEAR(leaf.rotation(), 90, 1e-4);
  // The scale doubles that offset to (0, 20) but leaves the top's own position alone, giving (0,
  // 120).
  top.setLocalScale({2, 2, 1});
  expectNear(leaf.position(), {0, 120});
  EXPECT_NEAR(leaf.lossyScale().x, 2, 1e-6);
  // Moved under another parent, then back out.
  Transform& other = scene.createObject("other").transform();
  other.setLocalPosition({-50, 0, 0});
  // The local (10, 0) is kept, so the leaf lands at -50 + 10 = -40. The next move of the new
  // parent must reach it too.
  leaf.setParent(&other, false);
  expectNear(leaf.position(), {-40, 0});
  other.setLocalPosition({-60, 0, 0});
  expectNear(leaf.position(), {-50, 0});
  leaf.setParent(nullptr, false);
  expectNear(leaf.position(), {10, 0});
  // The same value again is no change.
  const auto still = leaf.version();
  leaf.setLocalPosition({10, 0, 0});
  EXPECT_EQ(leaf.version(), still);
}

TEST(Transform, ActiveInHierarchyFollowsAncestorsAndParents) {
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& top = scene.createObject("top");
  GameObject& mid = scene.createObject("mid", &top.transform());
  GameObject& leaf = scene.createObject("leaf", &mid.transform());
  GameObject& off = scene.createObject("off");
  off.setActive(false);
  EXPECT_TRUE(leaf.activeInHierarchy());
  top.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  top.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // The leaf's own switch is never touched in this test; each change comes from an ancestor or
  // from a new parent.
  leaf.transform().setParent(&off.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  off.setActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // Here the parent is switched off before the leaf joins it, so the state has to be taken over at
  // the moment of joining. Leaving for no parent brings back the leaf's own state.
  mid.setActive(false);
  leaf.transform().setParent(&mid.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.transform().setParent(nullptr);
  EXPECT_TRUE(leaf.activeInHierarchy());
}

}  // namespace
}  // namespace engine
