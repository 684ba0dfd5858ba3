/*
 * Resolves a parked shot from burst to fall. resolvePark lets special shooters act first, then
 * tests the colour group and the specials beside the cell, and ends by dropping what lost its
 * hold. Removals meet in RemoveBubbles, which updates the goal count, empties the cells and adds
 * the points. `_level` supplies the board and the shot, `_state` keeps goal count, report and
 * effects, and the game-wide combo decides the points. Delayed sounds and effects run as routines
 * on the owner.
 */
#include "game/rules/shot_resolver.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/attempt/level_state.h"
#include "game/audio/audio_manager.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/bubble_host.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/palette.h"
#include "game/effects/fall_effect.h"
#include "game/effects/kind_colour.h"
#include "game/progress/game_data_manager.h"
#include "game/rules/bubble_shake.h"
#include "game/rules/chain_search.h"
#include "game/rules/removal_list.h"
#include "game/rules/shake_rotate.h"
#include "game/rules/unlinked_rotate.h"

namespace rules {

using board::BubbleType;
using core::Commondata;
using core::G;

// The power bubbles receive a reference to a resolver still being built, which works because their
// constructor only stores it.
ShotResolver::ShotResolver(attempt::LevelState& level, attempt::ResolveState& state, const attempt::PlayClips& clips,
                           engine::Behaviour& owner)
    : _level(level), _state(state), _clips(clips), _owner(owner), _powerBubbles(level, state, clips, *this) {}

void ShotResolver::resolvePark(board::Index idx, engine::Vec3 flightPosition) {
  const engine::Vec3 p = flightPosition;
  if (!_powerBubbles.CheckShootBull(idx.row, idx.col, p.x, p.y, p.z) && _level._shooter) {
    // The burst may already take the parked bubble, and CheckFixedBull may empty the shooter,
    // after which a bubble ball has no kind to grow. OnUnlink comes last on both paths, because
    // the removals before it can cut bubbles loose.
    OnChain(idx.row, idx.col);
    _powerBubbles.CheckFixedBull(idx.row, idx.col);
    _powerBubbles.CheckFixedSpecialBull(idx.row, idx.col);
  }
  OnUnlink(idx.row, idx.col);
}

void ShotResolver::playSound(const attempt::Clip& clip) const {
  if (audio::AudioManager* manager = audio::AudioManager::Instance()) manager->PlaySound(clip);
}

effects::MonsterAnimMashineController* ShotResolver::monster() {
  // Looked up anew at each call; the result is null when the scene has no such object or it lacks
  // the controller.
  monsterManager = _owner.engine().scenes().find("monster");
  monsterController = monsterManager ? monsterManager->getBehaviour<effects::MonsterAnimMashineController>() : nullptr;
  return monsterController.get();
}

void ShotResolver::OnChain(int row, int col) {
  board::Bubble* shooter = _level._shooter.get();
  if (shooter == nullptr || _level._grid == nullptr) return;
  ChainSearch(*_level._grid, _visited).GetChain(row, col, shooter->type(), _group);
  const bool monsterMode = Commondata.current_game_type == core::GoalType::Rotating ||
                           Commondata.current_game_type == core::GoalType::Monster;

  if (_group.size() < 3) {
    // Read before the combo is cleared: a miss after three or more bursts in a row makes the
    // monster happy.
    if (monsterMode && Commondata.Combo_number > 2)
      if (auto* controller = monster()) controller->happy();
    Commondata.Combo_number = 0;
    // The wheel's bounce needs cell markers; an owner that cannot supply them gets the flat
    // board's bounce.
    auto* markers = dynamic_cast<board::BubbleHost*>(&_owner);
    if (Commondata.current_game_type == core::GoalType::Rotating && markers != nullptr)
      BullShakeRotate(*_level._grid, {row, col}, *markers);
    else BullShake(*_level._grid, {row, col}, _level._boundRect);
    playSound(_clips.stickClip);
    return;
  }

  ++Commondata.Combo_number;
  if (Commondata.Combo_number == 5) {
    if (Commondata.level_number > 2) {
      Commondata.Combo_RewardBull = 1;
      if (auto* data = progress::GameDataManager::Instance()) data->setBatterNumber();
    }
    Commondata.Combo_number = 0;
    if (monsterMode)
      if (auto* controller = monster()) controller->scare();
  }
  // A combo of 0 at this point can only come from the reset just above, so the fifth burst is
  // reported as 5 although the count has started over.
  _state.report.combo = Commondata.Combo_number == 0 ? 5 : Commondata.Combo_number;
  if (Commondata.Combo_number == 3) playSound(_clips.cool);
  if (Commondata.Combo_number == 4) playSound(_clips.good);
  // Neighbours are converted while the group is still on the board. They do not join it, since
  // `_group` was filled before their kind changed.
  for (const board::Index cell : _group) _powerBubbles.CheckbundleBull(cell.row, cell.col);
  RemoveBubbles(_group, RemoveType::ChainRemoval);
}

void ShotResolver::OnUnlink(int /*row*/, int /*col*/) {
  if (_level._grid == nullptr) return;
  if (Commondata.current_game_type == core::GoalType::Rotating) GetUnlinkedRotate(*_level._grid, _visited, _unlinked);
  else ChainSearch(*_level._grid, _visited).GetUnlinked(_unlinked);
  // Called for an empty result too: that recounts goal type 2.
  RemoveBubbles(_unlinked, RemoveType::UnlinkRemoval);
}

void ShotResolver::RemoveBubbles(const CellList& list, RemoveType reason) {
  if (_level._grid == nullptr) return;
  // Must run before the walk, while the listed bubbles can still be counted. For goal type 2 it
  // sees only top cells emptied before this call, so a burst enters the count when OnUnlink calls
  // again.
  updataWinNumber(list);
  const std::size_t n = list.size();
  const attempt::Clip* booms[] = {&_clips.boom0, &_clips.boom1, &_clips.boom2, &_clips.boom3};
  const attempt::Clip& boom = *booms[popSoundIndex(n)];

  const std::size_t removed =
      walkRemovals(*_level._grid, list, [&](std::size_t i, board::Index cell, board::Bubble& bubble) {
        const engine::Vec3 position = bubble.transform().position();
        // The flag is cleared at the last entry, so the effect plays once, timed with that
        // bubble's pop: in a list of 8 it waits 7 * 0.05 = 0.35 s.
        if (_state.isCleanBall && i + 1 == n) {
          _state.isCleanBall = false;
          _state.cleanEffect = position;
          _owner.startRoutine(createCleanEffect(popDelay(i)));
        }
        // A rescued animal skips points and pop. Its cell is still emptied, since walkRemovals
        // does that after this visit returns.
        if (bubble.type() == BubbleType::Color51) {
          rescueAnimal(bubble.gameObject());
          return;
        }
        if (Commondata.current_game_type == core::GoalType::TopRow && cell.row == 0) flyDogbone(position);
        if (reason == RemoveType::UnlinkRemoval) {
          if (bubble.gameObject().getBehaviour<effects::FallEffect>() == nullptr)
            bubble.gameObject().addBehaviour<effects::FallEffect>();
        } else {
          bubble.BeginRemove(popDelay(i), boom);
        }
        // OnChain has already counted the current burst, so the first in a row comes here with a
        // combo of 1, not 0. The clamp keeps a combo beyond the table on its last entry.
        const int combo = std::clamp(Commondata.Combo_number, 0, static_cast<int>(G.destroy_fraction.size()) - 1);
        const float points = G.destroy_fraction[static_cast<std::size_t>(combo)];
        Commondata.current_Fraction += points;
        auto& shown = reason == RemoveType::UnlinkRemoval ? _state.report.fell : _state.report.popped;
        shown.add(static_cast<int>(points), position);
      });

  // The walk stopped on an empty last entry (a repeat): the clean ball still ends the removal,
  // at that cell's centre, rather than waiting for some later shot.
  if (_state.isCleanBall && n > 0 && removed + 1 == n) {
    _state.isCleanBall = false;
    _state.cleanEffect = board::Misc::IndexToPosition(_level._boundRect, list.back(), 0);
    _owner.startRoutine(createCleanEffect(popDelay(n - 1)));
  }
}

// The flight lasts 2 s. The animation grows for 1.2 s and shrinks from 1.5 s to 2 s, so it is
// smallest on arrival, just as the routine plays the target sound. If no animation can be made,
// the bubble still goes and the sound still plays.
void ShotResolver::rescueAnimal(engine::GameObject& bubble) {
  bubble.transform().setLocalScale({0, 0, 0});
  engine::Engine& engine = _owner.engine();
  engine::GameObject* ani = engine.templates().instantiate(_state.SavaAnimation, bubble.transform().position(),
                                                           bubble.transform().rotation(), nullptr);
  _state.saveAni = ani;
  if (ani != nullptr) {
    _state.path_savedog = {engine::Vec3(0, 0, 0), _state.saveEnd};
    engine.tweens().moveTo(
        *ani, {.time = 2, .easetype = "easeInOutSine", .path = _state.path_savedog, .orienttopath = false});
    engine.tweens().scaleTo(*ani, {.scale = engine::Vec3(1.5f, 1.5f, 1.5f),
                                   .time = 1.2f,
                                   .easetype = "easeInOutSine",
                                   .oncomplete = "completeAnimation"});
    engine.tweens().scaleTo(*ani, {.scale = engine::Vec3(0.1f, 0.1f, 0.1f),
                                   .time = 0.5f,
                                   .delay = 1.5f,
                                   .easetype = "easeInOutSine",
                                   .oncomplete = "completeAnimation"});
  }
  engine::Destroy(bubble);
  _owner.startRoutine(BallComeplete(2));
}

// The shrink waits 1 s and takes 0.5 s, so it ends together with the 1.5 s flight. The target
// sound is timed to the same moment and plays even without a bone.
void ShotResolver::flyDogbone(engine::Vec3 from) {
  engine::Engine& engine = _owner.engine();
  engine::GameObject* bone = engine.templates().instantiate(_state.SavaAnimation_dogbone, from);
  if (bone != nullptr) {
    bone->setActive(true);
    bone->transform().setPosition({from.x, from.y, -7});
    engine.tweens().moveTo(*bone, {.x = _state.saveEnd.x,
                                   .y = _state.saveEnd.y,
                                   .time = 1.5f,
                                   .easetype = "easeInOutSine",
                                   .oncomplete = "complete"});
    engine.tweens().scaleTo(
        *bone, {.scale = engine::Vec3(0.1f, 0.1f, 0.1f), .time = 0.5f, .delay = 1.0f, .easetype = "easeInOutSine"});
  }
  _owner.startRoutine(BallComeplete(1.5f));
}

// Goal type 2 is recounted from the board, so that call can be repeated freely. The other two
// goals add what the list will take, so a list must come through once, before its bubbles leave.
void ShotResolver::updataWinNumber(const CellList& list) {
  if (_level._grid == nullptr) return;
  switch (Commondata.current_game_type) {
    case core::GoalType::TopRow: _state.Target_current_number = emptyTopCells(*_level._grid); break;
    case core::GoalType::Rescue:
    case core::GoalType::Rotating: {
      const bool animals = Commondata.current_game_type == core::GoalType::Rescue;
      const int found = countRemovedOfKind(*_level._grid, list, animals ? BubbleType::Color51 : BubbleType::Color53);
      for (int k = 0; k < found; ++k) {
        ++_state.Target_current_number;
        playSound(animals ? _clips.savedog : _clips.dropMonster);
      }
      break;
    }
    default: break;
  }
}

int ShotResolver::getTargetCurNum() const { return _state.Target_current_number; }

// Kinds 1 to 6, 31, 51 and 52 burst without a sound here; covered and special kinds bring their
// own. A kind outside these groups does nothing.
void ShotResolver::AddBullBoomEffect(BubbleType kind, float x, float y, float z) {
  const int k = static_cast<int>(kind);
  if ((k >= 1 && k <= 6) || k == 31 || k == 51 || k == 52) {
    engine::GameObject* burst = createEffect(G.effect_boom2, x, y, z);
    // A colour bursts in its own colour; stones and the pup keep the neutral look.
    if (burst != nullptr && k <= 6) effects::paintKindColour(*burst, core::kindTint(k));
    return;
  }
  if (k >= 21 && k <= 26) {
    playSound(_clips.boom_covering);
    createEffect(G.effect_Cover, x, y, z);
    return;
  }
  struct Special {
    int effect;
    const attempt::Clip attempt::PlayClips::*sound;
  };
  // Entries are found by kind minus 32, so 36 reads entry 4. The order must follow the kinds
  // without a gap, and the range test below must match the table's length.
  static constexpr Special specials[] = {
      {G.effect_boom2, &attempt::PlayClips::boom_vortext},               // 32
      {G.effect_changeColorBull, &attempt::PlayClips::boom_turncolor},   // 33
      {G.effect_boom3, &attempt::PlayClips::boom_blast},                 // 34
      {G.effect_Lightning, &attempt::PlayClips::boom_transverse},        // 35
      {G.effect_addBull, &attempt::PlayClips::boom_bubbleball},          // 36
      {G.effect_binboom, &attempt::PlayClips::boom_ice},                 // 37
      {G.effect_xueboom, &attempt::PlayClips::boom_snow},                // 38
      {G.effect_zengjiabushuboom, &attempt::PlayClips::boom_zengjia},    // 39
      {G.effect_jianshaobushuboom, &attempt::PlayClips::boom_jianshao},  // 40
  };
  if (k >= 32 && k <= 40) {
    const Special& special = specials[k - 32];
    createEffect(special.effect, x, y, z);
    playSound(_clips.*special.sound);
  }
}

// Null means that no effect was made, so a caller that goes on to change the effect must test the
// result. Effects that were made are also listed in onScreenParticles, which
// CheckForDeletedParticles prunes.
engine::GameObject* ShotResolver::createEffect(int index, float x, float y, float z) {
  // A list shorter than the index, or a blank entry, is an effect the scene does not have.
  if (index < 0 || index >= static_cast<int>(_state.ParticleExamples.size())) return nullptr;
  const std::string& name = _state.ParticleExamples[static_cast<std::size_t>(index)];
  if (name.empty()) return nullptr;
  engine::GameObject* effect = _owner.engine().templates().instantiate(name, {x, y, z});
  if (effect == nullptr) return nullptr;
  effect->setActive(true);
  // Looping emitters end after their cycle and the effect goes once its particles are gone.
  if (!effect->getBehavioursInChildren<engine::ParticleSystem>(true).empty()) engine::finishEffect(*effect);
  effect->transform().setPosition({x, y, z});
  _state.onScreenParticles.emplace_back(effect);
  return effect;
}

engine::Routine ShotResolver::createCleanEffect(float t) {
  co_await engine::Wait(t);
  // Read after the wait, so the position must stay in `_state` until then.
  const engine::Vec3 at = _state.cleanEffect;
  createEffect(G.effect_cleanBallEffect, at.x, at.y, at.z);
  playSound(_clips.boom_blast);
}

engine::Routine ShotResolver::BallComeplete(float t) {
  co_await engine::Wait(t);
  playSound(_clips.targetPoint);
}

// Has no end of its own. Every 5 s it drops the references whose effect no longer exists; it
// destroys nothing itself, but without it the list would grow with each effect.
engine::Routine ShotResolver::CheckForDeletedParticles() {
  for (;;) {
    co_await engine::Wait(5);
    auto& list = _state.onScreenParticles;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const engine::Ref<engine::GameObject>& effect) { return !effect; }),
        list.end());
  }
}

}  // namespace rules
