#pragma once

namespace engine {
class Engine;
}
namespace attempt {
struct PlayClips;
struct ShotReport;
}  // namespace attempt

namespace play {

// Shows what a resolution paid, once per frame: one rising number for the bubbles that popped
// and one for those that fell, each at the centre of its bubbles (however many there were, so a
// big drop reads as one sum), and the combo's name over the burst. The praise climbs with the
// name: one bell for the second burst of a run and four for the fifth, around the two and three
// bells the rules play for the third and fourth. Clears the report.
class ShotFeedback {
 public:
  static constexpr const char* kScoreTemplate = "score_rise";
  static constexpr const char* kComboTemplate = "combo_name";

  ShotFeedback(attempt::ShotReport& report, const attempt::PlayClips& clips) : report_(report), clips_(clips) {}
  void show(engine::Engine& engine);

 private:
  attempt::ShotReport& report_;
  const attempt::PlayClips& clips_;
};

}  // namespace play
