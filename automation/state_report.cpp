/*
 * Reads the running game and turns it into Json for the console, without running any frames
 * itself. findController supplies the board controller, and a null one just leaves the attempt's
 * fields out of stateReport. The values come from the shared Commondata, the manager's LevelState,
 * the saved progress and the scene's objects. outcomeOf and guideWaits are also asked after each
 * frame while a level settles, so a change to their answers changes when settling stops.
 */
#include "automation/state_report.h"

#include "automation/menu_state.h"

#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/bubble_manager.h"
#include "game/progress/game_data_manager.h"
#include "game/rules/catch_area.h"
#include "game/rules/rounded_level.h"
#include "game/tutorial/panel_guide.h"

namespace automation {

namespace {

// An empty slot is reported as the number of BubbleType::None, so the field is there in either
// case.
int kindOf(const engine::Ref<board::Bubble>& bubble) {
  return bubble ? board::toInt(bubble->type()) : board::toInt(board::BubbleType::None);
}

// A panel counts as shown only if its parents are active too; a path that finds nothing counts as
// hidden.
bool shown(engine::Engine& engine, const char* path) {
  engine::GameObject* panel = engine.scenes().find(path);
  return panel != nullptr && panel->activeInHierarchy();
}

// Each entry is [row, column, kind], and empty cells are left out. MaxRow is the index of the
// deepest row and not a count, hence the <= in the loop.
Json boardCells(const board::BubbleGrid& grid) {
  Json cells = Json::array();
  const int deepest = grid.MaxRow();
  for (int row = 0; row <= deepest; ++row) {
    for (int col = 0; col < grid.cols(); ++col) {
      if (const board::Bubble* b = grid.Get(row, col)) cells.push_back({row, col, board::toInt(b->type())});
    }
  }
  return cells;
}

// What each pot and post has caught this attempt, left to right as the scene has them.
Json catches(engine::Engine& engine) {
  Json list = Json::array();
  for (const rules::CatchArea* area : engine.scenes().active().behavioursOfType<rules::CatchArea>()) {
    list.push_back({{"name", area->gameObject().name()},
                    {"score", area->score},
                    {"bubbles", area->caught.bubbles},
                    {"cores", area->caught.cores},
                    {"monsters", area->caught.monsters}});
  }
  return list;
}

// The wheel's turn now and the turn it is easing to, degrees clockwise from upright.
Json wheel(engine::Engine& engine) {
  const engine::GameObject* meshes = engine.scenes().active().find("-Meshes");
  const rules::RoundedLevel* turning = meshes != nullptr ? meshes->getBehaviour<rules::RoundedLevel>() : nullptr;
  if (turning == nullptr) return nullptr;
  // The minus signs turn the engine's angles into clockwise ones: an orientation of -30 degrees is
  // reported as 30. last_turn keeps the sign it has in the level.
  return {{"angle", rounded(-turning->orientation().degrees())},
          {"target", rounded(-turning->newRot.degrees())},
          {"last_turn", rounded(turning->angle)}};
}

}  // namespace

namespace {

// Returns null at whichever step is missing, so shownGuide and guideWaits also work in scenes
// without a guide panel.
tutorial::PanelGuide* panelGuide(engine::Engine& engine) {
  engine::GameObject* canvas = engine.scenes().active().find("Canvas");
  engine::GameObject* panel = canvas != nullptr ? canvas->findPath("Panel_Guide") : nullptr;
  return panel != nullptr ? panel->getBehaviour<tutorial::PanelGuide>() : nullptr;
}

}  // namespace

std::string shownGuide(engine::Engine& engine) {
  tutorial::PanelGuide* guide = panelGuide(engine);
  return guide != nullptr ? guide->shown() : std::string();
}

bool guideWaits(engine::Engine& engine) {
  tutorial::PanelGuide* guide = panelGuide(engine);
  return guide != nullptr && guide->waitsForButton();
}

// The pointer belongs to the active scene, so do not keep it over a scene change.
play::BubbleManager* findController(engine::Engine& engine) {
  engine::GameObject* controller = engine.scenes().active().find("Controller");
  return controller != nullptr ? controller->getBehaviour<play::BubbleManager>() : nullptr;
}

// The order matters. game_win_or_lose is read only once iswinorlose says that the level is
// decided, and a decided level is "won" or "lost" even if a buy panel is still open.
std::string outcomeOf(engine::Engine& engine, const play::BubbleManager& manager) {
  if (manager.state().iswinorlose) return core::Commondata.game_win_or_lose ? "won" : "lost";
  if (shown(engine, "Canvas/Panel_buy_bubble") || shown(engine, "Canvas/Panel_buy_time")) return "offer";
  return "playing";
}

Json stateReport(engine::Engine& engine, play::BubbleManager* manager) {
  const core::CommondataState& c = core::Commondata;
  Json a = okAnswer();
  a["scene"] = engine.scenes().active().name();
  a["level"] = c.level_number;
  if (manager != nullptr) {
    const attempt::LevelState& s = manager->state();
    a["type"] = c.current_game_type;
    a["shots"] = c.current_bull_number;
    a["score"] = static_cast<double>(c.current_Fraction);
    a["max_score"] = static_cast<double>(c.max_Fraction);
    a["combo"] = c.Combo_number;
    a["goal"] = {{"current", manager->Target_current_number()}, {"quantity", manager->Target_quantity()}};
    a["shooter"] = kindOf(s._shooter);
    a["next"] = kindOf(s._next);
    // Without a grid the board is an empty array, so a reader can loop over it without a null
    // test.
    a["board"] = s._grid != nullptr ? boardCells(*s._grid) : Json::array();
    a["outcome"] = outcomeOf(engine, *manager);
  }
  a["paused"] = c.game_is_pause;
  a["stars"] = c.current_game_star;
  // From the saved progress itself: the Commondata mirrors follow it only when someone reads.
  progress::GameDataManager* saved = progress::GameDataManager::Instance();
  // The Commondata values serve only as a fallback when there is no progress manager.
  a["coins"] = saved != nullptr ? saved->getCoinCountNumber() : c.current_coin_number;
  a["lives"] = saved != nullptr ? saved->getHeartNumber() : c.current_heart_num;
  if (manager != nullptr) {
    const board::LBRect& field = manager->boundRect();
    a["field"] = {{"left", rounded(field.left())},
                  {"right", rounded(field.right())},
                  {"top", rounded(field.top())},
                  {"bottom", rounded(field.bottom())}};
    const engine::Vec3 slot = manager->GetShooterPosition();
    a["slot"] = {{"x", rounded(slot.x)}, {"y", rounded(slot.y)}};
    a["aiming"] = manager->aimingOpen();
    a["angle"] = rounded(manager->state()._shootingAngle);
    a["pots"] = catches(engine);
    if (c.current_game_type == core::GoalType::Rotating) a["wheel"] = wheel(engine);
    const std::string guide = shownGuide(engine);
    // An empty guide name becomes null in the answer; the key itself stays.
    a["guide"] = guide.empty() ? Json() : Json(guide);
    a["finger"] = manager->isFingerTouch;
  }
  if (saved != nullptr) {
    a["stored_stars"] = saved->getLevelStar(c.level_number);
    a["passed"] = saved->getLevelNumber();
  }
  // Whether progress reaches the disk, and what the player is told when it does not.
  const engine::SettingsStore& settings = engine::StoreSystem::of(engine).settings();
  a["saving"] = settings.saving();
  // At most one notice is given, and a current problem goes before a recovery message. With
  // neither, the key is absent.
  if (!settings.problem().empty()) a["notice"] = settings.problem();
  else if (!settings.recovery().empty()) a["notice"] = settings.recovery();
  // Added to the same object and outside the manager checks, so the menu scenes get their fields
  // too.
  addMenuState(engine, a);
  return a;
}

engine::Vec3 cellPosition(play::BubbleManager& manager, board::Index idx) {
  const board::BubbleGrid* grid = manager.state()._grid;
  // With no grid there are 0 rows, so every index is refused below.
  const int rows = grid != nullptr ? grid->rows() : 0;
  // If G.cols were 11, row 4 would take columns 0 to 10 and row 3 only 0 to 9.
  const int cols = core::G.cols - (idx.row % 2 == 1 ? 1 : 0);  // odd rows hold one cell less
  if (idx.row < 0 || idx.row >= rows || idx.col < 0 || idx.col >= cols) {
    throw CommandError("cell (" + std::to_string(idx.row) + ", " + std::to_string(idx.col) +
                       ") is not on the board: rows 0 to " + std::to_string(rows - 1) + ", columns 0 to " +
                       std::to_string(cols - 1));
  }
  // Both conversions below rely on the range check above. On a rotating board the result depends
  // on the wheel's present turn, so ask again after running frames.
  if (core::Commondata.current_game_type == core::GoalType::Rotating)
    return board::Misc::IndexToRotalPosition(idx, manager);
  return board::Misc::IndexToPosition(manager.boundRect(), idx, 0);
}

}  // namespace automation
