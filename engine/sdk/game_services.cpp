/*
 * Keeps sign-in, achievements and best scores in the settings store and draws them on overlay
 * screens. initialize, activate and authenticate must succeed in that order; until then the report
 * methods answer false and the show methods draw nothing. Results go back through answer, which
 * posts the callback instead of calling it directly. The sign-in card and both lists share one
 * screen_, so opening a screen first closes the one before it.
 */
#include "engine/sdk/game_services.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/sdk/overlay_kit.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

const std::string kAccountKey = "GameServicesAccount";
// The prefixes keep steps, unlocks and scores apart even when ids coincide. They name data already
// saved, so changing one makes existing progress read as empty.
std::string stepsKey(std::string_view id) { return "GameServicesSteps_" + std::string(id); }
std::string unlockedKey(std::string_view id) { return "GameServicesUnlocked_" + std::string(id); }
std::string scoreKey(std::string_view id) { return "GameServicesBest_" + std::string(id); }

constexpr Vec2 kScreenSize{660, 1080};
constexpr float kRowHeight = 104;

}  // namespace

GameServices::GameServices(SdkSystem& system) : system_(system) {}

SettingsStore& GameServices::store() { return StoreSystem::of(system_.engine()).settings(); }
bool GameServices::enabled() const { return system_.config().gameServices; }

// A repeated id is ignored and the first definition stays.
void GameServices::defineAchievement(AchievementInfo info) {
  if (findAchievement(info.id) == nullptr) achievements_.push_back(std::move(info));
}

void GameServices::defineLeaderboard(LeaderboardInfo info) {
  if (findLeaderboard(info.id) == nullptr) leaderboards_.push_back(std::move(info));
}

// The pointer leads into achievements_, so it is good only until the next defineAchievement, which
// may move the elements.
const AchievementInfo* GameServices::findAchievement(std::string_view id) const {
  auto it = std::find_if(achievements_.begin(), achievements_.end(), [&](const auto& a) { return a.id == id; });
  return it == achievements_.end() ? nullptr : &*it;
}

const LeaderboardInfo* GameServices::findLeaderboard(std::string_view id) const {
  auto it = std::find_if(leaderboards_.begin(), leaderboards_.end(), [&](const auto& b) { return b.id == id; });
  return it == leaderboards_.end() ? nullptr : &*it;
}

void GameServices::debug(const std::string& text) const {
  if (debugLog_) log::info(std::string(kPlatformName) + ": " + text);
}

// An empty callback posts nothing. Otherwise the callback travels inside the posted closure, so it
// outlives the request that supplied it.
void GameServices::answer(Done done, bool success) {
  if (done) system_.post(answerSeconds, [done = std::move(done), success] { done(success); });
}

void GameServices::initialize(ClientConfig) {
  initialized_ = true;
  debug("client ready");
}

// Calling this before initialize leaves the service inactive, and authenticate then fails.
void GameServices::activate() { active_ = initialized_; }

// Tries the cheap outcomes first: off or inactive fails, already signed in succeeds, and a
// remembered account signs in silently. Only then does it open the card, and in that case the
// answer waits for a button press. Refused calls count in calls_ too.
void GameServices::authenticate(Done done) {
  ++calls_;
  if (!enabled() || !active_) {
    answer(std::move(done), false);
    return;
  }
  if (authenticated_) {
    answer(std::move(done), true);
    return;
  }
  if (!store().getString(kAccountKey).empty()) {
    // The account is remembered: signing in again asks nothing.
    authenticated_ = true;
    debug("signed in as " + accountName());
    answer(std::move(done), true);
    return;
  }
  if (asking_) {
    answer(std::move(done), false);  // one question at a time
    return;
  }
  asking_ = true;
  // Held until finishSignIn takes it, whichever button ends the question.
  pendingSignIn_ = std::move(done);
  GameObject& screen = openScreen("SignInCard", "Sign in", "gs_sign_in");
  Scene& scene = system_.engine().scenes().persistent();
  GameObject& text = overlay::element(scene, "Text", &screen.transform(), {0.5f, 0.5f}, {0, -30}, {520, 130});
  Label& question =
      overlay::label(text, std::string("Keep your achievements\nand best scores with\n") + kPlatformName + "?", 30);
  question.outline = 0.06f;
  question.shrinkToFit = true;  // a longer platform name must not run off the card
  GameObject& yes = overlay::element(scene, "ButtonSignIn", &screen.transform(), {0.5f, 0}, {0, 50}, {300, 100});
  overlay::button(yes, "gs_button", [this] { acceptSignIn(); });
  overlay::label(overlay::element(scene, "Label", &yes.transform(), {0.5f, 0.5f}, {0, 4}, {280, 70}), "Sign in", 36);
}

void GameServices::acceptSignIn() {
  if (!asking_) return;
  // The stored name is what lets later sign-ins skip the card; a name already there is kept.
  if (store().getString(kAccountKey).empty()) store().setString(kAccountKey, "Player");
  finishSignIn(true);
}

void GameServices::declineSignIn() {
  if (asking_) finishSignIn(false);
}

void GameServices::finishSignIn(bool success) {
  Done done = std::move(pendingSignIn_);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  pendingSignIn_ = nullptr;
  asking_ = false;
  closeScreen();
  authenticated_ = success;
  debug(success ? "signed in as " + accountName() : "sign-in declined");
  answer(std::move(done), success);
}

std::string GameServices::accountName() { return store().getString(kAccountKey); }

int GameServices::achievementSteps(std::string_view id) { return store().getInt(stepsKey(id), 0); }
bool GameServices::achievementUnlocked(std::string_view id) { return store().getInt(unlockedKey(id), 0) == 1; }

// Returns an optional so that a stored score of 0 differs from no score. Scores are kept as
// decimal text, which holds the full 64-bit range.
std::optional<std::int64_t> GameServices::bestScore(std::string_view boardId) {
  const std::string text = store().getString(scoreKey(boardId));
  if (text.empty()) return std::nullopt;
  try {
    return std::stoll(text);
  } catch (const std::exception&) {
    return std::nullopt;  // a damaged entry counts as no score
  }
}

// Saves the count and unlocks on reaching the total. A total of 0 never unlocks here; such
// achievements go through reportProgress.
void GameServices::setSteps(const AchievementInfo& a, int steps) {
  store().setInt(stepsKey(a.id), steps);
  if (a.totalSteps > 0 && steps >= a.totalSteps) unlock(a);
}

void GameServices::unlock(const AchievementInfo& a) {
  // Stops a repeated report from writing and logging the unlock again.
  if (achievementUnlocked(a.id)) return;
  store().setInt(unlockedKey(a.id), 1);
  debug("achievement unlocked: " + a.name);
}

// Fails for unknown ids, achievements without steps and negative counts. With a total of 50 and 20
// stored, a report of 35 stores 35, a later 10 leaves 35, and 80 is capped to 50, which unlocks.
void GameServices::incrementAchievement(const std::string& id, int steps, Done done) {
  ++calls_;
  const AchievementInfo* a = findAchievement(id);
  if (!isAuthenticated() || a == nullptr || a->totalSteps <= 0 || steps < 0) {
    answer(std::move(done), false);
    return;
  }
  // The game reports lifetime totals as its steps, so the account keeps the highest count it
  // has been told rather than adding every report up.
  setSteps(*a, std::max(achievementSteps(id), std::min(steps, a->totalSteps)));
  answer(std::move(done), true);
}

void GameServices::reportProgress(const std::string& id, double progress, Done done) {
  ++calls_;
  const AchievementInfo* a = findAchievement(id);
  if (!isAuthenticated() || a == nullptr) {
    answer(std::move(done), false);
    return;
  }
  // Only 100 or more changes anything: 60 is answered with success but not stored.
  if (progress >= 100) {
    // Fills the step count so that it agrees with the unlock.
    if (a->totalSteps > 0) store().setInt(stepsKey(a->id), a->totalSteps);
    unlock(*a);
  }
  answer(std::move(done), true);
}

void GameServices::reportScore(std::int64_t score, const std::string& boardId, Done done) {
  ++calls_;
  if (!isAuthenticated() || findLeaderboard(boardId) == nullptr) {
    answer(std::move(done), false);
    return;
  }
  const std::optional<std::int64_t> best = bestScore(boardId);
  // The first score is stored whatever its value, later ones only when higher. An equal or lower
  // score still answers success.
  if (!best || score > *best) store().setString(scoreKey(boardId), std::to_string(score));
  answer(std::move(done), true);
}

// ---- screens ----

GameObject& GameServices::openScreen(const std::string& name, const std::string& title, const std::string& picture) {
  closeScreen();
  Scene& scene = system_.engine().scenes().persistent();
  Transform& root = overlay::root(scene);
  GameObject& holder = overlay::stretched(scene, name, &root);
  overlay::dimmer(scene, "Dim", &holder.transform(), 0.6f);
  // The picture name also picks the panel size: the sign-in card is smaller than the list screens.
  const Vec2 size = picture == "gs_sign_in" ? Vec2{600, 560} : kScreenSize;
  GameObject& panel = overlay::element(scene, "Panel", &holder.transform(), {0.5f, 0.5f}, {0, 0}, size);
  overlay::picture(panel, picture);
  GameObject& heading = overlay::element(scene, "Title", &panel.transform(), {0.5f, 1}, {0, -28}, {420, 70});
  overlay::label(heading, title, 42);
  GameObject& close = overlay::element(scene, "ButtonClose", &panel.transform(), {1, 1}, {-14, -14}, {88, 88});
  overlay::button(close, "ad_close", [this] {
    // Closing the sign-in card has to count as declining. Otherwise asking_ would stay set, the
    // waiting callback would get no answer, and later sign-ins would be refused as a second
    // question.
    if (asking_) declineSignIn();
    else closeScreen();
  });
  // screen_ refers to the full-screen holder, not the panel, so closing removes the dimmer too.
  // Callers get the panel to add their content to.
  screen_ = holder.ref();
  return panel;
}

void GameServices::closeScreen() {
  if (GameObject* s = screen_.get()) engine::Destroy(*s);
  screen_ = nullptr;
}

void GameServices::addAchievementRow(GameObject& list, const AchievementInfo& a, int index) {
  Scene& scene = system_.engine().scenes().persistent();
  const bool done = achievementUnlocked(a.id);
  // Each row takes 104 units and is 96 tall: index 2 starts at y -208, with a gap of 8 between
  // rows.
  GameObject& row = overlay::element(scene, "Row" + std::to_string(index), &list.transform(), {0.5f, 1},
                                     {0, -static_cast<float>(index) * kRowHeight}, {600, kRowHeight - 8});
  overlay::picture(row, "gs_row");
  GameObject& badge = overlay::element(scene, "Badge", &row.transform(), {0, 0.5f}, {12, 0}, {80, 80});
  overlay::picture(badge, done ? "gs_badge" : "gs_badge_locked");
  auto& name =
      overlay::label(overlay::element(scene, "Name", &row.transform(), {0, 1}, {104, -8}, {380, 44}), a.name, 28);
  name.horizontal = Label::Align::Start;
  auto& about = overlay::label(overlay::element(scene, "About", &row.transform(), {0, 0}, {104, 8}, {380, 36}),
                               a.description, 22);
  about.horizontal = Label::Align::Start;
  about.outline = 0.05f;
  std::string state = done ? "Done!" : "Locked";
  // The cap matters if a total is lowered after steps were saved: 50 stored against a new total of
  // 40 shows 40/40.
  if (!done && a.totalSteps > 0)
    state = std::to_string(std::min(achievementSteps(a.id), a.totalSteps)) + "/" + std::to_string(a.totalSteps);
  overlay::label(overlay::element(scene, "Progress", &row.transform(), {1, 0.5f}, {-12, 0}, {110, 50}), state, 26);
}

// Draws a snapshot: unlocks and steps are read from the store while the rows are built, so later
// reports appear only when the screen is opened again.
void GameServices::showAchievementsUI() {
  ++calls_;
  if (!isAuthenticated()) return;
  GameObject& panel = openScreen("AchievementsScreen", "Achievements", "gs_panel");
  Scene& scene = system_.engine().scenes().persistent();
  int unlocked = 0;
  for (const auto& a : achievements_) unlocked += achievementUnlocked(a.id) ? 1 : 0;
  overlay::label(overlay::element(scene, "Count", &panel.transform(), {0.5f, 1}, {0, -112}, {500, 44}),
                 std::to_string(unlocked) + " of " + std::to_string(achievements_.size()) + " unlocked", 28);

  GameObject& view = overlay::element(scene, "List", &panel.transform(), {0.5f, 0.5f}, {0, -60}, {612, 860});
  view.addBehaviour<RectMask>();
  view.addBehaviour<Image>().color = {0, 0, 0, 0};  // catches the drags between rows
  // The content is as tall as all rows together. Ten achievements need 1040 units against a view
  // of 860, so the rest is reached by scrolling.
  GameObject& content = overlay::element(scene, "Content", &view.transform(), {0.5f, 1}, {0, -4},
                                         {600, kRowHeight * static_cast<float>(achievements_.size())});
  auto& scroll = view.addBehaviour<ScrollRect>();
  scroll.content = content.ref();
  int i = 0;
  for (const auto& a : achievements_) addAchievementRow(content, a, i++);
}

void GameServices::showLeaderboardUI() {
  ++calls_;
  if (!isAuthenticated()) return;
  GameObject& panel = openScreen("LeaderboardScreen", "Leaderboards", "gs_panel");
  Scene& scene = system_.engine().scenes().persistent();
  int i = 0;
  for (const auto& b : leaderboards_) {
    // Rows sit directly on the panel with no scrolling, 190 units apart from y -130. The fifth
    // ends at 1060 of the panel's 1080, so five boards fit.
    GameObject& row = overlay::element(scene, "Row" + std::to_string(i), &panel.transform(), {0.5f, 1},
                                       {0, -130 - static_cast<float>(i) * 190.0f}, {600, 170});
    overlay::picture(row, "gs_board_row");
    overlay::picture(overlay::element(scene, "Crown", &row.transform(), {0, 0.5f}, {16, 0}, {110, 110}), "gs_crown");
    auto& name =
        overlay::label(overlay::element(scene, "Name", &row.transform(), {0, 1}, {140, -16}, {440, 50}), b.name, 32);
    name.horizontal = Label::Align::Start;
    const std::optional<std::int64_t> best = bestScore(b.id);
    // The rank is always 1 because the board holds only this account's best score.
    auto& who = overlay::label(overlay::element(scene, "Best", &row.transform(), {0, 0}, {140, 20}, {440, 60}),
                               best ? "1. " + accountName() + "   " + std::to_string(*best) : "No score yet", 30);
    who.horizontal = Label::Align::Start;
    ++i;
  }
}

}  // namespace engine
