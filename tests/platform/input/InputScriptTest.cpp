/*
 * Checks the text form of input events and that playing a recording reproduces the run it came
 * from. Line and ParseLine are tried as inverses on single events, and Parse on whole texts, with
 * exact messages for bad ones. The replay tests drive a Session, which keeps two traces: what its
 * targets heard, and which events were applied at which frame. A replay counts as faithful when
 * both traces equal those of the live run.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "InputFixture.h"
#include "platform/input/InputScript.h"

namespace input_test {
namespace {

TEST(InputScriptLine, EveryEventTypeRoundTrips) {
  // Covers both pointer kinds, a button other than the default, and fractional, negative and large
  // coordinates, so a field lost or rounded on the way to text shows up in the comparison.
  const std::vector<TimedInputEvent> events{
      {0, InputEvent::ScreenSize(1920, 1080)},
      {1, InputEvent::KeyChange(Key::Left, true)},
      {1, InputEvent::KeyChange(Key::F12, false)},
      {2, InputEvent::PointerDown(3, {0.1f, 719.75f})},
      {2, InputEvent::PointerMove(InputEvent::kMousePointer, {-4.0f, 1e6f})},
      {3, InputEvent::PointerUp(InputEvent::kMousePointer, {5.5f, 6.0f}, MouseButton::Right)},
      {4, InputEvent::PadButtonChange(2, GamepadButton::DpadLeft, true)},
      {5, InputEvent::PadAxisChange(1, GamepadAxis::RightY, -0.33333334f)},
      {6, InputEvent::Wheel({640.5f, 20.0f}, {0.0f, -1.5f})},
  };
  for (const TimedInputEvent& e : events) {
    TimedInputEvent back;
    std::string problem;
    ASSERT_TRUE(InputScript::ParseLine(InputScript::Line(e), back, problem)) << InputScript::Line(e) << ": " << problem;
    EXPECT_EQ(back, e) << InputScript::Line(e);
  }
}

// Lines print floats short, yet a replay must see the very same numbers.
TEST(InputScriptLine, FloatsReadBackExactly) {
  // Picks the awkward spots of the float range: 1e-40 is subnormal, 3.4028235e38 is the largest
  // finite float, and 16777216 is 2 to the power 24, beyond which not every whole number has a
  // float. Each value is also tried negated, as y.
  for (float v : {0.1f, -0.33333334f, 719.75f, 1e-7f, 1e-40f, 3.4028235e38f, 16777216.0f, 123456.79f}) {
    const TimedInputEvent e{7, InputEvent::PointerMove(1, {v, -v})};
    TimedInputEvent back;
    std::string problem;
    ASSERT_TRUE(InputScript::ParseLine(InputScript::Line(e), back, problem)) << problem;
    EXPECT_EQ(back.event.position, e.event.position) << InputScript::Line(e);
  }
  // The float nearest 0.1 widens to the double 0.10000000149011612. Printing 0.1 requires the
  // shortest text that still reads back as the same float.
  EXPECT_EQ(InputScript::Line({5, InputEvent::PadAxisChange(0, GamepadAxis::LeftX, 0.1f)}),
            R"({"frame":5,"type":"padAxis","pad":0,"axis":"LeftX","value":0.1})");
}

TEST(InputScriptLine, ReadsTheDocumentedForm) {
  InputScript script;
  std::string error;
  // One text tries several freedoms of the format: an empty line between events, blanks after
  // commas, and a line that ends in a carriage return and newline.
  ASSERT_TRUE(InputScript::Parse("{\"frame\":12,\"type\":\"key\",\"key\":\"Left\",\"down\":true}\n\n"
                                 "{\"frame\":15, \"type\":\"pointerDown\", \"pointer\":1, \"x\":200, \"y\":640}\r\n",
                                 script, error))
      << error;
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0], (TimedInputEvent{12, InputEvent::KeyChange(Key::Left, true)}));
  EXPECT_EQ(script.events[1], (TimedInputEvent{15, InputEvent::PointerDown(1, {200, 640})})) << "button defaults to Left";
}

struct BadScript {
  const char* name;
  const char* text;
  const char* error;
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheLineAndTheProblem) {
  InputScript script;
  // An event already in the output acts as a marker: it must survive the failed parse, even when
  // good lines come before the bad one, as in the FramesGoBack row.
  script.events.push_back({});
  std::string error;
  EXPECT_FALSE(InputScript::Parse(GetParam().text, script, error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(script.events.size(), 1u) << "a failed parse leaves the output alone";
}

// 1e308 is a valid double but far above the largest float, so it must be refused and not turned
// into infinity. The upper bound for frames, 9223372036854775807, is the largest signed 64-bit
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    ::testing::Values(
        BadScript{"NotJson", "{\"frame\":1,", "line 1: not a JSON object"},
        BadScript{"NotAnObject", "[1,2]", "line 1: not a JSON object"},
        BadScript{"UnknownType", "{\"frame\":1,\"type\":\"jump\"}", "line 1: unknown type 'jump'"},
        BadScript{"MissingField", "{\"frame\":1,\"type\":\"key\",\"key\":\"A\"}", "line 1: missing 'down'"},
        BadScript{"MisspeltField", "{\"frame\":1,\"type\":\"key\",\"key\":\"A\",\"down\":true,\"dwon\":1}",
                  "line 1: unknown key 'dwon'"},
        BadScript{"UnknownKey", "\n{\"frame\":1,\"type\":\"key\",\"key\":\"Jump\",\"down\":true}",
                  "line 2: 'key' is not a known name: \"Jump\""},
        BadScript{"NegativeFrame", "{\"frame\":-1,\"type\":\"screen\",\"width\":10,\"height\":10}",
                  "line 1: 'frame' must be a whole number from 0 to 9223372036854775807"},
        BadScript{"FractionalPointer", "{\"frame\":1,\"type\":\"pointerMove\",\"pointer\":1.5,\"x\":0,\"y\":0}",
                  "line 1: 'pointer' must be a whole number from 0 to 998"},
        // 999 and up are the key bindings' own pointers.
        BadScript{"BindingTapPointer", "{\"frame\":1,\"type\":\"pointerDown\",\"pointer\":999,\"x\":0,\"y\":0}",
                  "line 1: 'pointer' must be a whole number from 0 to 998"},
        BadScript{"BindingPointer", "{\"frame\":1,\"type\":\"pointerUp\",\"pointer\":1000,\"x\":0,\"y\":0}",
                  "line 1: 'pointer' must be a whole number from 0 to 998"},
        BadScript{"FifthPad", "{\"frame\":1,\"type\":\"padButton\",\"pad\":4,\"button\":\"South\",\"down\":true}",
                  "line 1: 'pad' must be a whole number from 0 to 3"},
        BadScript{"NegativePad", "{\"frame\":1,\"type\":\"padAxis\",\"pad\":-1,\"axis\":\"LeftX\",\"value\":1}",
                  "line 1: 'pad' must be a whole number from 0 to 3"},
        BadScript{"BeyondFloat", "{\"frame\":1,\"type\":\"pointerMove\",\"pointer\":1,\"x\":1e308,\"y\":0}",
                  "line 1: 'x' must be a number within float range"},
        BadScript{"RepeatedKey", "{\"frame\":1,\"type\":\"key\",\"key\":\"A\",\"down\":true,\"down\":false}",
                  "line 1: duplicate key \"down\""},
        BadScript{"EmptyScreen", "{\"frame\":1,\"type\":\"screen\",\"width\":0,\"height\":10}",
                  "line 1: 'width' must be a whole number from 1 to 2147483647"},
        BadScript{"FramesGoBack",
                  "{\"frame\":5,\"type\":\"key\",\"key\":\"A\",\"down\":true}\n"
                  "{\"frame\":3,\"type\":\"key\",\"key\":\"A\",\"down\":false}",
                  "line 2: frame 3 comes after frame 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptLine, DeeplyNestedLineIsRefusedLikeAnyBadLine) {
  // The brackets nest 50,000 deep, so a reader that recursed without a limit could exhaust the
  // stack. The key "x" is not a known one either, but the depth is what gets reported.
  const std::string line = R"({"frame":1,"type":"key","key":"A","down":true,"x":)" + std::string(50'000, '[') +
                           std::string(50'000, ']') + "}";
  InputScript script;
  std::string error;
  EXPECT_FALSE(InputScript::Parse(line, script, error));
  EXPECT_EQ(error, "line 1: nested deeper than 256 levels");
}

// A run with a few controls and scripted input, logging what the controls
// heard and which events were applied at which frame.
struct Session : InputHarness {
  Session() {
    Target("left", {100, 600}, {100, 100}, {}, "moveLeft");
    Target("right", {250, 600}, {100, 100}, {}, "moveRight");
    Target("jump", {1100, 600}, {100, 100}, {}, "jump");
    // The callback holds a pointer to this Session, so a Session must stay where it was
    // constructed and not be copied or moved.
    input().onApplied = [this](const TimedInputEvent& e) { applied.push_back(e); };
  }

  std::vector<TimedInputEvent> applied;
};

TEST(InputReplay, ReplaysTheSameEventsAtTheSameFrames) {
  const std::string path = (std::filesystem::temp_directory_path() / "twinroll_input_replay_test.jsonl").string();
  Log liveLog;
  std::vector<TimedInputEvent> live;
  {
    Session run;
    std::string error;
    ASSERT_TRUE(run.input().RecordTo(path, error)) << error;
    // The run slides a finger from "left" onto "right" while Space presses "jump", so two pointers
    // are active at once and the order of events within a frame matters.
    run.Frame({InputEvent::PointerDown(1, {100, 600})});
    run.Frame();
    run.Frame({InputEvent::PointerMove(1, {250, 600}), InputEvent::KeyChange(Key::Space, true)});
    run.Frame({InputEvent::KeyChange(Key::Space, true)});  // a repeat: not applied, not recorded
    run.Frame({InputEvent::PointerUp(1, {250, 600}), InputEvent::KeyChange(Key::Space, false)});
    // Frames without events leave a gap, which the recording can keep only through the frame
    // numbers of the later events.
    run.engine_.StepFrames(3);
    run.Frame({InputEvent::PadButtonChange(0, GamepadButton::DpadLeft, true)});
    // The recording is ended before the file is read back below, and the traces are copied out
    // because the Session dies at the end of this block.
    run.input().StopRecording();
    liveLog = run.log_;
    live = run.applied;
  }
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Load(path, script, error)) << error;
  // Checks the file by itself first: if this holds and the replay still differs, the fault lies in
  // playing and not in recording.
  EXPECT_EQ(script.events, live);

  Session replay;
  replay.input().Play(script);
  // Device input while a script plays would make the replay differ.
  replay.input().PushFromDevice(InputEvent::KeyChange(Key::Right, true));
  // Nine frames match the live run, six calls of Frame plus the three empty steps. The last event
  // falls on the ninth, so the script must be finished by then.
  replay.engine_.StepFrames(9);
  EXPECT_FALSE(replay.input().playing());
  EXPECT_EQ(replay.applied, live);
  // Had the device's Right key got through, it would appear in the applied events above and might
  // press a control here.
  EXPECT_EQ(replay.log_, liveLog);
  std::remove(path.c_str());
}

TEST(InputReplay, LateEventsApplyAtTheNextFrameInFileOrder) {
  Session run;
  // Four frames have passed before the script starts, so its two events for frame 2 are already
  // late.
  run.engine_.StepFrames(4);
  InputScript script;
  script.events = {{2, InputEvent::KeyChange(Key::Space, true)},
                   {2, InputEvent::KeyChange(Key::Space, false)},
                   {6, InputEvent::KeyChange(Key::A, true)}};
  run.input().Play(script);
  run.engine_.Step();
  ASSERT_EQ(run.applied.size(), 2u);
  // The event carries the frame at which it was really applied, 5, and not the 2 written in the
  // script. A recording made from it would thus replay correctly.
  EXPECT_EQ(run.applied[0].frame, 5u);
  // Both late events land in one frame but stay in order, so the press and release still make a
  // complete tap.
  EXPECT_EQ(run.log_, (Log{"Enter:jump", "Down:jump", "Up:jump", "Click:jump", "Exit:jump"}));
  // This is frame 6, the time the third event asks for; being late did not pull it forward.
  run.engine_.Step();
  EXPECT_EQ(run.applied.size(), 3u);
  EXPECT_TRUE(run.input().state().GetKeyDown(Key::A));
}

TEST(InputReplay, MissingFileOrDirectoryIsAnError) {
  Session run;
  std::string error;
  EXPECT_FALSE(run.input().PlayFile("/nonexistent/dir/script.jsonl", error));
  EXPECT_EQ(error, "cannot read the input script /nonexistent/dir/script.jsonl");
  const std::string dir = std::filesystem::temp_directory_path().string();
  // On some platforms a directory can be opened like a file and then yields no lines. Without a
  // check of its own, it would pass for a valid script with nothing in it.
  EXPECT_FALSE(run.input().PlayFile(dir, error)) << "a directory reads as an empty script";
  EXPECT_EQ(error, "the input script " + dir + " is a directory");
  // The failure has to come from RecordTo itself, before any event is recorded, so the caller
  // learns of it at once.
  EXPECT_FALSE(run.input().RecordTo("/nonexistent/dir/out.jsonl", error));
  EXPECT_EQ(error, "cannot write the input recording /nonexistent/dir/out.jsonl");
}

}  // namespace
}  // namespace input_test
