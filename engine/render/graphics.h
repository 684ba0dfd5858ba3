#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/pixel_box.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/software_target.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/viewport.h"
#include "engine/render/window_options.h"

namespace engine {

// The SDL window (or offscreen picture) and its renderer, the letterboxed view the game draws
// into, and the caches of textures and text that belong to that renderer.
class Graphics {
 public:
  // Null with the reason in `error` if SDL cannot give us a window or renderer.
  static std::unique_ptr<Graphics> create(const WindowOptions& options, std::string& error);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Window* window() const { return window_.get(); }  // null when headless
  bool headless() const { return window_ == nullptr; }

  // The view in drawable pixels. Screen coordinates are relative to it, y up.
  const PixelRect& view() const { return mapping_.view; }
  int screenWidth() const { return mapping_.view.w; }
  int screenHeight() const { return mapping_.view.h; }
  const ScreenMapping& mapping() const { return mapping_; }
  // Recomputes the view after the window changed size or moved to another display.
  void refreshLayout();

  bool fullscreen() const;
  void setFullscreen(bool on);

  // Fills the view with the background, the bars around it black, and limits drawing to the view.
  // With viewCovered (an opaque picture is about to fill the view) the view is left as it is.
  void beginDraw(Color background, bool viewCovered = false);
  // Whether the last frame's pixels stay in the target once presented, so a frame may draw only
  // what changed: SDL's software renderer draws into a surface it keeps (the window's own, or
  // the offscreen picture).
  bool keepsFrame() const;
  // Limits drawing to `box` (view pixels) and fills it with the background unless covered.
  void beginPartialDraw(Color background, bool viewCovered, const PixelBox& box);
  void present();
  // Shows only these parts (view pixels) of a frame drawn over the last one.
  void present(const std::vector<PixelBox>& parts);
  // The pixels of the view as drawn so far (ARGB8888); null with an SDL error on failure.
  SurfacePtr readView() const;

  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  Fonts& fonts() { return fonts_; }
  // Where 1:1 copies are composited without SDL; null with an accelerated renderer.
  SoftwareTarget* software() { return software_.get(); }

 private:
  struct VideoSubsystem {
    bool started = false;
    ~VideoSubsystem();
  };
  struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  Graphics(bool videoStarted, SDL_Window* window, SDL_Surface* target, SDL_Renderer* renderer, const WindowOptions&);

  // Declared so that they go in the right order: caches, then the renderer, then its target.
  VideoSubsystem video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  SurfacePtr target_;  // headless only
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  WindowOptions options_;
  ScreenMapping mapping_;
  std::unique_ptr<SoftwareTarget> software_;
  std::vector<SDL_Rect> parts_;
  Fonts fonts_;
  TextureCache textures_;
  TextCache texts_;
};

}  // namespace engine
