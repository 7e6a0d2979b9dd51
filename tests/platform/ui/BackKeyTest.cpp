#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/BackKeyListener.h"
#include "platform/ui/BackKeySubscription.h"

namespace ui_test {
namespace {

class BackKeyTest : public UiFixture {
 protected:
  BackKeyListener& Listener(const std::string& name, bool consume = true) {
    auto& listener = scene().CreateGameObject(name).AddComponent<BackKeyListener>();
    listener.consume = consume;
    listener.onBack.AddListener([this, name] { log.push_back(name); });
    return listener;
  }
  void Back() {
    Frame({InputEvent::KeyChange(Key::Escape, true)});
    Frame({InputEvent::KeyChange(Key::Escape, false)});
  }
};

// The scene's listener first, a popup's on top: the newest hears it first and
// keeps it; once the popup goes, the scene's hears it again.
TEST_F(BackKeyTest, TheNewestEnabledListenerTakesTheKey) {
  Listener("scene");
  BackKeyListener& popup = Listener("popup");
  Back();
  popup.gameObject().SetActive(false);
  Back();
  EXPECT_EQ(log, (Log{"popup", "scene"}));
}

TEST_F(BackKeyTest, AListenerThatDoesNotConsumePassesTheKeyOn) {
  Listener("scene");
  Listener("hint", false);
  Back();
  EXPECT_EQ(log, (Log{"hint", "scene"}));
}

TEST_F(BackKeyTest, ASubscriptionLastsAsLongAsItLives) {
  int heard = 0;
  {
    BackKeySubscription first(engine, [&heard] { return ++heard > 0; });
    BackKeySubscription moved = std::move(first);
    EXPECT_FALSE(first.active());
    Back();
  }
  Back();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace ui_test
