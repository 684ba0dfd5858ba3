#pragma once

namespace play {

// What the board controller asks of the level's outcome: the goal check between shots and the
// ways on after the offer panel. The outcome part sits above the controller and plugs itself in.
class OutcomeRules {
 public:
  virtual ~OutcomeRules() = default;

  // One physics step's goal check, with the board at rest and after the first shot.
  virtual void WinOrLose() = 0;
  // After a purchase on the offer panel: five more shots, or twenty more seconds.
  virtual void resetbuyBallData() = 0;
  virtual void resetbuyTimeData() = 0;
  // The offer was declined or could not be paid: the level is lost.
  virtual void CancerPlayBuy() = 0;
  // A new attempt starts: nothing left over from the last one's ending may fire into it.
  virtual void resetOutcome() = 0;
};

}  // namespace play
