#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/routine/routine.h"
#include "game/attempt/play_clips.h"
#include "game/attempt/resolve_state.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"
#include "game/effects/monster_anim_mashine_controller.h"
#include "game/rules/cell_list.h"
#include "game/rules/power_bubbles.h"
#include "game/rules/visited_list.h"

namespace engine {
class GameObject;
}
namespace attempt {
struct LevelState;
struct ResolveState;
struct ScrollState;
}  // namespace attempt

namespace rules {

// Why bubbles leave the board: a bursting group pops, what no longer hangs falls.
enum class RemoveType { ChainRemoval = 0, UnlinkRemoval = 1, OtherRemoval = 2 };

// What happens once a shot has parked: the group burst and the combo, the falls, the score per
// removed bubble, the goal counters, the burst effects and their bookkeeping. Timed sequences
// run on `owner` (the board controller) and end with it; the resolver must live as long.
class ShotResolver {
 public:
  ShotResolver(attempt::LevelState& level, attempt::ResolveState& state, const attempt::PlayClips& clips,
               engine::Behaviour& owner);
  ShotResolver(const ShotResolver&) = delete;  // its PowerBubbles hold on to this one
  ShotResolver& operator=(const ShotResolver&) = delete;

  // After ParkBubble stored the shooter at idx: CheckShootBull; unless it took the shot or the
  // shooter is gone: OnChain, CheckFixedBull, CheckFixedSpecialBull; then OnUnlink always.
  void resolvePark(board::Index idx, engine::Vec3 flightPosition);

  // The group of the shooter's kind at the parked cell: a miss shakes, a hit bursts and counts.
  void OnChain(int row, int col);
  // Everything no longer hanging from row 0 (from the core on the wheel) falls; the arguments
  // are not used.
  void OnUnlink(int row, int col);
  // The one way bubbles leave the board. Stops at the first entry whose cell is already empty.
  void RemoveBubbles(const CellList& list, RemoveType reason);
  // The goal counter for a removal of `list`, read before anything leaves.
  void updataWinNumber(const CellList& list);
  int getTargetCurNum() const;

  // Burst effect and sound of a kind at a world point.
  void AddBullBoomEffect(board::BubbleType kind, float x, float y, float z);
  // An instance of effect template `index`; a looping one ends by itself. Null when the scene
  // has no such effect.
  engine::GameObject* createEffect(int index, float x, float y, float z);
  engine::Routine createCleanEffect(float t);
  engine::Routine BallComeplete(float t);
  // Every 5 s drops the destroyed effects from onScreenParticles; the owner starts it once.
  engine::Routine CheckForDeletedParticles();

  // The special kinds; they remove through this resolver.
  PowerBubbles& powerBubbles() { return _powerBubbles; }
  // The board controller as the specials see it (pictures, shot label, new bubbles).
  void setPowerBubblesScene(PowerBubblesScene* scene) { _powerBubbles.setScene(scene); }

  // The mark grid of the searches; after OnUnlink it holds the hanging bubbles (the scroll reads it).
  VisitedList& visited() { return _visited; }
  const VisitedList& visited() const { return _visited; }

 private:
  effects::MonsterAnimMashineController* monster();
  void playSound(const attempt::Clip& clip) const;
  void rescueAnimal(engine::GameObject& bubble);
  void flyDogbone(engine::Vec3 from);

  attempt::LevelState& _level;
  attempt::ResolveState& _state;
  const attempt::PlayClips& _clips;
  engine::Behaviour& _owner;
  VisitedList _visited;
  PowerBubbles _powerBubbles;
  CellList _group;  // scratch lists, capacity kept between shots
  CellList _unlinked;
  engine::Ref<engine::GameObject> monsterManager;
  engine::Ref<effects::MonsterAnimMashineController> monsterController;
};

}  // namespace rules
