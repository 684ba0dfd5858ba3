#pragma once

#include <functional>
#include <string>

namespace services {

// The callers' way to put a full-screen ad before a step: when the ads manager exists, an ad is
// ready, none was shown in this attempt yet and `allowed` holds, the ad shows and `then` runs on
// the first frame after it closes (taking itself off the closed event first); otherwise `then`
// runs at once. `owner` and `name` identify the continuation on the event; `then` may run after
// a scene change, so it should hold Refs, not pointers, to what it touches. True if an ad shows.
bool showFullScreenAdThen(const void* owner, const std::string& name, std::function<void()> then, bool allowed = true);

}  // namespace services
