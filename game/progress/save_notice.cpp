/*
 * Builds and feeds a one-line message about the state of the save store. ensure finds the notice
 * or creates it with its canvas and label; update then picks the text, putting a current problem
 * before the recovery message, and touches the label only when that text changes.
 */
#include "game/progress/save_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace progress {

SaveNotice& SaveNotice::ensure(engine::Engine& engine) {
  if (SaveNotice* notice = engine.scenes().behaviourOfType<SaveNotice>()) return *notice;
  engine::GameObject& root = engine.scenes().active().createObject("SaveNotice");
  auto& canvas = root.addBehaviour<engine::Canvas>();
  canvas.referenceResolution = {720, 1280};
  canvas.sortingOrder = 1000;  // over every panel
  engine::GameObject& text = engine.scenes().active().createObject("Text", &root.transform());
  auto& rect = text.addBehaviour<engine::RectTransform>();
  rect.setAnchors({0, 1}, {1, 1});
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {-24, 40};
  rect.setAnchoredPosition({0, -92});  // under the top bar, over the board's sky
  auto& label = text.addBehaviour<engine::Label>();
  label.fontSize = 20;
  label.color = {1, 0.93f, 0.55f, 1};
  // Starts hidden to match the empty shown_, since update switches the label only on a change of
  // text.
  text.setActive(false);
  auto& notice = root.addBehaviour<SaveNotice>();
  notice.label_ = &label;
  engine.scenes().dontDestroyOnLoad(root);
  return notice;
}

void SaveNotice::update() {
  engine::SettingsStore& store = engine::StoreSystem::of(engine()).settings();
  std::string wanted = store.problem();
  if (wanted.empty() && !store.recovery().empty() && recoveryShownFor_ < kRecoveryShownSeconds) {
    // Unscaled time keeps this count independent of the game's time scale. It stands still while a
    // problem takes the line, so the recovery message still gets its full 8 seconds afterwards.
    recoveryShownFor_ += engine().time().unscaledDeltaTime();
    wanted = store.recovery();
  }
  if (wanted == shown_ || !label_) return;
  shown_ = wanted;
  label_->text = shown_;
  label_->gameObject().setActive(!shown_.empty());
}

}  // namespace progress
