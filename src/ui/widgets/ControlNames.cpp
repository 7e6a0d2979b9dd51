/*
 * Holds the control table and the lookups over it. Short picks one name by input kind, Fill puts
 * such names into a format string, and HelpText prints the long names, so changing a row changes
 * hints and help together.
 */
#include "ui/widgets/ControlNames.h"

#include <algorithm>
#include <array>

namespace {

using Row = ControlNames::Row;

// Values go by position, in the order of Row's fields: control, action, three long names, three
// short ones. Lookups take the first match, so a control name must appear once.
constexpr std::array<Row, 9> kRows = {{
    {"moveLeft", "roll left", "\u25C0 button", "Left or A", "D-pad or left stick left", "\u25C0", "Left", "D-pad \u25C0"},
    {"moveRight", "roll right", "\u25B6 button", "Right or D", "D-pad or left stick right", "\u25B6", "Right", "D-pad \u25B6"},
    {"jump", "jump (in water: swim)", "\u25B2 button", "Space, W or Up", "South button", "\u25B2", "Space", "South button"},
    {"changeTarget", "switch ball", "ball button", "Tab or Q", "West or North button", "ball button", "Tab", "West button"},
    {"joyStick", "look around", "drag the screen", "Shift + arrows, or right-drag", "right stick", "drag", "Shift + arrows",
     "right stick"},
    {"pauseButton", "pause", "II button", "Esc", "Start", "II", "Esc", "Start"},
    {"navigate", "menus: choose a button", "tap it", "arrows", "D-pad or left stick", "tap", "arrows", "D-pad"},
    {"press", "menus: press it", "tap it", "Enter or Space", "South button", "tap", "Enter", "South button"},
    {"back", "back, close, quit", "back key", "Esc", "East or Back button", "back", "Esc", "Back button"},
}};

}  // namespace

std::span<const ControlNames::Row> ControlNames::Rows() { return kRows; }

std::string_view ControlNames::Short(std::string_view control, engine::InputKind kind) {
  const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return r.control == control; });
  // The result is then a view of the caller's own text and lives only as long as that does.
  if (it == kRows.end()) return control;
  switch (kind) {
    case engine::InputKind::Keyboard: return it->keyboardShort;
    case engine::InputKind::Gamepad: return it->gamepadShort;
    case engine::InputKind::Touch: break;
  }
  return it->touchShort;
}

// Copies the text before each brace pair, then the name for it. For "{jump}: jump" on a keyboard,
// open is 0 and close is 5, so "Space" is written, i becomes 6, and ": jump" follows as the tail.
std::string ControlNames::Fill(std::string_view format, engine::InputKind kind) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const size_t open = format.find('{', i);
    if (open == std::string_view::npos) break;
    const size_t close = format.find('}', open);
    // An unclosed brace ends the search; the rest is copied as written.
    if (close == std::string_view::npos) break;
    const std::string_view name = format.substr(open + 1, close - open - 1);
    // Checked apart from Short, which would return an unknown name without its braces.
    const bool known = std::any_of(kRows.begin(), kRows.end(), [&](const Row& r) { return r.control == name; });
    out.append(format.substr(i, open - i));
    if (known)
      out.append(Short(name, kind));
    else
      out.append(format.substr(open, close - open + 1));
    i = close + 1;
  }
  out.append(format.substr(std::min(i, format.size())));
  return out;
}

std::string ControlNames::HelpText() {
  std::string text =
      "how to play:\n"
      "  Steer the red ball and the blue ball, one at a time. Each ball takes its own key,\n"
      "  then rolls into its own exit; the level is won when both exits are open.\n"
      "  Hazards cost a life. F11: fullscreen.\n\n"
      "controls (keyboard | gamepad | touch):\n";
  for (const Row& r : kRows) {
    std::string line = "  " + std::string(r.action);
    // Pads the action to 28 columns; a longer one still gets one space before the keys.
    line.resize(std::max<size_t>(line.size() + 1, 28), ' ');
    text += line + std::string(r.keyboard) + " | " + std::string(r.gamepad) + " | " + std::string(r.touch) + "\n";
  }
  return text;
}
