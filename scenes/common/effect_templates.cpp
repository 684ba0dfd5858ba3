/*
 * Turns a table of per-effect settings into object templates that are registered by name. Small
 * helpers compose particle settings by value, looks() fills one EffectLook per numbered effect,
 * and addEffectTemplates() copies each record into a lambda that calls buildEffect() when the
 * template runs. buildEffect() makes a root with one child per emitter, then adds the flash, jolt,
 * beam and picture the record asks for. The trail, the two rising texts and the ring are
 * registered separately and do not pass through buildEffect().
 */
#include "scenes/common/effect_templates.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "game/effects/kind_colour.h"
#include "game/effects/rising_text.h"
#include "game/effects/screen_shake.h"
#include "game/play/shot_feedback.h"
#include "game/progress/motion_setting.h"
#include "scenes/common/scene_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::ParticleSettings;

// Skips the first character unread, so the text needs its "#". Alpha comes only from the argument.
// "#FFB347" splits into 255, 179 and 71, which gives about 1.0, 0.70 and 0.28.
Color hex(const char* rgb, float alpha = 1) {
  unsigned long v = std::strtoul(rgb + 1, nullptr, 16);
  return {float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f, float(v & 0xff) / 255.0f, alpha};
}
// Keeps red, green and blue, so going from c to faded(c) changes only the alpha and the colour
// does not drift towards black.
Color faded(Color c) { return {c.r, c.g, c.b, 0}; }
const Color kWhite{1, 1, 1, 1};

// One burst of `count` picture particles; the rest is tuned per effect.
ParticleSettings burst(const char* picture, int count, float lifeMin, float lifeMax, float speedMin, float speedMax,
                       float sizeStart, float sizeEnd, Color from, Color to) {
  ParticleSettings s;
  s.sprite = picture;
  s.burstCount = count;
  // The longest lifetime doubles as the duration: sparks living 0.4 to 0.7 s get 0.7.
  s.duration = lifeMax;
  s.lifetimeMin = lifeMin;
  s.lifetimeMax = lifeMax;
  s.speedMin = speedMin;
  s.speedMax = speedMax;
  s.startSize = sizeStart;
  s.endSize = sizeEnd;
  s.startColor = from;
  s.endColor = to;
  // Cleared here so that a burst is pulled up or down only where fall() is laid over it.
  s.gravity = {0, 0};
  return s;
}

// The range is symmetric about zero, so particles can turn either way. A swirl that must turn one
// way sets both ends to the same value instead.
ParticleSettings spin(ParticleSettings s, float degrees) {
  s.spinMin = -degrees;
  s.spinMax = degrees;
  return s;
}
// Negative gravity pulls down, as the -300 of the fireworks, and the positive 60 in e[13] lets the
// bubbles rise. Drag is overwritten as well, so leaving it out resets any drag set before. With
// gravity 0 the call serves only to slow the particles, as for the smoke.
ParticleSettings fall(ParticleSettings s, float gravity, float drag = 0) {
  s.gravity = {0, gravity};
  s.drag = drag;
  return s;
}

using Emitters = std::vector<ParticleSettings>;

ParticleSettings spark(int count, float speedMin, float speedMax, Color from, Color to, float sizeStart = 22,
                       float sizeEnd = 4) {
  return burst("fx_spark", count, 0.4f, 0.7f, speedMin, speedMax, sizeStart, sizeEnd, from, to);
}

// Must return exactly two emitters: e[18] joins four of these lists and gives its offsets in
// pairs.
Emitters firework(const char* from, const char* to, float speedMin = 250, float speedMax = 480) {
  return {fall(burst("fx_spark", 40, 0.8f, 1.3f, speedMin, speedMax, 28, 6, hex(from), hex(to, 0)), -300, 0.8f),
          fall(burst("fx_streak", 24, 0.8f, 1.3f, speedMin, speedMax, 40, 10, hex(from), hex(to, 0)), -300, 0.8f)};
}

// Takes one colour and fades only its alpha, where firework() also shifts from one colour to
// another.
Emitters smallFirework(const char* colour) {
  Color c = hex(colour);
  return {fall(burst("fx_spark", 24, 0.6f, 1.0f, 180, 320, 24, 6, c, faded(c)), -250),
          spin(fall(burst("fx_confetti", 12, 0.6f, 1.0f, 120, 260, 22, 14, c, faded(c)), -250), 360)};
}

Emitters boosterAppears(const char* colour) {
  Color c = hex(colour);
  return {burst("fx_glow", 1, 0.5f, 0.5f, 0, 0, 80, 200, c, faded(c)),
          burst("fx_star", 10, 0.5f, 0.8f, 120, 260, 28, 8, c, faded(c))};
}

// Both emitters burst nothing and live on their rate: 6 glows a second lasting 1 s keep about 6
// alive, and 8 sparkles a second lasting 0.5 to 0.8 s keep about 4 to 6. Their looping flag is
// what makes buildEffect() skip finishEffect().
Emitters loadedGlow(const char* tint, const char* sparkle) {
  Color c = hex(tint, 0.6f);
  ParticleSettings glow = burst("fx_glow", 0, 1, 1, 0, 0, 90, 120, c, faded(c));
  glow.looping = true;
  glow.rateOverTime = 6;
  // Particles are kept in the object's own space, so they stay with the bubble when it moves
  // instead of trailing behind.
  glow.worldSpace = false;
  ParticleSettings sparkles = burst(sparkle, 0, 0.5f, 0.8f, 40, 90, 20, 6, kWhite, faded(kWhite));
  sparkles.looping = true;
  sparkles.rateOverTime = 8;
  sparkles.worldSpace = false;
  sparkles.emitRadius = 30;
  return {glow, sparkles};
}

// Plain data read by buildEffect(). A zero flash or shake, an empty text or an empty list means
// that part is left out. kindColoured and offsets refer to emitters by position, so reordering the
// emitters means changing them too.
struct EffectLook {
  Emitters emitters;
  std::vector<int> kindColoured;  // emitters drawn in the popped bubble's colour
  // The heavy blasts: a soft flash around the blast and a short jolt of the view, both left
  // out when the player reduces motion.
  float flashSize = 0, flashSeconds = 0;
  Color flashFrom, flashTo;
  float shake = 0, shakeSeconds = 0;
  std::string picture;                // a sprite child shown over the emitters (the booster glows)
  std::vector<engine::Vec3> offsets;  // per emitter; none: all at the effect's centre
  // A beam picture stretched to this size that fades out (particles stay square, beams don't).
  std::string beam;
  engine::Vec2 beamSize;
  float beamSeconds = 0;
  Color beamFrom, beamTo;
};

std::vector<EffectLook> looks() {
  // addEffectTemplates() reads this by the position of each name, so it needs at least as many
  // entries as effectTemplateNames() returns. An effect's slot fixes its template name, so entries
  // cannot be moved freely.
  std::vector<EffectLook> e(32);
  e[0].emitters = firework("#56B4E9", "#0072B2");
  e[4].emitters = firework("#FFB347", "#D55E00");
  e[5].emitters = firework("#7FE0B0", "#009E73");
  e[6].emitters = firework("#FF7F7F", "#D8323F");
  // A bubble's pop: its colour's ring and droplets (a pale grey for the stones and the pup),
  // edged dark so they read on any sky, and a few white sparks.
  {
    const Color pale = hex("#DDE3EA");
    e[1].emitters = {burst("fx_glow", 1, 0.16f, 0.16f, 0, 0, 84, 40, pale, faded(pale)),
                     burst("fx_burst_ring", 1, 0.34f, 0.34f, 0, 0, 56, 124, pale, faded(pale)),
                     fall(burst("fx_droplet", 6, 0.4f, 0.6f, 140, 260, 26, 10, pale, faded(pale)), -320),
                     spark(5, 60, 140, kWhite, faded(kWhite))};
    // Glow, ring and droplets take the bubble's colour; the sparks at position 3 stay white.
    e[1].kindColoured = {0, 1, 2};
  }
  e[2].emitters = {
      burst("fx_glow", 1, 0.35f, 0.35f, 0, 0, 120, 320, hex("#FFF3B0"), hex("#FF8A1F", 0)),
      fall(burst("fx_smoke", 12, 0.6f, 0.9f, 60, 160, 60, 120, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}), 0, 1.5f),
      fall(spark(30, 300, 600, hex("#FFE066"), hex("#FF5A00", 0)), -600),
      spin(fall(burst("fx_shard", 10, 0.6f, 0.9f, 200, 420, 24, 18, hex("#4A3F4F"), hex("#4A3F4F", 0)), -900), 360),
      burst("fx_burst_ring", 1, 0.4f, 0.4f, 0, 0, 80, 400, hex("#FFD27A"), hex("#FF7A1F", 0))};
  // The root is removed once its particles are gone, so the flash and the jolt have to fit within
  // their life. Here 0.22 s and 0.35 s fit, since the smoke lasts at least 0.6 s.
  e[2].flashSize = 640;
  e[2].flashSeconds = 0.22f;
  e[2].flashFrom = hex("#FFF6DC", 0.9f);
  e[2].flashTo = hex("#FFB347", 0);
  e[2].shake = 12;
  e[2].shakeSeconds = 0.35f;
  e[3].emitters = {
      spin(fall(burst("fx_star", 14, 0.6f, 0.9f, 160, 300, 30, 8, hex("#FFE066"), hex("#F0E442", 0)), -350), 180),
      burst("fx_ring", 1, 0.4f, 0.4f, 0, 0, 60, 180, kWhite, faded(kWhite))};
  {
    ParticleSettings bolts = burst("fx_bolt", 8, 0.3f, 0.45f, 0, 40, 60, 40, kWhite, faded(kWhite));
    // Scatters the bolts up to 300 from the centre, which keeps them within the 800 wide beam laid
    // across the effect.
    bolts.emitRadius = 300;
    e[7].emitters = {bolts, spark(20, 150, 400, hex("#FFF7A8"), hex("#FFDC3A", 0)),
                     burst("fx_burst_ring", 1, 0.3f, 0.3f, 0, 0, 60, 240, hex("#FFF7A8"), hex("#FFDC3A", 0))};
    e[7].flashSize = 560;
    e[7].flashSeconds = 0.18f;
    e[7].flashFrom = hex("#FFFBE0", 0.7f);
    e[7].flashTo = hex("#FFDC3A", 0);
    e[7].shake = 7;
    e[7].shakeSeconds = 0.25f;
    e[7].beam = "fx_beam";
    e[7].beamSize = {800, 90};
    // Ends before the sparks do, as they live at least 0.4 s, so the fade is not cut short when
    // the root goes.
    e[7].beamSeconds = 0.35f;
    e[7].beamFrom = hex("#FFF7A8");
    e[7].beamTo = hex("#FFDC3A", 0);
  }
  e[8].emitters = smallFirework("#F0E442");
  e[9].emitters = smallFirework("#CC79A7");
  e[10].emitters = smallFirework("#56B4E9");
  e[11].emitters = smallFirework("#FFFFFF");
  {
    ParticleSettings swirl = burst("fx_swirl", 1, 0.6f, 0.6f, 0, 0, 90, 40, kWhite, hex("#CC79A7", 0));
    // Equal ends leave no random choice, so the swirl turns at the same rate and in the same
    // direction each time.
    swirl.spinMin = swirl.spinMax = 360;
    e[12].emitters = {burst("fx_ring", 1, 0.4f, 0.4f, 0, 0, 50, 140, kWhite, hex("#CC79A7", 0)),
                      burst("fx_star", 8, 0.5f, 0.8f, 100, 220, 26, 8, hex("#F0E442"), hex("#CC79A7", 0)), swirl};
  }
  e[13].emitters = {fall(burst("fx_bubble", 10, 0.6f, 1.0f, 60, 160, 26, 10, hex("#DFF6FF"), hex("#4FB6D8", 0)), 60),
                    burst("fx_ring", 1, 0.4f, 0.4f, 0, 0, 50, 140, kWhite, faded(kWhite))};
  {
    ParticleSettings swirl = burst("fx_swirl", 1, 0.7f, 0.7f, 0, 0, 70, 20, hex("#B9A8FF"), hex("#3B2A7A", 0));
    // Negative at both ends, so this swirl turns the opposite way to the one in e[12], while it
    // shrinks from 70 to 20.
    swirl.spinMin = swirl.spinMax = -540;
    ParticleSettings sparks = spark(12, 40, 120, hex("#B9A8FF"), hex("#3B2A7A", 0));
    sparks.emitRadius = 50;
    e[14].emitters = {swirl, sparks};
  }
  e[15].emitters = {
      spin(fall(burst("fx_shell", 8, 0.5f, 0.8f, 140, 260, 30, 20, hex("#EAF2F8"), hex("#8FA9BD", 0)), -900), 400),
      spark(6, 80, 180, kWhite, faded(kWhite))};
  e[16].emitters = boosterAppears("#FFD23F");
  e[17].emitters = boosterAppears("#BFEAF5");
  for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
           {"#56B4E9", "#0072B2"}, {"#FFB347", "#D55E00"}, {"#7FE0B0", "#009E73"}, {"#FF7F7F", "#D8323F"}}) {
    // Uses the colour pairs of e[0], e[4], e[5] and e[6], thrown faster at 300 to 520. Four rounds
    // of two emitters fill positions 0 to 7, which the eight offsets below match one to one.
    Emitters one = firework(from, to, 300, 520);
    e[18].emitters.insert(e[18].emitters.end(), one.begin(), one.end());
  }
  // The four bursts open apart from each other, two emitters each.
  e[18].offsets = {{-140, 80, 0}, {-140, 80, 0}, {140, 80, 0}, {140, 80, 0},
                   {-90, -90, 0}, {-90, -90, 0}, {90, -90, 0}, {90, -90, 0}};
  e[19].emitters = {burst("fx_glow", 1, 0.5f, 0.5f, 0, 0, 90, 220, hex("#FFD04A"), hex("#FF8A1F", 0)),
                    spark(18, 120, 260, hex("#FFD04A"), hex("#FF8A1F", 0))};
  e[20].emitters = {spin(burst("fx_bolt", 6, 0.4f, 0.6f, 120, 220, 40, 24, kWhite, faded(kWhite)), 90),
                    burst("fx_glow", 1, 0.5f, 0.5f, 0, 0, 90, 220, hex("#FFF7A8"), hex("#5A49C8", 0))};
  e[21].emitters = {spark(16, 120, 260, kWhite, hex("#BFEAF5", 0)),
                    burst("fx_ring", 1, 0.4f, 0.4f, 0, 0, 50, 150, kWhite, hex("#BFEAF5", 0))};
  e[22].emitters = {burst("fx_star", 18, 0.5f, 0.8f, 120, 260, 26, 8, hex("#F0E442"), hex("#CC79A7", 0)),
                    burst("fx_star", 18, 0.5f, 0.8f, 120, 260, 26, 8, hex("#56B4E9"), hex("#009E73", 0)),
                    burst("fx_ring", 1, 0.4f, 0.4f, 0, 0, 50, 150, kWhite, faded(kWhite))};
  e[23].emitters = loadedGlow("#FFB347", "fx_spark");
  // A still sprite over the glow; buildEffect() puts it on the shooter's layer, not on the effects
  // layer.
  e[23].picture = "_bubble_13";
  e[24].emitters = loadedGlow("#8A7BFF", "fx_bolt");
  e[24].picture = "_bubble_14";
  e[25].emitters = loadedGlow("#E8F8FF", "fx_spark");
  e[25].picture = "_bubble_11";
  e[26].emitters = loadedGlow("#FFFFFF", "fx_star");
  e[26].picture = "_bubble_12";
  e[27].emitters = {spin(fall(burst("fx_ice", 12, 0.5f, 0.8f, 160, 320, 28, 16, kWhite, faded(kWhite)), -1000), 360),
                    spark(8, 100, 220, hex("#DFF6FF"), hex("#8FD3F0", 0)),
                    burst("fx_glow", 1, 0.25f, 0.25f, 0, 0, 80, 160, hex("#DFF6FF"), hex("#8FD3F0", 0))};
  e[28].emitters = {fall(burst("fx_flake", 14, 0.7f, 1.1f, 80, 200, 26, 12, kWhite, faded(kWhite)), -150, 1),
                    fall(burst("fx_smoke", 6, 0.6f, 0.9f, 40, 100, 50, 100, kWhite, faded(kWhite)), 0, 1.5f)};
  {
    ParticleSettings plus = burst("fx_plus3", 1, 1, 1, 120, 120, 90, 110, kWhite, faded(kWhite));
    // One particle with equal speed limits and no spread takes the same straight path each time,
    // so the picture stays easy to read. The drag slows it on the way.
    plus.spread = 0;
    plus.drag = 1.5f;
    e[29].emitters = {plus, spark(12, 100, 220, hex("#C8FFB0"), hex("#3AA845", 0))};
    ParticleSettings minus = burst("fx_minus3", 1, 1, 1, 60, 60, 90, 70, kWhite, faded(kWhite));
    minus.spread = 0;
    // Gives the minus a heading of its own, where the plus keeps the default one. It also moves at
    // half the plus's speed and shrinks from 90 to 70 instead of growing.
    minus.direction = 270;
    e[30].emitters = {minus, spark(12, 100, 220, hex("#FFB0B0"), hex("#D8323F", 0))};
  }
  {
    ParticleSettings stars = burst("fx_star", 10, 0.5f, 0.8f, 300, 600, 28, 8, kWhite, hex("#BFEAF5", 0));
    // Narrows the stars to a cone, so they follow the tall beam instead of flying out all round.
    stars.spread = 30;
    e[31].emitters = {spark(24, 200, 450, kWhite, hex("#BFEAF5", 0)), stars};
    e[31].beam = "fx_beam_v";
    e[31].beamSize = {110, 560};
    // The stars live at least 0.5 s, so the root lasts until the beam has faded. A longer fade
    // would need longer-lived particles.
    e[31].beamSeconds = 0.5f;
    e[31].beamFrom = kWhite;
    e[31].beamTo = hex("#BFEAF5", 0);
  }
  return e;
}

// Reduced motion: half the particles, slower, and the beams paler.
ParticleSettings gentler(ParticleSettings s) {
  // Counts of 0 and 1 are left alone: a looping emitter must not gain a burst, and a lone ring or
  // glow must still show. Otherwise 24 becomes 12 and 5 becomes 2. Lifetimes are untouched, so the
  // effect lasts about as long as before.
  if (s.burstCount > 1) s.burstCount = std::max(1, s.burstCount / 2);
  s.rateOverTime /= 2;
  s.speedMin *= 0.6f;
  s.speedMax *= 0.6f;
  s.spinMin *= 0.5f;
  s.spinMax *= 0.5f;
  return s;
}

// Sorted at -2, the flash lies under the beam at -1 and the emitters, which start at 0.
void addFlash(engine::Scene& scene, engine::GameObject& root, const EffectLook& look) {
  engine::GameObject& flash = spriteObject(scene, "flash", "fx_glow", &root.transform(), {}, layer::effects, -2);
  const engine::Vec2 natural = engine::Sprite::load("fx_glow").size();
  // One factor serves both axes, taken from the width: a picture 128 wide would need 640 / 128 =
  // 5. A picture without a width keeps scale 1, which avoids a division by zero.
  const float grown = natural.x > 0 ? look.flashSize / natural.x : 1;
  flash.transform().setLocalScale({grown, grown, 1});
  auto& fade = flash.addBehaviour<engine::Animation>();
  engine::AnimationClip clip("flash");
  // The brightest moment is the first one: for e[2] the alpha falls from 0.9 at 0 s to 0 at 0.22
  // s.
  clip.color("", {{0, look.flashFrom}, {look.flashSeconds, look.flashTo}});
  fade.addClip(std::move(clip));
}

// An effect root with one child per emitter. Bursts destroy the root once every particle is
// gone; the looping glows live as long as the bubble they sit on.
engine::GameObject& buildEffect(engine::Scene& scene, const std::string& name, const EffectLook& look) {
  // Read on each build, so a changed setting reaches the next effect without registering the
  // templates again.
  const bool gentle = progress::reducesMotion(scene.engine());
  engine::GameObject& root = scene.createObject(name);
  bool loops = false;
  for (std::size_t i = 0; i < look.emitters.size(); ++i) {
    engine::GameObject& child = scene.createObject(name + "_" + std::to_string(i), &root.transform());
    // An emitter beyond the end of the offsets keeps the root's centre, so a short or empty list
    // is fine.
    if (i < look.offsets.size()) child.transform().setLocalPosition(look.offsets[i]);
    auto& particles = child.addBehaviour<engine::ParticleSystem>(gentle ? gentler(look.emitters[i]) : look.emitters[i]);
    particles.setSortingLayer(layer::effects);
    // Later emitters draw over earlier ones, so the order in looks() matters: in e[1] the glow
    // comes first and lies under the ring and the droplets.
    particles.setSortingOrder(int(i));
    if (std::find(look.kindColoured.begin(), look.kindColoured.end(), int(i)) != look.kindColoured.end())
      child.addBehaviour<effects::KindColoured>();
    // One looping emitter is enough to keep the whole root alive.
    loops = loops || look.emitters[i].looping;
  }
  if (look.flashSize > 0 && !gentle) addFlash(scene, root, look);
  if (look.shake > 0 && !gentle) {
    auto& jolt = root.addBehaviour<effects::ShakeOnStart>();
    jolt.amount = look.shake;
    jolt.seconds = look.shakeSeconds;
  }
  if (!look.beam.empty()) {
    engine::GameObject& beam = spriteObject(scene, "beam", look.beam, &root.transform(), {}, layer::effects, -1);
    const engine::Vec2 natural = engine::Sprite::load(look.beam).size();
    // Each axis has its own factor, unlike the flash, so a beam can be stretched out of
    // proportion. A 400 by 30 picture would reach 800 by 90 with factors 2 and 3. A picture
    // lacking either size keeps its scale.
    if (natural.x > 0 && natural.y > 0)
      beam.transform().setLocalScale({look.beamSize.x / natural.x, look.beamSize.y / natural.y, 1});
    auto& fade = beam.addBehaviour<engine::Animation>();
    engine::AnimationClip clip("fade");
    Color from = look.beamFrom;
    // Works on a copy, as the look is shared by later builds. An opaque beam starts at alpha 0.6.
    if (gentle) from.a *= 0.6f;
    clip.color("", {{0, from}, {look.beamSeconds, look.beamTo}});
    fade.addClip(std::move(clip));
  }
  if (!look.picture.empty()) spriteObject(scene, "picture", look.picture, &root.transform(), {}, layer::shooter, 20);
  // Comes last, when the children exist and it is known whether any of them loops.
  if (!loops) engine::finishEffect(root);
  return root;
}

// Sets only the style. No text is given here, so whoever creates the object has to supply the
// words or points.
engine::GameObject& risingText(engine::Scene& scene, const char* name, float size, Color colour, float pop) {
  engine::GameObject& object = scene.createObject(name);
  auto& text = object.addBehaviour<engine::TextMesh>();
  text.setFontSize(size);
  text.setColor(colour);
  text.setOutline(0.14f);
  text.setSortingLayer(layer::text);
  object.addBehaviour<effects::RisingText>().popScale = pop;
  return object;
}

}  // namespace

std::vector<std::string> effectTemplateNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 32; ++n) names.push_back("effect" + std::to_string(n));
  return names;
}

void addEffectTemplates(engine::Templates& templates) {
  std::vector<std::string> names = effectTemplateNames();
  std::vector<EffectLook> all = looks();
  for (std::size_t i = 0; i < names.size(); ++i)
    templates.add(names[i], [name = names[i], look = all[i]](engine::Scene& scene) -> engine::GameObject& {
      // name and look are the lambda's own copies, because both vectors are gone once
      // addEffectTemplates() returns.
      return buildEffect(scene, name, look);
    });

  templates.add("tuowei", [](engine::Scene& scene) -> engine::GameObject& {
    // The shooter's trail: the flight tints it to the shot's colour.
    ParticleSettings trail = burst("fx_bubble", 0, 0.3f, 0.3f, 0, 0, 40, 8, Color{1, 1, 1, 0.8f}, faded(kWhite));
    trail.looping = true;
    // 40 bubbles a second, each lasting 0.3 s, keep about 12 in the trail.
    trail.rateOverTime = 40;
    engine::GameObject& root = scene.createObject("tuowei");
    // One layer below the shooter, so the trail is drawn behind the shot.
    root.addBehaviour<engine::ParticleSystem>(trail).setSortingLayer(layer::shooter - 1);
    return root;
  });
  // The points of a burst or a drop, and a combo's name: warm gold and bold, on a dark edge.
  templates.add(play::ShotFeedback::kScoreTemplate, [](engine::Scene& scene) -> engine::GameObject& {
    return risingText(scene, play::ShotFeedback::kScoreTemplate, 38, hex("#FFE27A"), 1.3f);
  });
  templates.add(play::ShotFeedback::kComboTemplate, [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& word = risingText(scene, play::ShotFeedback::kComboTemplate, 40, hex("#FFFFFF"), 1.6f);
    // risingText() has just added both behaviours, so neither lookup can come back null.
    word.getBehaviour<effects::RisingText>()->lifetime = 1.1f;
    word.getBehaviour<engine::TextMesh>()->setOutlineColor(hex("#B4306A"));
    return word;
  });
  templates.add("baiquan", [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& root = scene.createObject("baiquan");
    ParticleSettings ring = burst("baiquan", 1, 0.35f, 0.35f, 0, 0, 72, 130, kWhite, faded(kWhite));
    // The particles sit on the root itself, with no child. The ring grows from 72 to 130 in 0.35 s
    // and then finishEffect() lets the root go.
    root.addBehaviour<engine::ParticleSystem>(ring).setSortingLayer(layer::effects);
    engine::finishEffect(root);
    return root;
  });
}

}  // namespace scenes
