#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "automation/commands.h"

namespace automation {

// The automation console: one command per line in, one JSON line out. Tests, the autoplay bot
// and outside scripts drive the game through it, frame by frame.
//
//   automation::Console console(engine);
//   console.execute("play 3");   // {"ok":true,"scene":"MainPlayScene","level":3}
//   console.execute("fier");     // {"ok":false,"error":"unknown command 'fier'"}
class Console {
 public:
  explicit Console(engine::Engine& engine);

  // The answer to one line; nothing for a blank line or a '#' comment. Never throws.
  std::optional<Json> answer(std::string_view line);
  // The same as one line of text (without the line break); empty for a blank line.
  std::string execute(std::string_view line);
  // Answers every line of `in` on `out`, flushing each, until "quit", the end of the input or
  // the game quitting.
  void run(std::istream& in, std::ostream& out);

  bool quitRequested() const { return session_.quit || session_.engine.quitRequested(); }
  Session& session() { return session_; }

 private:
  Session session_;
  CommandTable commands_;
};

}  // namespace automation
