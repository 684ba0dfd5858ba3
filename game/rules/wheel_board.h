#pragma once

#include <cstddef>
#include <string>

#include "engine/core/ref.h"
#include "game/rules/board_frame.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
namespace attempt {
struct LevelState;
struct ScrollState;
struct PlayFields;
}  // namespace attempt

namespace rules {

class RoundedLevel;

// The wheel of goal type 4 as the level build and the park see it: a marker per cell on the
// turning "-Meshes", bubbles under its "-Ball" (the core alone stays at the pivot, cell (4, 5)),
// a field raised by four radii, no scroll, and a turn after every park.
class WheelBoard : public BoardFrame {
 public:
  // `markerTemplate` and `shootPoint` are the controller's editor fields, read when used.
  WheelBoard(attempt::LevelState& level, attempt::ScrollState& scroll, attempt::PlayFields& fields,
             engine::Behaviour& owner, const std::string& markerTemplate,
             const engine::Ref<engine::GameObject>& shootPoint)
      : _level(level),
        _scroll(scroll),
        _fields(fields),
        _owner(owner),
        _markerTemplate(markerTemplate),
        _shootPoint(shootPoint) {}

  void clear() override { ResetSquare(); }
  void placeField(board::LBRect& field) override;
  void addCell(board::Index cell, engine::Vec3 position) override;
  void hold(board::Bubble& bubble, board::Index cell) override;
  void startPlay() override {}
  void parked(board::Index cell, engine::Vec3 position) override;
  void resolved(const VisitedList&) override {}

  // The markers go, and the wheel stands upright.
  void ResetSquare();
  // The marker of a cell; null for a cell that has none.
  engine::GameObject* GetSquare(int row, int col) const;
  // The turning board on "-Meshes", or null when the scene has none.
  RoundedLevel* wheel() const;

 private:
  attempt::LevelState& _level;
  attempt::ScrollState& _scroll;
  attempt::PlayFields& _fields;
  engine::Behaviour& _owner;
  const std::string& _markerTemplate;
  const engine::Ref<engine::GameObject>& _shootPoint;
  std::size_t _meshCount = 0;  // "Mesh" objects in the scene, for the markers' names
};

}  // namespace rules
