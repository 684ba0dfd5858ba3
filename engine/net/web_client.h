#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

struct CurlLibrary;

enum class WebResult {
  pending,
  success,
  connectionError,      // no answer: refused, unknown host, timed out, cut off
  protocolError,        // the server answered with an error status (400 and above)
  dataProcessingError,  // an answer that is not what was asked for (a picture that is none)
};

struct WebResponse {
  WebResult result = WebResult::pending;
  long status = 0;                       // HTTP status, 0 when there was no answer
  std::string error;                     // a readable reason whenever result is not success
  std::string text;                      // the body as received
  std::shared_ptr<SDL_Surface> picture;  // GET picture: the decoded picture

  bool isConnectionError() const { return result == WebResult::connectionError; }
  bool isProtocolError() const { return result == WebResult::protocolError; }
  bool ok() const { return result == WebResult::success; }
};

// One request. Its response appears on the main loop (WebClient::poll), never in between.
class WebRequest {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return response_.result != WebResult::pending; }
  const WebResponse& response() const { return response_; }

 private:
  friend class WebClient;
  std::string url_;
  bool wantsPicture_ = false;
  std::function<void(const WebResponse&)> done_;
  WebResponse response_;
};

// Web requests with libcurl on a worker thread, so a slow or dead server never holds up a
// frame. http and https only; redirects are followed within those.
class WebClient {
 public:
  struct Options {
    long connectTimeoutMs = 5000;
    long timeoutMs = 15000;                   // whole request
    std::size_t maxBytes = 16 * 1024 * 1024;  // larger bodies are cut off as an error
  };

  WebClient();
  explicit WebClient(Options options);
  ~WebClient();  // abandons what is still running
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // The callback (optional) runs on the main loop inside poll(). A callback that captures a
  // behaviour should hold a Ref to it: the object may be gone by then.
  std::shared_ptr<const WebRequest> getText(std::string url, std::function<void(const WebResponse&)> done = {});
  std::shared_ptr<const WebRequest> getPicture(std::string url, std::function<void(const WebResponse&)> done = {});

  // Hands finished requests their responses and runs their callbacks. Call once a frame.
  void poll();
  std::size_t pending() const;

 private:
  struct Transfer;
  static std::size_t collect(char* data, std::size_t size, std::size_t count, void* user);
  std::shared_ptr<const WebRequest> start(std::string url, bool picture, std::function<void(const WebResponse&)> done);
  static WebResponse unavailable();
  // Loads libcurl and makes the worker's handle; false (and every request failed) if it cannot.
  bool startCurl();
  void work();
  void wake();  // with the lock held

  Options options_;
  // Set by the worker once libcurl is up; read under the lock by wake.
  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;  // CURLM, touched by the worker only (and wake)
  bool unavailable_ = false;
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<WebRequest>> queued_;
  std::vector<std::pair<std::shared_ptr<WebRequest>, WebResponse>> finished_;
  std::size_t inFlight_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
