#pragma once

#include "game/attempt/play_clips.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"
#include "game/rules/cell_list.h"

namespace board {
class Bubble;
}
namespace attempt {
struct LevelState;
struct ScrollState;
struct ResolveState;
}  // namespace attempt

namespace rules {

class ShotResolver;
class PowerBubblesScene;

// The special kinds around a parked shot: the four special shooters (clean ball, colour ball,
// bomb, lightning), the board specials next to the parked cell (vortex, bomb bubble, row
// lightning, ice, snow, plus and minus three, bubble ball) and the conversions next to a
// bursting group (covered colours, colour changer). Every removal goes through the resolver,
// so it scores, pops and counts for the goal like any other; only the vortex swallows.
class PowerBubbles {
 public:
  PowerBubbles(attempt::LevelState& level, attempt::ResolveState& state, const attempt::PlayClips& clips,
               ShotResolver& resolver)
      : _level(level), _state(state), _clips(clips), _resolver(resolver) {}

  // The board controller, for pictures, the shot label and new bubbles. Without one the
  // removals still happen, but no picture or label changes and the bubble ball grows nothing.
  void setScene(PowerBubblesScene* scene) { _scene = scene; }

  // A special shooter kind (11 to 14) parked at (row, col); (x, y, z) is where the flight
  // stopped. True when the shot was handled here and the group test must not run.
  bool CheckShootBull(int row, int col, float x, float y, float z);
  // The board specials next to the parked cell, in GetRange order.
  void CheckFixedBull(int row, int col);
  // The first bubble ball next to the parked cell grows; true if it added a bubble.
  bool CheckFixedSpecialBull(int row, int col);
  // Covered colours and colour changers next to one cell of a bursting group.
  void CheckbundleBull(int row, int col);

  // The named steps, public for the console and the tests.
  void GetWithball(int row, int col);
  void RainBow(int row, int col);
  void ChangeColors(int row, int col);
  void RangeBoom(int row, int col);
  void IceBlock(board::Index special, board::Index parked);
  void SnowBlock(board::Index special, board::Index parked);
  void AddShooterBall(board::Index special, board::Index parked);
  void ReduceShooterBall(board::Index special, board::Index parked);
  bool AddBull(int row, int col);

 private:
  // The special and the parked bubble, each where still on the board; the shot is used up.
  void removeWithShot(board::Index special, board::Index parked, bool takeSpecial);
  void consumeShot();
  void boomAt(board::BubbleType kind, const board::Bubble& bubble);
  void setShots(int shots);
  void playSound(const attempt::Clip& clip) const;
  board::Bubble* at(board::Index cell) const;

  attempt::LevelState& _level;
  attempt::ResolveState& _state;
  const attempt::PlayClips& _clips;
  ShotResolver& _resolver;
  PowerBubblesScene* _scene = nullptr;
  CellList _cluster;  // scratch for the colour ball, capacity kept
};

}  // namespace rules
