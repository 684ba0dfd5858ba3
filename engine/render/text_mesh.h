#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

// A label in the world (floating scores and the like), drawn in the world's sort order. Sizes
// are world units; the outline keeps numbers readable on any background.
class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    looksChanged();
  }
  float fontSize() const { return fontSize_; }  // em height in world units
  void setFontSize(float size) { change(fontSize_, size); }
  Color color() const { return color_; }
  void setColor(Color c) { change(color_, c); }
  // Outline thickness as a fraction of the font size; 0 for none.
  float outline() const { return outline_; }
  void setOutline(float fraction) { change(outline_, fraction); }
  Color outlineColor() const { return outlineColor_; }
  void setOutlineColor(Color c) { change(outlineColor_, c); }
  // Which point of the text sits on the object's position (fractions from the bottom left).
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { change(anchor_, a); }

  std::optional<Bounds> bounds() const override;
  bool drawsTexturesOnly() const override { return true; }
  bool showsNothing() const override { return text_.empty() || color_.a <= 0; }
  void draw(DrawContext& context) override;

 private:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = value;
    looksChanged();
  }
  std::string text_;
  float fontSize_ = 36;
  Color color_;
  float outline_ = 0.08f;
  Color outlineColor_{0.12f, 0.1f, 0.15f, 1};
  Vec2 anchor_{0.5f, 0.5f};
};

}  // namespace engine
