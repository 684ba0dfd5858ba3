#pragma once

namespace board {

// A rectangle kept as its left-bottom corner and size. The play field is one of
// these; moving its top moves every cell position with it.
class LBRect {
 public:
  constexpr LBRect() = default;
  constexpr LBRect(float left, float bottom, float width, float height)
      : _left(left), _bottom(bottom), _width(width), _height(height) {}

  constexpr float left() const { return _left; }
  constexpr void setLeft(float value) { _left = value; }
  constexpr float bottom() const { return _bottom; }
  constexpr void setBottom(float value) { _bottom = value; }
  constexpr float width() const { return _width; }
  constexpr float height() const { return _height; }

  constexpr float right() const { return _left + _width; }
  // Keeps the left edge; changes the width.
  constexpr void setRight(float value) { _width = value - _left; }
  constexpr float top() const { return _bottom + _height; }
  // Keeps the bottom edge; changes the height.
  constexpr void setTop(float value) { _height = value - _bottom; }

 private:
  float _left = 0;
  float _bottom = 0;
  float _width = 0;
  float _height = 0;
};

}  // namespace board
