/*
 * Reads both platform keys at construction and hands them to analytics on the first start that
 * finds the shared flag set.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/engine.h"
#include "engine/sdk/sdk_system.h"
#include "game/core/commondata.h"

namespace services {

AnalyticsManager::AnalyticsManager() {
  const engine::SdkConfig& config = engine::SdkSystem::of(engine::Engine::current()).config();
  _iosApiKey = config.analyticsIosKey;
  _androidApiKey = config.analyticsAndroidKey;
}

void AnalyticsManager::start() {
  if (!core::Commondata.FirstLoad) return;
  // Cleared before the SDK calls; later starts return early while it stays false.
  core::Commondata.FirstLoad = false;
  engine::Analytics& analytics = engine::SdkSystem::of(engine()).analytics();
  analytics.setLogLevel(engine::Analytics::LogLevel::Verbose);
  analytics.start(_iosApiKey, _androidApiKey);
}

}  // namespace services
