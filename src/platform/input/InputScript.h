#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

// An input event and the frame whose input phase applies it (Time::frameCount
// of that frame; the first frame is 1).
struct TimedInputEvent {
  uint64_t frame = 0;
  InputEvent event;
  bool operator==(const TimedInputEvent&) const = default;
};

// A replayable stream of input: JSON lines, one event per line, frames never
// decreasing, events of one frame applied in file order (docs/replays.md):
//
//   {"frame":12,"type":"key","key":"Left","down":true}
//   {"frame":15,"type":"pointerDown","pointer":1,"x":200,"y":640,"button":"Left"}
class InputScript {
 public:
  std::vector<TimedInputEvent> events;

  // Blank lines are skipped. On the first bad line: false and "line N: problem".
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  static bool Load(const std::string& path, InputScript& out, std::string& error);
  // One line, without its line break.
  static std::string Line(const TimedInputEvent& e);
  // A single line; false with the problem.
  static bool ParseLine(std::string_view line, TimedInputEvent& out, std::string& problem);

  std::string Text() const;
};

}  // namespace engine
