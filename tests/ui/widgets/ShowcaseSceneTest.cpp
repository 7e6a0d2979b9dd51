#include <gtest/gtest.h>

#include <optional>

#include "platform/render/RenderComponents.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/WidgetRegistration.h"

namespace ui_test {
namespace {

// The real "Showcase UI" scene file, driven like a player would.
class ShowcaseSceneTest : public UiFixture {
 protected:
  ShowcaseSceneTest() {
    RegisterRenderComponents();
    RegisterWidgetComponents();
    loaded = engine.scenes().LoadSceneNow("Showcase UI");
    Frame();
  }
  Vec2 CenterOf(const char* name) {
    GameObject* go = scene().Find(name);
    if (!go) ADD_FAILURE() << "no object " << name;
    const auto* rect = go ? go->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->ScreenCenter() : Vec2{};
  }
  std::string TextOf(const char* name) {
    GameObject* go = scene().Find(name);
    const auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  void TapAt(Vec2 screen) {
    Frame({InputEvent::PointerDown(1, screen)});
    Frame({InputEvent::PointerUp(1, screen)});
  }
  void Back() {
    Frame({InputEvent::KeyChange(Key::Escape, true)});
    Frame({InputEvent::KeyChange(Key::Escape, false)});
  }

  bool loaded = false;
};

TEST_F(ShowcaseSceneTest, LoadsAndItsWidgetsAnswer) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  TapAt(CenterOf("Press me"));
  TapAt(CenterOf("Disabled"));
  EXPECT_EQ(TextOf("Clicks"), "Clicks: 1");

  TapAt(CenterOf("Factory"));
  EXPECT_EQ(TextOf("Theme"), "Theme: Factory");

  const Vec2 handle = CenterOf("Handle");
  Frame({InputEvent::PointerDown(1, handle)});
  Frame({InputEvent::PointerMove(1, handle + Vec2{-200, 0})});
  Frame({InputEvent::PointerUp(1, handle + Vec2{-200, 0})});
  EXPECT_NE(TextOf("Volume value"), "7");
}

TEST_F(ShowcaseSceneTest, TheBackKeyClosesThePopupFirst) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  TapAt(CenterOf("Open popup"));
  Frames(20);
  GameObject* popup = scene().Find("Popup");  // finds active objects only
  ASSERT_TRUE(popup);
  TapAt(CenterOf("Press me"));  // under the backdrop
  EXPECT_EQ(TextOf("Clicks"), "Clicks: 0");
  Back();
  Frames(20);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(TextOf("Back"), "Back key: 0   (Esc; it closes the popup first)");
  Back();
  EXPECT_EQ(TextOf("Back"), "Back key: 1");
}

TEST_F(ShowcaseSceneTest, DrawsHeadless) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  std::string error;
  const std::optional<engine::Image> shot = Screenshot(engine, 1280, 720, error);
  ASSERT_TRUE(shot.has_value()) << error;
  int bright = 0;
  for (int y = 0; y < shot->height; y += 4)
    for (int x = 0; x < shot->width; x += 4)
      if (shot->At(x, y).r > 200 && shot->At(x, y).g > 150) ++bright;
  EXPECT_GT(bright, 200) << "text and yellow buttons";
}

}  // namespace
}  // namespace ui_test
