#include "automation/session.h"

#include "automation/answer.h"
#include "engine/render/render_system.h"

namespace automation {

long long Session::frames(long long n) {
  long long run = 0;
  for (; run < n && !engine.quitRequested(); ++run) engine.frame(kFrameTime);
  return run;
}

engine::Input& Session::input() {
  engine::RenderSystem* render = engine.findSystem<engine::RenderSystem>();
  if (render == nullptr) throw CommandError("the game has no screen, so it takes no input");
  return render->input();
}

}  // namespace automation
