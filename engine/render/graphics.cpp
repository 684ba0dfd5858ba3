#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>

namespace engine {

Graphics::VideoSubsystem::~VideoSubsystem() {
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Graphics> Graphics::create(const WindowOptions& options, std::string& error) {
  const int w = std::clamp(options.width, 16, 8192);
  const int h = std::clamp(options.height, 16, 8192);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.headless) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!target) {
      error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
      return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    if (renderer == nullptr) {
      error = std::string("cannot make the software renderer: ") + SDL_GetError();
      return nullptr;
    }
    return std::unique_ptr<Graphics>(new Graphics(false, nullptr, target.release(), renderer, options));
  }

  // SDL's software renderer unless the player asks for another (SDL_RENDER_DRIVER): the game
  // draws only frames that changed, mostly as plain copies our compositor does, and a GL stack
  // costs some 80 MB and most of a core for that with no gain.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // With the software renderer the window's own surface is the target; backing it by a GL
  // texture would only load the GL stack for nothing.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  int winW = w, winH = h;
  SDL_Rect usable;
  if (options.fitDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // As large as fits, with room for the title bar and the panel.
    const double scale = std::min(usable.w * 0.95 / w, usable.h * 0.9 / h);
    winW = std::max(1, int(std::lround(w * scale)));
    winH = std::max(1, int(std::lround(h * scale)));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags);
  if (window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 120, 200);
  Uint32 rflags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rflags);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Graphics>(new Graphics(true, window, nullptr, renderer, options));
}

Graphics::Graphics(bool videoStarted, SDL_Window* window, SDL_Surface* target, SDL_Renderer* renderer,
                   const WindowOptions& options)
    : video_{videoStarted},
      window_(window),
      target_(target),
      renderer_(renderer),
      options_(options),
      textures_(renderer),
      texts_(renderer, fonts_) {
  SDL_RendererInfo info{};
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  if (target_) {
    format = target_->format->format;
  } else if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    format = SDL_GetWindowPixelFormat(window);
  }
  if (format != SDL_PIXELFORMAT_UNKNOWN) {
    textures_.setTargetFormat(format);
    if (SoftwareTarget::supports(format)) {
      software_ = std::make_unique<SoftwareTarget>(renderer, format);
      software_->setSurface(target_ ? target_.get() : SDL_GetWindowSurface(window));
      textures_.setSoftwareTarget(software_.get());
      texts_.setSoftwareTarget(software_.get());
    }
  }
  refreshLayout();
}

void Graphics::refreshLayout() {
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
  mapping_.drawableW = dw;
  mapping_.drawableH = dh;
  mapping_.view = letterbox(dw, dh, options_.minAspect, options_.maxAspect);
  // Four screens of pictures hold a frame's textures (the background is one and a half, a panel
  // and its dimmed backdrop one more); a frame that needs more keeps its own anyway, and beyond
  // that the cache only grows with the level. Texts take far less: half a screen.
  const std::size_t screen = std::size_t(std::max(mapping_.view.w, 1)) * std::size_t(std::max(mapping_.view.h, 1)) * 4;
  textures_.setBudget(std::max(std::size_t(6) << 20, 4 * screen));
  texts_.setBudget(std::max(std::size_t(1) << 20, screen / 2));
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    mapping_.pointScaleX = ww > 0 ? float(dw) / float(ww) : 1.0f;
    mapping_.pointScaleY = wh > 0 ? float(dh) / float(wh) : 1.0f;
  }
}

bool Graphics::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Graphics::setFullscreen(bool on) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  refreshLayout();
}

void Graphics::beginDraw(Color background, bool viewCovered) {
  SDL_Renderer* r = renderer_.get();
  if (software_) {
    // A resized window has a new surface.
    if (window_) software_->setSurface(SDL_GetWindowSurface(window_.get()));
    software_->newFrame();
  }
  SDL_RenderSetViewport(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  auto ch = [](float c) { return Uint8(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  const PixelRect& v = mapping_.view;
  const bool bars = v.w != mapping_.drawableW || v.h != mapping_.drawableH;
  // A clear is a plain fill; the bars stay black around the view's own colour.
  if (bars) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, ch(background.r), ch(background.g), ch(background.b), 255);
    const SDL_Rect view{v.x, v.y, v.w, v.h};
    SDL_RenderFillRect(r, &view);
  } else if (!viewCovered) {
    SDL_SetRenderDrawColor(r, ch(background.r), ch(background.g), ch(background.b), 255);
    SDL_RenderClear(r);
  }
  SDL_Rect rect{v.x, v.y, v.w, v.h};
  SDL_RenderSetViewport(r, &rect);
  SDL_Rect clip{0, 0, v.w, v.h};
  SDL_RenderSetClipRect(r, &clip);
}

bool Graphics::keepsFrame() const {
  if (!software_ || software_->surface() == nullptr) return false;
  return !window_ || software_->surface() == SDL_GetWindowSurface(window_.get());
}

void Graphics::beginPartialDraw(Color background, bool viewCovered, const PixelBox& box) {
  SDL_Renderer* r = renderer_.get();
  const PixelRect& v = mapping_.view;
  SDL_Rect view{v.x, v.y, v.w, v.h};
  SDL_RenderSetViewport(r, &view);
  const SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  SDL_RenderSetClipRect(r, &clip);
  if (viewCovered) return;
  auto ch = [](float c) { return Uint8(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, ch(background.r), ch(background.g), ch(background.b), 255);
  SDL_RenderFillRect(r, &clip);
}

void Graphics::present() { SDL_RenderPresent(renderer_.get()); }

void Graphics::present(const std::vector<PixelBox>& parts) {
  if (!window_) return;
  // SDL's software renderer presents by copying its surface to the window: only the parts drawn
  // need to go.
  SDL_RenderFlush(renderer_.get());
  parts_.clear();
  const PixelRect& v = mapping_.view;
  for (const PixelBox& b : parts) parts_.push_back({v.x + b.x0, v.y + b.y0, b.x1 - b.x0, b.y1 - b.y0});
  SDL_UpdateWindowSurfaceRects(window_.get(), parts_.data(), int(parts_.size()));
}

SurfacePtr Graphics::readView() const {
  const PixelRect& v = mapping_.view;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(v.w, 1), std::max(v.h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  if (software_) software_->barrier();
  SDL_RenderFlush(renderer_.get());
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_Rect rect{v.x, v.y, v.w, v.h};
  SDL_RenderSetViewport(renderer_.get(), nullptr);
  const int rc = SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
  SDL_RenderSetViewport(renderer_.get(), &rect);
  if (rc != 0) return nullptr;
  return out;
}

}  // namespace engine
