#include "engine/render/render_system.h"

#include <SDL_image.h>

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {

std::unique_ptr<RenderSystem> RenderSystem::create(Engine& engine, const WindowOptions& options) {
  std::string error;
  auto graphics = Graphics::create(options, error);
  if (!graphics) {
    log::error(error);
    return nullptr;
  }
  return std::unique_ptr<RenderSystem>(new RenderSystem(engine, std::move(graphics)));
}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Graphics> graphics)
    : engine_(engine), graphics_(std::move(graphics)) {
  input_.setScreenSize(graphics_->screenWidth(), graphics_->screenHeight());
}

RenderSystem* RenderSystem::current() {
  Engine* e = Engine::currentOrNull();
  return e != nullptr ? e->findSystem<RenderSystem>() : nullptr;
}

Vec2 RenderSystem::screenSize() const { return {float(graphics_->screenWidth()), float(graphics_->screenHeight())}; }

void RenderSystem::beginFrame() {
  if (!graphics_->headless()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) {
        engine_.quit();
        continue;
      }
      if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event);
      if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const SDL_Keycode k = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
          graphics_->setFullscreen(!graphics_->fullscreen());
          continue;  // not a shot
        }
      }
      input_.handleEvent(event, graphics_->mapping());
    }
  }
  input_.setScreenSize(graphics_->screenWidth(), graphics_->screenHeight());
  input_.newFrame(engine_.time().unscaledDeltaTime());
  ui_.processInput(input_, engine_.scenes());
}

void RenderSystem::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: graphics_->refreshLayout(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      graphics_->refreshLayout();
      break;
    default: return;
  }
  updatePause();
}

void RenderSystem::updatePause() {
  const bool paused = !focused_ || minimized_;
  if (paused == paused_) return;
  paused_ = paused;
  engine_.setApplicationPaused(paused);
}

void RenderSystem::render() {
  std::vector<Bounds> views;
  for (Camera* c : engine_.scenes().behavioursOfType<Camera>()) views.push_back(c->viewBounds());
  visibility_.update(engine_.scenes().behavioursOfType<Renderer>(), views);
  if (graphics_->headless() && !drawEveryFrame_) return;
  drawFrame();
  if (!graphics_->headless()) graphics_->present();
}

void RenderSystem::drawWorld() {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    graphics_->beginDraw(Color{0, 0, 0, 1});
    return;
  }
  SDL_Renderer* r = graphics_->renderer();
  DrawContext context{*graphics_, r, camera->worldView()};
  const Bounds view = context.view.visible();
  struct Item {
    Renderer* renderer;
    float z;
  };
  std::vector<Item> items;
  for (Renderer* renderer : engine_.scenes().behavioursOfType<Renderer>()) {
    auto b = renderer->bounds();
    if (!b || !b->overlaps(view)) continue;
    items.push_back({renderer, renderer->transform().position().z});
  }
  // Farther (larger z, the camera looks along +z) first within one layer and order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingLayer() != b.renderer->sortingLayer())
      return a.renderer->sortingLayer() < b.renderer->sortingLayer();
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.z > b.z;
  });
  // Clearing under an opaque picture that fills the view (the background) is wasted work.
  const bool covered = !items.empty() && items.front().renderer->coversView(context);
  graphics_->beginDraw(camera->backgroundColor(), covered);
  SoftwareTarget* software = graphics_->software();
  for (const Item& item : items) {
    if (software != nullptr && !item.renderer->drawsTexturesOnly()) software->barrier();
    try {
      item.renderer->draw(context);
    } catch (const std::exception& e) {
      log::error("drawing '" + item.renderer->gameObject().name() + "' failed: " + e.what());
    }
  }
}

void RenderSystem::drawFrame() {
  graphics_->textures().newFrame();
  drawWorld();
  if (SoftwareTarget* software = graphics_->software()) software->barrier();
  UiDrawContext ui{*graphics_, graphics_->renderer(), graphics_->screenHeight()};
  ui_.draw(ui, engine_.scenes());
}

bool RenderSystem::screenshot(const std::filesystem::path& file, std::string& error) {
  drawFrame();
  SurfacePtr pixels = graphics_->readView();
  if (!pixels) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

RenderSystem* installWindow(Engine& engine, const WindowOptions& options) {
  auto system = RenderSystem::create(engine, options);
  if (!system) return nullptr;
  RenderSystem* raw = system.get();
  engine.addSystem(std::move(system));
  return raw;
}

Input& currentInput() {
  if (RenderSystem* r = RenderSystem::current()) return r->input();
  static Input idle;
  return idle;
}

Vec2 screenSize() {
  if (RenderSystem* r = RenderSystem::current()) return r->screenSize();
  return {480, 800};
}

}  // namespace engine
