/*
 * Exercises the web client against a small local server: requests are started first, then driven
 * to their end by repeated polling. A request is not done until a poll has delivered its answer,
 * so responses are read only after the polling helper returns. The outcomes range from text and
 * pictures to error statuses, refused connections, timeouts and oversized bodies, and the last
 * test closes the client with a request still open.
 */
#include "engine/net/web_client.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/engine/net/local_http_server.h"

namespace engine {
namespace {

using testing::LocalHttpServer;

// Polls like the main loop would, a frame every few milliseconds, until the request is done.
int framesUntilDone(WebClient& client, const WebRequest& request, int maxFrames = 1000) {
  // The count returned is the number of polls made, 0 for a request already done. Reaching
  // maxFrames returns with the request still open, so a caller that depends on the end checks
  // isDone afterwards.
  int frames = 0;
  while (!request.isDone() && frames < maxFrames) {
    client.poll();
    ++frames;
    if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return frames;
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string and
// no error here.
std::string fixturePng() {
  std::ifstream in(std::string(GLIMMERPOP_TEST_DATA) + "/services/assets/images/Prefabs/BG1.png", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(WebClient, GetsTextAndDeliversItOnThePollingThread) {
  LocalHttpServer server({{"/adsMore.json", {200, R"({"Version":3,"games":[]})"}}});
  WebClient client;
  int calls = 0;
  const auto mainThread = std::this_thread::get_id();
  auto request = client.getText(server.url("/adsMore.json"), [&](const WebResponse& r) {
    ++calls;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_TRUE(r.ok());
  });
  EXPECT_FALSE(request->isDone());  // never answered inside the call
  EXPECT_EQ(client.pending(), 1u);
  framesUntilDone(client, *request);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->response().result, WebResult::success);
  EXPECT_EQ(request->response().status, 200);
  EXPECT_EQ(request->response().text, R"({"Version":3,"games":[]})");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.pending(), 0u);
  // A further poll after delivery shows that a finished request's callback is not run a second
  // time.
  client.poll();
  EXPECT_EQ(calls, 1);
}

TEST(WebClient, ReportsErrorStatusConnectionErrorsAndRefusedSchemes) {
  LocalHttpServer server({});
  WebClient client;
  auto missing = client.getText(server.url("/nothing"));
  auto refused = client.getText("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/");
  auto local = client.getText("file:///etc/passwd");
  EXPECT_FALSE(refused->isDone());
  framesUntilDone(client, *missing);
  framesUntilDone(client, *refused);
  framesUntilDone(client, *local);

  // An error status still counts as an answer, so the body is kept beside the error text; a
  // refused connection has no status to give and leaves 0.
  EXPECT_EQ(missing->response().result, WebResult::protocolError);
  EXPECT_EQ(missing->response().status, 404);
  EXPECT_FALSE(missing->response().error.empty());
  EXPECT_EQ(missing->response().text, "not here");

  EXPECT_TRUE(refused->response().isConnectionError());
  EXPECT_EQ(refused->response().status, 0);
  EXPECT_FALSE(refused->response().error.empty());

  EXPECT_TRUE(local->response().isConnectionError());  // only http and https are spoken
  EXPECT_TRUE(local->response().text.empty());
}

TEST(WebClient, SlowServerNeitherBlocksFramesNorOutlivesTheTimeout) {
  // Wide margins between the answer's delay and the timeout, so a loaded machine cannot swap them.
  LocalHttpServer server({{"/slow", {200, "late", 100}}, {"/stall", LocalHttpServer::Reply::stalling()}});
  WebClient::Options options;
  options.timeoutMs = 1500;
  WebClient client(options);
  auto slow = client.getText(server.url("/slow"));
  auto stalled = client.getText(server.url("/stall"));
  const int frames = framesUntilDone(client, *slow);
  // At 5 ms a frame, the 100 ms delay leaves room for up to about 20 polls, so more than 3 is a
  // loose bound.
  EXPECT_GT(frames, 3);  // frames went on while the answer was on its way
  EXPECT_EQ(slow->response().text, "late");
  framesUntilDone(client, *stalled);
  ASSERT_TRUE(stalled->isDone());
  EXPECT_TRUE(stalled->response().isConnectionError());
  // The text is checked as well because isConnectionError alone would also hold for a refused
  // connection.
  EXPECT_NE(stalled->response().error.find("timed out"), std::string::npos) << stalled->response().error;
}

TEST(WebClient, GetsPicturesAndRejectsWhatIsNone) {
  // Both replies carry status 200 and a .png name, so only decoding the body can tell them apart.
  LocalHttpServer server({{"/image/a.png", {200, fixturePng()}}, {"/image/b.png", {200, "<html>"}}});
  WebClient client;
  auto icon = client.getPicture(server.url("/image/a.png"));
  auto junk = client.getPicture(server.url("/image/b.png"));
  framesUntilDone(client, *icon);
  framesUntilDone(client, *junk);
  ASSERT_TRUE(icon->response().ok()) << icon->response().error;
  ASSERT_TRUE(icon->response().picture);
  EXPECT_EQ(icon->response().picture->w, 4);
  EXPECT_EQ(junk->response().result, WebResult::dataProcessingError);
  EXPECT_FALSE(junk->response().picture);
}

TEST(WebClient, OversizedAnswerIsCutOff) {
  LocalHttpServer server({{"/big", {200, std::string(4096, 'x')}}});
  WebClient::Options options;
  options.maxBytes = 1024;
  WebClient client(options);
  auto big = client.getText(server.url("/big"));
  framesUntilDone(client, *big);
  EXPECT_EQ(big->response().result, WebResult::dataProcessingError);
}

TEST(WebClient, ClosingWithRequestsInFlightIsClean) {
  LocalHttpServer server({{"/stall", LocalHttpServer::Reply::stalling()}});
  auto client = std::make_unique<WebClient>();
  bool called = false;
  client->getText(server.url("/stall"), [&](const WebResponse&) { called = true; });
  // Gives the request time to get under way, so that the client is destroyed in the middle of it.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // No poll has been made, and destroying the client must not deliver the answer in its place.
  client.reset();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
