/*
 * Runs the engine's web requests and file store through whole engine objects and frames instead of
 * driving them directly. Requests start before the frame loop, and each answer is recorded with
 * the number of the frame its callback ran in, so order and spacing can be compared. The file test
 * sets an engine given a data folder against one given none.
 */
#include "engine/net/net_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/net/local_http_server.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::LocalHttpServer;

TEST(NetSystem, AnswersArriveAtTheStartOfAFrameWhileFramesRunOn) {
  LocalHttpServer server({{"/adsMore.json", {200, "{}", 100}}});
  Engine engine;
  std::vector<std::pair<std::uint64_t, WebResponse>> answers;
  auto record = [&](const WebResponse& r) { answers.emplace_back(engine.time().frameCount(), r); };
  net::web().getText(server.url("/adsMore.json"), record);
  net::web().getText("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/x", record);
  // The cap of 500 frames ends the loop if an answer stays away, so the size check fails instead
  // of the test hanging.
  int frames = 0;
  while (answers.size() < 2 && frames < 500) {
    engine.frame(1.0f / 60);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].second.isConnectionError());  // the refusal comes first
  EXPECT_TRUE(answers[1].second.ok());
  EXPECT_EQ(answers[1].second.text, "{}");
  EXPECT_GT(answers[1].first, answers[0].first);  // frames went on while the slow one ran
}

TEST(NetSystem, FilesLiveInTheDataFolderOrAScratchOneForHeadlessRuns) {
  testing::TempFolder folder;
  Engine::Options options;
  options.dataDir = folder.path().string();
  {
    Engine engine(options);
    ASSERT_TRUE(net::files().write("adsMore.json", "{}"));
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "adsMore.json"));

  std::filesystem::path scratch;
  {
    Engine engine;
    scratch = net::files().root();
    ASSERT_TRUE(net::files().write("adsMore.json", "{}"));
    EXPECT_TRUE(std::filesystem::exists(scratch / "adsMore.json"));
  }
  EXPECT_FALSE(std::filesystem::exists(scratch));
}

}  // namespace
}  // namespace engine
