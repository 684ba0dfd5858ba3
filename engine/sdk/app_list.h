#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

// One row of the more-apps list: an icon, a title and what pressing it does.
struct AppListItem {
  Sprite sprite;
  std::string appName;
  std::function<void()> btnAction;
};

// A scrolling list of app rows, stacked from the top of its content element. Put it on the
// list's window (with a RectMask and a ScrollRect whose content is `content`).
class AppListView : public Behaviour {
 public:
  Ref<GameObject> content;
  float rowHeight = 132;

  void addItem(AppListItem item);
  void clearList();
  int itemCount() const { return static_cast<int>(rows_.size()); }
  // The titles in order, for checks and the console.
  std::vector<std::string> titles() const;
  // Presses the row's button as the player would.
  bool pressRow(int index);

 private:
  std::vector<Ref<GameObject>> rows_;
  std::vector<std::string> titles_;
  std::vector<std::function<void()>> actions_;
};

// The rows a page starts with before any download: built into the scene.
class BuiltInApps : public Behaviour {
 public:
  struct Entry {
    Sprite icon;
    std::string name;
    std::string id;  // store package identifier
  };
  std::vector<Entry> androidEntries;
};

}  // namespace engine
