#pragma once

#include <string>
#include <string_view>

namespace engine {

class SdkSystem;

// Opening web links and sharing texts. A link is only ever handed to the system's browser
// through SDL, and only for http and https; a headless run opens nothing and logs it instead.
class Links {
 public:
  explicit Links(SdkSystem& system) : system_(system) {}

  static bool isWebLink(std::string_view url);
  // False (and an error naming the link) when refused or when the system could not open it.
  bool open(std::string_view url);
  const std::string& lastOpened() const { return lastOpened_; }

  // Shares a text with a subject: on the desktop it goes to the clipboard.
  bool share(std::string_view text, std::string_view subject);
  const std::string& lastShared() const { return lastShared_; }

 private:
  SdkSystem& system_;
  std::string lastOpened_;
  std::string lastShared_;
};

}  // namespace engine
