#pragma once

namespace engine {
class Engine;
}
namespace attempt {
struct ShotReport;
}

namespace play {

// Shows what a resolution paid, once per frame: one rising number for the bubbles that popped
// and one for those that fell, each at the centre of its bubbles (however many there were, so a
// big drop reads as one sum), and the combo's name over the burst. Clears the report.
class ShotFeedback {
 public:
  static constexpr const char* kScoreTemplate = "score_rise";
  static constexpr const char* kComboTemplate = "combo_name";

  explicit ShotFeedback(attempt::ShotReport& report) : report_(report) {}
  void show(engine::Engine& engine);

 private:
  attempt::ShotReport& report_;
};

}  // namespace play
