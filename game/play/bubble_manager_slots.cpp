// The board controller's side of the shooter queue: the slot bubbles as scene objects.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"
#include "game/effects/bullpath.h"
#include "game/effects/play_clip.h"
#include "game/effects/sprite_animation.h"
#include "game/play/bubble_manager.h"
#include "game/play/controller_parts.h"
#include "game/progress/game_data_manager.h"

namespace play {

namespace {

// Gives the LevelState handle behind a slot by reference, so make, destroy and release can rebind
// it in place. Whatever is not Shooter maps to _next.
engine::Ref<board::Bubble>& slotRef(attempt::LevelState& s, ShooterSlot slot) {
  return slot == ShooterSlot::Shooter ? s._shooter : s._next;
}

}  // namespace

// With no grid the board counts as empty, which the queue sees as 0 rather than as an error.
int BubbleManager::boardCount() const { return parts_->level._grid != nullptr ? parts_->level._grid->Count() : 0; }

std::vector<board::BubbleType> BubbleManager::boardColours() const {
  if (parts_->level._grid == nullptr) return {};
  return parts_->level._grid->GetAllUniqueTypes();
}

// nullopt stands for an empty slot, so a caller must test the result before using it as a kind.
std::optional<board::BubbleType> BubbleManager::kindIn(ShooterSlot slot) const {
  const attempt::LevelState& s = parts_->level;
  const board::Bubble* bubble = (slot == ShooterSlot::Shooter ? s._shooter : s._next).get();
  if (bubble == nullptr) return std::nullopt;
  return bubble->type();
}

// Slot and place are chosen separately: a bubble meant for the firing slot can be created at
// bullbegin and then sent along with pathMove. The handle is overwritten without destroying what
// it held, so a bubble still in the slot has to be destroyed or released first. If no bubble could
// be made, the slot ends up empty.
void BubbleManager::make(ShooterSlot slot, SlotPlace at, board::BubbleType kind) {
  const engine::Vec3 where = at == SlotPlace::bullbegin ? GetNextPosition() : GetShooterPosition();
  slotRef(parts_->level, slot) = GetOneBubbleAtPosition(where, kind);
}

// Removes the scene object as well as the handle; calling it on an empty slot is harmless. Compare
// release, which only forgets the bubble.
void BubbleManager::destroy(ShooterSlot slot) {
  engine::Ref<board::Bubble>& ref = slotRef(parts_->level, slot);
  if (board::Bubble* bubble = ref.get()) engine::Destroy(bubble->gameObject());
  ref = nullptr;
}

// The slot lets go but the object stays in the scene, for a bubble that lives on elsewhere. Using
// destroy here would remove it from play.
void BubbleManager::release(ShooterSlot slot) { slotRef(parts_->level, slot) = nullptr; }

void BubbleManager::pathMove(ShooterSlot slot, int mode) {
  board::Bubble* bubble = slotRef(parts_->level, slot).get();
  if (bubble == nullptr) return;
  if (bull_path) {
    bull_path->pathMove(bubble->gameObject(), mode);
    return;
  }
  // No path between the slots: the bubble goes straight to where the path would end.
  if (mode == 1) bubble->transform().setPosition(GetShooterPosition());
  // Mode 1 ends at the firing slot and mode 2 at the waiting slot; without a path, another mode
  // leaves the bubble where it is.
  if (mode == 2) bubble->transform().setPosition(GetNextPosition());
}

void BubbleManager::changeBullEffect(ShooterSlot slot, int effectNumber) {
  board::Bubble* bubble = slotRef(parts_->level, slot).get();
  if (bubble == nullptr) return;
  if (auto* renderer = bubble->gameObject().getBehaviour<engine::SpriteRenderer>()) renderer->setSprite({});
  // effectNumber counts from 1 while the list counts from 0, so 1 picks effects[0]. A number of 0
  // would wrap to a huge index; the check below stops it, as it does numbers past the end.
  const std::size_t index = static_cast<std::size_t>(effectNumber - 1);
  if (effectNumber < 1 || index >= effects.size()) return;
  // The glow is made a child of the bubble, so it travels with it along the path and when fired.
  engine::GameObject* glow =
      engine().templates().instantiate(effects[index], bubble->transform().position(), &bubble->transform());
  if (glow != nullptr) glow->setActive(true);
}

void BubbleManager::createEffect(int index) {
  // Without the marker object that InitPanel looks up, the effect appears at the world origin.
  const engine::Vec3 at =
      parts_->fields.hugePopEffectpos ? parts_->fields.hugePopEffectpos->transform().position() : engine::Vec3{};
  parts_->resolver.createEffect(index, at.x, at.y, at.z);
}

void BubbleManager::playSound(QueueSound sound) {
  switch (sound) {
    case QueueSound::exchange: effects::playClip(engine(), clips.exchange); break;
    case QueueSound::getballeffect: effects::playClip(engine(), clips.getballeffect); break;
    case QueueSound::reciprocal_tenball: effects::playClip(engine(), clips.reciprocal_tenball); break;
  }
}

void BubbleManager::fiveShot() {
  if (effects::Sprite_Animation* character = parts_->fields.sprite_animation.get()) {
    character->Shoot_fivebattle();
    character->fiveShootSound();
  }
}

void BubbleManager::showShots(int shots) {
  if (ShootBallNumber) ShootBallNumber->text = std::to_string(shots);
}

void BubbleManager::setExchangeNumber() {
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) data->setExchangeNumber();
}

// An empty kind means there is nothing to aim with, so the line is cleared instead of restyled.
void BubbleManager::lineLook(std::optional<board::BubbleType> kind) {
  if (kind) parts_->line.lineLook(*kind);
  else parts_->line.ClearLingArrayPoint();
}

// Reads 0 until setGuideShooterBall has stored a value.
int BubbleManager::guideShooterBall() { return engine::store::settings().getInt(core::G.guide_shooter, 0); }

void BubbleManager::setGuideShooterBall(int value) { engine::store::settings().setInt(core::G.guide_shooter, value); }

}  // namespace play
