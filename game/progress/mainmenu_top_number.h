#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace progress {

// The map's top bar: coins, lives and the time until lives are full, refreshed five times a
// second. The refresh also runs the refill tick, so lives come back while the map is open.
class mainmenuTopNUmber : public engine::Behaviour {
 public:
  std::int32_t number = 0;        // last time value, seconds
  std::int32_t number1 = 0;       // coins last shown
  std::int32_t numberHeart = -1;  // lives last shown; -1 before the first
  std::string heart_time_fen = "00";
  std::string heart_time_miao = "00";
  engine::Ref<engine::Label> coinCountText;
  engine::Ref<engine::Label> heartCountText;
  engine::Ref<engine::Label> heartFillTimeText;
  std::string GameName;
  float timeSet = 0;

  static constexpr float kRefreshSeconds = 0.2f;

  void start() override;
  void update() override;

 private:
  void refresh();
};

}  // namespace progress
