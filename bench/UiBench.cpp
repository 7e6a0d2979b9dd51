// Interface cost of a skin-popup-sized screen: a masked scroll view over a
// grid of 60 cells (an image and a label each), dragged, with a wrapped
// notice that shrinks to fit. The time per iteration of ScrollGridFrame is one
// frame (layout pass included) plus the screen draw list; WrapParagraph is one
// layout of a 400-character paragraph shrunk to fit its box (a label keeps its
// layout until its text, size or rectangle changes, so this is paid once).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/RenderFrame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace {

using namespace engine;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr const char* kParagraph =
    "Every skin the balls can wear is here: the premium tab holds the ones every player owns, the rescue tab the "
    "ones won by playing levels, turning the lucky spin, opening the daily gift or watching a video, and the coin "
    "tab the ones bought with coins. Pick one to wear it, or try a locked one for a level. The grid scrolls when a "
    "tab holds more skins than fit, and this notice shrinks until it fits its box.";

ui::RectTransform& UiElement(Scene& scene, const char* name, Transform& parent, Vec2 size) {
  auto& rect = scene.CreateGameObject(name, &parent).AddComponent<ui::RectTransform>();
  rect.SetSizeDelta(size);
  return rect;
}

void BuildScrollScreen(Engine& engine) {
  RegisterUiComponents();
  Scene& scene = engine.scenes().activeScene();
  auto& canvas = scene.CreateGameObject("Canvas").AddComponent<ui::Canvas>();
  ui::RectTransform& view = UiElement(scene, "View", canvas.transform(), {760, 560});
  view.gameObject().AddComponent<ui::Image>().color = Color(0, 0, 0, 0.25f);
  view.gameObject().AddComponent<ui::RectMask>();
  auto& scroll = view.gameObject().AddComponent<ui::ScrollView>();
  ui::RectTransform& content = UiElement(scene, "Content", view.transform(), {0, 0});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0.5f, 1});
  scroll.content = Ref<ui::RectTransform>(&content);
  auto& grid = content.gameObject().AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = {160, 160};
  grid.spacing = {16, 16};
  content.gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 60; ++i) {
    ui::RectTransform& cell = UiElement(scene, "Cell", content.transform(), {10, 10});
    cell.gameObject().AddComponent<ui::Image>().sprite = "ui/rounded";
    ui::RectTransform& label = UiElement(scene, "Label", cell.transform(), {150, 40});
    auto& text = label.gameObject().AddComponent<ui::Text>();
    text.text = "Skin " + std::to_string(i);
    text.fontSize = 28;
  }
  ui::RectTransform& notice = UiElement(scene, "Notice", canvas.transform(), {400, 300});
  auto& text = notice.gameObject().AddComponent<ui::Text>();
  text.text = kParagraph;
  text.wrap = true;
  text.overflow = ui::TextOverflow::Shrink;
  text.fontSize = 48;
}

void BM_ScrollGridFrame(benchmark::State& state) {
  Engine engine;
  BuildScrollScreen(engine);
  engine.Step();
  RenderFrame frame;
  const Vec2 centre{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
  Input(engine).Push(InputEvent::PointerDown(1, centre));
  float y = centre.y;
  float step = -3.0f;  // up and down the list, so it never rests at an end
  for (auto _ : state) {
    y += step;
    if (y < centre.y - 200 || y > centre.y + 200) step = -step;
    Input(engine).Push(InputEvent::PointerMove(1, {centre.x, y}));
    engine.Step();
    frame.Build(engine, kScreenWidth, kScreenHeight);
    benchmark::DoNotOptimize(frame.screen.vertices().data());
  }
  state.counters["commands"] = static_cast<double>(frame.screen.commands().size());
}
BENCHMARK(BM_ScrollGridFrame)->Unit(benchmark::kMicrosecond);

void BM_WrapParagraph(benchmark::State& state) {
  const ui::TextLayout::Settings settings{48.0f, 10.0f, 1.0f, true, ui::TextOverflow::Shrink};
  const auto measure = [](std::string_view line) { return FontMetrics::Default().Width(line, false); };
  float size = 0.0f;
  for (auto _ : state) {
    const ui::TextLayout layout = ui::TextLayout::Compute(kParagraph, settings, {400, 300}, measure);
    size = layout.fontSize;
    benchmark::DoNotOptimize(layout.lines.data());
  }
  state.counters["fontSize"] = size;
}
BENCHMARK(BM_WrapParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
