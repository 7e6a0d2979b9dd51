/*
 * Converts input scripts between text and timed events, one JSON object per line. Reading goes
 * from Load to Parse, which splits the lines and checks the order of frames, then to ParseLine,
 * where ReadEvent pulls the fields through a LineFields. Writing goes from Text through Line to
 * EventJson. Both directions take their type names from kTypeNames. A read stores its event or
 * script only on success, so a failed one leaves the caller's output as it was.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "platform/data/JsonParse.h"
#include "platform/input/ControlBindings.h"
#include "platform/math/FloatChars.h"
#include "platform/input/InputState.h"

namespace engine {
namespace {

using data::Json;

// Searched by type when writing and by name when reading. A type without an entry would be written
// with an empty name and could not be read back.
constexpr std::pair<InputEventType, std::string_view> kTypeNames[] = {
    {InputEventType::Key, "key"},           {InputEventType::PointerDown, "pointerDown"},
    {InputEventType::PointerMove, "pointerMove"}, {InputEventType::PointerUp, "pointerUp"},
    {InputEventType::PadButton, "padButton"}, {InputEventType::PadAxis, "padAxis"},
    {InputEventType::Screen, "screen"},       {InputEventType::Wheel, "wheel"},
};

std::string_view TypeName(InputEventType type) {
  for (const auto& [t, name] : kTypeNames)
    if (t == type) return name;
  return {};
}

// Reads the fields of one line; the first problem sticks.
class LineFields {
 public:
  explicit LineFields(const Json& json) : json_(json) {}

  const std::string& problem() const { return problem_; }
  bool ok() const { return problem_.empty(); }

  // Every key of the line must be one of these.
  void Only(std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : json_.items()) {
      bool known = false;
      for (std::string_view a : allowed) known = known || a == key;
      if (!known) Fail("unknown key '" + key + "'");
    }
  }
  // A missing or bad value yields min so that reading can go on; the recorded problem is what
  // rejects the line. A number written as 3.0 is a float to the JSON library and is refused.
  template <class I>
  I Whole(const char* key, I min, I max) {
    const Json* v = Find(key);
    if (!v) return min;
    // Parsed non-negative integers are stored as unsigned, so the range is checked in uint64_t
    // before the cast could lose bits. With a range of 0 to 998, 5 returns here, while 1000 fails,
    // skips the signed branch and is reported.
    if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(max) &&
        static_cast<I>(v->get<uint64_t>()) >= min)
      return static_cast<I>(v->get<uint64_t>());
    // A parsed -1 is stored as signed and compared as int64_t, so it falls below a minimum of 0
    // and does not wrap to a huge value. Both limits must fit int64_t, which is as high as the
    // frame limit goes.
    if (v->is_number_integer() && !v->is_number_unsigned() && v->get<int64_t>() >= static_cast<int64_t>(min) &&
        v->get<int64_t>() <= static_cast<int64_t>(max))
      return static_cast<I>(v->get<int64_t>());
    Fail("'" + std::string(key) + "' must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return min;
  }
  float Number(const char* key) {
    const Json* v = Find(key);
    // Beyond float's range the conversion is undefined, and infinity is no place on a
    // screen; up to half a step past the largest float still rounds to it.
    const double kLimit = double(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // The bound is strict because the exact halfway value, 2^128 - 2^103, rounds to even, and that
    // is infinity.
    if (v && v->is_number() && std::fabs(v->get<double>()) < kLimit) return static_cast<float>(v->get<double>());
    if (v) Fail("'" + std::string(key) + "' must be a number within float range");
    return 0.0f;
  }
  bool Bool(const char* key) {
    const Json* v = Find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    if (v) Fail("'" + std::string(key) + "' must be true or false");
    return false;
  }
  // With required false a missing key gives the fallback without a problem, but a name that is
  // present and unknown is still reported.
  template <class E>
  E Code(const char* key, E fallback, bool required = true) {
    // contains has to come first: operator[] on a const Json is undefined for a missing key.
    const Json* v = required ? Find(key) : (json_.contains(key) ? &json_[key] : nullptr);
    if (!v) return fallback;
    if (v->is_string())
      if (auto code = CodeFromName<E>(v->get<std::string>())) return *code;
    Fail("'" + std::string(key) + "' is not a known name: " + v->dump());
    return fallback;
  }
  // The view points into the string held by the Json, so it must not outlive it. ParseLine keeps
  // both in one scope.
  std::string_view Text(const char* key) {
    const Json* v = Find(key);
    if (v && v->is_string()) return v->get_ref<const std::string&>();
    if (v) Fail("'" + std::string(key) + "' must be text");
    return {};
  }

 private:
  // Records the missing key itself, so a caller that gets null just returns its fallback.
  const Json* Find(const char* key) {
    auto it = json_.find(key);
    if (it != json_.end()) return &*it;
    Fail("missing '" + std::string(key) + "'");
    return nullptr;
  }
  void Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }

  const Json& json_;
  std::string problem_;
};

constexpr int kMaxInt = std::numeric_limits<int>::max();
// From 999 up, pointers belong to the key bindings; a script must not press as them.
constexpr int kMaxPointer = ControlBindings::kTapPointer - 1;
constexpr int kMaxPad = InputState::kMaxPads - 1;

// Only is a statement of its own ahead of the field reads, so an unknown key is reported before a
// bad value. C++ does not fix the order in which call arguments are evaluated, so of two bad
// fields either may be the one named.
InputEvent ReadEvent(InputEventType type, LineFields& f) {
  switch (type) {
    case InputEventType::Key:
      f.Only({"frame", "type", "key", "down"});
      return InputEvent::KeyChange(f.Code("key", Key::Unknown), f.Bool("down"));
    case InputEventType::PointerDown:
    case InputEventType::PointerUp:
      // The button is the one optional field: a line without it means Left.
      f.Only({"frame", "type", "pointer", "x", "y", "button"});
      return InputEvent::Pointer(type, f.Whole("pointer", 0, kMaxPointer), {f.Number("x"), f.Number("y")},
                                 f.Code("button", MouseButton::Left, false));
    case InputEventType::PointerMove:
      f.Only({"frame", "type", "pointer", "x", "y"});
      return InputEvent::PointerMove(f.Whole("pointer", 0, kMaxPointer), {f.Number("x"), f.Number("y")});
    case InputEventType::PadButton:
      f.Only({"frame", "type", "pad", "button", "down"});
      return InputEvent::PadButtonChange(f.Whole("pad", 0, kMaxPad), f.Code("button", GamepadButton::South),
                                         f.Bool("down"));
    case InputEventType::PadAxis:
      f.Only({"frame", "type", "pad", "axis", "value"});
      return InputEvent::PadAxisChange(f.Whole("pad", 0, kMaxPad), f.Code("axis", GamepadAxis::LeftX),
                                       f.Number("value"));
    case InputEventType::Screen:
      f.Only({"frame", "type", "width", "height"});
      return InputEvent::ScreenSize(f.Whole("width", 1, kMaxInt), f.Whole("height", 1, kMaxInt));
    case InputEventType::Wheel:
      f.Only({"frame", "type", "x", "y", "dx", "dy"});
      return InputEvent::Wheel({f.Number("x"), f.Number("y")}, {f.Number("dx"), f.Number("dy")});
  }
  return {};
}

// The float's shortest decimal form as a double, so a recording reads 0.1
// rather than 0.10000000149011612 and still reads back to the same float.
double Tidy(float v) {
  char text[32];
  const auto written = FloatToChars(text, text + sizeof text, v);
  double d = v;
  FloatFromChars(text, written.ptr, d);
  return d;
}

// Writes just the fields the type uses. ReadEvent refuses keys outside its list for that type, so
// a new field has to be added in both places.
Json EventJson(const TimedInputEvent& t) {
  const InputEvent& e = t.event;
  Json j;
  j["frame"] = t.frame;
  j["type"] = TypeName(e.type);
  auto position = [&] {
    j["pointer"] = e.pointer;
    j["x"] = Tidy(e.position.x);
    j["y"] = Tidy(e.position.y);
  };
  switch (e.type) {
    case InputEventType::Key:
      j["key"] = CodeName(e.key);
      j["down"] = e.down;
      break;
    case InputEventType::PointerDown:
    case InputEventType::PointerUp:
      position();
      j["button"] = CodeName(e.button);
      break;
    case InputEventType::PointerMove: position(); break;
    case InputEventType::PadButton:
      j["pad"] = e.pad;
      j["button"] = CodeName(e.padButton);
      j["down"] = e.down;
      break;
    case InputEventType::PadAxis:
      j["pad"] = e.pad;
      j["axis"] = CodeName(e.axis);
      j["value"] = Tidy(e.value);
      break;
    case InputEventType::Screen:
      j["width"] = e.width;
      j["height"] = e.height;
      break;
    // Does not call position(), which would add "pointer", a key ReadEvent refuses on a wheel
    // line.
    case InputEventType::Wheel:
      j["x"] = Tidy(e.position.x);
      j["y"] = Tidy(e.position.y);
      j["dx"] = Tidy(e.scroll.x);
      j["dy"] = Tidy(e.scroll.y);
      break;
  }
  return j;
}

// Parse splits at '\n' alone, so an empty line with a CRLF ending arrives here as "\r" and must
// count as blank.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

bool InputScript::ParseLine(std::string_view line, TimedInputEvent& out, std::string& problem) {
  Json json;
  std::string syntax;
  data::JsonError kind = data::JsonError::None;
  if (!data::ParseJson(line, json, syntax, {.uniqueKeys = true}, &kind) || !json.is_object()) {
    // A repeated key would silently take one of its values; say so rather than "not JSON".
    problem = kind == data::JsonError::DuplicateKey || kind == data::JsonError::TooDeep ? syntax : "not a JSON object";
    return false;
  }
  LineFields f(json);
  TimedInputEvent parsed;
  parsed.frame = f.Whole<uint64_t>("frame", 0, std::numeric_limits<int64_t>::max());
  const std::string_view type = f.Text("type");
  bool knownType = false;
  for (const auto& [t, name] : kTypeNames) {
    if (name != type) continue;
    knownType = true;
    parsed.event = ReadEvent(t, f);
  }
  // A missing "type" matches no name either, so the unknown type message is used only when no
  // field failed; otherwise it would hide the real problem. On success this leaves problem empty,
  // which Parse relies on.
  problem = f.ok() && !knownType ? "unknown type '" + std::string(type) + "'" : f.problem();
  if (!problem.empty()) return false;
  out = parsed;
  return true;
}

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  InputScript script;
  size_t lineNumber = 0;
  while (!text.empty()) {
    // Without a newline, find gives npos and min turns it into the rest of the text. For "a\nb"
    // the first pass takes "a" and removes 2 characters; the second takes "b" and removes 1, not
    // 2, thanks to the other min.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank lines are skipped, so messages give the line's true place in the file.
    ++lineNumber;
    if (IsBlank(line)) continue;
    TimedInputEvent e;
    std::string problem;
    // The frame is compared only after a successful parse, since e is otherwise still at its
    // defaults. Equal frames are fine, as several events can share one; frame 8 after frame 10 is
    // an error.
    if (ParseLine(line, e, problem) && !script.events.empty() && e.frame < script.events.back().frame)
      problem = "frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(script.events.back().frame);
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + problem;
      return false;
    }
    script.events.push_back(e);
  }
  out = std::move(script);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  std::error_code ec;
  // On Linux a directory can be opened as an ifstream and then yields no text, which would pass
  // for an empty script. A path that does not exist gives false here and fails at the open below.
  if (std::filesystem::is_directory(path, ec)) {
    error = "the input script " + path + " is a directory";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the input script " + path;
    return false;
  }
  std::ostringstream text;
  // An empty file sets the fail state on text, but str() still returns "", which parses as a
  // script without events.
  text << file.rdbuf();
  if (Parse(text.str(), out, error)) return true;
  error = path + ": " + error;
  return false;
}

// dump() without an indent puts no line breaks in its output, so an event stays on one line; the
// newline is left to the caller.
std::string InputScript::Line(const TimedInputEvent& e) { return EventJson(e).dump(); }

// Events are written in the order they are held. Parse takes the text back only if their frames
// never decrease.
std::string InputScript::Text() const {
  std::string text;
  for (const TimedInputEvent& e : events) text += Line(e) + "\n";
  return text;
}

}  // namespace engine
