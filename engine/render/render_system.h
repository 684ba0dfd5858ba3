#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/dirty_region.h"
#include "engine/render/graphics.h"
#include "engine/render/visibility.h"
#include "engine/render/window_options.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The window (or offscreen picture), the player's input and the UI, plugged into the loop:
// beginFrame reads SDL's events into the input and lets the UI take its pointers; render tells
// renderers whether they are seen and, with a window, draws the frame: world renderers by
// sorting layer, order in layer and z, then the UI canvases on top.
class RenderSystem : public System {
 public:
  // Null, with the reason logged, if no window (or renderer) can be had.
  static std::unique_ptr<RenderSystem> create(Engine& engine, const WindowOptions& options);
  // The current engine's, or null.
  static RenderSystem* current();

  Graphics& graphics() { return *graphics_; }
  Input& input() { return input_; }
  UiSystem& ui() { return ui_; }
  bool headless() const { return graphics_->headless(); }
  Vec2 screenSize() const;

  void beginFrame() override;
  void render() override;

  // Draws the current frame now and writes it to a PNG file; false with the reason.
  bool screenshot(const std::filesystem::path& file, std::string& error);
  // Draws the world and the UI into the renderer's back buffer without presenting.
  void drawFrame();
  // Headless frames are drawn only for screenshots unless this is on (benchmarks); then, as in
  // a window, only frames in which something changed are drawn.
  void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Frames drawn (and, with a window, presented) by render() so far, and how many of them
  // drew only the parts that changed.
  std::uint64_t framesDrawn() const { return presented_; }
  std::uint64_t partialFrames() const { return partial_; }

 private:
  RenderSystem(Engine& engine, std::unique_ptr<Graphics> graphics);
  void handleWindowEvent(const SDL_Event& event);
  void drawWorld(const PixelBox* limit);
  // Draws everything, or only what reaches into the dirty rectangles; then the pieces drawn
  // are what the next frame compares with.
  void drawPrepared();
  void drawParts();
  bool partsDrewWhereExpected() const;
  void keepPieces();
  void updatePause();
  void followDisplayRate();
  // A hash of what decides every pixel of the world (the view and the camera).
  std::uint64_t worldViewKey() const;
  // Lists what the main camera shows, in drawing order, with a piece for each renderer (its
  // place and looks).
  void collectWorld();

  Engine& engine_;
  std::unique_ptr<Graphics> graphics_;
  Input input_;
  UiSystem ui_;
  VisibilityTracker visibility_;
  // What decides the drawing order, read once per frame rather than in every comparison.
  struct DrawItem {
    Renderer* renderer;
    int layer, order;
    float z;
    bool running;  // in the running scene, listed before the persistent one
    std::uint64_t sceneOrder, serial;
    bool operator<(const DrawItem& o) const;
  };
  // Kept from frame to frame so a frame allocates nothing once they have grown.
  std::vector<Bounds> views_;
  std::vector<DrawItem> items_;
  // This frame's pieces of the world, and the last drawn frame's of the world and the UI.
  std::vector<FramePiece> world_, drawnWorld_, drawnUi_;
  DirtyRegion dirty_;
  std::uint64_t drawnScene_ = 0, presented_ = 0, partial_ = 0;
  // The world's list still holds: no renderer changed, came or went since it was made for this
  // view, so a still frame need not make it again.
  bool worldListed_ = false;
  std::uint64_t listedView_ = 0, listedDepartures_ = 0;
  // The active scene of the last full frame: its first full frame drops the last one's pictures.
  std::string drawnSceneName_;
  bool windowChanged_ = true;  // the first frame is always drawn
  bool redrawNext_ = false;
  bool drawEveryFrame_ = false;
  bool focused_ = true, minimized_ = false, paused_ = false;
};

// Opens the game's window (or, with options.headless, its offscreen picture) and plugs it into
// the engine. Null, with the reason logged, when that fails.
RenderSystem* installWindow(Engine& engine, const WindowOptions& options);

// The current engine's input; an idle one (no touches, no keys) when nothing feeds input.
Input& currentInput();

}  // namespace engine
