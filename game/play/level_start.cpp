/*
 * Builds an attempt from a level file: it reads the file, resets the counters and panels, clears
 * the old board, then creates a bubble for each filled cell and hands it to the grid and the board
 * frame. LoadNextLevel drives this sequence and its order matters, since a failed read must change
 * as little as possible and the reset overwrites the shot count just loaded. State is shared
 * through Commondata, LevelState and the fields of ControllerParts. Scene objects are looked up by
 * name beforehand in InitPanel, and missing ones are mostly tolerated as null handles. When
 * loading fails, an error panel offers the way out.
 */
#include "game/play/level_start.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/effects/sprite_animation.h"
#include "game/levels/level_data.h"
#include "game/levels/level_text.h"
#include "game/levels/levels.h"
#include "game/play/bubble_manager.h"
#include "game/play/bubble_sprites.h"
#include "game/play/controller_parts.h"
#include "game/progress/game_data_manager.h"
#include "game/rules/board_frame.h"
#include "game/rules/catch_area.h"

namespace play {

using board::BubbleType;
using core::Commondata;
using core::G;

namespace {

constexpr float r = core::G.radius;

// Passes null through, so a missing parent makes its children null too instead of crashing the
// lookup.
engine::GameObject* child(engine::GameObject* parent, std::string_view name) {
  return parent != nullptr ? parent->findPath(name) : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text = text;
}

// The rectangle is centred on the origin. Rows are packed like a honeycomb, r times the square
// root of 3 apart, so the height is one diameter plus one such step per further row: 3 rows give
// 2r + 3.46r = 5.46r.
board::LBRect fieldRect() {
  const float width = 2 * r * G.cols;
  const float height = 2 * r + r * 1.7320508f * static_cast<float>(G.rows - 1);
  return board::LBRect(-width / 2, -height / 2, width, height);
}

}  // namespace

// The ranges include both ends, so level 139 gets BG3 and 140 gets BG2. Levels up to 10, 40 to 50,
// 66 to 80, 110 to 118 and above 150 match no range and fall through to BG1.
std::string LevelStart::backgroundFor(int level) {
  auto in = [level](int from, int to) { return level >= from && level <= to; };
  if (in(119, 139)) return "Prefabs/BG3";
  if (in(30, 39) || in(81, 100)) return "Prefabs/BG4";
  if (in(11, 29) || in(51, 65) || in(101, 109) || in(140, 150)) return "Prefabs/BG2";
  return "Prefabs/BG1";
}

void LevelStart::playBgAndMusic() {
  const std::string name = backgroundFor(Commondata.level_number);
  engine::Transform* parent = owner_.game_bg ? &owner_.game_bg->transform() : nullptr;
  engine::Templates& templates = owner_.engine().templates();
  engine::GameObject* bg = nullptr;
  if (templates.has(name)) {
    bg = templates.instantiate(name, {}, parent);
  } else {
    // Without a recipe the background is the picture of that name ("BG1" for "Prefabs/BG1").
    bg = &owner_.gameObject().scene().createObject(name, parent);
    bg->addBehaviour<engine::SpriteRenderer>().setSprite(engine::Sprite::load(name.substr(name.find('/') + 1)));
  }
  if (bg == nullptr) return;
  // Puts the background exactly on its parent's origin at natural scale, whatever values the
  // template carried.
  bg->transform().setLocalPosition({});
  bg->transform().setLocalScale({1, 1, 1});
  parts_.fields.background = bg;
}

// Caches the scene objects that the rest of the attempt uses. One that isn't found is stored as
// null, which setActive and setText skip, so a scene without some panel still runs. PanelBG and
// the others are sought under Canvas, so without a Canvas they all stay null.
void LevelStart::InitPanel() {
  attempt::PlayFields& f = parts_.fields;
  engine::Scene& scene = owner_.gameObject().scene();
  engine::GameObject* canvas = scene.find("Canvas");
  f.canvas = canvas;
  f.planbg = child(canvas, "PanelBG");
  f.planbg1 = child(canvas, "PanelBG1");
  f.planwin = child(canvas, "Panelwin");
  f.planlose = child(canvas, "Panellose");
  f.GameTargetPanel = child(canvas, "GameTargetPanel");
  f.planbuybubble = child(canvas, "Panel_buy_bubble");
  f.planbuytime = child(canvas, "Panel_buy_time");
  f.YouWin = child(canvas, "YouWin");
  f.panelFinger = child(canvas, "Panel_Finger");
  // Looked up under planlose, so that panel has to be fetched before these two lines.
  f.imageNoBubble = child(f.planlose.get(), "NoBubbleInfor");
  f.imageTimeUp = child(f.planlose.get(), "NoTimeInfor");
  engine::GameObject* main = child(canvas, "Panelmain");
  f.StarImageLeft = child(main, "starLeft_2");
  f.StarImageMiddle = child(main, "starMiddle_2");
  f.StarImageRight = child(main, "starRight_2");
  for (std::size_t i = 0; i < f.traget.size(); ++i)
    f.traget[i] = child(f.GameTargetPanel.get(), "traget" + std::to_string(i + 1));
  f.hugePopEffectpos = scene.find("HugePopFire1");
  f.plane_animation = scene.find("Plane_animation");
  f.sprite_animation = f.plane_animation ? f.plane_animation->getBehaviour<effects::Sprite_Animation>() : nullptr;
  // The field set in the editor is kept when the scene has no object of this name.
  if (engine::GameObject* mesh = scene.find("lineMesh")) owner_.lineMesh = mesh;
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) {
    setText(owner_.p_clean, std::to_string(data->getNumCleanBull()));
    setText(owner_.p_color, std::to_string(data->getNumClourBull()));
  }
}

void LevelStart::initEffect() { parts_.resolve.ParticleExamples = owner_.effects; }

// Puts the counters, flags and outcome back to the start of an attempt and takes one heart.
// Because of that cost it should run only once the level is known to be loadable. It also zeroes
// current_bull_number, which LoadNextLevel has to carry across the call.
void LevelStart::initData() {
  Commondata.menulayer_iscanplay = true;
  Commondata.game_is_pause = false;
  Commondata.current_bull_number = 0;
  Commondata.current_Fraction = 0;
  Commondata.max_Fraction = 0;
  Commondata.current_level_add_coin = 0;
  Commondata.Combo_number = 0;
  Commondata.Combo_RewardBull = 0;
  Commondata.current_game_time = 0;
  Commondata.current_game_star = 0;
  Commondata.time_model_show = true;
  Commondata.game_win_or_lose = false;
  owner_.resetOutcome();

  attempt::PlayFields& f = parts_.fields;
  engine::Camera* camera = engine::Camera::main();
  // Without a camera screen and world coincide.
  if (owner_.shoot_point) {
    const engine::Vec3 p = owner_.shoot_point->transform().position();
    // Kept in screen coordinates, while saveEnd below is converted the other way and kept in world
    // coordinates.
    f.shoot_point_move = camera != nullptr ? camera->worldToScreenPoint(p) : p;
  }
  if (owner_.SavaAnimationEndPos) {
    // A canvas element: its place on screen, not its transform, is the point to convert.
    engine::Vec3 p = owner_.SavaAnimationEndPos->transform().position();
    if (auto* rect = owner_.SavaAnimationEndPos->getBehaviour<engine::RectTransform>())
      if (const std::optional<engine::Vec2> onScreen = rect->screenPosition()) p = {onScreen->x, onScreen->y, 0};
    parts_.resolve.saveEnd = camera != nullptr ? camera->screenToWorldPoint(p) : p;
  }

  f.start_can_1 = f.start_can_2 = f.start_can_3 = true;
  parts_.resolve.isCleanBall = false;
  f.Target_current_time = 0;
  setText(owner_.ShootBallNumber, "0");
  parts_.level.iswinorlose = false;
  f.gamecanstar = false;
  parts_.resolve.Target_current_number = 0;
  f.type_5_wait_time = 0;

  parts_.line.initLineArray();
  initTopNum();
  // This is where starting an attempt is paid for, so each further call of initData takes another
  // heart.
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) data->AddHeartNumber(-1);
  owner_.ScoreChange(0);
}

// Makes one hidden marker per column the first time and reuses them afterwards, only hiding them
// again. If the template is missing the list stays empty, so the next attempt tries once more.
void LevelStart::initTopNum() {
  std::vector<engine::Ref<engine::GameObject>>& markers = parts_.scroll.top_nume;
  if (markers.empty()) {
    engine::Transform* parent = owner_.ball_parent ? &owner_.ball_parent->transform() : nullptr;
    for (int i = 0; i < G.cols; ++i) {
      engine::GameObject* marker = owner_.engine().templates().instantiate(owner_.SavaAnimation_dogbone, {}, parent);
      if (marker == nullptr) break;
      marker->setActive(false);
      markers.emplace_back(marker);
    }
    return;
  }
  for (const engine::Ref<engine::GameObject>& marker : markers) setActive(marker, false);
}

void LevelStart::playbgMusic() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlayMusic(owner_.clips.gamebgclip, 1);
}

void LevelStart::setStarImage(int tag, bool var) {
  attempt::PlayFields& f = parts_.fields;
  switch (tag) {
    case 1: setActive(f.StarImageLeft, var); break;
    case 2: setActive(f.StarImageMiddle, var); break;
    case 3: setActive(f.StarImageRight, var); break;
    default: break;
  }
}

// Goal types not named in the switch show icon 1. For Monster, the loop hides 0 to 2, the line
// after it hides 3, and the last line shows 4.
void LevelStart::showGoalIcons(int type) {
  std::array<engine::Ref<engine::GameObject>, 5>& t = parts_.fields.traget;
  // Index of the one shown; the icons hidden are those before the fourth, and the fourth in type 5.
  int shown = 1;
  switch (type) {
    case core::GoalType::TopRow: shown = 0; break;
    case core::GoalType::Rescue: shown = 2; break;
    case core::GoalType::Rotating: shown = 3; break;
    case core::GoalType::Monster: shown = 4; break;
    default: break;
  }
  for (int i = 0; i < 3; ++i) setActive(t[static_cast<std::size_t>(i)], i == shown);
  if (type == core::GoalType::Monster) setActive(t[3], false);
  // The loop stops at index 2, so icons 3 and 4 are switched on only here.
  setActive(t[static_cast<std::size_t>(shown)], true);
}

// Starts the level in Commondata.level_number, replacing the current board. On a load failure it
// returns before initData, leaving the old bubbles and the hearts as they were. On success the
// steps depend on one another: reset, empty the slots, place the field, clear the old board, build
// the new one, then raise the loaded flags.
void LevelStart::LoadNextLevel() {
  attempt::PlayFields& f = parts_.fields;
  attempt::LevelState& s = parts_.level;
  const int number = Commondata.level_number;

  // The files are read before anything is reset or built: a rejected file must leave no half
  // board behind and cost no life. The shot count is zeroed first as the reset would, so a
  // missing shot file still means no shots.
  Commondata.current_bull_number = 0;
  levels::Levels* levels = levels::Levels::Instance();
  try {
    // Thrown so that a missing loader takes the same error path as a rejected file.
    if (levels == nullptr) throw std::runtime_error("the level loader is gone");
    levels->LoadLevelData(number);
  } catch (const std::exception& e) {
    showLoadError(e.what());
    return;
  }
  f.loadFailed = false;
  // Loading leaves the level's shot count in this global and initData sets it to 0, so it is saved
  // and put back: a level with 30 shots still has 30 afterwards.
  const int shots = Commondata.current_bull_number;
  initData();
  Commondata.current_bull_number = shots;

  if (s._next) slots_.destroy(ShooterSlot::Next);
  if (s._shooter) slots_.destroy(ShooterSlot::Shooter);
  setActive(owner_.monstercollider, false);
  // The slot in the loader is 0 whatever the level number, as the number was already used for
  // loading.
  const levels::LevelData* level = levels->GetLevel(0);
  const int type = Commondata.current_game_type;

  playbgMusic();
  // Fetched after the load, like `type` above, so the frame and the goal checks below agree on one
  // goal type.
  rules::BoardFrame& frame = parts_.frame();
  setActive(f.GameTargetPanel, true);
  owner_.isGuide = true;
  showGoalIcons(type);

  // Must be settled before buildBoard, which works out each cell's position from this rectangle.
  s._boundRect = fieldRect();
  frame.placeField(s._boundRect);
  f.Target_quantity = Commondata.current_target_quliity;

  if (s._grid != nullptr) s._grid->Reset();
  frame.clear();
  for (rules::CatchArea* pot : owner_.gameObject().scene().behavioursOfType<rules::CatchArea>(true)) pot->caught = {};
  if (type == core::GoalType::Monster) {
    // In this goal type buildBoard keeps Color54 bubbles out of the grid, so clearing the grid
    // does not cover them; they have to be destroyed through their own list.
    for (const engine::Ref<board::Bubble>& b : parts_.scroll.ball_54_list)
      if (b) engine::Destroy(b->gameObject());
    parts_.scroll.ball_54_list.clear();
  }

  const int made = level != nullptr ? buildBoard(*level, frame) : 0;
  parts_.scroll.current_max_rows = G.rowsInData;
  parts_.scroll.last_row_count = parts_.scroll.current_max_rows;
  if (f.sprite_animation) f.sprite_animation->Shoot_begin();
  // Based on the bubbles actually built, Color54 included, and not on the number of cells: 40
  // bubbles give 40 times bull_fraction.
  Commondata.max_Fraction = G.bull_fraction * static_cast<float>(made);
  parts_.scroll.is_first_loader = true;
  frame.startPlay();
  Commondata.top_target_show = true;
  // Raised only now, so code that waits for the flag finds the board already built.
  Commondata.LevelLoaded = true;
  Commondata.LevelLoaded_starManager = true;
  for (int tag = 1; tag <= 3; ++tag) setStarImage(tag, false);
  // Replaces the "0" that initData wrote, so it has to come after it.
  setText(owner_.ShootBallNumber, std::to_string(Commondata.current_bull_number));
}

// Creates the bubbles of a level and returns how many were made. Rows and columns are cut to the
// smaller of the board and the data, so a file larger than the board loses its excess and a
// smaller one leaves the remaining cells unvisited.
int LevelStart::buildBoard(const levels::LevelData& level, rules::BoardFrame& frame) {
  attempt::LevelState& s = parts_.level;
  const int type = Commondata.current_game_type;
  const int rows = std::min(G.rows, level.rows());
  const int cols = std::min(G.cols, level.cols());
  int made = 0;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const engine::Vec3 position = board::Misc::IndexToPosition(s._boundRect, {row, col}, -1);
      // Done before the token is looked at, so the frame learns the position of empty cells as
      // well; a "-" cell is registered but gets no bubble.
      frame.addCell({row, col}, position);
      const std::string& token = level.data(row, col);
      if (token == "-") continue;
      const std::optional<std::int32_t> t = levels::parseDecimalInt(token);
      if (!t) continue;  // the loader rejects such files; nothing to build from it
      board::Bubble* bubble = GetOneBubbleAtPosition(position, board::numberToType(*t));
      if (bubble == nullptr) continue;
      // The vortex kind carries its own frame pictures, taken from the controller's name list.
      if (bubble->type() == BubbleType::Color32) bubble->bull_sprite = bubbleFrames(owner_.bull_sprite);

      // The flag matters only in the Monster goal. There a token of 105 gets a rigid body and a
      // collider on top of its place in the grid, whereas 5 is placed plainly; in other goals both
      // are placed plainly.
      const bool flagged = *t > 100;
      if (type != core::GoalType::Monster || (!flagged && bubble->type() != BubbleType::Color54)) {
        s._grid->Set(row, col, bubble);
      } else {
        engine::GameObject& o = bubble->gameObject();
        engine::Rigidbody& body = engine::ensureRigidbody(o);
        // A kinematic body is not pulled by gravity, so the scale of 60 set next takes effect only
        // once the body is made dynamic.
        body.setKinematic(true);
        body.setGravityScale(60);
        if (o.getBehaviour<engine::CircleCollider>() == nullptr) o.addBehaviour<engine::CircleCollider>();
        if (bubble->type() == BubbleType::Color54) {
          // Added in addition to the collider ensured above, so a Color54 bubble has at least two.
          o.addBehaviour<engine::CircleCollider>(0.5f);
          parts_.scroll.ball_54_list.emplace_back(bubble);
        } else {
          s._grid->Set(row, col, bubble);
        }
      }
      // Reached by grid bubbles and Color54 ones alike, so the frame holds both, and both count in
      // the total.
      frame.hold(*bubble, {row, col});
      ++made;
    }
  }
  return made;
}

// Creates a bubble from the template for its kind, or returns null if the template can't be
// instantiated. Passing None asks for a random colour out of those still on the board; if there is
// no grid or the draw yields None, Color1 is used. The caller decides where the bubble belongs, as
// it is neither put in the grid nor in a slot here.
board::Bubble* LevelStart::GetOneBubbleAtPosition(engine::Vec3 position, BubbleType type) {
  if (type == BubbleType::None) {
    type = parts_.level._grid != nullptr
               ? board::Bubble::GetRandomColorFromList(parts_.level._grid->GetAllUniqueTypes())
               : BubbleType::None;
    if (type == BubbleType::None) type = BubbleType::Color1;
  }
  const std::string* name = &owner_.ball;
  if (type == BubbleType::Color54) name = &owner_.ball_54;
  if (type == BubbleType::Color53) name = &owner_.ball_53;
  if (type == BubbleType::Color51) {
    name = &owner_.ball_51;
    // Color51 is drawn off centre: asked for at (100, 200) it is placed at (117, 202).
    position = position + engine::Vec3{17, 2, 0};
  }
  engine::GameObject* o = owner_.engine().templates().instantiate(*name, position, 0, nullptr);
  if (o == nullptr) return nullptr;
  board::Bubble* bubble = o->getBehaviour<board::Bubble>();
  // A template without a Bubble behaviour gets one here, so callers can rely on it.
  if (bubble == nullptr) bubble = &o->addBehaviour<board::Bubble>();
  // Compares addresses, not text, to ask whether the general template was chosen. Kinds with a
  // template of their own keep the look it gives them.
  if (name == &owner_.ball)
    if (auto* renderer = o->getBehaviour<engine::SpriteRenderer>()) renderer->setSprite(getBubbleSprite(type));
  bubble->setType(type);
  return bubble;
}

// Records the failure before looking for the panel, so loadFailed and loadError are set even in a
// scene that has none. The player sees only the short text; the detailed problem goes to the log
// and to loadError.
void LevelStart::showLoadError(const std::string& problem) {
  const std::string text = "Level " + std::to_string(Commondata.level_number) + " could not be loaded.";
  engine::log::error(text + " " + problem);
  attempt::PlayFields& f = parts_.fields;
  f.loadFailed = true;
  f.loadError = problem;
  owner_.isGuide = true;  // no aiming under the panel
  parts_.level.isLineTouch = false;
  engine::GameObject* canvas = owner_.gameObject().scene().find("Canvas");
  engine::GameObject* panel = child(canvas, "Panel_load_error");
  if (panel == nullptr) {
    engine::log::error("no \"Panel_load_error\" under \"Canvas\" to show it");
    return;
  }
  panel->setActive(true);
  if (engine::GameObject* label = panel->findChild("Text"))
    if (auto* l = label->getBehaviour<engine::Label>()) l->text = text;
  if (engine::GameObject* back = panel->findChild("Button_back")) {
    if (auto* button = back->getBehaviour<engine::Button>()) {
      // Each failed load comes through here again; without clearing, handlers would pile up and
      // one click would run leavePlay several times.
      button->clearOnClick();
      // The handler captures `this`, which lives inside the controller's parts. The controller's
      // handle is captured too and tested at the click, so nothing is touched once the controller
      // is gone.
      engine::Ref<engine::Behaviour> self = owner_.ref();
      button->addOnClick([this, self] {
        if (self) leavePlay();
      });
    }
  }
}

void LevelStart::leavePlay() {
  engine::Engine& e = owner_.engine();
  // Where there is no menu scene to return to, leaving the level means closing the game.
  if (e.scenes().hasScene("MainMenuScene")) e.scenes().loadScene("MainMenuScene");
  else e.quit();
}

}  // namespace play
