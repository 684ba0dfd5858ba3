#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/image_files.h"
#include "engine/render/render_system.h"

namespace engine::testing {

// A headless engine whose frames can be drawn: an offscreen picture of w x h pixels.
struct HeadlessScreen {
  explicit HeadlessScreen(int w = 480, int h = 800) : engine(Engine::Options{}) {
    addImageRoot(GLIMMERPOP_TEST_DATA "/render");
    WindowOptions options;
    options.headless = true;
    options.width = w;
    options.height = h;
    // Offscreen the whole picture is the view, whatever its shape.
    options.minAspect = 0;
    options.maxAspect = 0;
    render = installWindow(engine, options);
  }
  Scene& scene() { return engine.scenes().active(); }
  Input& input() { return render->input(); }
  void frame(float dt = 1.0f / 60) { engine.frame(dt); }

  Engine engine;
  RenderSystem* render = nullptr;
};

}  // namespace engine::testing
