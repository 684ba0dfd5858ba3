#pragma once

#include <string_view>
#include <vector>

namespace engine {

// An easing curve over t in [0, 1]: 0 at the start, 1 at the end (overshooting curves may pass
// beyond; "punch" returns to 0).
using EaseFunction = float (*)(float t);

// The curve of that name ("linear", "spring", "easeInQuad" ... "easeInOutElastic", "punch");
// nullptr if unknown.
EaseFunction findEasing(std::string_view name);
// The curve of that name, or linear after logging an error naming the unknown curve.
EaseFunction easingOrLinear(std::string_view name);
float ease(std::string_view name, float t);
const std::vector<std::string_view>& easingNames();

}  // namespace engine
