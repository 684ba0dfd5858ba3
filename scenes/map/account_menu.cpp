/*
 * Builds the map's sign-in and invite buttons and the panels behind them, in two steps.
 * buildAccountButtons makes the buttons and returns pointers to them; buildAccountPanels takes
 * these, makes the panels and completes the sign-in wiring. Both store what MainMenu needs in its
 * fields, and most clicks go back to MainMenu, while sign-in goes to GoogleLogin and the login
 * button to FaceBookButton.
 */
#include "scenes/map/account_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/main_menu.h"
#include "game/services/google_login.h"
#include "game/services/social_placeholders.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/common/services_kit.h"
#include "scenes/common/ui_kit.h"

namespace scenes::map {
namespace {

using namespace scenes::menu;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The stones keep 92 units from either edge; the buttons' faces stay inside that strip, and
// above the stone the map keeps the focus on (its kClearTop), so stepping up the path with the
// keys meets the next stone first.
constexpr float kFromEdge = 48, kBelowTop = 176;

GameObject& sideButton(Scene& scene, engine::Transform* canvas, const char* name, const char* picture, bool left) {
  const Vec2 anchor{left ? 0.0f : 1.0f, 1};
  const Vec2 offset{left ? kFromEdge : -kFromEdge, -kBelowTop};
  GameObject& b = uiObject(scene, name, canvas, anchor, offset, pictureSize(picture));
  // uiObject made the top corner the pivot; moving it to the middle makes the offset measure to
  // the button's centre, 48 from the side edge and 176 below the top. A face reaching 44 to each
  // side then ends at 48 + 44 = 92, the width of the free strip.
  b.getBehaviour<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  addButton(b, picture);
  return b;
}

GameObject& friendsPanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const char* picture = "plan_friends";
  const Vec2 size = pictureSize(picture);
  GameObject& p = dimmedPanel(scene, "GoogleFriendPanel", canvas, picture, size, "Friends");
  // The places are pixels of the panel's picture, so the children go on the "Box" child with the
  // picture's size as parent size, not on the outer panel p. The behaviour and the returned
  // reference belong to p.
  engine::Transform* t = &p.findChild("Box")->transform();
  auto& list = p.addBehaviour<services::GoogleFriendsList>();
  list.friendNumber =
      &bodyText(labelAt(scene, "friendNumber", t, size, place(picture, "friendNumber"), "0 friends", 34));
  bodyText(labelAt(scene, "Text", t, size, place(picture, "text"), "Friends who play show up here.", 26));
  // Friends come from the social network: its panel takes this one's place.
  GameObject& find = wordButtonAt(scene, "ButtonFind", t, size, place(picture, "find"), "button_long_orange",
                                  "Find friends", &menu, [&menu] {
                                    menu.closeGoogleFriendPanel();
                                    menu.openFaceBookPanel();
                                  });
  GameObject& close = buttonAt(scene, "ButtonClose", t, size, place(picture, "close"), "button_close", &menu,
                               [&menu] { menu.closeGoogleFriendPanel(); });
  focusPanel(p, &close, &find);
  return p;
}

GameObject& socialPanel(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  const char* picture = "plan_social";
  const Vec2 size = pictureSize(picture);
  GameObject& p = dimmedPanel(scene, "FaceBookPanel", canvas, picture, size, "Play Together");
  engine::Transform* t = &p.findChild("Box")->transform();
  engine::Label& text =
      bodyText(labelAt(scene, "Text", t, size, place(picture, "text"), "Log in to play with friends!", 30));
  // The login button answers to the social login, which has no network to log in to.
  auto& facebook = p.addBehaviour<services::FaceBookButton>();
  // The text label is made before this point because the behaviour takes it as its status. The
  // behaviour sits on the panel, and the login button only calls it.
  facebook.status = &text;
  GameObject& login = wordButtonAt(scene, "ButtonLogin", t, size, place(picture, "invite"), "button_long_green",
                                   "Log in", &facebook, [&facebook] { facebook.ClickFaceBook(); });
  GameObject& close = buttonAt(scene, "ButtonClose", t, size, place(picture, "close"), "button_close", &menu,
                               [&menu] { menu.closeFaceBookPanel(); });
  focusPanel(p, &close, &login);
  return p;
}

}  // namespace

// Sign-in is left without a click handler here, because the GoogleLogin it calls is created only
// in buildAccountPanels. Invite calls MainMenu, which already exists, so it is bound at once.
AccountButtons buildAccountButtons(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu) {
  GameObject& signIn = sideButton(scene, canvas, "GoogleBtn", "button_map_sign_in", true);
  signIn.setActive(false);  // the menu shows it as it starts
  GameObject& invite = sideButton(scene, canvas, "FbInviteFriends", "button_map_invite", false);
  bindClick(invite, &menu, [&menu] { menu.FbInviteFriends(); });
  menu.GoogleBtn = &signIn;
  return {&signIn, &invite};
}

// Call this after buildAccountButtons, with its result: signIn is dereferenced to bind the click,
// so it must not be null.
void buildAccountPanels(Scene& scene, engine::Transform* canvas, menus::MainMenu& menu, const AccountButtons& buttons) {
  services::GoogleLogin& login = buildGameCenterPanel(scene, canvas);
  bindClick(*buttons.signIn, &login, [&login] { login.buttonClicked(); });
  menu.GoogleFriendPanel = &friendsPanel(scene, canvas, menu);
  menu.FaceBookPanel = &socialPanel(scene, canvas, menu);
}

}  // namespace scenes::map
