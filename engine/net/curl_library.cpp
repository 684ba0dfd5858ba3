/*
 * Opens libcurl at run time, fills a table with its function pointers and starts it. curlLibrary()
 * does this on its first call and keeps the outcome, success or failure, for later ones. A caller
 * gets the table only if every function was found and the global start succeeded.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// F is deduced from the table's field, so the address is cast to whatever type that field has; the
// compiler cannot check that name and field belong together.
template <class F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (function != nullptr) return true;
  log::error(std::string("Web requests are unavailable: libcurl has no ") + name);
  return false;
}

bool load(CurlLibrary& curl) {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    log::error(std::string("Web requests are unavailable: ") + (why != nullptr ? why : "libcurl cannot be loaded"));
    return false;
  }
  // Kept loaded for the rest of the run: its threads and handles may outlive any one client.
  const bool all =
      find(library, "curl_global_init", curl.global_init) && find(library, "curl_multi_init", curl.multi_init) &&
      find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
      find(library, "curl_multi_wakeup", curl.multi_wakeup) &&
      find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
      find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
      find(library, "curl_multi_perform", curl.multi_perform) &&
      find(library, "curl_multi_info_read", curl.multi_info_read) &&
      find(library, "curl_multi_poll", curl.multi_poll) && find(library, "curl_easy_init", curl.easy_init) &&
      find(library, "curl_easy_cleanup", curl.easy_cleanup) && find(library, "curl_easy_setopt", curl.easy_setopt) &&
      find(library, "curl_easy_getinfo", curl.easy_getinfo) && find(library, "curl_easy_strerror", curl.easy_strerror);
  // The chain above stops at the first missing function, so one error is logged and the later
  // fields stay null.
  if (!all) return false;
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    log::error("Web requests are unavailable: libcurl could not start");
    return false;
  }
  return true;
}

}  // namespace

const CurlLibrary* curlLibrary() {
  static CurlLibrary curl{};
  static bool loaded = false;
  static std::once_flag once;
  // load() reports failure by its result, so call_once counts the call as done and a failed load
  // is not tried again.
  std::call_once(once, [] { loaded = load(curl); });
  return loaded ? &curl : nullptr;
}

}  // namespace engine
