/*
 * Turns lines of text into calls on a table of commands, and their results into single lines of
 * JSON. Each line that run reads goes to execute, which prints what answer gives back; answer
 * looks up the command word and turns exceptions into error answers, so a failed command does not
 * end the loop. The commands share one session, so state that one leaves there is seen by the
 * next.
 */
#include "automation/console.h"

#include <istream>
#include <ostream>

#include "engine/log/log.h"

namespace automation {

Console::Console(engine::Engine& engine) : session_(engine) {
  addEngineCommands(commands_);
  addPlayCommands(commands_);
}

std::optional<Json> Console::answer(std::string_view line) {
  try {
    const Words words(line);
    if (words.empty() || words.command().front() == '#') return std::nullopt;
    auto it = commands_.find(words.command());
    if (it == commands_.end()) return errorAnswer("unknown command '" + words.command() + "'");
    return it->second(session_, words);
  } catch (const CommandError& e) {
    return errorAnswer(e.what());
  } catch (const std::exception& e) {
    engine::log::error(std::string("console command failed: ") + e.what());
    return errorAnswer(std::string("the command failed: ") + e.what());
  } catch (...) {
    engine::log::error("console command failed with an unknown exception");
    return errorAnswer("the command failed");
  }
}

std::string Console::execute(std::string_view line) {
  std::optional<Json> a = answer(line);
  // Replacement of bad UTF-8 keeps a line of odd bytes answerable instead of throwing.
  return a ? a->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string();
}

void Console::run(std::istream& in, std::ostream& out) {
  std::string line;
  // The quit check comes before the read, so the answer to the quitting command is still written
  // but no further line is taken from the input.
  while (!quitRequested() && std::getline(in, line)) {
    std::string text = execute(line);
    if (text.empty()) continue;
    out << text << '\n';
    out.flush();
  }
}

}  // namespace automation
