/*
 * Checks how a resource name and its kind become a file under one root folder, and how that root
 * is chosen. The first tests point the root, which is shared by the whole process, at a fixture
 * folder and give it back afterwards. The later ones build small folder trees on disk and hand
 * them to chooseRoot, leaving the shared root alone. Captured log entries show that a failed
 * lookup warns once and a quiet one not at all.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/log/log.h"

namespace engine::assets {
namespace {

const std::filesystem::path fixtureRoot = std::filesystem::path(GLIMMERPOP_TEST_DATA) / "services" / "assets";

class Assets : public ::testing::Test {
 protected:
  void SetUp() override { setRoot(fixtureRoot); }
  // An empty path brings back the default search. Without this, later tests in the same process
  // would go on reading the fixture folder.
  void TearDown() override { setRoot({}); }
};

TEST_F(Assets, ResolvesEachKindByName) {
  struct Case {
    Kind kind;
    const char* name;
    const char* file;
  };
  // Names carry no extension: images are found as .svg and as .png alike. A name may hold a
  // subfolder, as Prefabs/BG1 does.
  const Case cases[] = {
      {Kind::text, "leveldata7", "levels/leveldata7.txt"}, {Kind::text, "LevelType", "levels/LevelType.txt"},
      {Kind::image, "bubble", "images/bubble.svg"},        {Kind::image, "Prefabs/BG1", "images/Prefabs/BG1.png"},
      {Kind::sound, "click", "sounds/click.wav"},          {Kind::music, "theme", "music/theme.wav"},
  };
  LogCapture log;
  for (const Case& c : cases) {
    auto path = resolve(c.kind, c.name);
    ASSERT_TRUE(path) << c.name;
    EXPECT_EQ(*path, fixtureRoot / c.file);
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(Assets, MissingTextIsNoneWithOneWarningNamingIt) {
  LogCapture log;
  EXPECT_FALSE(loadText("leveldata999"));
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, LogLevel::warning);
  EXPECT_NE(log.entries()[0].text.find("'leveldata999'"), std::string::npos);
  // Kinds do not mix: a sound of that name is not a text resource.
  log.clear();
  EXPECT_FALSE(resolve(Kind::text, "click"));
  EXPECT_EQ(log.count(LogLevel::warning), 1u);
  EXPECT_FALSE(find(Kind::image, "nothing-here"));
  EXPECT_EQ(log.count(LogLevel::warning), 1u);  // the quiet lookup adds nothing
}

TEST_F(Assets, NamesThatLeaveTheirFolderAreRefused) {
  // Several of these would reach the real leveldata7 if the path were simply joined and tidied,
  // for example a/../leveldata7. They are refused for their form, not because a file is missing.
  // The log is made anew for each name, so each one must warn exactly once.
  for (const char* name :
       {"", "../levels/leveldata7", "/etc/passwd", "a/../leveldata7", "./leveldata7", "levels\\x", "trailing/"}) {
    LogCapture log;
    EXPECT_FALSE(resolve(Kind::text, name)) << name;
    EXPECT_EQ(log.count(LogLevel::warning), 1u) << name;
  }
  EXPECT_FALSE(find(Kind::sound, "../sounds/click"));
}

// The whole text is compared, so the spaces and the last newline must survive the removal as well.
TEST_F(Assets, TextLosesItsByteOrderMark) { EXPECT_EQ(loadText("leveldata7"), "3 2 1\n- 4 -\n"); }

TEST_F(Assets, FrameSequenceStopsAtTheFirstGap) {
  // Frames are numbered from 00 with two digits, and the list keeps that order.
  auto frames = resolveFrames("seq");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], fixtureRoot / "images/seq/00.svg");
  EXPECT_EQ(frames[1], fixtureRoot / "images/seq/01.svg");
  LogCapture log;
  EXPECT_TRUE(resolveFrames("no_such_sequence").empty());
  EXPECT_EQ(log.count(LogLevel::warning), 1u);
}

TEST(AssetsRoot, DefaultSearchFindsTheGamesAssets) {
  setRoot({});
  EXPECT_TRUE(std::filesystem::is_directory(root())) << root();
}

// A prefix and a build tree laid out on disk; a folder with levels/ counts as assets.
class AssetsRootChoice : public ::testing::Test {
 protected:
  std::filesystem::path top = std::filesystem::temp_directory_path() / ("glimmerpop_roots_" + std::to_string(getpid()));
  // The tests of one process share this folder name, so it is emptied before each; a tree left by
  // one test would change the choice made in the next.
  void SetUp() override { std::filesystem::remove_all(top); }
  void TearDown() override { std::filesystem::remove_all(top); }
  std::filesystem::path assetsAt(const std::string& folder) {
    std::filesystem::create_directories(top / folder / "levels");
    return top / folder;
  }
  // Describes a program started in the given folder. The source tree's assets are created on every
  // call, so they are there to be picked wrongly, while the configured prefix is only named and
  // exists only if the test made it.
  RootSearch search(const std::string& program) {
    std::filesystem::create_directories(top / program);
    return {top / program, "../share/glimmerpop/assets", top / "src/build", assetsAt("src/assets"),
            top / "usr/share/glimmerpop/assets"};
  }
};

TEST_F(AssetsRootChoice, AnInstalledProgramUsesTheAssetsBesideItWhereverItWasMoved) {
  const std::filesystem::path mine = assetsAt("moved/share/glimmerpop/assets");
  assetsAt("usr/share/glimmerpop/assets");
  // From moved/bin/ the relative path leads to moved/share/glimmerpop/assets. The configured
  // prefix exists too, so this shows that the nearer folder wins.
  EXPECT_EQ(chooseRoot(search("moved/bin/")), mine.lexically_normal());
}

TEST_F(AssetsRootChoice, TheSourceTreeServesOnlyProgramsRunFromTheirBuildTree) {
  EXPECT_EQ(chooseRoot(search("src/build/tests/")), (top / "src/assets").lexically_normal());
  // Installed without its assets: the source tree must not hide that; the warnings then name
  // the place the installed game looked.
  EXPECT_EQ(chooseRoot(search("opt/bin/")), (top / "opt/share/glimmerpop/assets").lexically_normal());
  // A build tree whose name only starts like the real one is not inside it.
  EXPECT_EQ(chooseRoot(search("src/build-other/")),
            (top / "src/build-other/../share/glimmerpop/assets").lexically_normal());
}

TEST_F(AssetsRootChoice, TheConfiguredPrefixIsTheLastResort) {
  const std::filesystem::path configured = assetsAt("usr/share/glimmerpop/assets");
  // Nothing lies beside opt/bin/, and the source assets are passed over because the program is
  // outside src/build, which leaves the prefix.
  EXPECT_EQ(chooseRoot(search("opt/bin/")), configured.lexically_normal());
}

}  // namespace
}  // namespace engine::assets
