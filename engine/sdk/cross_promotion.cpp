/*
 * Decides whether a promotion may open now, stamps the time in the settings, then builds the card
 * on the persistent scene's overlay. card_ links the methods: while it refers to a live card
 * ShowPromotion refuses, and close destroys that card and clears the reference.
 */
#include "engine/sdk/cross_promotion.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/sdk/overlay_kit.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"

namespace engine {

bool CrossPromotionWindow::ShowPromotion(int hours) {
  SdkSystem& sdk = SdkSystem::of(engine());
  if (!sdk.config().crossPromotion || url.empty() || showing()) return false;
  SettingsStore& store = StoreSystem::of(engine()).settings();
  const std::int64_t now = engine().clock().now().epochSeconds;
  const std::string last = store.getString(kShownAtKey);
  std::int64_t shownAt = 0;
  try {
    shownAt = last.empty() ? 0 : std::stoll(last);
  } catch (const std::exception&) {
    shownAt = 0;  // a damaged stamp counts as never shown
  }
  // With hours at 24 the limit is 86400 seconds: a stamp 3600 seconds old refuses, one 90000
  // seconds old lets the card open. A stamp later than now, as after the clock was set back, does
  // not block. The cast makes the multiplication 64-bit.
  if (shownAt > 0 && now >= shownAt && now - shownAt < static_cast<std::int64_t>(hours) * 3600) return false;
  store.setString(kShownAtKey, std::to_string(now));

  Scene& scene = engine().scenes().persistent();
  Transform& root = overlay::root(scene);
  GameObject& card = overlay::stretched(scene, "PromotionCard", &root);
  overlay::dimmer(scene, "Dim", &card.transform(), 0.6f);
  GameObject& panel = overlay::element(scene, "Card", &card.transform(), {0.5f, 0.5f}, {0, 0}, {620, 900});
  overlay::picture(panel, "ad_card");
  if (!picture.empty())
    overlay::picture(overlay::element(scene, "Picture", &panel.transform(), {0.5f, 0.5f}, {0, 130}, {460, 460}),
                     picture);
  overlay::label(overlay::element(scene, "Headline", &panel.transform(), {0.5f, 0.5f}, {0, -170}, {540, 70}), headline,
                 40);
  overlay::label(overlay::element(scene, "Body", &panel.transform(), {0.5f, 0.5f}, {0, -250}, {520, 90}), body, 28)
      .outline = 0.06f;
  // The buttons hold a Ref rather than this, so each press first checks that the window still
  // exists.
  Ref<CrossPromotionWindow> self = this;
  GameObject& play = overlay::element(scene, "ButtonPlay", &panel.transform(), {0.5f, 0}, {0, 40}, {300, 100});
  overlay::button(play, "gs_button", [self] {
    if (CrossPromotionWindow* w = self.get()) {
      SdkSystem::of(w->engine()).links().open(w->url);
      w->close();
    }
  });
  overlay::label(overlay::element(scene, "Label", &play.transform(), {0.5f, 0.5f}, {0, 4}, {280, 70}), "Play", 36);
  GameObject& closeButton = overlay::element(scene, "ButtonClose", &panel.transform(), {1, 1}, {-18, -18}, {96, 96});
  overlay::button(closeButton, "ad_close", [self] {
    if (CrossPromotionWindow* w = self.get()) w->close();
  });
  card_ = card.ref();
  return true;
}

void CrossPromotionWindow::close() {
  // May be called with no card open, as onDestroy does.
  if (GameObject* c = card_.get()) engine::Destroy(*c);
  card_ = nullptr;
}

}  // namespace engine
