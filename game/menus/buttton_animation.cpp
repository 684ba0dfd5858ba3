/*
 * Draws a map button's stars, makes it pulse and puts the figure above it when its level is the
 * highlighted one, and handles the tap. Commondata.level_number says which level to highlight; the
 * button keeps the value it last applied in nextLevel and redraws only when the two differ.
 * Commondata.menulayer_button records which button has the highlight, so that a tap on another one
 * can stop the old pulse.
 */
#include "game/menus/buttton_animation.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/menus/map_bubbton_texture_change.h"
#include "game/progress/game_data_manager.h"

namespace menus {

using core::Commondata;
using core::G;

namespace {

void play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(clip);
}

void show(const engine::Ref<engine::GameObject>& object) {
  if (object) object->setActive(true);
}

void showChild(engine::GameObject& parent, const char* name, bool shown) {
  if (engine::GameObject* child = parent.findChild(name)) child->setActive(shown);
}

}  // namespace

void butttonAnimation::awake() {
  on("SetLevelChange", [this] { SetLevelChange(); });
}

// The whole name has to be a number: "12" gives 12, while "12a", an empty name or an overflowing
// number gives 0. Before start() fills ButtonName the object's own name is used.
int butttonAnimation::level() const {
  const std::string& name = ButtonName.empty() ? gameObject().name() : ButtonName;
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

void butttonAnimation::start() {
  ButtonName = gameObject().name();
  thisButton = gameObject().findChild("Button");
  if (MapBubbtonTextureChange* map = MapBubbtonTextureChange::Instance.get()) dogBoard = map->dogBoard;
  // The first map of a run highlights the first unplayed level; a walk to come starts from
  // the level just won instead, and a map already being left keeps the level chosen for the
  // next scene.
  if (Commondata.button_is_first_loading) {
    // Shared by the buttons, so only the first one to start picks the level.
    Commondata.button_is_first_loading = false;
    if (!Commondata.dogcan_move && !engine().scenes().loadPending())
      if (progress::GameDataManager* data = progress::GameDataManager::Instance())
        Commondata.level_number = data->getLevelNumber() + 1;
  }
  SetLevelChange();
}

void butttonAnimation::SetLevelChange() {
  // Without this test a repeated message would restart the pulse and the figure's movement from
  // the beginning.
  if (nextLevel == Commondata.level_number) return;
  nextLevel = Commondata.level_number;
  LevelstateChange();
}

void butttonAnimation::LevelstateChange() {
  const int L = level();
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  star = data != nullptr ? data->getLevelStar(L) : 0;
  engine::GameObject& self = gameObject();
  // The middle star stands alone for a count of 1, the outer two for 2, and all show for 3. Any
  // other count shows none and brings up the level text.
  const bool stars = star >= 1 && star <= 3;
  showChild(self, "star1", star == 3 || star == 2);
  showChild(self, "star2", star == 3 || star == 1);
  showChild(self, "star3", star == 3 || star == 2);
  if (!stars && levelText) levelText->gameObject().setActive(true);

  if (nextLevel == L) {
    pulse();
    highlight(L);
    return;
  }
  // If GameMaxLevel is 100 and level_number reaches 101, no button matches, so button 100 takes
  // the highlight. isFirst lets a button do this only once.
  if (!(nextLevel > G.GameMaxLevel && isFirst && L == G.GameMaxLevel)) {
    holdStill();
    return;
  }
  // Every level passed: the last button keeps the figure.
  isFirst = false;
  pulse();
  highlight(G.GameMaxLevel);
}

void butttonAnimation::pulse() {
  engine::GameObject* button = thisButton.get();
  if (button == nullptr) return;
  engine::Tweens& tweens = engine().tweens();
  // The old tween is stopped before the scale is set, so that pulses don't pile up. The new one
  // swings between wide (1.2 by 1) and tall (1 by 1.2), half a second each way.
  tweens.stop(*button);
  button->transform().setLocalScale(OutSetVec);
  tweens.scaleTo(
      *button,
      {.scale = InSetVec, .time = 0.5f, .easetype = "linear", .looptype = engine::LoopType::pingPong, .islocal = true});
}

// A pulse left running would keep beating on a level that is no longer the current one.
void butttonAnimation::holdStill() {
  engine::GameObject* button = thisButton.get();
  if (button == nullptr) return;
  engine().tweens().stop(*button);
  button->transform().setLocalScale({1, 1, 1});
}

void butttonAnimation::highlight(int level) {
  // Recorded even when there is no figure or button to move, since the tap handler relies on it.
  Commondata.menulayer_button = level;
  engine::GameObject* figure = dogBoard.get();
  engine::GameObject* button = thisButton.get();
  if (figure == nullptr || button == nullptr) return;
  engine::Tweens& tweens = engine().tweens();
  tweens.stop(*figure);
  // Placed in world units because figure and button may have different parents. The bob's target
  // is read from the local position afterwards; read earlier, it would lead back to the old
  // button.
  figure->transform().setPosition(button->transform().position() + engine::Vec3{0, kFigureHeight, 0});
  tweens.moveTo(*figure, {.y = figure->transform().localPosition().y + 10,
                          .time = 0.5f,
                          .easetype = "linear",
                          .looptype = engine::LoopType::pingPong,
                          .islocal = true});
}

void butttonAnimation::ButtonSendMessage() {
  play(btn_click);
  if (!Commondata.menulayer_iscanplay) return;
  const int L = level();
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  // With getLevelNumber() at 6, level 7 opens and level 8 is refused after the click sound.
  if (data == nullptr || L > data->getLevelNumber() + 1) return;
  play(dialog_show);
  MapBubbtonTextureChange* map = MapBubbtonTextureChange::Instance.get();
  // Returns before menulayer_iscanplay is cleared, so the buttons still answer taps after this
  // panel.
  if (data->getHeartNumber() < 1) {
    if (map != nullptr) show(map->noEnoughHeart);
    return;
  }
  Commondata.menulayer_iscanplay = false;
  Commondata.level_number = L;
  Commondata.game_is_pause = false;
  Commondata.UI_panel_show = true;
  if (map != nullptr) {
    show(map->planbg);
    show(map->planplay);
  }
  // Read before highlight(), which overwrites it with the new level.
  const int previous = Commondata.menulayer_button;
  pulse();
  highlight(L);
  // The old button is looked up by its level number as object name; if it isn't found, there is
  // nothing to stop.
  if (previous >= 1 && previous <= G.GameMaxLevel && previous != L) {
    if (engine::GameObject* old = engine().scenes().find(std::to_string(previous)))
      if (auto* other = old->getBehaviour<butttonAnimation>()) other->holdStill();
  }
  Commondata.menulayer_button = L;
}

}  // namespace menus
