#include "engine/render/render_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/looks_hash.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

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
  followDisplayRate();
}

void RenderSystem::followDisplayRate() {
  SDL_DisplayMode mode{};
  if (graphics_->window() != nullptr && SDL_GetWindowDisplayMode(graphics_->window(), &mode) == 0 &&
      mode.refresh_rate > 0)
    engine_.setFrameRate(mode.refresh_rate);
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
  // Shown again, resized, moved to another display: what was on screen may be gone.
  windowChanged_ = true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      graphics_->refreshLayout();
      followDisplayRate();
      break;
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
  const SceneManager& scenes = engine_.scenes();
  views_.clear();
  for (Camera* c : Camera::all()) {
    const GameObject& o = c->gameObject();
    if ((&o.scene() != &scenes.active() && &o.scene() != &scenes.persistent()) || o.isDestroyed() || !c->enabled() ||
        !o.activeInHierarchy())
      continue;
    views_.push_back(c->viewBounds());
  }
  visibility_.update(views_, scenes);
  if (graphics_->headless() && !drawEveryFrame_) return;
  // Nothing moved, nothing new on screen: the last frame still stands.
  const std::uint64_t world = collectWorld();
  const std::uint64_t ui = ui_.prepare(scenes);
  if (!windowChanged_ && !redrawNext_ && world == drawnWorld_ && ui == drawnUi_) return;
  drawPrepared();
  drawnWorld_ = world;
  drawnUi_ = ui;
  windowChanged_ = false;
  if (!graphics_->headless()) graphics_->present();
  ++presented_;
}

std::uint64_t RenderSystem::collectWorld() {
  items_.clear();
  LooksHash hash;
  hash.add(graphics_->view());
  hash.add(graphics_->mapping().drawableW);
  hash.add(graphics_->mapping().drawableH);
  hash.add(Sprite::reloads());  // pictures changed in place (another palette)
  Camera* camera = Camera::main();
  hash.add(camera);
  if (camera == nullptr) return hash.value();
  const WorldView w = camera->worldView();
  hash.add(w.center);
  hash.add(w.pixelsPerUnit);
  hash.add(w.screenW);
  hash.add(w.screenH);
  hash.add(camera->backgroundColor());
  const Bounds view = w.visible();
  const SceneManager& scenes = engine_.scenes();
  for (Renderer* renderer : Renderer::all()) {
    if (!takesPart(*renderer, scenes) || renderer->showsNothing()) continue;
    const auto& b = renderer->worldBounds();
    // Nothing of no size is drawn (a dot shrunk to nothing, a sprite scaled to zero).
    if (!b || !b->overlaps(view) || !(b->max.x > b->min.x && b->max.y > b->min.y)) continue;
    items_.push_back({renderer, renderer->transform().position().z});
  }
  // Farther (larger z, the camera looks along +z) first within one layer and order; ties in the
  // order the scenes list their objects.
  std::sort(items_.begin(), items_.end(), [&](const DrawItem& a, const DrawItem& b) {
    if (a.renderer->sortingLayer() != b.renderer->sortingLayer())
      return a.renderer->sortingLayer() < b.renderer->sortingLayer();
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    if (a.z != b.z) return a.z > b.z;
    return listedBefore(*a.renderer, *b.renderer, scenes);
  });
  for (const DrawItem& item : items_) {
    const Renderer& r = *item.renderer;
    const Transform& t = r.transform();
    hash.add(&r);
    hash.add(r.looksVersion());
    hash.add(t.position());
    hash.add(t.rotation());
    hash.add(t.lossyScale());
    if (r.changesByItself()) hash.add(engine_.time().frameCount());
  }
  return hash.value();
}

void RenderSystem::drawWorld() {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    graphics_->beginDraw(Color{0, 0, 0, 1});
    return;
  }
  DrawContext context{*graphics_, graphics_->renderer(), camera->worldView()};
  // Clearing under an opaque picture that fills the view (the background) is wasted work.
  const bool covered = !items_.empty() && items_.front().renderer->coversView(context);
  graphics_->beginDraw(camera->backgroundColor(), covered);
  SoftwareTarget* software = graphics_->software();
  for (const DrawItem& item : items_) {
    if (software != nullptr && !item.renderer->drawsTexturesOnly()) software->barrier();
    try {
      item.renderer->draw(context);
    } catch (const std::exception& e) {
      log::error("drawing '" + item.renderer->gameObject().name() + "' failed: " + e.what());
    }
  }
}

void RenderSystem::drawFrame() {
  collectWorld();
  ui_.prepare(engine_.scenes());
  drawPrepared();
}

void RenderSystem::drawPrepared() {
  graphics_->textures().newFrame();
  drawWorld();
  if (SoftwareTarget* software = graphics_->software()) software->barrier();
  UiDrawContext ui{*graphics_, graphics_->renderer(), graphics_->screenHeight()};
  ui_.draw(ui);
  // A picture shown at a borrowed size gets its own at the next frame.
  redrawNext_ = graphics_->textures().providedStandIns();
}

bool RenderSystem::screenshot(const std::filesystem::path& file, std::string& error) {
  drawFrame();
  SurfacePtr pixels = graphics_->readView();
  if (!pixels) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  return savePngReplacing(pixels.get(), file, error);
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
