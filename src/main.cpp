#include <iostream>

#include "core/GameRegistration.h"
#include "level/GamePlayController.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ExitCode.h"
#include "platform/storage/DataDirectory.h"
#include "services/GameServices.h"

namespace {

constexpr const char* kStartScene = "Title";

}  // namespace

int main(int argc, char** argv) {
  const engine::CommandLine::Result cli = engine::CommandLine::Parse(argc, argv);
  switch (cli.action) {
    case engine::CommandLine::Action::Help: std::cout << engine::CommandLine::Usage(); return engine::kExitOk;
    case engine::CommandLine::Action::Version: std::cout << engine::CommandLine::VersionLine() << '\n'; return engine::kExitOk;
    case engine::CommandLine::Action::Error: std::cerr << "twinroll: " << cli.error << '\n'; return engine::kExitBadInput;
    case engine::CommandLine::Action::Run: break;
  }
  RegisterGameComponents();
  GameServices::Install(engine::DataDirectory::Resolve(cli.settings.dataDir));
  engine::Application app(cli.settings, kStartScene);
  app.trace().SetStateProbe([] {
    const GamePlayController* level = GamePlayController::Instance();
    return std::string(GameStateName(level ? level->gameState() : GameState::None));
  });
  return app.Run();
}
