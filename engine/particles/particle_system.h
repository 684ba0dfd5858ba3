#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// An emitter of our own: bursts or loops, particles that fly, fall, shrink and fade. Drawn in the
// world's sort order like sprites. Its randomness is its own, so effects never change the game's
// random sequence.
class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

  void play();           // starts a new cycle
  void stop();           // no more particles; the live ones finish
  void clear();          // removes the live ones
  void emit(int count);  // extra particles now
  // Ends a looping effect after its current cycle and destroys the object once the last
  // particle is gone.
  void stopLoopingAndDestroy();

  bool isEmitting() const { return emitting_; }
  // Emitting or still showing particles.
  bool isAlive() const { return emitting_ || burstPending_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }

  void awake() override;
  void start() override;
  void update() override;
  std::optional<Bounds> bounds() const override;
  void draw(DrawContext& context) override;

  // Advances by dt seconds (update() does it with the frame's scaled time).
  void simulate(float dt);

 private:
  bool boundsKept() const override { return false; }
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, rotation = 0, spin = 0;
  };
  float random(float min, float max);
  void spawn(int count);
  Vec2 origin() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstPending_ = false;  // plays on its first frame; alive until then
  float cycleTime_ = 0, rateDebt_ = 0;
  std::uint64_t seed_ = 0;
  Sprite sprite_;
  bool spriteLoaded_ = false;
};

// Ends every emitter in an effect's tree after its current cycle and destroys the effect's root
// once all of them are done. For effects made from templates that loop.
void finishEffect(GameObject& root);

}  // namespace engine
