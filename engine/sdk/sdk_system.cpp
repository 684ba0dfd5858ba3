#include "engine/sdk/sdk_system.h"

#include "engine/net/data_folder_choice.h"

namespace engine {

namespace {

SdkConfig configFor(Engine& engine) {
  SdkConfig config = SdkConfig::fromBuild();
  // Runs under automation (tests, tools, the console) see no house adverts unless their
  // services.json asks for them: a card over a panel would change what a script sees.
  if (engine.options().headless) config.ads = config.videoAds = false;
  if (std::optional<std::filesystem::path> folder = dataFolderFor(engine.options())) {
    std::string error;
    if (!config.applyFile(*folder / SdkConfig::kFileName, error)) log::error("services settings ignored: " + error);
  }
  return config;
}

}  // namespace

SdkSystem::SdkSystem(Engine& engine) : SdkSystem(engine, configFor(engine)) {}

SdkSystem::SdkSystem(Engine& engine, SdkConfig config)
    : engine_(engine),
      config_(std::move(config)),
      ads_(std::make_unique<HouseAds>(*this)),
      videoAds_(std::make_unique<VideoAds>(*this)),
      gameServices_(std::make_unique<GameServices>(*this)),
      analytics_(*this),
      links_(*this) {}

SdkSystem::~SdkSystem() = default;

void SdkSystem::post(float delaySeconds, std::function<void()> answer) {
  posted_.push_back({engine_.time().unscaledTime() + delaySeconds, engine_.time().frameCount(), std::move(answer)});
}

void SdkSystem::beginFrame() {
  const double now = engine_.time().unscaledTime();
  const std::uint64_t frame = engine_.time().frameCount();
  // Answers may post more; those wait for a later frame.
  std::vector<Posted> due;
  for (auto it = posted_.begin(); it != posted_.end();) {
    if (it->due <= now && it->frame < frame) {
      due.push_back(std::move(*it));
      it = posted_.erase(it);
    } else {
      ++it;
    }
  }
  for (Posted& p : due) p.answer();
}

SdkSystem& SdkSystem::of(Engine& engine) {
  if (auto* found = engine.findSystem<SdkSystem>()) return *found;
  auto made = std::make_unique<SdkSystem>(engine);
  SdkSystem& system = *made;
  engine.addSystem(std::move(made));
  return system;
}

namespace sdk {
SdkSystem& services() { return SdkSystem::of(Engine::current()); }
}  // namespace sdk

}  // namespace engine
