/*
 * Runs a frame at both ends: beginFrame turns SDL events into input, window state and pause, and
 * render decides how much of the picture must be drawn again. The world is listed as sorted items
 * with a FramePiece each, compared with the pieces of the last drawn frame, and the differences
 * become dirty rectangles. A changed view, a changed window or a borrowed picture size forces a
 * full frame; otherwise just those rectangles are drawn, or nothing if there are none. keepPieces
 * then saves the pieces for the next comparison, while drawFrame draws everything without asking.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_area.h"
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

// A rate of 0 means SDL does not know it; the engine then keeps the rate it has.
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
      // Key repeats are skipped, so holding F11 switches once.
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
  // Set again after the events, which may have resized the window, and before the UI reads this
  // frame's input.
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

// The engine hears only of changes: losing focus and then being minimised pauses once, and a
// restored window without focus stays paused.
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
  std::optional<Bounds> drawn;
  if (Camera* camera = Camera::main()) drawn = camera->worldView().visible();
  // Runs in headless mode too, before the early return, so visibility stays current; a cleared
  // worldListed_ then waits until the next list is made.
  if (visibility_.update(views_, drawn, scenes) || !Renderer::changed().empty() ||
      Renderer::departures() != listedDepartures_)
    worldListed_ = false;
  if (graphics_->headless() && !drawEveryFrame_) return;
  const std::uint64_t scene = worldViewKey();
  if (!worldListed_ || scene != listedView_) collectWorld();
  ui_.prepare(scenes);
  // A new view, a window that may have lost its pixels, or a picture still at a borrowed size:
  // everything is drawn. Otherwise only where something changed, came or went.
  bool full = windowChanged_ || redrawNext_ || scene != drawnScene_ || !graphics_->keepsFrame();
  dirty_.begin({0, 0, graphics_->screenWidth(), graphics_->screenHeight()});
  // Both comparisons run even if a full frame is already due; finish is skipped then, as its
  // rectangles would go unused.
  const bool worldOrdered = dirty_.compare(drawnWorld_, world_);
  const bool uiOrdered = dirty_.compare(drawnUi_, ui_.pieces());
  full = full || !worldOrdered || !uiOrdered || !dirty_.finish(world_, ui_.pieces());
  if (!full && dirty_.rects().empty()) return;  // the last frame still stands
  drawnScene_ = scene;
  windowChanged_ = false;
  if (full) {
    drawPrepared();
    if (!graphics_->headless()) graphics_->present();
    if (scenes.active().name() != drawnSceneName_) {
      graphics_->textures().dropUnused();
      drawnSceneName_ = scenes.active().name();
    }
  } else {
    drawParts();
    // Something drew beyond where it was expected to: only a full frame is sure to be right.
    if (!partsDrewWhereExpected()) {
      drawPrepared();
      if (!graphics_->headless()) graphics_->present();
    } else {
      ++partial_;
      if (!graphics_->headless()) graphics_->present(dirty_.rects());
    }
  }
  keepPieces();
  ++presented_;
}

std::uint64_t RenderSystem::worldViewKey() const {
  LooksHash scene;
  scene.add(graphics_->view());
  scene.add(graphics_->mapping().drawableW);
  scene.add(graphics_->mapping().drawableH);
  scene.add(Sprite::reloads());  // pictures changed in place (another palette)
  Camera* camera = Camera::main();
  // The pointer itself is hashed, so another main camera with an equal view still gives a new key.
  scene.add(camera);
  if (camera == nullptr) return scene.value();
  const WorldView w = camera->worldView();
  scene.add(w.center);
  scene.add(w.pixelsPerUnit);
  scene.add(w.screenW);
  scene.add(w.screenH);
  scene.add(camera->backgroundColor());
  return scene.value();
}

void RenderSystem::collectWorld() {
  items_.clear();
  world_.clear();
  // Remembered with the list: render makes it again when either the view key or the departure
  // count has moved on.
  listedView_ = worldViewKey();
  listedDepartures_ = Renderer::departures();
  worldListed_ = true;
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const WorldView w = camera->worldView();
  const Bounds view = w.visible();
  const SceneManager& scenes = engine_.scenes();
  auto consider = [&](Renderer* renderer) {
    if (!takesPart(*renderer, scenes) || renderer->showsNothing()) return;
    const auto& b = renderer->worldBounds();
    // Nothing of no size is drawn (a dot shrunk to nothing, a sprite scaled to zero).
    if (!b || !b->overlaps(view) || !(b->max.x > b->min.x && b->max.y > b->min.y)) return;
    const GameObject& o = renderer->gameObject();
    items_.push_back({renderer, renderer->sortingLayer(), renderer->sortingOrder(), renderer->transform().position().z,
                      &o.scene() == &scenes.active(), o.sceneOrder(), renderer->Behaviour::serial()});
  };
  // What visibility found in sight, and what changed since it looked (a listener's doing): all
  // else is out of sight, however many rows there are. A screenshot after the view moved
  // between frames looks at everything.
  if (visibility_.sightHolds(view, scenes)) {
    for (Renderer* renderer : Renderer::inSight()) consider(renderer);
    // Renderers in sight were taken above; skipping them keeps a changed one from being listed
    // twice.
    for (Renderer* renderer : Renderer::changed())
      if (!renderer->isInSight()) consider(renderer);
  } else {
    for (Renderer* renderer : Renderer::all()) consider(renderer);
  }
  std::sort(items_.begin(), items_.end());
  for (const DrawItem& item : items_) {
    const Renderer& r = *item.renderer;
    const Transform& t = r.transform();
    LooksHash looks;
    looks.add(r.looksVersion());
    looks.add(t.position());
    looks.add(t.rotation());
    looks.add(t.lossyScale());
    // The frame count gives another hash when the list is made in a later frame, so such a
    // renderer counts as changed without a new looksVersion.
    if (r.changesByItself()) looks.add(engine_.time().frameCount());
    const Bounds& b = *r.worldBounds();
    // Pixel y grows downwards, so the world's top gives the smallest y: corners at (10, 50) and
    // (30, 20) become the box 9, 19, 31, 51.
    const Vec2 lo = w.toPixel(b.min), hi = w.toPixel(b.max);
    // Pushed in the order of items_, so world_[i] is the piece of items_[i]; drawWorld depends on
    // it.
    world_.push_back({r.serial(), looks.value(), PixelBox::around(lo.x, hi.y, hi.x, lo.y), {}, true});
  }
}

bool RenderSystem::DrawItem::operator<(const DrawItem& o) const {
  // Farther (larger z, the camera looks along +z) first within one layer and order; ties in the
  // order the scenes list their objects (as listedBefore).
  if (layer != o.layer) return layer < o.layer;
  if (order != o.order) return order < o.order;
  if (z != o.z) return z > o.z;
  if (running != o.running) return running;
  if (sceneOrder != o.sceneOrder) return sceneOrder < o.sceneOrder;
  // The last tie-break; without it std::sort, which is not stable, could swap overlapping objects
  // from one frame to the next.
  return serial < o.serial;
}

// Without a limit the whole view is drawn; with one, just the items that reach into it, so
// drawParts calls this once for each dirty rectangle. On the way each piece drawn learns where its
// renderer really drew, which partsDrewWhereExpected checks later.
void RenderSystem::drawWorld(const PixelBox* limit) {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    if (limit == nullptr) graphics_->beginDraw(Color{0, 0, 0, 1});
    return;
  }
  DrawContext context{*graphics_, graphics_->renderer(), camera->worldView()};
  // Clearing under an opaque picture that fills the view (the background) is wasted work.
  const bool covered = !items_.empty() && items_.front().renderer->coversView(context);
  if (limit == nullptr) graphics_->beginDraw(camera->backgroundColor(), covered);
  else graphics_->beginPartialDraw(camera->backgroundColor(), covered, *limit);
  const PixelBox whole{0, 0, graphics_->screenWidth(), graphics_->screenHeight()};
  SoftwareTarget* software = graphics_->software();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    FramePiece& piece = world_[i];
    // Tests where the piece is expected as well as where it has drawn, since a renderer may go
    // beyond its bounds.
    if (limit != nullptr && !piece.reach.united(piece.drawn).overlaps(*limit)) continue;
    Renderer& renderer = *items_[i].renderer;
    if (software != nullptr && !renderer.drawsTexturesOnly()) software->barrier();
    // Discards what was recorded before, so the take after the draw holds this renderer's area
    // alone.
    takeDrawn();
    // A renderer that throws is logged and the rest go on; the area it drew before failing is
    // still taken below.
    try {
      renderer.draw(context);
    } catch (const std::exception& e) {
      log::error("drawing '" + renderer.gameObject().name() + "' failed: " + e.what());
    }
    const DrawnArea drew = takeDrawn();
    // Joined, not replaced: with several dirty rectangles a renderer may draw once for each.
    piece.drawn = piece.drawn.united(drew.box.clipped(whole));
    piece.cuttable = piece.cuttable && drew.cuttable;
  }
}

// Calls collectWorld whatever worldListed_ says, since objects may have changed after the last
// render; the pieces are kept so the next comparison starts from what was drawn here.
void RenderSystem::drawFrame() {
  collectWorld();
  drawnScene_ = listedView_;
  ui_.prepare(engine_.scenes());
  drawPrepared();
  keepPieces();
  // The window still shows the last presented frame, which this one has drawn over unseen.
  if (!graphics_->headless()) windowChanged_ = true;
}

void RenderSystem::drawPrepared() {
  graphics_->textures().newFrame();
  for (FramePiece& p : world_) p.drawn = {}, p.cuttable = true;
  for (FramePiece& p : ui_.pieces()) p.drawn = {}, p.cuttable = true;
  drawWorld(nullptr);
  if (SoftwareTarget* software = graphics_->software()) software->barrier();
  UiDrawContext ui{*graphics_, graphics_->renderer(), graphics_->screenHeight()};
  ui_.draw(ui);
  // A picture shown at a borrowed size gets its own at the next frame.
  redrawNext_ = graphics_->textures().providedStandIns();
}

void RenderSystem::drawParts() {
  // Called once for all the rectangles. Unlike drawPrepared, this method keeps the pieces' earlier
  // areas, since a piece may be drawn just in part.
  graphics_->textures().newFrame();
  UiDrawContext ui{*graphics_, graphics_->renderer(), graphics_->screenHeight()};
  for (const PixelBox& part : dirty_.rects()) {
    drawWorld(&part);
    if (SoftwareTarget* software = graphics_->software()) software->barrier();
    ui_.draw(ui, &part);
  }
  redrawNext_ = graphics_->textures().providedStandIns();
}

bool RenderSystem::partsDrewWhereExpected() const {
  // A changed piece that drew outside the dirty rectangles fails the test: rectangles up to x = 40
  // do not cover one drawn up to x = 50. Unchanged pieces are not tested.
  auto fits = [&](const std::vector<FramePiece>& pieces) {
    return std::all_of(pieces.begin(), pieces.end(),
                       [&](const FramePiece& p) { return !p.changed || dirty_.covers(p.drawn); });
  };
  return fits(world_) && fits(ui_.pieces());
}

void RenderSystem::keepPieces() {
  // A copy: the list stands for the next still frame.
  drawnWorld_ = world_;
  drawnUi_ = ui_.pieces();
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
  // Taken before the move, since the engine owns the system from then on.
  RenderSystem* raw = system.get();
  engine.addSystem(std::move(system));
  return raw;
}

Input& currentInput() {
  if (RenderSystem* r = RenderSystem::current()) return r->input();
  // One shared object for the whole process, so the returned reference stays valid.
  static Input idle;
  return idle;
}

Vec2 screenSize() {
  if (RenderSystem* r = RenderSystem::current()) return r->screenSize();
  // A fixed size instead of zero, so callers that divide by it still work with no render system.
  return {480, 800};
}

}  // namespace engine
