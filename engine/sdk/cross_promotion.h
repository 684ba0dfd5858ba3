#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

// A window that promotes one other app of ours, with a button to its store page. Asked to show
// itself on the menus, it does so at most once every `hours` hours (the last time is kept in
// the saved settings), and never when switched off or with nothing to promote.
class CrossPromotionWindow : public Behaviour {
 public:
  static constexpr const char* kShownAtKey = "CrossPromotionShownAt";

  std::string picture;  // shown on the card
  std::string headline;
  std::string body;
  std::string url;  // the app's store page (http or https)

  // True if the window opened.
  bool ShowPromotion(int hours);
  bool showing() const { return static_cast<bool>(card_); }
  void close();

  void onDestroy() override { close(); }

 private:
  Ref<GameObject> card_;
};

}  // namespace engine
