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
  void setSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    looksChanged();
  }
  // Tint and alpha multiply the picture's own colours.
  Color color() const { return color_; }
  void setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    looksChanged();
  }
  void setAlpha(float a) { setColor({color_.r, color_.g, color_.b, a}); }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool f) {
    if (f == flipX_) return;
    flipX_ = f;
    looksChanged();
  }
  void setFlipY(bool f) {
    if (f == flipY_) return;
    flipY_ = f;
    looksChanged();
  }
  // The point of the picture that sits on the object's position, as fractions from its bottom
  // left; (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    looksChanged();
  }

  std::optional<Bounds> bounds() const override;
  bool drawsTexturesOnly() const override { return true; }
  bool showsNothing() const override { return !sprite_ || color_.a <= 0; }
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
