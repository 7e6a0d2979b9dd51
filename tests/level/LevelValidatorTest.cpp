/*
 * Checks the level validator by feeding it small edits of one winnable level and reading what it
 * reports. A test changes the JSON text with Replaced, and Check writes it as a scene file in a
 * scratch folder and validates it on a fresh engine rooted there. Joined then flattens the
 * findings into one text that the tests search for message fragments. Errors mean a level is
 * refused, while warnings must leave HasErrors false. The component types have to be registered
 * before the first Check, which the suite setup does.
 */
#include "level/LevelValidator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/storage/ScratchDir.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformComponents.h"

namespace {

// The least a winnable level holds: a camera rig, the controller naming both
// balls, an exit and a key of each colour.
const std::string kLevel = R"({"objects": [
  {"id": "camera", "components": [{"type": "Camera"}, {"type": "CameraFollow"}]},
  {"id": "game", "components": [{"type": "GamePlayController", "red": "#red", "blue": "#blue", "controlCharacter": "#blue"}]},
  {"id": "red", "tag": "Red", "components": [{"type": "CharacterController"}]},
  {"id": "blue", "tag": "Blue", "components": [{"type": "CharacterController"}]},
  {"id": "redExit", "components": [{"type": "BasicGate", "collisionTags": ["Red"]}]},
  {"id": "blueExit", "components": [{"type": "BasicGate", "collisionTags": ["Blue"]}]},
  {"id": "redKey", "components": [{"type": "DoorKey", "collisionTag": "Red"}]},
  {"id": "blueKey", "components": [{"type": "DoorKey", "collisionTag": "Blue"}]}
]})";

// Replaces the first match only, so the order of objects in the level decides what is hit:
// "collisionTag": "Red" finds the red key, while the exits are spared because their field is
// collisionTags. A text that is not found fails the test but comes back unchanged, so the caller
// still runs on.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct LevelValidatorTest : ::testing::Test {
  ScratchDir dir;

  // Runs once for the suite, before its first test, since the levels name their components by
  // type.
  static void SetUpTestSuite() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
  }

  // The scene's name becomes the file's name, which the validator judges too, so the default is a
  // valid level name. Each call builds its own engine, with the asset root set beforehand, and
  // nothing carries over from an earlier check.
  std::vector<LevelValidator::Finding> Check(const std::string& json, const std::string& name = "Level 3") {
    const auto file = dir.path() / "scenes" / (name + ".json");
    ScratchDir::Write(file, json);
    engine::EngineOptions options;
    options.assetRoot = dir.path().string();
    engine::Engine engine(options);
    return LevelValidator::Check(engine, file.string());
  }
  static std::string Joined(const std::vector<LevelValidator::Finding>& findings) {
    std::string text;
    // Each finding becomes one line, "E " for an error or "W " for a warning, followed by its
    // message. The parentheses matter: without them the message would be joined to the "W " branch
    // only.
    for (const auto& f : findings) text += (f.error ? "E " : "W ") + f.message + "\n";
    return text;
  }
};

// The baseline for the other tests: as the unedited level has no errors, an error after an edit
// comes from that edit. Warnings would not fail it.
TEST_F(LevelValidatorTest, AWinnableLevelPasses) {
  const auto findings = Check(kLevel);
  EXPECT_FALSE(LevelValidator::HasErrors(findings)) << Joined(findings);
}

// One edit of the level, from one text to another, and the fragment its report must contain.
struct Fault {
  const char* what;
  std::string from, to;
  std::string expected;  // part of the message
};

TEST_F(LevelValidatorTest, EachFaultIsReportedWithWhereItIs) {
  // The edits keep the JSON well formed, so the validator meets a faulty level and not a parse
  // failure. Removing the blue ball, for instance, takes the comma after it along, and the camera
  // rig is replaced by another component instead of being cut out.
  const Fault faults[] = {
      {"no blue ball named", R"("blue": "#blue", )", "",
       R"(object "game" component "GamePlayController": field "blue": must name the Blue ball)"},
      {"balls swapped", R"("red": "#red", "blue": "#blue")", R"("red": "#blue", "blue": "#red")",
       R"(field "red": the ball "blue" is tagged "Blue", not "Red")"},
      {"control on neither ball", R"("controlCharacter": "#blue")", R"("controlCharacter": null)",
       R"(field "controlCharacter": must be the red or the blue ball)"},
      {"no red exit", R"("collisionTags": ["Red"])", R"("collisionTags": ["Blue"])",
       "no exit for the Red ball: the level cannot be won"},
      {"no blue key", R"("collisionTag": "Blue")", R"("collisionTag": "Red")", "no Blue key"},
      {"no camera rig", R"({"type": "CameraFollow"})", R"({"type": "Camera", "orthographicSize": 5})",
       "no camera rig"},
      {"misspelt field", R"("collisionTag": "Red")", R"("colisionTag": "Red")",
       R"(object "redKey" component "DoorKey": unknown field "colisionTag")"},
  };
  // Every case starts again from the winnable level, so the faults do not pile up.
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const auto findings = Check(Replaced(kLevel, fault.from, fault.to));
    EXPECT_TRUE(LevelValidator::HasErrors(findings));
    EXPECT_NE(Joined(findings).find(fault.expected), std::string::npos) << Joined(findings);
    EXPECT_NE(Joined(findings).find("Level 3.json"), std::string::npos) << "names the file";
  }
}

TEST_F(LevelValidatorTest, SeveralFaultsAreAllReported) {
  std::string json = Replaced(kLevel, R"("collisionTags": ["Red"])", R"("collisionTags": ["Blue"])");
  // Works on the text already edited, so one file holds both faults: two Blue exits and two Red
  // keys. The validator must not stop at the first.
  json = Replaced(json, R"("collisionTag": "Blue")", R"("collisionTag": "Red")");
  const std::string text = Joined(Check(json));
  EXPECT_NE(text.find("no exit for the Red ball"), std::string::npos) << text;
  EXPECT_NE(text.find("no Blue key"), std::string::npos) << text;
}

TEST_F(LevelValidatorTest, AFileNameThatIsNoLevelIsRefused) {
  // The content is the winnable level each time, so only the name can be at fault: a zero, a word,
  // a leading zero, no number at all, or another scene.
  for (const char* name : {"Level 0", "Level x", "Level 03", "Level", "Menu"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LevelValidator::HasErrors(Check(kLevel, name)));
  }
}

TEST_F(LevelValidatorTest, HazardsWithoutACheckpointPlatesWiredToNothingAndStuckLeversAreOnlyWarnings) {
  // Each object is added to a level that stays winnable. The two levers differ only in their
  // angles: one goes from 35 to -35, the other has 20 for both, and each is stuck when touched
  // from a different side.
  const struct {
    const char* what;
    const char* object;
    const char* warning;
  } cases[] = {
      {"hazard", R"({"id": "saw", "components": [{"type": "DamageObject"}]})", "without a checkPoint"},
      {"plate", R"({"id": "plate", "components": [{"type": "StandUpSwitch"}]})", "does nothing"},
      {"lever stuck from the left",
       R"({"id": "lever", "components": [{"type": "JoyStickSwitch", "oneTime": true, "offAngle": 35, "onAngle": -35}]})",
       "touched from the left does not turn"},
      {"lever stuck from the right",
       R"({"id": "lever", "components": [{"type": "JoyStickSwitch", "oneTime": true, "offAngle": 20, "onAngle": 20}]})",
       "touched from the right does not turn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Inserts the object ahead of the red key: the key's opening text is swapped for the object, a
    // comma, a new line and that same opening text. The array stays valid and the key is kept.
    const auto findings = Check(Replaced(kLevel, R"(  {"id": "redKey")", std::string("  ") + c.object + R"(,
  {"id": "redKey")"));
    EXPECT_FALSE(LevelValidator::HasErrors(findings)) << Joined(findings);
    // Together with the check above, this pins the severity: something is reported, and it is a
    // warning.
    EXPECT_NE(Joined(findings).find(std::string("W ")), std::string::npos) << Joined(findings);
    EXPECT_NE(Joined(findings).find(c.warning), std::string::npos) << Joined(findings);
  }
}

// A plate that works through its events alone (a fan, a laser) is wired, not
// forgotten: either event's calls keep the warning away.
TEST_F(LevelValidatorTest, APlateWiredThroughItsEventsAloneIsNotWarnedAbout) {
  // One event is wired at a time, so neither can hide that the other is ignored.
  for (const char* event : {"switchOn", "switchOff"}) {
    SCOPED_TRACE(event);
    // The event's name is spliced between two raw strings, giving for the first case "switchOn":
    // [{"target": "#plate", ...}]. The plate targets itself, so no further object is needed.
    const std::string plate = std::string(R"({"id": "plate", "components": [{"type": "StandUpSwitch", ")") + event +
                              R"(": [{"target": "#plate", "method": "SetActive", "arg": true}]}]})";
    const auto findings = Check(Replaced(kLevel, R"(  {"id": "redKey")", "  " + plate + R"(,
  {"id": "redKey")"));
    // Looks for the plate's id in any finding, so an error about the event's wiring would fail
    // this too, not just the warning.
    EXPECT_EQ(Joined(findings).find("plate"), std::string::npos) << Joined(findings);
  }
}

// At the camera's rest position (here at the origin, size 5: the view runs
// from -5 to 5 and the band covers its bottom quarter, up to -2.5) a key, an
// exit, a checkpoint or a hint under the band is warned about; above the band,
// or with no band, nothing is.
TEST_F(LevelValidatorTest, WhatStartsUnderTheTouchControlsIsWarnedAbout) {
  const std::string banded = Replaced(kLevel, R"({"type": "CameraFollow"})", R"({"type": "CameraFollow", "bottomCover": 0.25})");
  // The heights -2.6 and -2.4 lie on either side of the band's edge at -2.5. The key at x 30 is as
  // low as the first one but far outside the view, so height alone must not bring a warning.
  const struct {
    const char* what;
    const char* object;
    bool warned;
  } cases[] = {
      {"key under the band", R"({"id": "k", "position": [3, -4], "components": [{"type": "DoorKey", "collisionTag": "Red"}]})", true},
      {"exit under the band", R"({"id": "k", "position": [-6, -3], "components": [{"type": "BasicGate", "collisionTags": ["Red"]}]})", true},
      {"checkpoint under the band", R"({"id": "k", "position": [0, -2.6], "components": [{"type": "CheckPoint"}]})", true},
      {"hint under the band", R"({"id": "k", "position": [1, -3], "components": [{"type": "TextLabel", "text": "jump"}]})", true},
      {"key just above it", R"({"id": "k", "position": [3, -2.4], "components": [{"type": "DoorKey", "collisionTag": "Red"}]})", false},
      {"key off to the side", R"({"id": "k", "position": [30, -4], "components": [{"type": "DoorKey", "collisionTag": "Red"}]})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto findings = Check(Replaced(banded, R"(  {"id": "redKey")", std::string("  ") + c.object + R"(,
  {"id": "redKey")"));
    EXPECT_FALSE(LevelValidator::HasErrors(findings)) << Joined(findings);
    // The id is searched with its quotes and colon, so "blueKey" or a stray letter k cannot match.
    const bool warned = Joined(findings).find("\"k\": ") != std::string::npos &&
                        Joined(findings).find("under the touch controls") != std::string::npos;
    EXPECT_EQ(warned, c.warned) << Joined(findings);
  }
  // The first case's key at the same place, but without bottomCover: the warning must come from
  // the band and not from the low position.
  const auto unbanded = Check(Replaced(kLevel, R"(  {"id": "redKey")", R"(  {"id": "k", "position": [3, -4], "components": [{"type": "DoorKey", "collisionTag": "Red"}]},
  {"id": "redKey")"));
  EXPECT_EQ(Joined(unbanded).find("under the touch controls"), std::string::npos) << Joined(unbanded);
}

}  // namespace
