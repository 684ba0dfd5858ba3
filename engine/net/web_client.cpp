#include "engine/net/web_client.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <exception>
#include <list>

#include "engine/log/log.h"

namespace engine {

struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

std::once_flag curlReady;

}  // namespace

std::size_t WebClient::collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<WebClient::Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

WebClient::WebClient() : WebClient(Options{}) {}

WebClient::WebClient(Options options) : options_(options) {
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    log::error("Web requests are unavailable: libcurl could not start");
    return;
  }
  worker_ = std::thread([this] { work(); });
}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake();
  if (worker_.joinable()) worker_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebClient::wake() {
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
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
  if (multi_ == nullptr) {
    // Delivered at the next poll like any other failure, so callers need no special case.
    finished_.emplace_back(request, WebResponse{WebResult::connectionError, 0, "web requests are unavailable", {}, {}});
  } else {
    queued_.push_back(request);
  }
  ++inFlight_;
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return request;
}

std::size_t WebClient::pending() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

void WebClient::work() {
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
      t.easy = curl_easy_init();
      if (t.easy == nullptr) {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(t.request,
                               WebResponse{WebResult::connectionError, 0, "could not start the request", {}, {}});
        running.pop_back();
        continue;
      }
      curl_easy_setopt(t.easy, CURLOPT_URL, t.request->url_.c_str());
      curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
      curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, collect);
      curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
      curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
      curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
      curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
      curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
      curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
      curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "Glimmerpop");
      curl_multi_add_handle(multi, t.easy);
    }

    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      WebResponse response;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
      const CURLcode code = message->data.result;
      if (t->tooLarge) {
        response.result = WebResult::dataProcessingError;
        response.error = "the answer is larger than " + std::to_string(t->maxBytes) + " bytes";
      } else if (code != CURLE_OK) {
        response.result = WebResult::connectionError;
        response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
      } else if (response.status >= 400) {
        response.result = WebResult::protocolError;
        response.error = "HTTP error " + std::to_string(response.status);
      } else {
        response.result = WebResult::success;
      }
      response.text = std::move(t->body);
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(t->request), std::move(response));
      }
      running.remove_if([t](const Transfer& r) { return &r == t; });
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (Transfer& t : running) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
  }
}

void WebClient::poll() {
  std::vector<std::pair<std::shared_ptr<WebRequest>, WebResponse>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
    inFlight_ -= ready.size();
  }
  for (auto& [request, response] : ready) {
    if (request->wantsPicture_ && response.ok()) {
      SDL_RWops* bytes = SDL_RWFromConstMem(response.text.data(), static_cast<int>(response.text.size()));
      SDL_Surface* picture = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
      if (picture) {
        response.picture.reset(picture, SDL_FreeSurface);
      } else {
        response.result = WebResult::dataProcessingError;
        response.error = std::string("the answer is not a picture: ") + IMG_GetError();
      }
    }
    request->response_ = std::move(response);
    if (!request->done_) continue;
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
