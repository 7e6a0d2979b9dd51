#include <iostream>

#include "game/GameRegistration.h"
#include "game/GameSettings.h"
#include "level/GamePlayController.h"
#include "level/LevelValidator.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ExitCode.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/DataDirectory.h"
#include "platform/system/Process.h"
#include "services/GameServices.h"
#include "ui/widgets/ControlNames.h"

namespace {

// --check-level: loads the level headless, prints every finding, exit 2 on an error.
int CheckLevel(engine::Settings settings) {
  settings.headless = true;
  const std::string file = GameSettings::CheckLevelFile(settings);
  if (settings.assetDir.empty()) settings.assetDir = LevelValidator::AssetDirOf(file);
  GameServices::Install({});  // a check saves nothing
  engine::Application app(settings, GameSettings::kStartScene);
  const auto findings = LevelValidator::Check(app.engine(), file);
  for (const auto& finding : findings) std::cerr << finding.message << '\n';
  if (LevelValidator::HasErrors(findings)) return engine::kExitBadInput;
  std::cout << file << ": ok\n";
  return engine::kExitOk;
}

int RunGame(const engine::Settings& settings) {
  engine::Application app(settings, GameSettings::kStartScene);
  GameServices::Attach(app.engine());
  app.trace().SetStateProbe([] {
    const GamePlayController* level = GamePlayController::Instance();
    return std::string(GameStateName(level ? level->gameState() : GameState::None));
  });
  const int exitCode = app.Run();
  // A closed window ends the process at once, the record written first:
  // nothing may wait on the sound device, a worker or the network.
  if (!settings.headless) {
    if (engine::PlatformServices* platform = engine::PlatformServices::Of(app.engine()))
      platform->notifications().WaitIdle();  // the schedule too: the process ends without destructors
    GameServices::Close();
    engine::EndProcess(exitCode);
  }
  return exitCode;
}

int Run(int argc, char** argv) {
  const engine::CommandLine::Result cli = engine::CommandLine::Parse(argc, argv, GameSettings::kOptions);
  switch (cli.action) {
    case engine::CommandLine::Action::Help:
      std::cout << engine::CommandLine::Usage(GameSettings::kOptions) << '\n' << ControlNames::HelpText();
      return engine::kExitOk;
    case engine::CommandLine::Action::Version: std::cout << engine::CommandLine::VersionLine() << '\n'; return engine::kExitOk;
    case engine::CommandLine::Action::Error: std::cerr << "twinroll: " << cli.error << '\n'; return engine::kExitBadInput;
    case engine::CommandLine::Action::Run: break;
  }
  engine::Settings settings = cli.settings;
  GameSettings::ApplyTo(settings);
  RegisterGameComponents();
  if (!GameSettings::CheckLevelFile(settings).empty()) return CheckLevel(settings);
  GameServices::Install(engine::DataDirectory::Resolve(settings.dataDir));
  const int exitCode = RunGame(settings);
  GameServices::Close();  // the record is on disk before the process ends
  return exitCode;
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
