#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, opened the first time a web request is made rather than when the game starts: it
// and the dozens of libraries it brings cost every start about a tenth of its time to load,
// and most sessions never reach the network. Call from the web worker only.
struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM* multi);
  CURLMcode (*multi_wakeup)(CURLM* multi);
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
  CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL* easy);
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easy_strerror)(CURLcode code);
};

// The library, loaded and started once; null if it cannot be (the reason is logged once).
const CurlLibrary* curlLibrary();

}  // namespace engine
