#include "game/rules/wheel_board.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/scroll_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/g.h"
#include "game/rules/rounded_level.h"
#include "game/rules/unlinked_rotate.h"

namespace rules {

RoundedLevel* WheelBoard::wheel() const {
  return _fields._Meshes ? _fields._Meshes->getBehaviour<RoundedLevel>() : nullptr;
}

void WheelBoard::ResetSquare() {
  _fields.squares.clear();
  engine::Scene& scene = _owner.gameObject().scene();
  for (engine::GameObject* marker : scene.findAllWithTag("Mesh")) engine::Destroy(*marker);
  // Markers are numbered by the "Mesh" objects there are once each is made; counted once here
  // and kept up as they are made, rather than by a scene walk per cell.
  _meshCount = scene.findAllWithTag("Mesh").size();
  if (RoundedLevel* turning = wheel()) turning->Reset();
}

void WheelBoard::placeField(board::LBRect& field) {
  engine::Scene& scene = _owner.gameObject().scene();
  _fields.Meshes = scene.find("-Ball");
  _fields._Meshes = scene.find("-Meshes");
  _scroll.ball_is_move = true;  // nothing scrolls in
  field.setBottom(field.bottom() + 4 * core::G.radius);
  if (_fields._Meshes) _fields._Meshes->transform().setPosition(board::Misc::IndexToPosition(field, kWheelCore, -1));
}

void WheelBoard::addCell(board::Index cell, engine::Vec3 position) {
  if ((cell.row & 1) != 0 && cell.col == core::G.cols - 1) return;  // odd rows are a cell short
  engine::Transform* meshes = _fields._Meshes ? &_fields._Meshes->transform() : nullptr;
  engine::GameObject* marker = _owner.engine().templates().instantiate(_markerTemplate, position, meshes);
  if (marker == nullptr) return;
  if (marker->compareTag("Mesh") && marker->activeInHierarchy()) ++_meshCount;
  marker->setName(marker->name() + std::to_string(_meshCount));
  _fields.squares.emplace_back(marker);
}

void WheelBoard::hold(board::Bubble& bubble, board::Index cell) {
  bubble.row = cell.row;
  bubble.col = cell.col;
  // The core stays at the pivot, unturned; everything else turns with the wheel.
  if (bubble.type() != board::BubbleType::Color53 && _fields.Meshes)
    bubble.transform().setParent(&_fields.Meshes->transform());
}

void WheelBoard::parked(board::Index /*cell*/, engine::Vec3 position) {
  RoundedLevel* turning = wheel();
  if (turning == nullptr || _level._grid == nullptr || !_shootPoint) return;
  turning->Rotate(_shootPoint->transform().position(), position, _level._boundRect, *_level._grid);
}

engine::GameObject* WheelBoard::GetSquare(int row, int col) const {
  if (row < 0 || col < 0) return nullptr;
  const int k = row / 2;  // odd rows before `row`
  const long long at = static_cast<long long>(row) * core::G.cols + col - k;
  if (at < 0 || at >= static_cast<long long>(_fields.squares.size())) return nullptr;
  return _fields.squares[static_cast<std::size_t>(at)].get();
}

}  // namespace rules
