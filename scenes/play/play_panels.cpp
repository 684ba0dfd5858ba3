/*
 * Builds the panels a level opens over its play field (win, loss, purchase offers, pause, leaving,
 * no lives, inviting) and ties them to one MainLayerManager. buildPlayPanels runs the builders in
 * turn; they lay out pictures, labels and buttons, as a rule at places looked up by picture name,
 * and leave a Ref to each panel in a field of the controller. Control comes back through the
 * buttons: a press goes through onClick to a member function of that same controller. Showing and
 * hiding during play is left to the controller, so the canvas and the controller must both exist
 * before this runs.
 */
#include "scenes/play/play_panels.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/g.h"
#include "game/outcome/controls_help.h"
#include "game/outcome/main_layer_manager.h"
#include "game/outcome/score_change.h"
#include "game/outcome/you_win.h"
#include "scenes/common/menu_kit.h"
#include "scenes/common/places.h"
#include "scenes/play/canvas_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using outcome::MainLayerManager;

// Every button of the panels calls one handler of the panel controller, and only while the
// controller is there.
void onClick(GameObject& button, MainLayerManager& layers, void (MainLayerManager::*handler)()) {
  // The handler is kept by the button and runs long after this call, while layers is captured as a
  // plain reference that cannot tell whether its object still exists. The Ref is copied in beside
  // it and tested at each press, so a press after the controller has gone does nothing instead of
  // reaching a dead object.
  engine::Ref<engine::Behaviour> alive = layers.ref();
  // The result of getBehaviour is used unchecked, so the object must already carry an
  // engine::Button.
  button.getBehaviour<engine::Button>()->addOnClick([&layers, alive, handler] {
    if (alive) (layers.*handler)();
  });
}

// The place is measured within parentSize, so both have to come from the same picture. The button
// is wired before it is returned, and callers keep the result just where menu::focusPanel needs
// it.
GameObject& handlerButton(Scene& scene, std::string name, Transform* parent, Vec2 parentSize, Place place,
                          std::string_view look, MainLayerManager& layers, void (MainLayerManager::*handler)()) {
  GameObject& button = buttonAt(scene, std::move(name), parent, parentSize, place, look);
  onClick(button, layers, handler);
  return button;
}

// A long button with its words on it.
GameObject& wordButton(Scene& scene, std::string name, Transform* parent, Vec2 parentSize, Place place,
                       std::string_view look, std::string words, MainLayerManager& layers,
                       void (MainLayerManager::*handler)()) {
  // Builds on handlerButton, then lays the words on top as a child, so hiding or moving the button
  // takes them along. The look needs a "label" place of its own, because the words are placed on
  // the button's picture and not on the panel's.
  GameObject& button = handlerButton(scene, std::move(name), parent, parentSize, place, look, layers, handler);
  const bool withIcon = look == "button_buy";
  // The parameter named place hides the function of that name here, hence the scenes:: in front.
  // The buy buttons get size 36 and the other looks 28.
  labelAt(scene, "Label", &button.transform(), pictureSize(look), scenes::place(look, "label"), std::move(words),
          withIcon ? 36 : 28)
      .shrinkToFit = true;  // some words change (a palette's name)
  return button;
}

// A label that shows the score or the win's coins every frame.
engine::Label& liveNumber(Scene& scene, std::string name, Transform* parent, Vec2 parentSize, Place place,
                          float fontSize) {
  // The behaviour sits on the label's own object and is pointed at that label, so the number and
  // what refreshes it go away together. The "0" is what stands there until the first refresh.
  engine::Label& label = labelAt(scene, std::move(name), parent, parentSize, place, "0", fontSize);
  label.gameObject().addBehaviour<outcome::ScoreChange>().showText = &label;
  return label;
}

void buildBackdrops(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  // The pairs hold plain const char pointers, which lets names of different lengths share one
  // list. It is also why the name is wrapped in a string_view before the comparison below: == on
  // two pointers would compare addresses, not letters.
  for (const auto& [name, look] : {std::pair{"PanelBG", "planbg"}, std::pair{"PanelBG1", "planbg1"}}) {
    GameObject& dim = uiStretched(scene, name, canvas);
    addPicture(dim, look);
    dim.setActive(false);
    (std::string_view(name) == "PanelBG" ? layers.planbg : layers.planbg1) = dim.ref();
  }
}

// The settings, the ways out and the key help share one panel, all placed on the "planset"
// picture. The resume button is kept in a variable because focusPanel needs it.
void buildPausePanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("planset");
  GameObject& pause = panel(scene, "Panelset", canvas, "planset", size, "Paused");
  Transform* p = &pause.transform();
  handlerButton(scene, "ButtonBackMusic", p, size, place("planset", "ButtonBackMusic"), "music_image_0", layers,
                &MainLayerManager::ToggleMusic);
  handlerButton(scene, "ButtonSound", p, size, place("planset", "ButtonSound"), "sound_image_0", layers,
                &MainLayerManager::ToggleSound);
  handlerButton(scene, "ButtonHome", p, size, place("planset", "home"), "button_home", layers,
                &MainLayerManager::gamePauseExit);
  handlerButton(scene, "ButtonRetry", p, size, place("planset", "retry"), "button_retry", layers,
                &MainLayerManager::gamePauseAgain);
  GameObject& resume = handlerButton(scene, "ButtonContinue", p, size, place("planset", "continue"), "button_continue",
                                     layers, &MainLayerManager::gamesetcontinue);
  // Back on the pause panel asks whether to leave, as it does in play.
  menu::focusPanel(pause, nullptr, &resume);
  // This place is written out instead of looked up: x 518 to 606 and y 20 to 108, from the top
  // left of the panel picture. If the "planset" picture changes size or layout, it has to be moved
  // by hand.
  handlerButton(scene, "ButtonFriends", p, size, {518, 20, 88, 88}, "button_friends", layers,
                &MainLayerManager::OpenFBLayer);
  panelText(labelAt(scene, "ColoursLabel", p, size, place("planset", "colours_label"), "Colours", 30));
  wordButton(scene, "ButtonColours", p, size, place("planset", "colours"), "button_long_green", "", layers,
             &MainLayerManager::NextPalette);
  panelText(labelAt(scene, "MotionLabel", p, size, place("planset", "motion_label"), "Reduce motion", 30));
  wordButton(scene, "ButtonMotion", p, size, place("planset", "motion"), "button_long_green", "", layers,
             &MainLayerManager::ToggleMotion);
  engine::Label& controls = panelText(labelAt(scene, "ControlsText", p, size, place("planset", "controls"), "", 20));
  controls.gameObject().addBehaviour<outcome::ControlsHelp>().label = &controls;
  layers.planset = pause.ref();
  // Both faces of each switch are loaded up front. Entry 0 is the picture its button was built
  // with above, so the order within each pair must stay.
  layers.music_image = {engine::Sprite::load("music_image_0"), engine::Sprite::load("music_image_1")};
  layers.sound_image = {engine::Sprite::load("sound_image_0"), engine::Sprite::load("sound_image_1")};
}

void buildQuitPanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("planquit");
  GameObject& quit = panel(scene, "Panelquit", canvas, "planquit", size, "Leave Level?");
  Transform* q = &quit.transform();
  panelText(labelAt(scene, "Text", q, size, place("planquit", "text"), "This try will be lost.", 32));
  GameObject& no = handlerButton(scene, "ButtonNo", q, size, place("planquit", "no"), "button_no", layers,
                                 &MainLayerManager::gameexitcontinue);
  // Back held keeps the question up, so it has no back button of its own.
  menu::focusPanel(quit, nullptr, &no);
  // This is the button that gives up the try. The focus call above is given the No button instead,
  // so leaving takes a deliberate choice.
  handlerButton(scene, "ButtonYes", q, size, place("planquit", "yes"), "button_yes", layers,
                &MainLayerManager::gameExitBack);
  layers.planquit = quit.ref();
}

// A booster's purchase panel: what it does, its price, the marker for too few coins.
GameObject& buildBoosterPanel(Scene& scene, Transform* canvas, MainLayerManager& layers, const char* name,
                              const char* look, const char* marker, const char* title, const char* text,
                              void (MainLayerManager::*buy)(), void (MainLayerManager::*close)()) {
  // The look serves as picture name and as key for the places, so a booster's picture needs its
  // own "text", "price", "buy" and "close" places, plus one named after its marker.
  const Vec2 size = pictureSize(look);
  GameObject& booster = panel(scene, name, canvas, look, size, title);
  Transform* b = &booster.transform();
  panelText(labelAt(scene, "Text", b, size, place(look, "text"), text, 28));
  // The price is turned into text once, while the panel is built, so core::G must hold the right
  // value by then.
  labelAt(scene, "Price", b, size, place(look, "price"), std::to_string(core::G.price_props), 40);
  // One name serves as object name, picture and place, and at the end it also picks the
  // controller's field: "notEnoughtclor" goes to the colour field and any other name to the clean
  // one. A third booster would therefore need a branch of its own, or it would overwrite the clean
  // marker. The trailing underscore is there because short is a keyword.
  GameObject& short_ = pictureAt(scene, marker, b, size, place(look, marker), marker);
  // The words are a child of the marker and placed on its picture, so switching the marker on or
  // off takes them along.
  labelAt(scene, "Text", &short_.transform(), pictureSize(marker), place(marker, "text"), "Too few coins", 22);
  short_.setActive(false);
  GameObject& buyButton = wordButton(scene, "ButtonBuy", b, size, place(look, "buy"), "button_buy", "Buy", layers, buy);
  GameObject& closeButton =
      handlerButton(scene, "ButtonClose", b, size, place(look, "close"), "button_close", layers, close);
  // Back presses the Close button, so both ways of declining run the same handler.
  menu::focusPanel(booster, &closeButton, &buyButton);
  (std::string_view(marker) == "notEnoughtclor" ? layers.notEnoughtclor : layers.notEnoughtclean) = short_.ref();
  // The panel is returned, not stored, because the two boosters keep it in different fields.
  return booster;
}

void buildWinPanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("planwin");
  GameObject& win = panel(scene, "Panelwin", canvas, "planwin", size, "Level Complete!");
  Transform* w = &win.transform();
  // buildWinStars later finds "Panelwin" and these three stars by name, to add their pop and
  // shrink them to nothing until it plays. It skips a star it cannot find without complaint, so a
  // renamed one would simply stand there from the start.
  pictureAt(scene, "winStarLeft", w, size, place("planwin", "winStarLeft"), "winStarLeft");
  pictureAt(scene, "winStarMiddle", w, size, place("planwin", "winStarMiddle"), "winStarMiddle");
  pictureAt(scene, "winStarRight", w, size, place("planwin", "winStarRight"), "winStarRight");
  // The score and the coins run the same behaviour and differ here just in name, place and font
  // size, so treat the names as part of the wiring.
  liveNumber(scene, "WinScoreText", w, size, place("planwin", "WinScoreText"), 56);
  liveNumber(scene, "winReward", w, size, place("planwin", "winReward"), 40);
  // The button row, in the panel's own coordinates so the buttons keep their places.
  GameObject& row = uiStretched(scene, "BottomButton", w);
  // Having the buttons under one parent lets buildWinStars hide the whole row by switching off
  // "BottomButton", which it also finds by name.
  Transform* r = &row.transform();
  handlerButton(scene, "ButtonReplay", r, size, place("planwin", "replay"), "button_retry", layers,
                &MainLayerManager::gameDealyNext);
  handlerButton(scene, "ButtonShare", r, size, place("planwin", "share"), "button_share", layers,
                &MainLayerManager::ShareButton);
  GameObject& next = handlerButton(scene, "ButtonNext", r, size, place("planwin", "next"), "button_next", layers,
                                   &MainLayerManager::gamenext);
  menu::focusPanel(win, nullptr, &next);
  layers.planwin = win.ref();
}

void buildLosePanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("planlose");
  GameObject& lose = panel(scene, "Panellose", canvas, "planlose", size, "Level Failed");
  Transform* l = &lose.transform();
  // Both headings lie on the same place, so just one may be active at a time or they would cover
  // each other. The bubble heading is the one shown at first.
  pictureAt(scene, "NoBubbleInfor", l, size, place("planlose", "heading"), "NoBubbleInfor");
  pictureAt(scene, "NoTimeInfor", l, size, place("planlose", "heading"), "NoTimeInfor").setActive(false);
  labelAt(scene, "HeadingText", l, size, place("planlose", "heading_text"), "So close!", 40);
  liveNumber(scene, "ScoreText", l, size, place("planlose", "ScoreText"), 48);
  GameObject& retry = handlerButton(scene, "ButtonRetry", l, size, place("planlose", "retry"), "button_retry", layers,
                                    &MainLayerManager::gameLoseAgain);
  menu::focusPanel(lose, nullptr, &retry);
  handlerButton(scene, "ButtonHome", l, size, place("planlose", "home"), "button_home", layers,
                &MainLayerManager::gameFaildBack);
  layers.planlose = lose.ref();
}

// The offers before a loss: five more shots, or more time, for coins.
void buildOffers(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const char* loseTexts[] = {"Rows left", "Bones left", "Puppies left", "Bubbles left", "Monsters left"};
  // One pass builds each offer, the bubbles first. The look is at once the object name, the
  // picture and the key for its places.
  for (const bool time : {false, true}) {
    const char* look = time ? "Panel_buy_time" : "Panel_buy_bubble";
    const Vec2 size = pictureSize(look);
    GameObject& buy = panel(scene, look, canvas, look, size, time ? "Time's Up!" : "Out of Bubbles!");
    Transform* b = &buy.transform();
    // For bubbles i runs from 1 to 4 and makes loseText2 to loseText5; for time it is just 0 and
    // makes loseText1. All of a panel's texts share one place, so a single one may show: i < 2
    // leaves on loseText2 in the first panel and loseText1 in the second, and hides the other
    // three.
    for (int i = time ? 0 : 1; i < (time ? 1 : 5); ++i) {
      const std::string textLook = "loseText" + std::to_string(i + 1);
      const Vec2 textSize = pictureSize(textLook);
      GameObject& text = pictureAt(scene, textLook, b, size, place(look, "loseText"), textLook);
      labelAt(scene, "Text", &text.transform(), textSize, place(textLook, "text"), loseTexts[i], 26);
      labelAt(scene, "TextEdit", &text.transform(), textSize, place(textLook, "TextEdit"), "0", 44);
      text.setActive(i < 2);
    }
    labelAt(scene, "Price", b, size, place(look, "price"), std::to_string(core::G.price_bubbles), 40);
    // "+20 s" and "+5" are captions only. What is granted is up to the handler, so a change of
    // amount there has to be repeated here.
    GameObject& more =
        wordButton(scene, "ButtonBuy", b, size, place(look, "buy"), "button_buy", time ? "+20 s" : "+5", layers,
                   time ? &MainLayerManager::Plan_buy_times : &MainLayerManager::Plan_buy_bubbles);
    wordButton(scene, "ButtonNoThanks", b, size, place(look, "no_thanks"), "button_no_thanks", "No thanks", layers,
               &MainLayerManager::cancelPlanBuy);
    // Close, "No thanks" and back all end in cancelPlanBuy, so declining has one path whichever
    // way the player takes.
    GameObject& closeButton = handlerButton(scene, "ButtonClose", b, size, place(look, "close"), "button_close", layers,
                                            &MainLayerManager::cancelPlanBuy);
    menu::focusPanel(buy, &closeButton, &more);
    (time ? layers.plan_time : layers.plan_bubble) = buy.ref();
  }
}

void buildNoLifePanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("plan_nolife");
  GameObject& none = panel(scene, "Panel_nolife", canvas, "plan_nolife", size, "No Lives Left");
  Transform* n = &none.transform();
  panelText(labelAt(scene, "Text", n, size, place("plan_nolife", "text"), "Rest a little, pup!", 34));
  // The pace is fixed wording here, not worked out from a refill time, so it must be kept in step
  // by hand.
  panelText(labelAt(scene, "Clock", n, size, place("plan_nolife", "clock"), "1 per 10 min", 26));
  GameObject& ok = handlerButton(scene, "ButtonOk", n, size, place("plan_nolife", "ok"), "button_ok", layers,
                                 &MainLayerManager::NoLifeOk);
  // OK is the only way on from here: back presses it too rather than asking to leave.
  menu::focusPanel(none, &ok, &ok);
  layers.plan_nolife = none.ref();
}

void buildSocialPanel(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("plan_social");
  GameObject& social = panel(scene, "Panel_social", canvas, "plan_social", size, "Play Together");
  Transform* s = &social.transform();
  panelText(labelAt(scene, "Text", s, size, place("plan_social", "text"), "Invite a friend to play!", 32));
  GameObject& invite = wordButton(scene, "ButtonInvite", s, size, place("plan_social", "invite"), "button_long_green",
                                  "Invite", layers, &MainLayerManager::GooglePlusBtnClicked);
  GameObject& closeButton = handlerButton(scene, "ButtonClose", s, size, place("plan_social", "close"), "button_close",
                                          layers, &MainLayerManager::CloseFBLayer);
  menu::focusPanel(social, &closeButton, &invite);
  layers.faceBookPanel = social.ref();
}

// Tells the player where a share went: on the desktop there is no app to pick.
void buildCopiedNote(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  const Vec2 size = pictureSize("note_copied");
  // The offset is measured from the canvas centre: on the 720 by 1280 reference the centre is 640
  // above the bottom, which puts the note 170 above it.
  GameObject& note = picture(scene, "CopiedNote", canvas, kCentre, {0, -470}, size, "note_copied");
  labelAt(scene, "Text", &note.transform(), size, place("note_copied", "text"), "Copied to clipboard", 26);
  // The note may appear over buttons still in use, so its picture must not catch the taps meant
  // for them.
  note.getBehaviour<engine::Image>()->raycastTarget = false;
  note.setActive(false);
  layers.copiedNote = note.ref();
}

}  // namespace

// The backdrops are made ahead of the panels they dim and the copied note after them, so keep new
// panels between the two. buildOutcomePieces relies on the win panel made here, so it has to run
// later.
void buildPlayPanels(Scene& scene, Transform* canvas, MainLayerManager& layers) {
  buildBackdrops(scene, canvas, layers);
  buildWinPanel(scene, canvas, layers);
  buildLosePanel(scene, canvas, layers);
  buildOffers(scene, canvas, layers);
  buildPausePanel(scene, canvas, layers);
  buildQuitPanel(scene, canvas, layers);
  layers.plan_clour = buildBoosterPanel(scene, canvas, layers, "Panel_buy_clour", "plan_clour", "notEnoughtclor",
                                        "Colour Ball", "Pops every colour it touches!",
                                        &MainLayerManager::Plan_buy_clour, &MainLayerManager::ClosePlanBuyClour)
                          .ref();
  layers.plan_clean = buildBoosterPanel(scene, canvas, layers, "Panel_buy_clean", "plan_clean", "notEnoughtclean",
                                        "Clean Ball", "Clears a column of bubbles!", &MainLayerManager::Plan_buy_Clean,
                                        &MainLayerManager::ClosePlanBuyClean)
                          .ref();
  buildNoLifePanel(scene, canvas, layers);
  buildSocialPanel(scene, canvas, layers);

  // The last argument is the scale. At 0 the banner stays invisible even once it is switched on,
  // until something makes it grow, so it cannot flash up at full size. Unlike the panels, it is
  // not handed to the controller here.
  GameObject& banner = picture(scene, "YouWin", canvas, kCentre, {0, 120}, pictureSize("YouWin"), "YouWin", 0);
  banner.addBehaviour<outcome::YouWin>();
  banner.setActive(false);
  buildCopiedNote(scene, canvas, layers);
}

}  // namespace scenes
