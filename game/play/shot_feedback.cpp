/*
 * Turns a shot report into rising texts and a praise sound, then empties the report so that
 * nothing is shown twice. show puts up at most three texts through place: the popped points, the
 * fallen points and the combo's word. Their positions and delays are set relative to the burst, so
 * that they can be read apart.
 */
#include "game/play/shot_feedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/text_mesh.h"
#include "game/attempt/play_clips.h"
#include "game/attempt/shot_report.h"
#include "game/audio/audio_manager.h"
#include "game/effects/combo_words.h"
#include "game/effects/rising_text.h"
#include "game/progress/motion_setting.h"

namespace play {

namespace {

constexpr float kKeepInside = 250;  // |x| of a text's centre, so a long word stays on the field
constexpr float kTextZ = -8;
constexpr float kApart = 64;             // the drop's number keeps this far under the burst's
constexpr float kPopsSettle = 0.1f;      // a burst's number waits for its first pops
constexpr float kDropAfterBurst = 0.3f;  // and a drop's for the burst's, so they read in turn

// Returns null when the template gives no object or the object has no RisingText, so callers
// adjust only a text that exists. An x of 310 is pulled in to 250.
effects::RisingText* place(engine::Engine& engine, const char* name, engine::Vec3 at, std::string text, bool gentle) {
  at.x = std::clamp(at.x, -kKeepInside, kKeepInside);
  at.z = kTextZ;
  engine::GameObject* object = engine.templates().instantiate(name, at);
  auto* rising = object != nullptr ? object->getBehaviour<effects::RisingText>() : nullptr;
  if (rising == nullptr) return nullptr;
  rising->text = std::move(text);
  rising->gentle = gentle;
  return rising;
}

}  // namespace

void ShotFeedback::show(engine::Engine& engine) {
  if (report_.empty()) return;
  const bool gentle = progress::reducesMotion(engine);
  const engine::Vec3 burst = report_.popped.centre();
  if (report_.popped.points > 0)
    if (auto* text = place(engine, kScoreTemplate, burst, effects::pointsText(report_.popped.points), gentle))
      text->delay = kPopsSettle;
  if (report_.fell.points > 0) {
    engine::Vec3 drop = report_.fell.centre();
    // A burst at (0, 100) and a drop at (50, 80) are 50 and 20 apart, inside the limits of 128 and
    // 64, so the drop's number moves down to y 36.
    if (report_.popped.bubbles > 0 && std::abs(drop.x - burst.x) < 2 * kApart && std::abs(drop.y - burst.y) < kApart)
      drop.y = burst.y - kApart;
    if (auto* text = place(engine, kScoreTemplate, drop, effects::pointsText(report_.fell.points), gentle))
      text->delay = report_.popped.bubbles > 0 ? kDropAfterBurst : 0;
  }
  const std::string_view word = effects::comboWord(report_.combo);
  // The word stands over the burst, so a shot that popped nothing shows none.
  if (!word.empty() && report_.popped.bubbles > 0) {
    if (auto* text = place(engine, kComboTemplate, burst + engine::Vec3{0, kApart, 0}, std::string(word), gentle)) {
      if (auto* mesh = text->gameObject().getBehaviour<engine::TextMesh>())
        mesh->setFontSize(effects::comboFontSize(report_.combo));
    }
    const attempt::Clip* praise = report_.combo == 2 ? &clips_.nice : report_.combo == 5 ? &clips_.greate : nullptr;
    if (praise != nullptr)
      if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(*praise);
  }
  // Cleared even if a template was missing: a text that could not be placed is not tried again.
  report_ = {};
}

}  // namespace play
