#include "game/services/social_placeholders.h"

namespace services {

// Bound by name so a button wired to it is answered rather than reported as unanswered.
void FaceBookButton::awake() {
  on("ClickFaceBook", [this] { ClickFaceBook(); });
}

}  // namespace services
