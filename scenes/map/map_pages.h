#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::map {

std::string pageTemplate(int page);     // "map_page_<p>": the page's picture
std::string buttonsTemplate(int page);  // "map_buttons_<p>": its ten level buttons

// The templates of every page.
void addPageTemplates(engine::Engine& engine);

// The content under the map canvas: the twenty pages with their parts in view, the ground
// beyond both ends, the scroller. Returns the content ("map").
engine::GameObject& buildMapContent(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& control);

}  // namespace scenes::map
