/*
 * Runs web requests on a worker thread and hands the results back on the thread that calls poll().
 * A request moves from queued_ to the worker's running transfers, then with its response to
 * finished_, from which poll() takes it, decodes a picture if one was asked for and runs the
 * callback. mutex_ guards both queues, the count in flight, the stop and unavailable flags and the
 * multi handle that wake() uses. Destroying the client stops the worker and drops undelivered
 * requests without running their callbacks.
 */
#include "engine/net/web_client.h"

#include <SDL.h>
#include <SDL_image.h>

#include <exception>
#include <list>

#include "engine/log/log.h"
#include "engine/net/curl_library.h"

namespace engine {

// curl holds pointers to this object and its errorText until the handle is cleaned up, so it must
// not move; that is why work() keeps transfers in a list.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t WebClient::collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<WebClient::Transfer*>(user);
  const std::size_t bytes = size * count;
  // With maxBytes at 1000 and 900 bytes held, a block of 100 is taken and one of 101 is refused.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

WebClient::WebClient() : WebClient(Options{}) {}

WebClient::WebClient(Options options) : options_(options) {
  worker_ = std::thread([this] { work(); });
}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake();
  }
  // Joined outside the lock, since the worker needs mutex_ to see stopping_ and to finish.
  if (worker_.joinable()) worker_.join();
}

// Call with mutex_ held, as the worker sets and clears multi_ under it. While multi_ is still null
// no wake-up is needed: the worker looks at stopping_ and queued_ before it first waits.
void WebClient::wake() {
  if (multi_ != nullptr) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const WebRequest> WebClient::getText(std::string url, std::function<void(const WebResponse&)> done) {
  return start(std::move(url), false, std::move(done));
}

std::shared_ptr<const WebRequest> WebClient::getPicture(std::string url, std::function<void(const WebResponse&)> done) {
  return start(std::move(url), true, std::move(done));
}

std::shared_ptr<const WebRequest> WebClient::start(std::string url, bool picture,
                                                   std::function<void(const WebResponse&)> done) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = std::move(url);
  request->wantsPicture_ = picture;
  request->done_ = std::move(done);
  std::lock_guard lock(mutex_);
  // Tested under the same mutex with which startCurl() sets the flag and empties queued_, so no
  // request can slip into the queue after the worker has given up.
  if (unavailable_) {
    // Delivered at the next poll like any other failure, so callers need no special case.
    finished_.emplace_back(request, unavailable());
  } else {
    queued_.push_back(request);
  }
  ++inFlight_;
  wake();
  return request;
}

std::size_t WebClient::pending() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

WebResponse WebClient::unavailable() {
  return WebResponse{WebResult::connectionError, 0, "web requests are unavailable", {}, {}};
}

bool WebClient::startCurl() {
  // Done without the lock, so start() does not block the caller while the library loads.
  const CurlLibrary* curl = curlLibrary();
  CURLM* multi = curl != nullptr ? curl->multi_init() : nullptr;
  if (curl != nullptr && multi == nullptr) log::error("Web requests are unavailable: libcurl could not start");
  std::lock_guard lock(mutex_);
  if (multi == nullptr) {
    unavailable_ = true;
    for (auto& request : queued_) finished_.emplace_back(std::move(request), unavailable());
    queued_.clear();
    return false;
  }
  curl_ = curl;
  multi_ = multi;
  return true;
}

void WebClient::work() {
  // Loaded here, off the main loop: the first request waits for it, no frame does.
  if (!startCurl()) return;
  const CurlLibrary& curl = *curl_;
  auto* multi = static_cast<CURLM*>(multi_);
  std::list<Transfer> running;
  for (;;) {
    std::deque<std::shared_ptr<WebRequest>> incoming;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      incoming.swap(queued_);
    }
    for (auto& request : incoming) {
      Transfer& t = running.emplace_back();
      t.request = std::move(request);
      t.maxBytes = options_.maxBytes;
      t.easy = curl.easy_init();
      if (t.easy == nullptr) {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(t.request,
                               WebResponse{WebResult::connectionError, 0, "could not start the request", {}, {}});
        running.pop_back();
        continue;
      }
      curl.easy_setopt(t.easy, CURLOPT_URL, t.request->url_.c_str());
      curl.easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
      curl.easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, collect);
      curl.easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
      curl.easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
      curl.easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
      curl.easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
      curl.easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
      curl.easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl.easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
      curl.easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl.easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl.easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
      curl.easy_setopt(t.easy, CURLOPT_USERAGENT, "Glimmerpop");
      curl.multi_add_handle(multi, t.easy);
    }

    int active = 0;
    curl.multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      WebResponse response;
      curl.easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
      // Copied now, as the message is no longer valid once the handle is removed below.
      const CURLcode code = message->data.result;
      // Tested first: refusing a block also makes curl report an error, which would otherwise pass
      // for a connection error.
      if (t->tooLarge) {
        response.result = WebResult::dataProcessingError;
        response.error = "the answer is larger than " + std::to_string(t->maxBytes) + " bytes";
      } else if (code != CURLE_OK) {
        response.result = WebResult::connectionError;
        response.error = t->errorText[0] ? t->errorText : curl.easy_strerror(code);
      } else if (response.status >= 400) {
        response.result = WebResult::protocolError;
        response.error = "HTTP error " + std::to_string(response.status);
      } else {
        response.result = WebResult::success;
      }
      // Passed on for failures too, so a 404 arrives with its page and a too large answer with the
      // part collected.
      response.text = std::move(t->body);
      curl.multi_remove_handle(multi, t->easy);
      curl.easy_cleanup(t->easy);
      {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(t->request), std::move(response));
      }
      running.remove_if([t](const Transfer& r) { return &r == t; });
    }
    // Sleeps until there is network activity, a curl timeout or a wake-up, for at most one second.
    // A wake-up sent just before the wait ends it at once, so a request queued meanwhile is picked
    // up without delay.
    curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (Transfer& t : running) {
    curl.multi_remove_handle(multi, t.easy);
    curl.easy_cleanup(t.easy);
  }
  std::lock_guard lock(mutex_);
  // Cleared under the same lock as the clean-up, so wake() cannot use a freed handle.
  multi_ = nullptr;
  curl.multi_cleanup(multi);
}

void WebClient::poll() {
  std::vector<std::pair<std::shared_ptr<WebRequest>, WebResponse>> ready;
  {
    std::lock_guard lock(mutex_);
    // Taken out in one go, so the callbacks below run without the lock and may start new requests,
    // which would otherwise deadlock.
    ready.swap(finished_);
    inFlight_ -= ready.size();
  }
  for (auto& [request, response] : ready) {
    if (request->wantsPicture_ && response.ok()) {
      SDL_RWops* bytes = SDL_RWFromConstMem(response.text.data(), static_cast<int>(response.text.size()));
      SDL_Surface* picture = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
      if (picture) {
        // The shared pointer frees the surface when its last holder lets go.
        response.picture.reset(picture, SDL_FreeSurface);
      } else {
        response.result = WebResult::dataProcessingError;
        response.error = std::string("the answer is not a picture: ") + IMG_GetError();
      }
    }
    request->response_ = std::move(response);
    if (!request->done_) continue;
    // A throwing callback must not keep the rest of the batch, already gone from finished_, from
    // being delivered.
    try {
      request->done_(request->response_);
    } catch (const std::exception& e) {
      log::error("Web request callback for '" + request->url_ + "' failed: " + e.what());
    } catch (...) {
      log::error("Web request callback for '" + request->url_ + "' failed");
    }
  }
}

}  // namespace engine
