#pragma once

#include <functional>
#include <map>
#include <string>

#include "automation/answer.h"
#include "automation/session.h"
#include "automation/words.h"

namespace automation {

// A console command: reads its arguments, does its work, answers. Throws CommandError when it
// cannot.
using Command = std::function<Json(Session&, const Words&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

// seed, scene, frames, touch, key, click, get, screenshot, quit.
void addEngineCommands(CommandTable& table);
// play, levelfile, settle, aim, release, shoot, give, state, cell.
void addPlayCommands(CommandTable& table);

}  // namespace automation
