/*
 * Places owls and swarms of bees on chosen map pages. For each one, owl or bees loads the frames,
 * has actor make the picture at its starting point, and gives the behaviour three waypoint lists
 * made by path. Actors and waypoints hang from the map content rather than from a page, so they
 * scroll with the map but do not depend on a page's own objects.
 */
#include "scenes/map/scenery_actors.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/effects/the_bees_path.h"
#include "game/effects/theowl_path.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/ui_kit.h"
#include "scenes/map/map_geometry.h"

namespace scenes::map {
namespace {

using engine::GameObject;
using engine::Vec2;
using Path = std::vector<engine::Ref<GameObject>>;

// Waypoints in the page's own units (centre origin, y up), kept under the content.
Path path(engine::Scene& scene, GameObject& content, int page, std::initializer_list<Vec2> points) {
  Path nodes;
  int i = 0;
  for (Vec2 p : points) {
    // Adding the page's centre turns a point in page units into one in content units. The index
    // restarts with every path, so names repeat within a page and the returned list is what tells
    // the nodes apart.
    GameObject& node = uiObject(scene, "waypoint_" + std::to_string(page) + "_" + std::to_string(i++),
                                &content.transform(), {0.5f, 0.5f}, {p.x, p.y + pageCentreY(page)}, {1, 1});
    nodes.emplace_back(&node);
  }
  return nodes;
}

GameObject& actor(engine::Scene& scene, GameObject& content, std::string name, int page, Vec2 at, Vec2 size,
                  const std::vector<engine::Sprite>& frames, float scale) {
  GameObject& a =
      uiObject(scene, std::move(name), &content.transform(), {0.5f, 0.5f}, {at.x, at.y + pageCentreY(page)}, size);
  // The scale shrinks the whole element: a 160 by 140 owl at 0.7 shows as 112 by 98.
  a.transform().setLocalScale({scale, scale, 1});
  auto& image = a.addBehaviour<engine::Image>(frames.empty() ? engine::Sprite{} : frames.front());
  // Keeps a passing actor from taking clicks meant for the level buttons.
  image.raycastTarget = false;
  return a;
}

void owl(engine::Scene& scene, GameObject& content, int page, float side) {
  const std::vector<engine::Sprite> idle1 = frames("owl_idle1");
  GameObject& bird =
      actor(scene, content, "owl_" + std::to_string(page), page, {side * 250, 420}, {160, 140}, idle1, 0.7f);
  auto& o = bird.addBehaviour<effects::TheowlPath>();
  o.ani_fly = frames("owl_fly");
  o.ani_idle1 = idle1;
  o.ani_idle2 = frames("owl_idle2");
  o.Ani_Play_Speed = 0.12f;
  // The paths form a loop: each begins at the point where the one before ends, and path_3 returns
  // to the start. Keep these shared points equal when editing, or the bird's route has a gap. A
  // side of -1 mirrors it all left to right.
  o.path_1 = path(scene, content, page, {{side * 250, 420}, {0, 520}, {-side * 240, 300}, {-side * 260, 80}});
  o.path_2 = path(scene, content, page, {{-side * 260, 80}, {-side * 60, -120}, {side * 220, -260}, {side * 270, -40}});
  o.path_3 = path(scene, content, page, {{side * 270, -40}, {side * 120, 200}, {side * 250, 420}});
}

void bees(engine::Scene& scene, GameObject& content, int page, float side) {
  const std::vector<engine::Sprite> fly = frames("bees_fly");
  GameObject& swarm =
      actor(scene, content, "bees_" + std::to_string(page), page, {side * 220, -300}, {220, 160}, fly, 0.55f);
  auto& b = swarm.addBehaviour<effects::TheBeesPath>();
  b.ani_fly = fly;
  b.Ani_Play_Speed = 0.08f;
  // path_1 leads up the page; path_2 and path_3 both begin at its end and lead back to its start,
  // so either can follow it.
  b.path_1 = path(scene, content, page, {{side * 220, -300}, {side * 280, 0}, {side * 180, 300}, {side * 250, 520}});
  b.path_2 =
      path(scene, content, page, {{side * 250, 520}, {-side * 200, 420}, {-side * 260, 100}, {side * 220, -300}});
  b.path_3 = path(scene, content, page, {{side * 250, 520}, {side * 120, 160}, {side * 260, -120}, {side * 220, -300}});
}

}  // namespace

void buildSceneryActors(engine::Scene& scene, GameObject& content) {
  // Meadow, forest and beach have bees; the owls keep to the forest, the snow and the night.
  for (int page : {0, 3, 8}) bees(scene, content, page, page % 2 == 0 ? 1.0f : -1.0f);
  for (int page : {5, 13, 17}) owl(scene, content, page, page % 2 == 0 ? 1.0f : -1.0f);
}

}  // namespace scenes::map
