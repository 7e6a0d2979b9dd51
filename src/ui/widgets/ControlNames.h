#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/input/InputKind.h"

// The one table of how the player works each control, by the kind of input
// in use: the on-screen button, the keys, the pad's buttons. Hints, the how
// to play page, the README and --help all read it.
class ControlNames {
 public:
  struct Row {
    std::string_view control;  // the level's control name ("jump"), or a screen action
    std::string_view action;   // what it does, for the tables
    std::string_view touch;
    std::string_view keyboard;
    std::string_view gamepad;
    // The short names hints use, one key or button each.
    std::string_view touchShort;
    std::string_view keyboardShort;
    std::string_view gamepadShort;
  };

  ControlNames() = delete;

  static std::span<const Row> Rows();
  // The short name of `control` for this kind of input; the control's own
  // name when the table has no such row.
  static std::string_view Short(std::string_view control, engine::InputKind kind);
  // `format` with every {control} replaced by its short name ("{jump}: jump"
  // gives "Space: jump" on a keyboard, "▲: jump" on touch); braces that name
  // no control stay as written.
  static std::string Fill(std::string_view format, engine::InputKind kind);
  // The table as plain text lines: the goal, then one line per control, for
  // --help and the README.
  static std::string HelpText();
};
