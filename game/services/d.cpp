/*
 * Builds log texts by filling numbered placeholders and passes them to the engine log as warnings
 * or errors. A failed assertion is logged first and may then run the replaceable debugPause hook,
 * which by default traps only when a debugger is attached.
 */
#include "game/services/d.h"

#include <csignal>
#include <fstream>

#include "engine/log/log.h"

namespace services {

std::string D::format(std::string_view format, const std::vector<std::string>& paramList) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i + 1);
      // Accepts one to three characters between the braces, so "{12}" may be a placeholder while
      // "{}" and "{1234}" are copied as text.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') digits = false;
          index = index * 10 + static_cast<std::size_t>(format[k] - '0');
        }
        if (digits && index < paramList.size()) {
          out += paramList[index];
          // Jumps to the closing brace, which the loop's ++i then passes. The inserted argument is
          // not scanned again, so braces inside it stay as text.
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

std::function<void()> D::debugPause = [] { breakIntoDebugger(); };

void D::warnText(const std::string& text) { engine::log::warning(text); }
void D::errorText(const std::string& text) { engine::log::error(text); }

void D::warn(std::string_view f, const std::vector<std::string>& paramList) { warnText(format(f, paramList)); }
void D::error(std::string_view f, const std::vector<std::string>& paramList) { errorText(format(f, paramList)); }

void D::Assert(bool condition, std::string_view assertString, bool pauseOnFail) {
  if (condition) return;
  engine::log::error("assert failed! " + std::string(assertString));
  if (pauseOnFail && debugPause) debugPause();
}

void D::breakIntoDebugger() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("TracerPid:", 0) == 0) {
      // TracerPid is 0 when no debugger is attached, and SIGTRAP would then end the process by
      // default.
      if (std::stoi(line.substr(10)) != 0) std::raise(SIGTRAP);
      return;
    }
  }
}

}  // namespace services
