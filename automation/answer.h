#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace automation {

// Keys keep the order they are written in, so answers read as documented.
using Json = nlohmann::ordered_json;

// A command that cannot be carried out; its text becomes the answer's "error".
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// {"ok":true}, to which a command adds its own keys.
Json okAnswer();
Json errorAnswer(const std::string& error);

// World and screen positions to two decimals, so answers read 534.8 and not 534.7999877.
double rounded(float value);

}  // namespace automation
