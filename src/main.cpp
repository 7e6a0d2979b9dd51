/*
 * Turns the command line into a printed answer, a headless level check or a run of the game. Run
 * parses the arguments first, and help, version and error return before anything is registered.
 * Component registration comes next, ahead of both the check and the game. Each of those then
 * installs GameServices before it builds its Application, with an empty path for the check and the
 * resolved data directory for play.
 */
#include <iostream>

#include "core/GameRegistration.h"
#include "level/GamePlayController.h"
#include "level/LevelValidator.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ExitCode.h"
#include "platform/storage/DataDirectory.h"
#include "services/GameServices.h"

namespace {

constexpr const char* kStartScene = "Title";

// --check-level: loads the level headless, prints every finding, exit 2 on an error.
int CheckLevel(engine::Settings settings) {
  settings.headless = true;
  const std::string file = settings.checkLevel;
  // An asset folder given by the user wins; otherwise it comes from the level file's path. This
  // has to precede the Application, whose constructor resolves the folder once.
  if (settings.assetDir.empty()) settings.assetDir = LevelValidator::AssetDirOf(file);
  GameServices::Install({});  // a check saves nothing
  engine::Application app(settings, kStartScene);
  const auto findings = LevelValidator::Check(app.engine(), file);
  for (const auto& finding : findings) std::cerr << finding.message << '\n';
  // Findings that are not errors have been printed, but still end in the ok line and kExitOk.
  if (LevelValidator::HasErrors(findings)) return engine::kExitBadInput;
  std::cout << file << ": ok\n";
  return engine::kExitOk;
}

int Run(int argc, char** argv) {
  const engine::CommandLine::Result cli = engine::CommandLine::Parse(argc, argv);
  switch (cli.action) {
    case engine::CommandLine::Action::Help: std::cout << engine::CommandLine::Usage(); return engine::kExitOk;
    case engine::CommandLine::Action::Version: std::cout << engine::CommandLine::VersionLine() << '\n'; return engine::kExitOk;
    case engine::CommandLine::Action::Error: std::cerr << "twinroll: " << cli.error << '\n'; return engine::kExitBadInput;
    case engine::CommandLine::Action::Run: break;
  }
  RegisterGameComponents();
  if (!cli.settings.checkLevel.empty()) return CheckLevel(cli.settings);
  GameServices::Install(engine::DataDirectory::Resolve(cli.settings.dataDir));
  engine::Application app(cli.settings, kStartScene);
  // The controller is looked up on each call, not captured, so the probe copes with there being
  // none.
  app.trace().SetStateProbe([] {
    const GamePlayController* level = GamePlayController::Instance();
    return std::string(GameStateName(level ? level->gameState() : GameState::None));
  });
  return app.Run();
}

}  // namespace

// Nothing is meant to throw; should something still, the run ends with one
// line and an exit code instead of an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "twinroll: unexpected error: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "twinroll: unexpected error\n";
  }
  return engine::kExitFailure;
}
