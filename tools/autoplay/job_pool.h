#pragma once

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

// Runs work(i) for i in [0, count) each in its own copy of this process, at most `parallel`
// at once, and returns what each one wrote (empty for a copy that died). With `progress`,
// a bar on stderr.
std::vector<std::string> runJobs(int count, int parallel, const std::function<std::string(int)>& work, bool progress);

}  // namespace autoplay
