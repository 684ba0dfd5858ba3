#include "automation/session.h"

#include <chrono>
#include <thread>

#include "automation/answer.h"
#include "engine/render/render_system.h"

namespace automation {

long long Session::frames(long long n) {
  long long run = 0;
  auto due = std::chrono::steady_clock::now();
  for (; run < n && !engine.quitRequested(); ++run) {
    engine.frame(kFrameTime);
    if (!realTime) continue;
    due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameTime));
    std::this_thread::sleep_until(due);
  }
  return run;
}

bool Session::finishSceneLoad() {
  // A load takes effect at the end of a frame; an async one may take a few.
  constexpr long long kLoadFrames = 600;
  long long run = 0;
  while (engine.scenes().loadPending() && run < kLoadFrames && !engine.quitRequested()) run += frames(1);
  if (engine.scenes().loadPending()) return false;
  fingerDown = false;  // the old scene's touch went with it
  frames(1);
  return true;
}

engine::Input& Session::input() {
  engine::RenderSystem* render = engine.findSystem<engine::RenderSystem>();
  if (render == nullptr) throw CommandError("the game has no screen, so it takes no input");
  return render->input();
}

}  // namespace automation
