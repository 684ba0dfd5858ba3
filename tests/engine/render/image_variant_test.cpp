/*
 * Switches the image variant between folders of small SVGs and checks which sprites follow. The
 * SVGs differ only in width, so a sprite's width tells which file it was read from: 10 and 30 for
 * the base pictures, 20 for the variant. A switch reaches sprites already held once
 * Sprite::reloadChanged() runs, and that call returns how many pictures changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/render/image_files.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void writeSvg(const fs::path& file, int width) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                      << "\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>";
}

class ImageVariant : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("image_variant_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The folder name repeats when the seed does, so leftovers of an earlier run go first.
    fs::remove_all(root_);
    writeSvg(root_ / "images" / "variant_dot.svg", 10);
    writeSvg(root_ / "images" / "variant_plain.svg", 30);
    writeSvg(root_ / "images" / "palettes" / "alt" / "variant_dot.svg", 20);
    assets::setRoot(root_);
  }
  void TearDown() override {
    // The variant outlives a test, so it is cleared and the sprites reloaded while the root and
    // its files still exist.
    setImageVariant("");
    Sprite::reloadChanged();
    assets::setRoot({});
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(ImageVariant, ASwitchChangesTheSpritesAlreadyHandedOutAndNoOthers) {
  const Sprite dot = Sprite::load("variant_dot");
  const Sprite plain = Sprite::load("variant_plain");
  ASSERT_TRUE(dot && plain);
  ASSERT_EQ(dot.size().x, 10);
  const std::uint64_t before = Sprite::reloads();

  ASSERT_TRUE(setImageVariant("palettes/alt"));
  EXPECT_EQ(Sprite::reloadChanged(), 1);
  EXPECT_EQ(dot.size().x, 20) << "the held sprite shows the variant";
  EXPECT_EQ(plain.size().x, 30) << "a picture the variant lacks stays";
  EXPECT_EQ(Sprite::load("variant_dot"), dot);
  EXPECT_GT(Sprite::reloads(), before) << "frames after a switch are drawn again";
  EXPECT_EQ(Sprite::reloadChanged(), 0) << "nothing changes twice";

  // Only the dot has a variant file, so going back changes one picture again.
  ASSERT_TRUE(setImageVariant(""));
  EXPECT_EQ(Sprite::reloadChanged(), 1);
  EXPECT_EQ(dot.size().x, 10);
}

TEST_F(ImageVariant, AFolderThatCouldLeaveTheImagesIsRefused) {
  ASSERT_TRUE(setImageVariant("palettes/alt"));
  // A parent step, an absolute path and an empty segment; each refusal must leave the earlier
  // variant in force.
  for (const char* bad : {"../x", "/etc", "a//b"}) {
    EXPECT_FALSE(setImageVariant(bad)) << bad;
    EXPECT_EQ(imageVariant(), "palettes/alt") << bad;
  }
}

}  // namespace
}  // namespace engine
