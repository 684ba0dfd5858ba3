#pragma once

#include <string>
#include <vector>

namespace engine {
class Templates;
}

namespace scenes {

// "effect1" .. "effect32": effect index n is template number n + 1.
std::vector<std::string> effectTemplateNames();

// Registers the 32 particle effects and the play's small emitters ("tuowei", "baiquan").
void addEffectTemplates(engine::Templates& templates);

}  // namespace scenes
