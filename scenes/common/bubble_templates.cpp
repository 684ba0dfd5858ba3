#include "scenes/common/bubble_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/board/bubble.h"
#include "game/effects/destroy_by_time.h"
#include "game/effects/fraction_script.h"
#include "game/effects/qiuqiusprite.h"
#include "game/effects/topmodel.h"
#include "scenes/common/character.h"
#include "scenes/common/quiet_callbacks.h"
#include "scenes/common/scene_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;

// A bubble object: tagged "ball", a sprite the controller sets by kind, and its Bubble.
GameObject& bubbleObject(Scene& scene, std::string name, std::string_view picture) {
  GameObject& bubble = spriteObject(scene, std::move(name), picture, nullptr, {}, layer::board);
  bubble.setTag("ball");
  bubble.addBehaviour<board::Bubble>();
  // The board's bounce ends its scale tweens with this name; the motion is all there is to it.
  bubble.addBehaviour<QuietCallbacks>(std::vector<std::string>{"completeAnimation"});
  return bubble;
}

}  // namespace

void addBoardTemplates(engine::Engine& engine) {
  engine::Templates& t = engine.templates();

  t.add("ball", [](Scene& scene) -> GameObject& { return bubbleObject(scene, "ball", ""); });

  // The trapped pup is drawn at scale 100 (the board's bounce tweens it between 120 and 100),
  // so its picture sits on a child scaled back down.
  t.add("ball_51", [](Scene& scene) -> GameObject& {
    GameObject& pup = bubbleObject(scene, "ball_51", "");
    pup.transform().setLocalScale({100, 100, 1});
    // The board puts the pup 17 right of and 2 above its cell; the picture steps back onto it.
    GameObject& look =
        spriteObject(scene, "look", "_bubble_51", &pup.transform(), {-0.17f, -0.02f, 0}, layer::board, 1);
    look.transform().setLocalScale({0.01f, 0.01f, 1});
    return pup;
  });

  // Pots and pens tell bodies apart by "Ball53" and "Ball54" in their names.
  t.add("ball_53", [&engine](Scene& scene) -> GameObject& {
    // The wheel's monster sits in its core; a new board replaces it with the core.
    GameObject& core = bubbleObject(scene, "Ball53", "bubble_53");
    core.transform().setLocalScale({1.3f, 1.3f, 1});
    buildMonster(engine, scene, &core.transform(), {0, 0, -0.1f}, 0.3f, layer::board, 1);
    return core;
  });
  t.add("ball_54", [&engine](Scene& scene) -> GameObject& {
    GameObject& caught = bubbleObject(scene, "Ball54", "bubble_54");
    // The monster inside answers the catching area's "dead" through its child "monster".
    buildMonster(engine, scene, &caught.transform(), {0, 0, -0.1f}, 0.3f, layer::board, 1);
    spriteObject(scene, "shell", "bubble_54_shell", &caught.transform(), {0, 0, -0.2f}, layer::board, 2);
    return caught;
  });

  t.add(kMarkerTemplate, [](Scene& scene) -> GameObject& {
    GameObject& marker = scene.createObject(kMarkerTemplate);
    marker.setTag("Mesh");
    return marker;
  });

  t.add("LineQiu", [](Scene& scene) -> GameObject& {
    GameObject& dot = scene.createObject("LineQiu");
    dot.addBehaviour<effects::qiuqiusprite>().sprite_qiu = frames("sprite_qiu");
    spriteObject(scene, "middleSprite", "sprite_qiu/06", &dot.transform(), {}, layer::board, 50);
    return dot;
  });

  t.add("five_battle_effect", [](Scene& scene) -> GameObject& {
    GameObject& glow = spriteObject(scene, "five_battle_effect", "five_battle_effect", nullptr, {}, layer::shooter - 1);
    auto& pulse = glow.addBehaviour<engine::Animation>();
    engine::AnimationClip clip("pulse", engine::WrapMode::Loop);
    clip.scale("", {{0, {0.9f, 0.9f, 1}}, {0.4f, {1.05f, 1.05f, 1}}, {0.8f, {0.9f, 0.9f, 1}}})
        .rotation("", {{0, 0}, {0.8f, 30}});
    pulse.addClip(std::move(clip));
    return glow;
  });

  t.add("fraction", [](Scene& scene) -> GameObject& {
    GameObject& score = scene.createObject("fraction");
    auto& text = score.addBehaviour<engine::TextMesh>();
    text.setFontSize(34);
    text.setColor({1, 0.92f, 0.45f, 1});
    text.setOutline(0.14f);  // bold on the dark edge, as the shots' own numbers
    text.setSortingLayer(layer::text);
    score.addBehaviour<effects::FractionScript>();
    return score;
  });

  // The rescued pup flies to the goal counter and shrinks away there.
  t.add("SavaAnimation", [](Scene& scene) -> GameObject& {
    GameObject& rescue = spriteObject(scene, "SavaAnimation", "SavaAnimation/00", nullptr, {}, layer::effects);
    auto& anim = rescue.addBehaviour<engine::Animation>();
    engine::AnimationClip clip("wave", engine::WrapMode::Loop);
    clip.sprites("", frames("SavaAnimation"), 12);
    anim.addClip(std::move(clip));
    rescue.addBehaviour<QuietCallbacks>(std::vector<std::string>{"completeAnimation"});
    rescue.addBehaviour<effects::destroyByTime>().DesTime = 2.2f;
    return rescue;
  });

  // A bone: a hidden top-row marker, or one flying off to the goal counter ("complete" ends it).
  t.add("SavaAnimation_dogbone", [](Scene& scene) -> GameObject& {
    GameObject& bone =
        spriteObject(scene, "SavaAnimation_dogbone", "SavaAnimation_dogbone", nullptr, {}, layer::board, 5);
    bone.addBehaviour<effects::Topmodel>();
    bone.addBehaviour<QuietCallbacks>(std::vector<std::string>{"completeAnimation"});
    return bone;
  });

  // The win vortex is tweened to scale 100, so its picture sits on a child scaled back down.
  t.add("xuanwo", [](Scene& scene) -> GameObject& {
    GameObject& vortex = scene.createObject("xuanwo");
    vortex.transform().setLocalScale({0, 0, 1});
    GameObject& look = spriteObject(scene, "look", "xuanwo", &vortex.transform(), {}, layer::cannon - 1);
    look.transform().setLocalScale({0.012f, 0.012f, 1});
    auto& turn = look.addBehaviour<engine::Animation>();
    engine::AnimationClip clip("turn", engine::WrapMode::Loop);
    clip.rotation("", {{0, 0}, {1.5f, -360}});
    turn.addClip(std::move(clip));
    vortex.addBehaviour<QuietCallbacks>(std::vector<std::string>{"completeAnimation"});
    return vortex;
  });

  for (int n = 1; n <= 4; ++n) {
    std::string name = "Prefabs/BG" + std::to_string(n);
    t.add(name, [n](Scene& scene) -> GameObject& {
      return spriteObject(scene, "BG" + std::to_string(n), "BG" + std::to_string(n), nullptr, {0, 0, 10},
                          layer::background);
    });
  }
}

}  // namespace scenes
