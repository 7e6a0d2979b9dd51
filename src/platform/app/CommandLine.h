#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/app/Settings.h"

namespace engine {

// Parses `twinroll [--scene NAME] [--headless] [--frames N] ...` into Settings.
// Pure: prints nothing, so the caller decides where help and errors go.
class CommandLine {
 public:
  enum class Action { Run, Help, Version, Error };

  // An option of the game's own, with a value: it lands in Settings::gameOptions
  // under the option's name ("--check-level"), and Usage lists it.
  struct GameOption {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
  };

  struct Result {
    Action action = Action::Run;
    Settings settings;
    std::string error;  // one line naming the problem, when action is Error
  };

  // Arguments without the program name. Options also accept `--name=value`.
  static Result Parse(std::span<const std::string_view> args, std::span<const GameOption> gameOptions = {});
  static Result Parse(int argc, const char* const* argv, std::span<const GameOption> gameOptions = {});

  static std::string Usage(std::span<const GameOption> gameOptions = {});
  static std::string VersionLine();
};

}  // namespace engine
