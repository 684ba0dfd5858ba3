#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace services {

// The social-network login button: there is no social network to log in to, so pressing it
// does nothing and the button shows no reaction of its own.
class FaceBookButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> status;
  std::vector<std::string> permition;

  void awake() override;
  void ClickFaceBook() {}
};

// The friends list of the friends panel: there are no friends to list, so it stays as built.
class GoogleFriendsList : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> friendPre;
  engine::Ref<engine::Label> friendNumber;
  std::vector<std::string> FriendsList;

  void OnFriendListLoaded() {}
};

}  // namespace services
