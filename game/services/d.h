#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace services {

// Log helpers for development: warnings and errors with "{0}", "{1}"... placeholders, and
// assertions. log() is silent on purpose, so chatty traces cost nothing in a release.
class D {
 public:
  static void log(std::string_view /*format*/, const std::vector<std::string>& /*paramList*/ = {}) {}

  static void warn(std::string_view format, const std::vector<std::string>& paramList = {});
  static void error(std::string_view format, const std::vector<std::string>& paramList = {});
  // Anything that is not a text is logged as it prints, without formatting.
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void warn(const T& object) {
    warnText(printed(object));
  }
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void error(const T& object) {
    errorText(printed(object));
  }

  // Named Assert: the standard library's assert macro owns the lower-case name.
  static void Assert(bool condition) { Assert(condition, "", true); }
  static void Assert(bool condition, std::string_view assertString) { Assert(condition, assertString, false); }
  static void Assert(bool condition, std::string_view assertString, bool pauseOnFail);

  // "{0} of {1}" with {"3", "5"} gives "3 of 5"; a placeholder with no argument stays as it is.
  static std::string format(std::string_view format, const std::vector<std::string>& paramList);

  // What the debugging pause does: stops in an attached debugger, nothing otherwise. Tests
  // replace it.
  static std::function<void()> debugPause;

 private:
  static void breakIntoDebugger();
  static void warnText(const std::string& text);
  static void errorText(const std::string& text);
  template <class T>
  static std::string printed(const T& object) {
    std::ostringstream out;
    out << object;
    return out.str();
  }
};

}  // namespace services
