/*
 * Hands checked web links to the system through SDL and puts shared texts on the clipboard. open
 * relies on isWebLink to turn other schemes away before the link is recorded or opened.
 */
#include "engine/sdk/links.h"

#include <SDL.h>

#include <cctype>

#include "engine/log/log.h"
#include "engine/sdk/sdk_system.h"

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool Links::isWebLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // The cast keeps UTF-8 bytes above the blank; as signed chars they would be negative and
  // refused.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no blanks or controls
  return true;
}

bool Links::open(std::string_view url) {
  if (!isWebLink(url)) {
    log::error("link refused, only http and https open: " + std::string(url));
    return false;
  }
  // Recorded before the switches are looked at, so lastOpened names the link even when no browser
  // starts. A refused link leaves the previous one.
  lastOpened_ = url;
  if (!system_.config().links) {
    log::info("link not opened, links are off: " + lastOpened_);
    return true;
  }
  if (system_.engine().options().headless) {
    log::info("link not opened in a headless run: " + lastOpened_);
    return true;
  }
  if (SDL_OpenURL(lastOpened_.c_str()) != 0) {
    log::error("cannot open " + lastOpened_ + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool Links::share(std::string_view text, std::string_view subject) {
  lastShared_ = std::string(subject) + "\n" + std::string(text);
  // Switched off, this returns false, whereas open returns true.
  if (!system_.config().share) return false;
  if (SDL_SetClipboardText(lastShared_.c_str()) != 0) {
    log::warning(std::string("cannot share to the clipboard: ") + SDL_GetError());
    return false;
  }
  log::info("shared to the clipboard: " + std::string(subject));
  return true;
}

}  // namespace engine
