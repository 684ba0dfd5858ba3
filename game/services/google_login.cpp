/*
 * Connects the account buttons to the engine's game services. A press on achievements or
 * leaderboards opens that screen when the player is signed in and starts a sign-in otherwise. The
 * sign-in result arrives in a callback, which asks PushData to save its data to the service.
 */
#include "game/services/google_login.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/sdk/sdk_system.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/progress/push_data.h"

namespace services {

namespace {
engine::GameServices& account(const engine::Behaviour& b) { return engine::SdkSystem::of(b.engine()).gameServices(); }
}  // namespace

void GoogleLogin::awake() {
  on("buttonClicked", [this] { buttonClicked(); });
  on("closeGooglePanel", [this] { closeGooglePanel(); });
  on("ShowAchievements", [this] { ShowAchievements(); });
  on("ShowLeaderBoards", [this] { ShowLeaderBoards(); });
}

void GoogleLogin::start() {
  gameObject().setActive(true);
  progress::PushData::Instance();  // the account learns the achievements' names
}

bool GoogleLogin::signedIn() const { return account(*this).isAuthenticated(); }

void GoogleLogin::click() {
  if (auto* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
}

void GoogleLogin::buttonClicked() {
  click();
  // The click sound has already played by now; only the panel or the sign-in is held back while
  // another panel is up.
  if (core::Commondata.UI_panel_show) return;
  if (signedIn()) {
    if (engine::GameObject* panel = GameCenterPanel.get()) panel->setActive(true);
  } else {
    Authenticate();
  }
}

void GoogleLogin::Authenticate() {
  engine::GameServices& services = account(*this);
  // The button handlers test this themselves, so the guard matters for direct calls to
  // Authenticate().
  if (signedIn()) {
    engine::log::warning("Ignoring repeated call to Authenticate().");
    return;
  }
  services.setDebugLog(true);
  services.initialize(engine::GameServices::ClientConfig{});
  services.activate();
  // The callback captures nothing of this object, so it can still run after a scene change has
  // destroyed it. PushData is looked up at that moment for the same reason.
  services.authenticate([](bool success) {
    if (!success) {
      engine::log::warning(std::string("Failed to sign in with ") + engine::GameServices::kPlatformName + ".");
      return;
    }
    engine::log::info("Login successful!");
    if (auto* push = progress::PushData::Instance()) push->SaveAllServiceData();
  });
}

void GoogleLogin::closeGooglePanel() {
  click();
  if (engine::GameObject* panel = GameCenterPanel.get()) panel->setActive(false);
}

void GoogleLogin::ShowAchievements() {
  // When signed out, the press only starts the sign-in. The callback does not open the screen, so
  // the player has to press again afterwards.
  if (signedIn()) account(*this).showAchievementsUI();
  else Authenticate();
}

void GoogleLogin::ShowLeaderBoards() {
  if (signedIn()) account(*this).showLeaderboardUI();
  else Authenticate();
}

}  // namespace services
