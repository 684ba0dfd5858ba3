/*
 * Builds the success and failure objects that commands answer with, and rounds floats for them.
 */
#include "automation/answer.h"

#include <cmath>

namespace automation {

Json okAnswer() { return Json{{"ok", true}}; }

Json errorAnswer(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }

double rounded(float value) {
  const double r = std::round(static_cast<double>(value) * 100.0) / 100.0;
  // An input of -0.004 rounds to -0.0, which equals 0 and so leaves as 0.0.
  return r == 0 ? 0.0 : r;  // no "-0.0"
}

}  // namespace automation
