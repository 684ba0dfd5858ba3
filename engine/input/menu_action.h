#pragma once

#include <array>
#include <cstdint>

namespace engine {

// What the keys and the pad ask of a menu: move the focus, scroll a page, choose, go back.
// These do not follow the key map: the arrows, Page Up and Down, Enter and Escape always work,
// beside the keys bound to fire (choose) and back.
enum class MenuAction : std::uint8_t { up, down, left, right, pageUp, pageDown, accept, cancel };

inline constexpr std::array kMenuActions = {MenuAction::up,     MenuAction::down,   MenuAction::left,
                                            MenuAction::right,  MenuAction::pageUp, MenuAction::pageDown,
                                            MenuAction::accept, MenuAction::cancel};

}  // namespace engine
