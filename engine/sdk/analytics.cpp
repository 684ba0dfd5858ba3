/*
 * Logs session starts and events: start counts every call in starts_ even when the config switches
 * analytics off, but only an enabled start sets started_, without which logEvent writes nothing.
 */
#include "engine/sdk/analytics.h"

#include "engine/log/log.h"
#include "engine/sdk/sdk_config.h"
#include "engine/sdk/sdk_system.h"

namespace engine {

void Analytics::start(std::string_view iosKey, std::string_view androidKey) {
  ++starts_;
  if (!system_.config().analytics) return;
  started_ = true;
  if (level_ != LogLevel::Quiet)
    log::info("Analytics: session started, keys ios " + maskedKey(iosKey) + ", android " + maskedKey(androidKey));
}

void Analytics::logEvent(std::string_view name) {
  if (started_ && level_ != LogLevel::Quiet) log::info("Analytics: event " + std::string(name));
}

}  // namespace engine
