/*
 * Checks one level file and returns its findings, errors and warnings alike, as readable messages.
 * The file's name, existence and folder are tested first, then the scene is loaded, and a failure
 * in any of these ends the check at once because the later steps need a loaded scene. The scene
 * checks then run one after another and add to the same Report without stopping each other, so a
 * single run can list many problems. Loading goes through the engine's own scene system, so the
 * checked level becomes its active scene.
 */
#include "level/LevelValidator.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

#include "characters/CharacterController.h"
#include "level/CheckPoint.h"
#include "level/GamePlayController.h"
#include "level_elements/doors/Cage.h"
#include "level_elements/doors/KeyedGate.h"
#include "level_elements/hazards/DamageObject.h"
#include "level_elements/pickups/DoorKey.h"
#include "level_elements/platforms/TriggerPlatform.h"
#include "level_elements/switches/JoyStickSwitch.h"
#include "level_elements/switches/StandUpSwitch.h"
#include "platform/app/Engine.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/data/SceneFiles.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLabel.h"

namespace {

namespace fs = std::filesystem;
using Findings = std::vector<LevelValidator::Finding>;

constexpr const char* kColours[] = {"Red", "Blue"};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Builds the path from the object upwards, putting each parent in front: a Key inside Door inside
// Root gives "Root/Door/Key".
std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name;
  for (const engine::Transform* up = go.transform().parent(); up; up = up->parent())
    path = up->gameObject().name + "/" + path;
  return path;
}

// Every component of type T in the scene, also on objects a singleton's
// second copy has already marked for destruction.
template <class T>
std::vector<T*> AllOf(const engine::Scene& scene) {
  std::vector<T*> found;
  // A std::function and not a plain auto lambda, because the body calls itself by name. A parent's
  // components are found before those of its children.
  std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
    for (T* c : t.gameObject().GetComponents<T>()) found.push_back(c);
    for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
  };
  for (const engine::GameObject* root : scene.RootObjects()) walk(root->transform());
  return found;
}

// Gathers the findings of one run and puts the file name in front of each message, except a
// loader's. Errors carry true and warnings false, which is what HasErrors reads.
class Report {
 public:
  explicit Report(std::string file) : file_(std::move(file)) {}

  void Error(const std::string& message) { findings_.push_back({true, file_ + ": " + message}); }
  // A loader message, which names its file itself.
  void LoadError(const std::string& message) { findings_.push_back({true, message}); }
  void Warn(const std::string& message) { findings_.push_back({false, file_ + ": warning: " + message}); }
  void FieldError(const engine::Component& c, const char* type, const char* field, const std::string& message) {
    Error("object " + Quoted(PathOf(c.gameObject())) + " component " + Quoted(type) + ": field " + Quoted(field) +
          ": " + message);
  }
  // Moves the list out, so it is the last call on a report.
  Findings Take() { return std::move(findings_); }

 private:
  std::string file_;
  Findings findings_;
};

// Accepts "Level 12". "Level 0" and "Level -3" fail the range test, "Level 07" the leading zero
// test, "Level 3b" because parsing stops before the end, and a number too big for int through ec.
bool IsLevelName(const std::string& name) {
  const std::string prefix = "Level ";
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  int number = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [end, ec] = std::from_chars(first, last, number);
  return ec == std::errc() && end == last && number >= 1 && *first != '0';
}

void CheckBall(Report& report, const GamePlayController& game, const engine::Ref<CharacterController>& ball,
               const char* field, const char* tag) {
  // Leaves here on an empty reference, since the tag test below reads through it.
  if (!ball) return report.FieldError(game, "GamePlayController", field, "must name the " + std::string(tag) + " ball");
  if (ball->gameObject().tag != tag)
    report.FieldError(game, "GamePlayController", field,
                      "the ball " + Quoted(ball->gameObject().name) + " is tagged " + Quoted(ball->gameObject().tag) +
                          ", not " + Quoted(tag));
}

void CheckController(Report& report, const engine::Scene& scene) {
  const auto games = AllOf<GamePlayController>(scene);
  // With several controllers the error is reported and the first one is still examined; with none
  // there is nothing to read.
  if (games.size() != 1) {
    report.Error("a level holds exactly one GamePlayController, this one holds " + std::to_string(games.size()));
    if (games.empty()) return;
  }
  const GamePlayController& game = *games.front();
  CheckBall(report, game, game.red, "red", "Red");
  CheckBall(report, game, game.blue, "blue", "Blue");
  // Emptiness is tested on its own because red and blue may be empty too, and a comparison with
  // them would not settle it.
  if (!game.controlCharacter || (game.controlCharacter != game.red && game.controlCharacter != game.blue))
    report.FieldError(game, "GamePlayController", "controlCharacter", "must be the red or the blue ball");
  if (AllOf<engine::CameraFollow>(scene).empty()) report.Error("no camera rig (CameraFollow): nothing follows the balls");
}

void CheckExitsAndKeys(Report& report, const engine::Scene& scene) {
  const bool cage = !AllOf<Cage>(scene).empty();
  for (const char* colour : kColours) {
    // A cage counts as an exit for both colours, so a level with one Cage and no KeyedGate passes
    // this part. The keys are still required for each colour.
    bool exit = cage;
    for (const KeyedGate* gate : AllOf<KeyedGate>(scene)) exit = exit || gate->Colour() == colour;
    bool key = false;
    for (const DoorKey* k : AllOf<DoorKey>(scene)) key = key || k->collisionTag == colour;
    if (!exit) report.Error("no exit for the " + std::string(colour) + " ball: the level cannot be won");
    if (!key) report.Error("no " + std::string(colour) + " key: the " + colour + " exit never opens");
  }
}

void CheckHazards(Report& report, const engine::Scene& scene) {
  for (const DamageObject* hazard : AllOf<DamageObject>(scene))
    if (!hazard->checkPoint)
      report.Warn("object " + Quoted(PathOf(hazard->gameObject())) +
                  ": a hazard without a checkPoint brings the ball back where it started the level");
}

// A one-time lever touched from the left tips to the negated onAngle; where
// that, or onAngle itself, is the resting angle, the lever does not turn.
void CheckOneTimeLever(Report& report, const JoyStickSwitch& lever) {
  if (!lever.oneTime) return;
  // With onAngle 30, an offAngle of -30 gives "left", 30 gives "right", and any other value gives
  // null and no warning. When both angles are 0 both sides match, and only the left is named. The
  // comparison is exact, so even a tiny difference counts as a turn.
  const char* side = lever.offAngle == -lever.onAngle ? "left" : lever.offAngle == lever.onAngle ? "right" : nullptr;
  if (!side) return;
  report.Warn("object " + Quoted(PathOf(lever.gameObject())) + ": a one-time lever touched from the " + side +
              " does not turn (offAngle " + std::to_string(lever.offAngle) + ", onAngle " +
              std::to_string(lever.onAngle) + "); use OneTimeLever");
}

void CheckSwitches(Report& report, const engine::Scene& scene) {
  // A plate wired through its events alone is fine; one wired to nothing does nothing.
  for (const StandUpSwitch* plate : AllOf<StandUpSwitch>(scene))
    if (!plate->triggerPlatform && plate->switchOn.persistentCalls().empty() &&
        plate->switchOff.persistentCalls().empty())
      report.Warn("object " + Quoted(PathOf(plate->gameObject())) +
                  ": a plate with neither a triggerPlatform nor a switchOn or switchOff call does nothing");
  for (const JoyStickSwitch* lever : AllOf<JoyStickSwitch>(scene)) CheckOneTimeLever(report, *lever);
}

// What the player needs to see at the start (keys, exits, checkpoints, hints)
// must not start under the touch controls' band: the strip of the view, at
// the camera's rest position, that the rig counts as covered.
void CheckControlBand(Report& report, const engine::Scene& scene) {
  for (const engine::CameraFollow* rig : AllOf<engine::CameraFollow>(scene)) {
    const auto* camera = rig->GetComponent<engine::Camera>();
    // A rig without a camera or without covered space has no band to test, so the search moves on
    // to the next rig.
    if (!camera || rig->bottomCover <= 0.0f) continue;
    const engine::Vec2 at = rig->transform().position().xy();
    const float halfHeight = rig->viewHalfHeight();
    const float halfWidth = halfHeight * rig->viewAspect();
    // bottomCover is a share of the whole view height, hence the 2. With the camera at y 0,
    // halfHeight 5 and bottomCover 0.25, the band runs from -5 up to -2.5.
    const float bandTop = at.y - halfHeight + rig->bottomCover * 2.0f * halfHeight;
    auto check = [&](const engine::Component& c, const char* what) {
      const engine::Vec2 p = c.transform().position().xy();
      // Only the object's position counts, not its size. Whatever lies beside or below the
      // starting view is let through, and so is a point exactly on the band's top edge.
      if (std::abs(p.x - at.x) > halfWidth || p.y < at.y - halfHeight || p.y >= bandTop) return;
      report.Warn("object " + Quoted(PathOf(c.gameObject())) + ": " + what +
                  " starts under the touch controls (the bottom of the view at the camera's start)");
    };
    for (const DoorKey* k : AllOf<DoorKey>(scene)) check(*k, "a key");
    for (const KeyedGate* g : AllOf<KeyedGate>(scene)) check(*g, "an exit");
    for (const Cage* g : AllOf<Cage>(scene)) check(*g, "an exit");
    for (const CheckPoint* cp : AllOf<CheckPoint>(scene)) check(*cp, "a checkpoint");
    for (const engine::TextLabel* hint : AllOf<engine::TextLabel>(scene)) check(*hint, "a hint");
    // The first rig that has a band settles the matter; going on would report the same objects
    // again for another rig.
    return;
  }
}

}  // namespace

// "assets/scenes/Level 3.json" gives "assets", and "scenes/Level 3.json" gives "." so that a
// relative path still yields a usable folder. An empty result means the file is not directly
// inside a folder named scenes.
std::string LevelValidator::AssetDirOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  if (folder.filename() != "scenes") return {};
  return folder.parent_path().empty() ? std::string(".") : folder.parent_path().string();
}

// Warnings alone leave this false.
bool LevelValidator::HasErrors(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (f.error) return true;
  return false;
}

std::vector<LevelValidator::Finding> LevelValidator::Check(engine::Engine& engine, const std::string& file) {
  Report report(file);
  const fs::path path(file);
  const std::string name = path.stem().string();
  if (path.extension() != ".json" || !IsLevelName(name)) {
    report.Error("a level file is named \"Level N.json\" with N a whole number from 1");
    return report.Take();
  }
  if (!fs::exists(path)) {
    report.Error("no such file");
    return report.Take();
  }
  if (AssetDirOf(file).empty()) {
    report.Error("a level file lives in the scenes/ folder of an asset folder");
    return report.Take();
  }
  // The loader gets the bare name, such as "Level 3", and not the path, so the engine must already
  // be set up for the asset folder that holds this file.
  if (!engine.scenes().LoadSceneNow(name)) {
    report.LoadError(engine.scenes().lastError());
    return report.Take();
  }
  // Fetched only after the load has succeeded, so that it refers to the level just loaded.
  const engine::Scene& scene = engine.scenes().activeScene();
  CheckController(report, scene);
  CheckExitsAndKeys(report, scene);
  CheckHazards(report, scene);
  CheckSwitches(report, scene);
  CheckControlBand(report, scene);
  return report.Take();
}
