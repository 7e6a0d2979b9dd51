#include <iostream>

#include "core/GameRegistration.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ExitCode.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace {

constexpr const char* kStartScene = "Title";

// Placeholder until the title scene exists as a data file: remove this
// function and its call below then, since scenes built in code shadow files.
void RegisterPlaceholderTitleScene(engine::SceneManager& scenes) {
  using namespace engine;
  scenes.RegisterScene(kStartScene, [](Scene& scene, std::string&) {
    scene.CreateGameObject("Main Camera").AddComponent<Camera>().backgroundColor = Color::Hex(0x1D3B2A);
    auto sprite = [&scene](const char* name, Vec3 at, Vec2 size, SpriteShape shape, Color color, int order) {
      GameObject& go = scene.CreateGameObject(name);
      go.transform().SetPosition(at);
      auto& s = go.AddComponent<SpriteRenderer>();
      s.size = size, s.shape = shape, s.color = color, s.sortingOrder = order;
      return &go;
    };
    sprite("Ground", {0, -3.5f}, {14, 1.5f}, SpriteShape::RoundedRectangle, Color::Hex(0x6B4F2A), 0);
    sprite("Red", {-1.5f, -2.1f}, {1.3f, 1.3f}, SpriteShape::Ellipse, Color::Hex(0xD63A3A), 1);
    sprite("Blue", {1.5f, -2.1f}, {1.3f, 1.3f}, SpriteShape::Ellipse, Color::Hex(0x3A6FD6), 1);
    // Each ball carries its own mark, so they never differ by colour alone.
    sprite("RedMark", {-1.5f, -2.1f}, {0.6f, 0.55f}, SpriteShape::Triangle, Color::White(), 2);
    sprite("BlueMark", {1.5f, -2.1f}, {0.5f, 0.5f}, SpriteShape::Rectangle, Color::White(), 2);
    GameObject& title = scene.CreateGameObject("TitleText");
    title.transform().SetPosition({0, 1.5f});
    auto& label = title.AddComponent<TextLabel>();
    label.text = "Twinroll", label.size = 1.6f, label.bold = true;
    return true;
  });
}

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
  engine::Application app(cli.settings, kStartScene);
  RegisterPlaceholderTitleScene(app.engine().scenes());
  return app.Run();
}
