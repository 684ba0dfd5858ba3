#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Shows one sprite at its object's transform: centred on its pivot, rotated and scaled with the
// object, tinted. An empty sprite draws nothing (and is never visible).
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Tint and alpha multiply the picture's own colours.
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  void setAlpha(float a) { color_.a = a; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  // The point of the picture that sits on the object's position, as fractions from its bottom
  // left; (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }

  std::optional<Bounds> bounds() const override;
  bool drawsTexturesOnly() const override { return true; }
  void draw(DrawContext& context) override;
  bool coversView(const DrawContext& context) const override;

 private:
  Sprite sprite_;
  Color color_;
  bool flipX_ = false, flipY_ = false;
  Vec2 pivot_{0.5f, 0.5f};
};

// The corners of a pivoted, rotated, scaled rectangle, as an axis-aligned box.
Bounds rotatedBounds(Vec2 position, Vec2 size, Vec2 pivot, float degrees);

}  // namespace engine
