/*
 * Checks the folder in which rasterised SVGs are kept between starts. Each test writes an SVG,
 * rasterises it through Picture, then looks at the folder, asks RasterCache directly, or
 * rasterises again and compares pixels. The cache folder is a process-wide setting, so the fixture
 * points it at a folder of its own before any picture is drawn and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/render/picture.h"
#include "engine/render/raster_cache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A picture cache folder and a folder of SVGs of the test's own (tests run side by side in
// processes of their own), dropped again afterwards.
struct KeptPictures : ::testing::Test {
  KeptPictures() {
    const std::string pid = std::to_string(::getpid());
    folder = fs::path(::testing::TempDir()) / ("pictures-" + pid);
    sources = fs::path(::testing::TempDir()) / ("picture-sources-" + pid);
    fs::remove_all(folder);
    fs::remove_all(sources);
    // Only the source folder is made here; the cache has to create its own when it first keeps a
    // picture.
    fs::create_directories(sources);
    RasterCache::setFolder(folder);
  }
  ~KeptPictures() override {
    // The cache lets go of the folder before it is deleted.
    RasterCache::setFolder(std::nullopt);
    fs::remove_all(folder);
    fs::remove_all(sources);
  }
  // Both the file on disk and the hashes in the tests come from this text, so
  // hashOf(document(...)) matches only when colour and size are the same as those given to svg().
  static std::string document(const std::string& colour, int w = 10, int h = 10) {
    const std::string size = "width='" + std::to_string(w) + "' height='" + std::to_string(h) + "'";
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + "><rect " + size + " fill='" + colour + "'/></svg>";
  }
  std::shared_ptr<Picture> svg(const std::string& name, const std::string& colour, int w = 10, int h = 10) const {
    const fs::path file = sources / (name + ".svg");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before fromFile reads it. A second call with the same name overwrites the file.
    std::ofstream(file) << document(colour, w, h);
    std::string error;
    auto p = Picture::fromFile(file, name, error);
    EXPECT_TRUE(p) << error;
    return p;
  }
  // Needs a surface that is not null and has four bytes a pixel; the raw value compares only
  // between surfaces of one format.
  static Uint32 firstPixel(SDL_Surface* s) {
    Uint32 px = 0;
    std::memcpy(&px, s->pixels, 4);
    return px;
  }
  std::size_t files() const {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() == ".argb";
    return n;
  }
  fs::path folder;
  fs::path sources;
};

TEST_F(KeptPictures, ASecondStartReadsThePixelsTheFirstRasterised) {
  const auto red = svg("swatch", "#ff0000");
  SurfacePtr first = red->rasterise(20, 20);
  ASSERT_TRUE(first);
  EXPECT_EQ(files(), 1u);
  SurfacePtr kept = RasterCache::load("swatch", RasterCache::hashOf(std::string("x")), 20, 20);
  EXPECT_FALSE(kept) << "another SVG text misses";
  SurfacePtr again = red->rasterise(20, 20);
  ASSERT_TRUE(again);
  EXPECT_EQ(firstPixel(again.get()), firstPixel(first.get()));
  red->rasterise(30, 30);
  // One file from size 20 and one from size 30, so the repeated 20 added none.
  EXPECT_EQ(files(), 2u) << "one file per size";
}

TEST_F(KeptPictures, APictureThatKeepsItsAspectIsFoundAtTheSizeItWasAskedFor) {
  SurfacePtr first = svg("banner", "#00ff00", 20, 10)->rasterise(40, 40);
  ASSERT_TRUE(first);
  ASSERT_LT(first->h, 40) << "the SVG keeps its aspect";
  // A 20 x 10 picture asked for at 40 x 40 comes out lower than 40, yet the lookup uses the 40 x
  // 40 of the request.
  SurfacePtr kept = RasterCache::load("banner", RasterCache::hashOf(document("#00ff00", 20, 10)), 40, 40);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->w, first->w);
  EXPECT_EQ(kept->h, first->h);
}

TEST_F(KeptPictures, TrimmingDropsThePicturesUsedLongestAgo) {
  const auto red = svg("swatch", "#ff0000");
  const std::uint64_t hash = RasterCache::hashOf(document("#ff0000"));
  for (int size : {20, 21, 22}) ASSERT_TRUE(red->rasterise(size, size));
  // All written a while ago, then one read again.
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    total += entry.file_size();
  }
  ASSERT_TRUE(RasterCache::load("swatch", hash, 20, 20));
  // One byte under the total, so dropping any single file is enough.
  RasterCache::trim(total - 1);
  EXPECT_EQ(files(), 2u) << "one file goes";
  EXPECT_TRUE(RasterCache::load("swatch", hash, 20, 20)) << "read lately, so kept";
  RasterCache::trim(0);
  EXPECT_EQ(files(), 0u);
}

// Name and size stay the same and only the SVG text differs, so a match on those two alone would
// return the red pixels.
TEST_F(KeptPictures, AnEditedPictureIsRasterisedAfresh) {
  const Uint32 red = firstPixel(svg("swatch", "#ff0000")->rasterise(20, 20).get());
  const Uint32 blue = firstPixel(svg("swatch", "#0000ff")->rasterise(20, 20).get());
  EXPECT_NE(red, blue);
}

TEST_F(KeptPictures, ADamagedFileIsAMissNotAFailure) {
  const auto red = svg("swatch", "#ff0000");
  const Uint32 fresh = firstPixel(red->rasterise(20, 20).get());
  // 20 x 20 pixels of four bytes need 1600 bytes, so 40 cannot hold the picture.
  for (const auto& entry : fs::directory_iterator(folder)) fs::resize_file(entry.path(), 40);
  SurfacePtr again = red->rasterise(20, 20);
  ASSERT_TRUE(again);
  EXPECT_EQ(firstPixel(again.get()), fresh);
}

TEST_F(KeptPictures, AnUnwritableFolderKeepsNothingAndDrawsOn) {
  fs::create_directories(folder.parent_path());
  // A plain file under the folder's name blocks it even for a user whom permissions would not
  // stop.
  std::ofstream(folder) << "a file where the folder should be";
  SurfacePtr s = svg("swatch", "#ff0000")->rasterise(20, 20);
  EXPECT_TRUE(s);
  fs::remove(folder);
}

}  // namespace
}  // namespace engine
