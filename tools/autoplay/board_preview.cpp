#include "tools/autoplay/board_preview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/goal_type.h"
#include "game/play/aim_trace.h"
#include "game/play/board_contact.h"
#include "game/play/bubble_manager.h"
#include "game/play/flight.h"
#include "game/play/parking_choice.h"
#include "game/play/shooter_queue.h"
#include "game/rules/board_areas.h"
#include "game/rules/chain_search.h"
#include "game/rules/power_bubble_areas.h"
#include "game/rules/rounded_level.h"
#include "game/rules/unlinked_rotate.h"
#include "game/rules/wheel_turn.h"

namespace autoplay {

using board::BubbleType;
using board::Index;

namespace {

constexpr int kBurstSize = 3;
constexpr float kRadiansPerDegree = 0.017453292f;
// Every aim climbs at least 7.8 units a step and the wheel's ceiling sends it back down past
// the escape line: no flight comes near this many steps.
constexpr int kMaxFlightSteps = 2000;
// The ease closes a sixtieth of the turn a frame and stops within a fiftieth of a degree: a
// full 45 degree turn takes under 500 frames.
constexpr int kMaxTurnFrames = 3000;

bool rotating() { return core::Commondata.current_game_type == core::GoalType::Rotating; }

rules::RoundedLevel* wheelOf(play::BubbleManager& manager) {
  if (!rotating()) return nullptr;
  engine::GameObject* meshes = manager.fields()._Meshes.get();
  return meshes != nullptr ? meshes->getBehaviour<rules::RoundedLevel>() : nullptr;
}

}  // namespace

BoardPreview::BoardPreview(play::BubbleManager& manager) : manager_(manager), wheel_(wheelOf(manager)) {
  if (wheel_ != nullptr) framesToRest_ = turnToRest(wheel_->newRot, false);
  restCells_ = cellEdits_.size();
  restMoves_ = moveEdits_.size();
  restTurns_ = turnEdits_.size();
}

BoardPreview::~BoardPreview() { undoTo(0, 0, 0); }

int BoardPreview::goalType() const { return core::Commondata.current_game_type; }

engine::Vec3 BoardPreview::cellCentre(Index cell) const {
  if (rotating()) return board::Misc::IndexToRotalPosition(cell, manager_);
  return board::Misc::IndexToPosition(manager_.boundRect(), cell, 0);
}

std::optional<Index> BoardPreview::landing(float degrees) {
  // The trace and the flight write their path into the state they are given: a copy, so the
  // aim line and the real shot never move.
  attempt::LevelState scratch = manager_.state();
  board::BubbleHost* rotal = rotating() ? &manager_ : nullptr;
  play::BoardContact contact(scratch);
  play::ParkingChoice cells(scratch, contact, rotal);
  if (rotating()) return flightLanding(scratch, contact, cells, degrees);
  // On the flat board the aim line's trace walks the flight's own steps and parking choice,
  // reading the board once rather than at every step.
  play::AimTrace aim(scratch, contact, cells);
  scratch._shootingAngle = degrees;
  aim.trace(manager_.GetShooterPosition(), 0);
  const Index cell = board::Misc::PositionToIndex(scratch._boundRect, {scratch.current_x, scratch.current_y, 0});
  // A taken cell here means the parking choice found nowhere to go: the shot is discarded.
  if (cells.isTaken(cell)) return std::nullopt;
  return cell;
}

std::optional<Index> BoardPreview::flightLanding(attempt::LevelState& scratch, play::BoardContact& contact,
                                                 play::ParkingChoice& cells, float degrees) {
  // The wheel's ceiling sends shots back down, and a shot parks beside the bubble it touched:
  // the game's own flight, step by step.
  play::Flight flight(scratch, contact, &manager_, nullptr);
  engine::Vec3 at = manager_.GetShooterPosition();
  float dx = std::cos(degrees * kRadiansPerDegree);
  float dy = std::sin(degrees * kRadiansPerDegree);
  for (int step = 0; step < kMaxFlightSteps; ++step) {
    const play::FlightStepResult r =
        flight.IsFinalParkingIndex(core::G.bubbleSpeed, scratch.collisionEpsilon, at.x, at.y, dx, dy, false);
    if (r.escaped) return std::nullopt;
    dx = r.info.dx;
    dy = r.info.dy;
    if (r.info.final) {
      const std::optional<play::ParkingSpot> spot = cells.choose({r.info.x, r.info.y, 0});
      if (!spot) return std::nullopt;
      return spot->idx;
    }
    at = {r.info.x, r.info.y, at.z};
  }
  return std::nullopt;
}

bool BoardPreview::stays(const Outcome& o, Index cell) {
  return o.popped.empty() && !o.shotSwallowed && std::find(o.cleared.begin(), o.cleared.end(), cell) == o.cleared.end();
}

board::Bubble* BoardPreview::spareSlotBubble() const {
  // A bubble a look-ahead has parked is on the board and must not be borrowed.
  for (board::Bubble* b : {manager_.state()._shooter.get(), manager_.state()._next.get()}) {
    if (b == nullptr) continue;
    if (std::none_of(moveEdits_.begin(), moveEdits_.end(), [b](const MoveEdit& m) { return m.bubble == b; })) return b;
  }
  return nullptr;
}

rules::CellList BoardPreview::boosterReach(Index cell, BubbleType kind) {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  rules::CellList reach;
  switch (kind) {
    case BubbleType::Color11: reach = rules::GetClearobstacles(grid, cell.row, cell.col); break;
    case BubbleType::Color12: {
      // Each cluster touching the ball, whatever its kind; one already taken yields nothing.
      rules::ChainSearch search(grid, visited_);
      std::vector<CellEdit> lifted;
      for (Index n : rules::GetRange(grid, cell.row, cell.col)) {
        if (!search.GetWithChain(n.row, n.col, chain_)) continue;
        for (Index c : chain_) {
          reach.push_back(c);
          lifted.push_back({c, grid.Get(c)});
          grid.Set(c, nullptr);
        }
      }
      for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) grid.Set(it->cell, it->before);
      break;
    }
    case BubbleType::Color13: {
      // The blast measures from the bomb where it parked: a slot bubble stands in there.
      board::Bubble* bomb = spareSlotBubble();
      if (bomb == nullptr) break;
      const engine::Vec3 was = bomb->transform().position();
      bomb->transform().setPosition(cellCentre(cell));
      grid.Set(cell, bomb);
      reach = rules::GetDoubleRange(grid, cell.row, cell.col);
      grid.Set(cell, nullptr);
      bomb->transform().setPosition(was);
      std::erase(reach, cell);
      break;
    }
    case BubbleType::Color14: reach = rules::Gethorizontal(grid, cell.row, cell.col); break;
    default: break;
  }
  reach.push_back(cell);  // the booster goes with what it takes
  return reach;
}

BoardPreview::Outcome BoardPreview::resolve(Index cell, BubbleType kind) {
  Outcome out;
  board::BubbleGrid& grid = manager_.bubbleGrid();
  // Boosters act on their own, instead of a group and the specials beside them.
  if (play::ShooterQueue::isBoosterOrReward(kind)) {
    out.cleared = boosterReach(cell, kind);
    return out;
  }
  rules::ChainSearch search(grid, visited_);
  search.GetChain(cell.row, cell.col, kind, chain_);
  if (static_cast<int>(chain_.size()) >= kBurstSize) out.popped = chain_;
  // The specials beside the cell act on the board the burst left, as the game's park does.
  std::vector<CellEdit> lifted;
  auto lift = [&](Index c) {
    if (board::Bubble* b = grid.Get(c)) {
      lifted.push_back({c, b});
      grid.Set(c, nullptr);
    }
  };
  for (Index c : out.popped) lift(c);
  const rules::CellList around = rules::GetRange(grid, cell.row, cell.col);
  bool shotThere = out.popped.empty();
  bool consumed = false;  // an effect took the shot: no bubble ball grows its kind
  for (Index s : around) {
    const board::Bubble* special = grid.Get(s);
    if (special == nullptr) break;  // an earlier special took it
    auto takeWithShot = [&](bool takeSpecial) {
      if (takeSpecial) {
        out.cleared.push_back(s);
        lift(s);
      }
      if (shotThere) out.cleared.push_back(cell);
      shotThere = false;
      consumed = true;
    };
    switch (special->type()) {
      case BubbleType::Color32:
        out.shotSwallowed = shotThere;
        shotThere = false;
        consumed = true;
        break;
      case BubbleType::Color34: {
        // The blast takes the bomb's neighbours, the shot beside it among them.
        rules::CellList blast = rules::GetRange(grid, s.row, s.col);
        blast.push_back(s);
        for (Index c : blast) {
          out.cleared.push_back(c);
          lift(c);
        }
        if (shotThere) out.cleared.push_back(cell);
        shotThere = false;
        consumed = true;
        break;
      }
      case BubbleType::Color35:
        for (Index c : rules::Gethorizontal(grid, s.row, s.col)) {
          out.cleared.push_back(c);
          lift(c);
        }
        if (shotThere && cell.row == s.row) {
          out.cleared.push_back(cell);
          shotThere = false;
        }
        consumed = true;
        break;
      case BubbleType::Color37: takeWithShot(true); break;
      case BubbleType::Color38: takeWithShot(special->current_level <= 1); break;
      case BubbleType::Color39:
        out.shotsGained += 3;
        takeWithShot(true);
        break;
      case BubbleType::Color40:
        out.shotsGained -= 3;
        takeWithShot(true);
        break;
      default: break;
    }
  }
  if (!consumed) {
    // The first bubble ball beside the cell fills its empty neighbours with the shot's kind.
    for (Index s : rules::GetRange(grid, cell.row, cell.col)) {
      if (grid.Get(s)->type() != BubbleType::Color36) continue;
      for (Index c : rules::bubbleBallCells(grid, s.row, s.col))
        if (grid.Get(c) == nullptr && !(shotThere && c == cell)) out.grown.push_back(c);
      break;
    }
  }
  for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) grid.Set(it->cell, it->before);
  return out;
}

ShotEffect BoardPreview::effectOf(Index cell, BubbleType kind) {
  ShotEffect e;
  e.row = cell.row;
  board::BubbleGrid& grid = manager_.bubbleGrid();
  for (Index n : board::Misc::GetNeighbours(cell)) {
    if (!rules::IsIndexValid(n.row, n.col) || n.row >= grid.rows()) continue;
    const board::Bubble* b = grid.Get(n);
    if (b == nullptr) continue;
    ++e.neighbours;
    if (b->type() == kind) ++e.sameNeighbours;
  }
  const Outcome o = resolve(cell, kind);
  e.popped = static_cast<int>(o.popped.size());
  e.shotsGained = o.shotsGained;
  if (e.popped > 0) e.sameNeighbours = 0;
  e.shotStays = stays(o, cell);
  // What the shot takes leaves for a moment so the hang search sees the board as the park
  // leaves it.
  std::vector<CellEdit> lifted;
  auto lift = [&](Index c) {
    if (c.row == 0) ++e.topRowCleared;
    if (board::Bubble* b = grid.Get(c)) {
      if (b->type() == BubbleType::Color51) ++e.rescued;
      lifted.push_back({c, b});
      grid.Set(c, nullptr);
    }
  };
  for (Index c : o.popped) lift(c);
  for (Index c : o.cleared) {
    if (c == cell) continue;
    ++e.cleared;
    lift(c);
  }
  if (lifted.empty()) return e;  // nothing left the board, so nothing can fall
  // Any bubble will do to hold a cell for the hang search: the slot's own.
  if (board::Bubble* holder = manager_.state()._shooter.get()) {
    auto hold = [&](Index c) {
      if (grid.Get(c) != nullptr) return;
      lifted.push_back({c, nullptr});
      grid.Set(c, holder);
    };
    if (e.shotStays) hold(cell);
    for (Index c : o.grown) hold(c);
  }
  hanging(grid);
  e.dropped = static_cast<int>(unlinked_.size());
  for (Index c : unlinked_) {
    const board::Bubble* b = grid.Get(c);
    if (b == nullptr) continue;
    if (b->type() == BubbleType::Color51) ++e.rescued;
    if (b->type() == BubbleType::Color53) e.coreFalls = true;
  }
  if (e.coreFalls) --e.dropped;
  for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) grid.Set(it->cell, it->before);
  return e;
}

void BoardPreview::hanging(const board::BubbleGrid& grid) {
  // The wheel's bubbles hang from its core, the others from row 0.
  if (rotating()) {
    rules::GetUnlinkedRotate(grid, visited_, unlinked_);
  } else {
    rules::ChainSearch search(grid, visited_);
    search.GetUnlinked(unlinked_);
  }
}

void BoardPreview::empty(Index cell) {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  if (board::Bubble* b = grid.Get(cell)) {
    cellEdits_.push_back({cell, b});
    grid.Set(cell, nullptr);
  }
}

void BoardPreview::emptyAll(const rules::CellList& cells) {
  for (Index c : cells) empty(c);
}

void BoardPreview::apply(Index cell, board::Bubble& standIn) {
  const Outcome o = resolve(cell, standIn.type());
  const engine::Vec3 parkedAt = cellCentre(cell);
  emptyAll(o.popped);
  for (Index c : o.cleared)
    if (c != cell) empty(c);
  const bool shotStays = stays(o, cell);
  // Grown bubbles are of the shot's kind: the stand-in holds their cells too (the searches
  // read kinds; it stands in the shot's own cell, or else in the first grown one).
  if (shotStays || !o.grown.empty()) {
    const Index at = shotStays ? cell : o.grown.front();
    moveEdits_.push_back({&standIn, standIn.transform().position(), at});
    standIn.transform().setPosition(cellCentre(at));
  }
  if (shotStays) {
    cellEdits_.push_back({cell, nullptr});
    manager_.bubbleGrid().Set(cell, &standIn);
  }
  for (Index c : o.grown) {
    cellEdits_.push_back({c, nullptr});
    manager_.bubbleGrid().Set(c, &standIn);
  }
  hanging(manager_.bubbleGrid());
  const rules::CellList loose = unlinked_;
  emptyAll(loose);
  if (wheel_ != nullptr && manager_.shoot_point) {
    // Every park turns the wheel, a burst as much as a bubble that stays.
    const float turn =
        rules::turnFor(manager_.shoot_point->transform().position(), parkedAt, wheel_->transform().position());
    const rules::WheelOrientation now = rules::WheelOrientation::fromDegrees(wheel_->transform().localRotation());
    turnToRest(now.thenClockwise(turn), true);
  }
}

int BoardPreview::turnToRest(rules::WheelOrientation target, bool afterPark) {
  engine::Transform& turning = wheel_->transform();
  turnEdits_.push_back(turning.localRotation());
  board::BubbleGrid& grid = manager_.bubbleGrid();
  // The game only drops bubbles off the field once its first park has handed the wheel the
  // board and the field; a look-ahead park hands them over too.
  const bool drops = afterPark || static_cast<bool>(wheel_->_grid);
  const board::LBRect& field = manager_.boundRect();
  // The virtual clock's frames are all alike: the next lasts as long as the last.
  const float frameTime = manager_.engine().time().deltaTime();
  int frames = 0;
  for (; frames < kMaxTurnFrames; ++frames) {
    const float now = turning.localRotation();
    const float next = rules::easedRotation(now, target, frameTime);
    if (next == now) break;
    turning.setLocalRotation(next);
    if (!drops) continue;
    const int rows = std::min(core::G.rows, grid.rows());
    const int cols = std::min(core::G.cols, grid.cols());
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        const board::Bubble* b = grid.Get(row, col);
        if (b == nullptr) continue;
        // A look-ahead's stand-in is not under the wheel: its cell's marker is where it would be.
        const engine::Vec3 at = isStandIn(b) ? cellCentre({row, col}) : b->transform().position();
        if (!rules::RoundedLevel::outOfField(at, field)) continue;
        empty({row, col});
        hanging(grid);
        const rules::CellList loose = unlinked_;
        emptyAll(loose);
      }
    }
  }
  for (const MoveEdit& m : moveEdits_)
    if (grid.Get(m.cell) == m.bubble) m.bubble->transform().setPosition(cellCentre(m.cell));
  return frames;
}

bool BoardPreview::isStandIn(const board::Bubble* b) const {
  return std::any_of(moveEdits_.begin(), moveEdits_.end(), [b](const MoveEdit& m) { return m.bubble == b; });
}

void BoardPreview::undoTo(std::size_t cells, std::size_t moves, std::size_t turns) {
  board::BubbleGrid& grid = manager_.bubbleGrid();
  while (cellEdits_.size() > cells) {
    grid.Set(cellEdits_.back().cell, cellEdits_.back().before);
    cellEdits_.pop_back();
  }
  while (moveEdits_.size() > moves) {
    moveEdits_.back().bubble->transform().setPosition(moveEdits_.back().before);
    moveEdits_.pop_back();
  }
  while (turnEdits_.size() > turns) {
    wheel_->transform().setLocalRotation(turnEdits_.back());
    turnEdits_.pop_back();
  }
}

void BoardPreview::undoAll() { undoTo(restCells_, restMoves_, restTurns_); }

std::vector<BubbleType> BoardPreview::dealtColours() const { return manager_.bubbleGrid().GetAllUniqueTypes(); }

}  // namespace autoplay
