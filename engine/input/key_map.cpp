/*
 * Keeps one key list per action and turns the whole map into JSON and back. Looking up a key scans
 * those lists in turn, so a key must sit in only one of them; bind() and fromJson() both keep to
 * that and leave no list empty. fromJson() first collects the usable saved keys, then fills the
 * gaps from the defaults.
 */
#include "engine/input/key_map.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The enum values run from 0 without gaps, so each is an index into keys_.
std::size_t slot(InputAction action) { return std::size_t(action); }

bool holds(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

KeyMap::KeyMap() {
  keys_[slot(InputAction::aimLeft)] = {SDLK_LEFT};
  keys_[slot(InputAction::aimRight)] = {SDLK_RIGHT};
  keys_[slot(InputAction::fire)] = {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER};
  keys_[slot(InputAction::swap)] = {SDLK_TAB};
  keys_[slot(InputAction::pause)] = {SDLK_p};
  keys_[slot(InputAction::back)] = {SDLK_ESCAPE};
}

const std::vector<SDL_Keycode>& KeyMap::keys(InputAction action) const { return keys_[slot(action)]; }

std::optional<InputAction> KeyMap::actionOf(SDL_Keycode key) const {
  for (InputAction action : kInputActions)
    if (holds(keys(action), key)) return action;
  return std::nullopt;
}

bool KeyMap::bindable(SDL_Keycode key) {
  // F11 toggles full screen before any action sees it; the Android back key is always back.
  return key != SDLK_UNKNOWN && key != SDLK_F11 && key != SDLK_AC_BACK && !keyName(key).empty();
}

bool KeyMap::bind(InputAction action, SDL_Keycode key, std::string& error) {
  if (!bindable(key)) {
    error = key == SDLK_UNKNOWN ? "no key was given" : "the key '" + keyName(key) + "' cannot be bound";
    return false;
  }
  // Taken out before the new key goes in, so that another action can inherit these keys.
  std::vector<SDL_Keycode> old = std::move(keys_[slot(action)]);
  std::erase(old, key);
  keys_[slot(action)] = {key};
  for (InputAction other : kInputActions) {
    if (other == action) continue;
    std::vector<SDL_Keycode>& theirs = keys_[slot(other)];
    if (!holds(theirs, key)) continue;
    std::erase(theirs, key);
    // With the defaults, binding Tab to aimLeft empties swap, which then takes Left; binding Space
    // to aimLeft just leaves fire with Return and Keypad Enter.
    if (theirs.empty()) theirs = old;
  }
  return true;
}

std::string KeyMap::keyName(SDL_Keycode key) { return key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key); }

std::optional<SDL_Keycode> KeyMap::keyFromName(std::string_view name) {
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return key;
}

std::string KeyMap::toJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (InputAction action : kInputActions) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (SDL_Keycode key : keys(action)) names.push_back(keyName(key));
    out[std::string(actionName(action))] = std::move(names);
  }
  return out.dump();
}

KeyMap::Loaded KeyMap::fromJson(std::string_view text) {
  Loaded result;
  const KeyMap defaults;
  // The last argument turns parse exceptions off: broken text gives a discarded value, which is
  // not an object and so ends in the check below.
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  if (!saved.is_object()) {
    result.errors.push_back("the saved key bindings are not a JSON object; the default keys are used");
    return result;
  }
  KeyMap map;
  // Starts empty, so that default keys neither mix with the saved ones nor block them as already
  // taken.
  for (auto& keys : map.keys_) keys.clear();
  // nlohmann::json keeps members sorted by name, so of two actions claiming a key the
  // alphabetically first gets it: Tab under both "fire" and "swap" stays with fire.
  for (const auto& [name, value] : saved.items()) {
    const std::optional<InputAction> action = actionFromName(name);
    if (!action) {
      result.errors.push_back("saved key bindings: unknown action '" + name + "' left out");
      continue;
    }
    if (!value.is_array()) {
      result.errors.push_back("saved key bindings: '" + name +
                              "' is not a list of key names; its default keys are used");
      continue;
    }
    for (const nlohmann::json& entry : value) {
      const std::optional<SDL_Keycode> key =
          entry.is_string() ? keyFromName(entry.get<std::string>()) : std::optional<SDL_Keycode>{};
      if (!key || !bindable(*key)) {
        result.errors.push_back("saved key bindings: '" + name + "' has the unusable key " + entry.dump() +
                                "; left out");
      } else if (const std::optional<InputAction> owner = map.actionOf(*key)) {
        result.errors.push_back("saved key bindings: '" + keyName(*key) + "' is bound to both " +
                                std::string(actionName(*owner)) + " and " + name + "; kept for " +
                                std::string(actionName(*owner)));
      } else {
        map.keys_[slot(*action)].push_back(*key);
      }
    }
  }
  for (InputAction action : kInputActions) {
    std::vector<SDL_Keycode>& keys = map.keys_[slot(action)];
    if (!keys.empty()) continue;
    // Defaults claimed by a saved entry are skipped: if Space is saved for swap and fire has no
    // key, fire gets Return and Keypad Enter.
    for (SDL_Keycode key : defaults.keys(action))
      if (!map.actionOf(key)) keys.push_back(key);
    if (keys.empty()) {
      result.errors.push_back("saved key bindings leave '" + std::string(actionName(action)) +
                              "' without a free key; the default keys are used");
      // result.map still holds the defaults here, as the map being built is moved in only at the
      // end.
      return result;
    }
  }
  result.map = std::move(map);
  return result;
}

}  // namespace engine
