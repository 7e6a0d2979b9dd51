/*
 * Loads the whole showcase scene and works it through input events, then judges the outcome by the
 * texts, skins, active objects and sounds it leaves behind. The fixture registers the component
 * types, loads the scene and runs one frame; its helpers look objects up by name, so the names
 * here must match those in the scene. Taps and key presses take a frame for the press and another
 * for the release. Popup tests then run further frames before they look at whether it opened or
 * closed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/AudioSource.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/UiFixture.h"
#include "sound/BgmAudio.h"
#include "sound/SoundMenuController.h"
#include "sound/SoundRegistration.h"
#include "ui/widgets/WidgetRegistration.h"
#include "ui/widgets/WidgetShowcase.h"

namespace ui_test {
namespace {

// The real "Showcase UI" scene file, driven like a player would.
class ShowcaseSceneTest : public UiFixture {
 protected:
  // The component types are registered before the load, so that they are known when the scene is
  // read. GoogleTest's ASSERT macros can't be used in a constructor, so the result is kept in
  // loaded and each test asserts it before touching the scene.
  ShowcaseSceneTest() {
    RegisterRenderComponents();
    RegisterSkeletonComponents();
    RegisterSoundComponents();
    RegisterWidgetComponents();
    loaded = engine.scenes().LoadSceneNow("Showcase UI");
    Frame();
  }
  // A missing object fails the test but doesn't stop it: the caller gets the zero point and
  // carries on.
  Vec2 CenterOf(const char* name) {
    GameObject* go = scene().Find(name);
    if (!go) ADD_FAILURE() << "no object " << name;
    const auto* rect = go ? go->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->ScreenCenter() : Vec2{};
  }
  // The placeholder stands for a missing object as well as for one without a Text, so a failed
  // comparison prints it instead of following a null pointer.
  std::string TextOf(const char* name) {
    GameObject* go = scene().Find(name);
    const auto* text = go ? go->GetComponent<ui::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  void TapAt(Vec2 screen) {
    Frame({InputEvent::PointerDown(1, screen)});
    Frame({InputEvent::PointerUp(1, screen)});
  }
  // The release matters as much as the press: without it a second call would send a press for a
  // key still held down.
  void Back() {
    Frame({InputEvent::KeyChange(Key::Escape, true)});
    Frame({InputEvent::KeyChange(Key::Escape, false)});
  }

  // The skin a ball view wears and the animation on its track 0.
  std::string Wears(const char* name) {
    GameObject* go = scene().Find(name);
    const auto* view = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!view || !view->skeleton() || !view->skeleton()->skin()) return "<none>";
    return view->skeleton()->skin()->name + " " + std::string(view->state()->GetCurrent(0).animationName());
  }
  // The clips the effect pool is playing now, by asset path.
  std::vector<std::string> PoolPlaying() {
    // The result keeps the order of the pool's list and leaves out sources that have finished. It
    // is empty when there is no sound controller.
    std::vector<std::string> out;
    SoundMenuController* sound = SoundMenuController::Instance();
    if (!sound) return out;
    for (const auto& audio : sound->simpleAudioList) {
      const auto* source = audio ? audio->GetComponent<engine::AudioSource>() : nullptr;
      if (source && source->isPlaying() && source->clip()) out.push_back(source->clip()->path());
    }
    return out;
  }

  bool loaded = false;
};

TEST_F(ShowcaseSceneTest, LoadsAndItsWidgetsAnswer) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  // Both buttons are tapped but the count must be 1, which shows that the disabled one adds
  // nothing.
  TapAt(CenterOf("Press me"));
  TapAt(CenterOf("Disabled"));
  EXPECT_EQ(TextOf("Clicks"), "Clicks: 1");

  TapAt(CenterOf("Factory"));
  EXPECT_EQ(TextOf("Theme"), "Theme: Factory");

  // The centre is read once, before the drag, because the handle may move with the pointer; the
  // move and the release both have to be measured from the same starting point.
  const Vec2 handle = CenterOf("Handle");
  Frame({InputEvent::PointerDown(1, handle)});
  Frame({InputEvent::PointerMove(1, handle + Vec2{-200, 0})});
  Frame({InputEvent::PointerUp(1, handle + Vec2{-200, 0})});
  EXPECT_NE(TextOf("Volume value"), "7");
}

// Keys alone: the focus starts on "Open popup", Enter opens it, the popup's
// own group takes the keys with its Close focused, and Enter closes it.
TEST_F(ShowcaseSceneTest, EnterOpensAndClosesThePopupThroughTheFocus) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  const auto enter = [this] {
    Frame({InputEvent::KeyChange(Key::Enter, true)});
    Frame({InputEvent::KeyChange(Key::Enter, false)});
  };
  enter();
  Frames(20);
  // Looked up while the popup is open and kept: Find skips inactive objects, so the check after
  // closing needs this pointer.
  GameObject* popup = scene().Find("Popup");
  ASSERT_TRUE(popup);
  FocusGroup* group = Focus(engine).ActiveGroup();
  ASSERT_TRUE(group && group->focused());
  EXPECT_EQ(group->focused()->gameObject().name, "Close");
  enter();
  Frames(20);
  EXPECT_FALSE(popup->activeSelf());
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
  // The first press was spent on closing the popup, so the count is still 0; only the second
  // press, with nothing open, raises it to 1.
  EXPECT_EQ(TextOf("Back"), "Back key: 0   (Esc; it closes the popup first)");
  Back();
  EXPECT_EQ(TextOf("Back"), "Back key: 1");
}

TEST_F(ShowcaseSceneTest, NextSkinDressesBothBallsInTheSameSkinAndNamesIt) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  const auto* showcase = scene().Find("Canvas")->GetComponent<WidgetShowcase>();
  const std::string first = showcase->skinName();
  ASSERT_FALSE(first.empty());
  TapAt(CenterOf("Next skin"));
  const std::string next = showcase->skinName();
  EXPECT_NE(next, first);
  // The two balls wear variants of one skin: the shared name plus _1 for red and _2 for blue,
  // followed here by the animation on track 0.
  EXPECT_EQ(Wears("Red ball"), next + "_1 jump");
  EXPECT_EQ(Wears("Blue ball"), next + "_2 jump");
  EXPECT_EQ(TextOf("Skin"), "Skin " + next);

  // The popup's previews wear it too, and the balls move on by themselves.
  TapAt(CenterOf("Open popup"));
  // The previews can be looked up only now, since Find needs them active.
  EXPECT_EQ(Wears("Red preview"), next + "_1 jump");
  EXPECT_EQ(Wears("Blue preview"), next + "_2 jump");
  // Turns seconds into frames at 60 a second, plus one to get past the change: 2 seconds would
  // give 2 * 60 + 1 = 121 frames.
  Frames(static_cast<int>(showcase->skinSeconds * 60.0f) + 1);
  EXPECT_NE(showcase->skinName(), next);
  // Compares with the name as it is now, because the skin has moved on from next by itself.
  EXPECT_EQ(Wears("Blue preview"), showcase->skinName() + "_2 jump");
}

TEST_F(ShowcaseSceneTest, ButtonsAndThePopupSoundThroughTheEffectPoolOverTheMusic) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  Frame();
  const BgmAudio* music = BgmAudio::Instance();
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->started);
  EXPECT_EQ(music->CurrentClip()->path(), "sounds/bgm_menu");

  TapAt(CenterOf("Press me"));
  // The whole list is compared, so a second effect would fail the test, and so would the music if
  // it played through the pool.
  EXPECT_EQ(PoolPlaying(), std::vector<std::string>{"sounds/button_click"});
  Frames(60);  // the click is long over: its source went back to the pool
  TapAt(CenterOf("Open popup"));
  EXPECT_EQ(PoolPlaying(), std::vector<std::string>{"sounds/popup"});
  EXPECT_EQ(SoundMenuController::Instance()->simpleAudioList.size(), 1u) << "the pool reuses a finished source";
}

TEST_F(ShowcaseSceneTest, DrawsHeadless) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  std::string error;
  const std::optional<engine::Image> shot = Screenshot(engine, 1280, 720, error);
  ASSERT_TRUE(shot.has_value()) << error;
  int bright = 0;
  // Looks at every fourth pixel both ways: 320 x 180 = 57600 samples at 1280 x 720, of which more
  // than 200 must be bright. Blue is not tested, so white and yellow both count.
  for (int y = 0; y < shot->height; y += 4)
    for (int x = 0; x < shot->width; x += 4)
      if (shot->At(x, y).r > 200 && shot->At(x, y).g > 150) ++bright;
  EXPECT_GT(bright, 200) << "text and yellow buttons";
}

}  // namespace
}  // namespace ui_test
