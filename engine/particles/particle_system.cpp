/*
 * Simulates particles on the CPU and draws them as texture copies or textured quads. Each update
 * hands the frame time to simulate, which moves and ages the live particles, drops the expired
 * ones and then emits new ones through spawn; draw leaves the particles as they are. With
 * worldSpace off, positions are stored relative to the object, and draw and bounds add its
 * position back. awake seeds the generator and notes whether to play, and start fires that first
 * burst. An emitter can end its own object through destroyWhenDone, while finishEffect ends a
 * whole tree through a helper behaviour.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/drawn_area.h"
#include "engine/render/graphics.h"
#include "engine/render/pixels.h"

namespace engine {
namespace {

std::uint64_t nextSeed() {
  static std::uint64_t counter = 0x9E3779B97F4A7C15ull;
  counter += 0x9E3779B97F4A7C15ull;
  return counter;
}

// The soft round dot particles are drawn with when they have no picture of their own, made at
// each drawn size so it is copied 1:1 (the cheap path in the software renderer).
std::shared_ptr<const Picture> softDot(int n) {
  // One dot per size, kept for the life of the program. A failed surface leaves a null entry, so
  // the next call for that size tries again.
  static std::map<int, std::shared_ptr<const Picture>> dots;
  auto& dot = dots[n];
  if (dot) return dot;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = (float(x) + 0.5f) / float(n) * 2 - 1, dy = (float(y) + 0.5f) / float(n) * 2 - 1;
      // The distance is 1 at the edge, so alpha is full out to 0.6 and falls to 0 at 1. At 0.8 it
      // is 0.5, which squares to 0.25 and is stored as 64.
      const float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] = Uint32(std::lround(a * a * 255)) << 24 | 0xFFFFFF;
    }
  }
  dot = Picture::fromSurface("particle dot " + std::to_string(n), std::move(s));
  return dot;
}

// Particle sizes in whole pixels: exact when small, then steps of about 9%, so a shrinking
// particle reuses a few textures.
int sizeStep(float pixels) {
  const int p = std::max(1, toPixels(pixels));
  if (p <= 24) return p;
  // Rounds the base 2 logarithm to eighths: 100 pixels gives 6.64, which becomes 6.625 and returns
  // 99.
  return std::min(kMaxRasterSide, int(std::lround(std::exp2(std::round(std::log2(double(p)) * 8) / 8))));
}

Color mix(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Destroys its object once no emitter in its tree is alive.
class EffectLifetime : public Behaviour {
 public:
  void update() override {
    // A tree without emitters falls straight through and is destroyed on the first update.
    for (ParticleSystem* p : gameObject().getBehavioursInChildren<ParticleSystem>(true))
      if (p->isAlive()) return;
    Destroy(gameObject());
  }
};

}  // namespace

float ParticleSystem::random(float min, float max) {
  // splitmix64: small, fast and ours.
  std::uint64_t z = (seed_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so u runs from 0 to just below 1.
  const float u = float(z >> 40) / float(1 << 24);
  return min + (max - min) * u;
}

void ParticleSystem::awake() {
  seed_ = nextSeed();
  burstPending_ = settings.playOnAwake;
}

// The first burst waits for start: an effect is built at the origin and only then moved to
// where it plays, and world-space particles would stay behind at the origin.
void ParticleSystem::start() {
  if (burstPending_) play();
}

void ParticleSystem::play() {
  // Cleared so that start does not fire a second burst when play was called before it.
  burstPending_ = false;
  emitting_ = true;
  cycleTime_ = 0;
  rateDebt_ = 0;
  spawn(settings.burstCount);
}

void ParticleSystem::stop() {
  emitting_ = false;
  burstPending_ = false;
}
void ParticleSystem::clear() { particles_.clear(); }
void ParticleSystem::emit(int count) { spawn(count); }

void ParticleSystem::stopLoopingAndDestroy() {
  settings.looping = false;
  settings.destroyWhenDone = true;
}

Vec2 ParticleSystem::origin() const { return settings.worldSpace ? transform().position().xy() : Vec2{}; }

void ParticleSystem::spawn(int count) {
  // With 990 alive of 1000, a request for 20 makes 10; a count of zero or less makes none.
  count = std::min(count, settings.maxParticles - int(particles_.size()));
  const float scale = std::fabs(transform().lossyScale().x);
  for (int i = 0; i < count; ++i) {
    Particle p;
    const float a = (settings.direction + random(-0.5f, 0.5f) * settings.spread) * std::numbers::pi_v<float> / 180.0f;
    const Vec2 dir{std::cos(a), std::sin(a)};
    p.position = origin();
    if (settings.emitRadius > 0) {
      // The square root spreads the starts evenly over the area: a draw of 0.25 lands at half the
      // radius, inside which lies a quarter of the circle.
      const float r = settings.emitRadius * std::sqrt(random(0, 1)) * scale;
      const float b = random(0, 2 * std::numbers::pi_v<float>);
      p.position += Vec2{std::cos(b), std::sin(b)} * r;
    }
    p.velocity = dir * random(settings.speedMin, settings.speedMax) * scale;
    // The floor keeps draw from dividing by a zero lifetime.
    p.lifetime = std::max(random(settings.lifetimeMin, settings.lifetimeMax), 0.001f);
    p.rotation = random(0, 360);
    p.spin = random(settings.spinMin, settings.spinMax);
    particles_.push_back(p);
  }
}

void ParticleSystem::update() { simulate(engine().time().deltaTime()); }

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const float scale = std::fabs(transform().lossyScale().x);
  // The power of dt makes drag independent of frame length: with drag 0.5, one second halves the
  // speed whether taken in one step or sixty.
  const float keep = settings.drag > 0 ? std::pow(std::max(0.0f, 1 - settings.drag), dt) : 1.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity * keep + settings.gravity * (scale * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Done before emission, so the dead make room under maxParticles and new particles are not aged
  // until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    cycleTime_ += dt;
    if (settings.rateOverTime > 0) {
      // Carries the fraction between steps: 30 per second at 1/60 s adds 0.5, so every second step
      // makes one particle. A step longer than the cycle counts for one cycle only.
      rateDebt_ += settings.rateOverTime * std::min(dt, std::max(settings.duration, 0.0f));
      const int n = int(rateDebt_);
      rateDebt_ -= float(n);
      spawn(n);
    }
    if (cycleTime_ >= settings.duration) {
      if (settings.looping) {
        // Keeps the overshoot, so cycles do not drift: at 1.02 s of a 1 s cycle, the next one
        // starts at 0.02.
        cycleTime_ -= std::max(settings.duration, 0.001f);
        spawn(settings.burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (settings.destroyWhenDone && !isAlive()) Destroy(gameObject());
}

std::optional<Bounds> ParticleSystem::bounds() const {
  if (particles_.empty()) return std::nullopt;
  const Vec2 shift = settings.worldSpace ? Vec2{} : transform().position().xy();
  const float half = std::max(settings.startSize, settings.endSize) * std::fabs(transform().lossyScale().x) * 0.5f;
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Particle& p : particles_) {
    const Vec2 q = p.position + shift;
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  b.min -= Vec2{half, half};
  b.max += Vec2{half, half};
  return b;
}

void ParticleSystem::draw(DrawContext& context) {
  if (particles_.empty()) return;
  if (!spriteLoaded_) {
    // Set before the load, so a name that fails is not tried again each frame; a sprite name
    // changed after the first draw is not picked up.
    spriteLoaded_ = true;
    if (!settings.sprite.empty()) sprite_ = Sprite::load(settings.sprite);
  }
  const float ppu = context.view.pixelsPerUnit;
  const float scale = std::fabs(transform().lossyScale().x);
  const Vec2 shift = settings.worldSpace ? Vec2{} : transform().position().xy();
  const bool spinning = settings.spinMin != 0 || settings.spinMax != 0;
  const Picture* own = sprite_ ? sprite_.picture() : nullptr;
  auto pictureFor = [&](int step) -> const Picture* { return own != nullptr ? own : softDot(step).get(); };

  // Kept from frame to frame: drawing allocates nothing once they have grown.
  static std::vector<SDL_Vertex> v;
  static std::vector<int> idx;
  v.clear();
  idx.clear();
  SDL_Texture* batchTexture = nullptr;
  // SDL_RenderGeometry takes one texture per call, so quads collect until the texture changes,
  // which keeps the drawing order.
  auto flush = [&] {
    noteVertices(v.data(), v.size());
    if (!v.empty()) SDL_RenderGeometry(context.sdl, batchTexture, v.data(), int(v.size()), idx.data(), int(idx.size()));
    v.clear();
    idx.clear();
  };
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float diameter = lerp(settings.startSize, settings.endSize, t) * scale * ppu;
    // Written as a negation so that NaN is skipped too.
    if (!(diameter >= 0.5f)) continue;
    const Color c = mix(settings.startColor, settings.endColor, t);
    if (c.a <= 0) continue;
    const int step = sizeStep(diameter);
    const Picture* picture = pictureFor(step);
    if (picture == nullptr) continue;
    const Vec2 center = context.view.toPixel(p.position + shift);
    if (!spinning) {
      // Unturned particles are copies of a texture with their colour baked in, at their size:
      // the plainest and fastest copy the software renderer has. Colours step coarsely so a
      // fading particle reuses a few textures.
      const std::uint32_t rgba = std::uint32_t(byte(c.r) >> 4) * 17 << 24 | std::uint32_t(byte(c.g) >> 4) * 17 << 16 |
                                 std::uint32_t(byte(c.b) >> 4) * 17 << 8 | std::uint32_t(byte(c.a) >> 3) * 255 / 31;
      // Each colour channel keeps 16 levels and alpha 32: a red of 200 becomes 12 * 17 = 204.
      SDL_Texture* tinted = context.graphics.textures().tinted(*picture, step, step, rgba);
      if (tinted == nullptr) continue;
      SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
      // Through drawTexture, so the software compositor blends it rather than SDL.
      drawTexture(context.sdl, tinted, center, {float(step), float(step)}, 0, {0.5f, 0.5f}, Color{});
      continue;
    }
    SDL_Texture* texture = context.graphics.textures().get(*picture, step, step);
    if (texture == nullptr) continue;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (texture != batchTexture) {
      flush();
      batchTexture = texture;
    }
    const SDL_Color sc{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    const float half = diameter / 2;
    // World angles turn counterclockwise while pixel y runs down, hence the minus.
    const float r = -p.rotation * std::numbers::pi_v<float> / 180.0f;
    const Vec2 ax{std::cos(r) * half, std::sin(r) * half};
    // This is ax turned by a quarter: with no rotation and half 8, ax is (8, 0) and ay is (0, 8).
    const Vec2 ay{-ax.y, ax.x};
    const int base = int(v.size());
    const Vec2 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) v.push_back(SDL_Vertex{{corners[k].x, corners[k].y}, sc, uv[k]});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  flush();
}

void finishEffect(GameObject& root) {
  for (ParticleSystem* p : root.getBehavioursInChildren<ParticleSystem>(true)) p->settings.looping = false;
  // The check keeps a repeated call from adding a second helper.
  if (root.getBehaviour<EffectLifetime>() == nullptr) root.addBehaviour<EffectLifetime>();
}

}  // namespace engine
