/*
 * Carries out what special bubbles do when a shot parks. ShotResolver first offers the shot to
 * CheckShootBull; if that declines, the group test runs, with CheckbundleBull for the cells of a
 * bursting group, and CheckFixedBull and CheckFixedSpecialBull follow. Steps that remove bubbles
 * build a cell list and hand it back to the resolver. Some steps empty the level's `_shooter`, and
 * later ones then have no kind to work with, so the order of calls decides what can still happen.
 */
#include "game/rules/power_bubbles.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/attempt/level_state.h"
#include "game/audio/audio_manager.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/board_areas.h"
#include "game/rules/chain_search.h"
#include "game/rules/power_bubble_areas.h"
#include "game/rules/power_bubbles_scene.h"
#include "game/rules/shot_resolver.h"

namespace rules {

using board::BubbleType;
using board::Index;

namespace {

bool isCovered(BubbleType kind) { return board::toInt(kind) >= 21 && board::toInt(kind) <= 26; }

}  // namespace

board::Bubble* PowerBubbles::at(Index cell) const {
  const board::BubbleGrid& grid = *_level._grid;
  return cellExists(grid, cell.row, cell.col) ? grid.Get(cell) : nullptr;
}

void PowerBubbles::playSound(const attempt::Clip& clip) const {
  if (audio::AudioManager* manager = audio::AudioManager::Instance()) manager->PlaySound(clip);
}

void PowerBubbles::boomAt(BubbleType kind, const board::Bubble& bubble) {
  const engine::Vec3 p = bubble.transform().position();
  _resolver.AddBullBoomEffect(kind, p.x, p.y, p.z);
}

void PowerBubbles::setShots(int shots) {
  core::Commondata.current_bull_number = shots;
  if (_scene != nullptr) _scene->showShots(shots);
}

void PowerBubbles::consumeShot() {
  _level._shooter = {};
  _level._fired = false;
  _level._firedJudge = false;
}

// False passes the shot on to the group test. The clean ball, bomb and lightning return it when
// their list came out empty; the colour ball never does. Kinds outside 11 to 14 change nothing
// here.
bool PowerBubbles::CheckShootBull(int row, int col, float x, float y, float z) {
  if (!_level._shooter) return false;
  const board::BubbleGrid& grid = *_level._grid;
  switch (_level._shooter->type()) {
    case BubbleType::Color11: {
      const CellList list = GetClearobstacles(grid, row, col);
      playSound(_clips.boom_clean);
      // Only a removal that will run may carry the clean effect, or the next one would.
      if (!list.empty()) _state.isCleanBall = true;
      _resolver.RemoveBubbles(list, RemoveType::OtherRemoval);
      return !list.empty();
    }
    case BubbleType::Color12:
      GetWithball(row, col);
      playSound(_clips.boom_color);
      return true;
    case BubbleType::Color13: {
      // The area is counted in cell steps (board_areas), so the six corners exactly 4 radii
      // away stay in whatever rounding the positions carry.
      CellList list = GetDoubleRange(grid, row, col);
      // The bomb's own cell once more: the removal stops there, and the longer list picks
      // the heavier pop sound.
      if (!(core::Commondata.current_game_type == core::GoalType::Rotating && Index(row, col) == Index(4, 5)))
        list.emplace_back(row, col);
      _resolver.createEffect(core::G.effect_boom3, x, y, z);
      playSound(_clips.boom_blast);
      _resolver.RemoveBubbles(list, RemoveType::OtherRemoval);
      return !list.empty();
    }
    case BubbleType::Color14: {
      const CellList list = Gethorizontal(grid, row, col);
      _resolver.createEffect(core::G.effect_Lightning, x, y, z);
      playSound(_clips.boom_transverse);
      _resolver.RemoveBubbles(list, RemoveType::OtherRemoval);
      return !list.empty();
    }
    default: return false;
  }
}

// Each neighbour's chain is removed on its own, so its pop delays start again from 0 and its own
// size picks the sound. The neighbours are listed before the first removal, so a later one may
// already have left with an earlier chain.
void PowerBubbles::GetWithball(int row, int col) {
  ChainSearch search(*_level._grid, _resolver.visited());
  for (const Index& cell : GetRange(*_level._grid, row, col))
    if (search.GetWithChain(cell.row, cell.col, _cluster)) _resolver.RemoveBubbles(_cluster, RemoveType::OtherRemoval);
  // The ball goes last. Had a chain already taken it, the removal walk would stop at the empty
  // cell and score nothing twice.
  _resolver.RemoveBubbles({Index(row, col)}, RemoveType::OtherRemoval);
}

// The neighbours are listed once, before a special acts, so each cell is looked up again in its
// turn. Using up the shot does not end the loop: with ice and then a plus three in the list, both
// act for the one shot.
void PowerBubbles::CheckFixedBull(int row, int col) {
  const Index parked(row, col);
  for (const Index& s : GetRange(*_level._grid, row, col)) {
    board::Bubble* special = at(s);
    if (special == nullptr) return;  // an earlier special of this shot took it
    const BubbleType kind = special->type();
    switch (kind) {
      case BubbleType::Color32:
        boomAt(kind, *special);
        RainBow(row, col);
        break;
      case BubbleType::Color34:
        boomAt(kind, *special);
        RangeBoom(s.row, s.col);
        _level._shooter = {};
        break;
      case BubbleType::Color35:
        boomAt(kind, *special);
        _resolver.RemoveBubbles(Gethorizontal(*_level._grid, s.row, s.col), RemoveType::OtherRemoval);
        _level._shooter = {};
        break;
      case BubbleType::Color37:
      case BubbleType::Color38: {
        // The effect follows the hit and plays where the special was, even once it has left.
        const engine::Vec3 p = special->transform().position();
        if (kind == BubbleType::Color37) IceBlock(s, parked);
        else SnowBlock(s, parked);
        _resolver.AddBullBoomEffect(kind, p.x, p.y, p.z);
        break;
      }
      case BubbleType::Color39:
        boomAt(kind, *special);
        AddShooterBall(s, parked);
        break;
      case BubbleType::Color40:
        boomAt(kind, *special);
        ReduceShooterBall(s, parked);
        break;
      default: break;
    }
  }
}

// Takes the parked bubble off the board directly instead of through RemoveBubbles, so it earns no
// points and makes no pop. The vortex itself stays.
void PowerBubbles::RainBow(int row, int col) {
  if (board::Bubble* swallowed = at(Index(row, col))) {
    engine::Destroy(swallowed->gameObject());
    _level._grid->Remove(Index(row, col));
  }
  consumeShot();
}

void PowerBubbles::RangeBoom(int row, int col) {
  CellList list = GetRange(*_level._grid, row, col);
  list.emplace_back(row, col);
  _resolver.RemoveBubbles(list, RemoveType::OtherRemoval);
}

void PowerBubbles::removeWithShot(Index special, Index parked, bool takeSpecial) {
  CellList list;
  // RemoveBubbles stops at the first empty cell, so an absent special listed first would keep the
  // parked bubble on the board. Hence each cell is tested before it is listed.
  if (takeSpecial && at(special) != nullptr) list.push_back(special);
  if (at(parked) != nullptr) list.push_back(parked);
  _resolver.RemoveBubbles(list, RemoveType::OtherRemoval);
  consumeShot();
}

void PowerBubbles::IceBlock(Index special, Index parked) { removeWithShot(special, parked, true); }

// A level of 2 drops to 1: the snow shows its crack and only the parked bubble leaves. The next
// hit makes it 0 and both leave.
void PowerBubbles::SnowBlock(Index special, Index parked) {
  bool broken = true;
  if (board::Bubble* snow = at(special)) {
    snow->current_level -= 1;
    broken = snow->current_level <= 0;
    if (!broken && _scene != nullptr) _scene->showCrackedSnow(*snow);
  }
  removeWithShot(special, parked, broken);
}

void PowerBubbles::AddShooterBall(Index special, Index parked) {
  setShots(core::Commondata.current_bull_number + 3);
  removeWithShot(special, parked, true);
}

void PowerBubbles::ReduceShooterBall(Index special, Index parked) {
  // The count stops at 0: with 2 shots left, 2 - 3 gives -1, which becomes 0.
  setShots(std::max(core::Commondata.current_bull_number - 3, 0));
  removeWithShot(special, parked, true);
}

bool PowerBubbles::CheckFixedSpecialBull(int row, int col) {
  for (const Index& s : GetRange(*_level._grid, row, col)) {
    board::Bubble* ball = at(s);
    if (ball == nullptr) return false;
    if (ball->type() != BubbleType::Color36) continue;
    boomAt(BubbleType::Color36, *ball);
    // Only the first bubble ball found gets to grow. Its effect has played by now, even if AddBull
    // adds nothing because an earlier special used up the shooter or no cell is free.
    return AddBull(s.row, s.col);
  }
  return false;
}

bool PowerBubbles::AddBull(int row, int col) {
  if (!_level._shooter || _scene == nullptr) return false;
  const BubbleType kind = _level._shooter->type();
  bool added = false;
  for (const Index& cell : bubbleBallCells(*_level._grid, row, col)) {
    if (at(cell) != nullptr) continue;
    board::Bubble* grown =
        _scene->makeBoardBubble(cell, board::Misc::IndexToPosition(_level._boundRect, cell, -1), kind);
    if (grown == nullptr) continue;
    // Read back from the new bubble, since on the wheel it sits at its cell's marker and not at
    // the flat position passed in.
    const engine::Vec3 p = grown->transform().position();
    _resolver.AddBullBoomEffect(BubbleType::Color36, p.x, p.y, p.z);
    _level._grid->Set(cell, grown);
    added = true;
  }
  return added;
}

void PowerBubbles::CheckbundleBull(int row, int col) {
  for (const Index& s : GetRange(*_level._grid, row, col)) {
    board::Bubble* bubble = at(s);
    if (bubble == nullptr) return;
    const BubbleType kind = bubble->type();
    if (isCovered(kind)) {
      // Covered kinds lie 20 above their plain colour, so 23 becomes 3. A bubble beside two cells
      // of the group is uncovered once: at the second visit its kind is already plain.
      const auto plain = static_cast<BubbleType>(board::toInt(kind) - 20);
      bubble->setType(plain);
      if (_scene != nullptr) _scene->showKind(*bubble, plain);
      const engine::Vec3 p = bubble->transform().position();
      _resolver.AddBullBoomEffect(plain, p.x, p.y, -2);
    } else if (kind == BubbleType::Color33) {
      ChangeColors(s.row, s.col);
    }
  }
}

void PowerBubbles::ChangeColors(int row, int col) {
  board::Bubble* changer = at(Index(row, col));
  // Without a shooter there is no kind to take on, and the changer stays as it is.
  if (changer == nullptr || !_level._shooter) return;
  const BubbleType kind = _level._shooter->type();
  changer->setType(kind);
  if (_scene != nullptr) _scene->showKind(*changer, kind);
  const engine::Vec3 p = changer->transform().position();
  _resolver.AddBullBoomEffect(kind, p.x, p.y, -2);
}

}  // namespace rules
