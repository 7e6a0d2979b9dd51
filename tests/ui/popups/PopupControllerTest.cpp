/*
 * Checks the stack a popup manager keeps: the sorting orders it hands out, what a closing
 * releases, who gets the back key, and which popup the show operations of the menu's and the
 * level's managers open. The tests build managers and popups in code, then open popups directly or
 * wire them into a manager's fields and call its operations. An animated popup needs
 * kAnimationFrames after Close() before its result is checked; one made with
 * PopupDisplayType::None leaves the stack at once. Calls made on the popups are read back from
 * `log`.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "PopupFixture.h"
#include "support/BackKeySources.h"
#include "platform/ui/BackKeySubscription.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/NotificationPopup.h"

namespace popups_test {
namespace {

class PopupControllerTest : public PopupFixture {
 protected:
  // Steps no frames, so it suits popups without an animation, whose Close() takes an entry off at
  // once. An entry that stayed on top while it animated would keep this loop running. A popup
  // pushed twice is closed twice.
  void CloseAll(PopupController& manager) {
    while (BasePopup* top = manager.TopPopup()) top->Close();
  }
};

// A popup's order is ten times its place in the stack, and the manager's canvas sits ten below the
// top: 30 - 10 = 20 with three open, 20 - 10 = 10 with two, and 0 when the stack is empty.
TEST_F(PopupControllerTest, StackedPopupsTakeOrdersTenApartWithTheManagerJustBelowTheTop) {
  PopupController& manager = Manager<PopupController>();
  BasePopup& a = Popup("A");
  BasePopup& b = Popup("B");
  BasePopup& c = Popup("C");
  for (BasePopup* popup : {&a, &b, &c}) Open(*popup, manager);
  EXPECT_EQ(a.GetSortingOrder(), 10);
  EXPECT_EQ(b.GetSortingOrder(), 20);
  EXPECT_EQ(c.GetSortingOrder(), 30);
  EXPECT_EQ(manager.CanvasSortingOrder(), 20);

  c.Close();
  Frames(kAnimationFrames);
  EXPECT_EQ(manager.CanvasSortingOrder(), 10);
  // Two closings run side by side here, and each must still release its own share for the stack to
  // end up empty.
  b.Close();
  a.Close();
  Frames(kAnimationFrames);
  EXPECT_EQ(manager.StackCount(), 0);
  EXPECT_EQ(manager.CanvasSortingOrder(), 0);
}

// A popup below the top that finishes closing still releases the top entry.
TEST_F(PopupControllerTest, AFinishedClosingReleasesTheTopEntry) {
  PopupController& manager = Manager<PopupController>();
  BasePopup& a = Popup("A");
  BasePopup& b = Popup("B");
  BasePopup& c = Popup("C");
  for (BasePopup* popup : {&a, &b, &c}) Open(*popup, manager);
  // The stack is A, B, C. When B's closing ends, the entry taken off is C's, so A and B remain and
  // B counts as the top although it is the one that closed. C stays visible, and the manager's
  // order is 20 - 10 = 10.
  b.Close();
  Frames(kAnimationFrames);
  EXPECT_EQ(manager.StackCount(), 2);
  EXPECT_EQ(manager.TopPopup(), &b);
  EXPECT_TRUE(Active(c));
  EXPECT_EQ(manager.CanvasSortingOrder(), 10);
}

// Held down, the back key leaves the popup open however long; the popup
// starts closing in the frame the key comes up, from every device.
TEST_F(PopupControllerTest, TheBackKeyClosesTheTopPopupInTheFrameOfItsRelease) {
  PopupController& manager = Manager<PopupController>();
  BasePopup& popup = Popup("A");
  // The same popup is opened again for each device, so a round must leave the stack empty for the
  // next one.
  for (const BackKeySource& source : BackKeySources()) {
    SCOPED_TRACE(source.name);
    Open(popup, manager);
    Frames(kAnimationFrames);
    // Drops what the opening logged, so an empty log after the hold means the held key did
    // nothing.
    log.clear();
    Frame({source.down});
    Frames(60);
    EXPECT_TRUE(log.empty()) << "held: nothing happens";
    EXPECT_FALSE(popup.isClosing());
    Frame({source.up});
    EXPECT_EQ(log, (Log{"close:A"})) << "the release closes it";
    Frames(kAnimationFrames);
    EXPECT_FALSE(Active(popup));
    EXPECT_EQ(manager.StackCount(), 0);
  }
}

TEST_F(PopupControllerTest, TheBackKeyClosesOnlyTheTopPopupOrElseReleasesTheLockAndPassesOn) {
  int passedOn = 0;
  // Subscribed before the manager exists, so the manager is asked first and this counts the keys
  // it lets through. `passedOn` is declared earlier because the callback refers to it and must not
  // outlive it.
  const BackKeySubscription older(engine, [&passedOn] {
    ++passedOn;
    return true;
  });
  PopupController& manager = Manager<PopupController>();
  Canvas& lock = MakeCanvas("Lock");
  manager.lockSceneCanvas = &lock;

  BackKey();
  EXPECT_FALSE(lock.enabled());
  EXPECT_EQ(passedOn, 1) << "with no popup open the key goes on (in a level: to the pause button)";

  BasePopup& below = Popup("A");
  BasePopup& top = Popup("B");
  Open(below, manager);
  Open(top, manager);
  Frames(kAnimationFrames);
  // The first key press switched the lock off. It is switched on again so the check below can tell
  // whether closing a popup touches it.
  lock.SetEnabled(true);
  log.clear();
  BackKey();
  Frames(kAnimationFrames);
  // Comparing the whole log also proves that A got no call: one key stroke closes one popup.
  EXPECT_EQ(log, (Log{"close:B", "closed:B"}));
  EXPECT_TRUE(Active(below));
  EXPECT_EQ(manager.TopPopup(), &below);
  EXPECT_TRUE(lock.enabled()) << "closing leaves the lock alone";
  EXPECT_EQ(passedOn, 1);
}

// Each operation opens its own field's popup; the menu's ignore a popup
// already open, except the two congratulations ones, which push it again.
TEST_F(PopupControllerTest, MenuShowOperationsOpenTheirPopupOnceOrAgainAsEachIsMeant) {
  MenuPopupController& menu = Manager<MenuPopupController>();
  // Each row wires a popup of its field's own type, or clears the field.
  using Wire = std::function<BasePopup*(MenuPopupController&, const char*)>;
  // Makes the wiring step for one popup field. The popup's type is deduced from the member
  // pointer, and std::function hides it, so rows with different types fit one table. A null name
  // clears the field and returns null, which is why callers use the result just when they pass a
  // name.
  const auto field = [this](auto member) -> Wire {
    return [this, member](MenuPopupController& m, const char* name) -> BasePopup* {
      using P = std::remove_pointer_t<decltype((m.*member).get())>;
      if (!name) {
        m.*member = nullptr;
        return nullptr;
      }
      // Without an animation, the row needs no frames and CloseAll can empty the stack.
      P& popup = Popup<P>(name, PopupDisplayType::None);
      m.*member = &popup;
      return &popup;
    };
  };
  // `stackedAfterTwo` is the stack's size after two calls: 1 where the second call is ignored, 2
  // where it pushes the popup again.
  const struct {
    const char* name;
    Wire wire;
    std::function<void(MenuPopupController&)> show;
    int stackedAfterTwo;
  } cases[] = {
      {"ShowWinPopup", field(&MenuPopupController::winPopup), [](auto& m) { m.ShowWinPopup(); }, 1},
      {"ShowSkinPopup", field(&MenuPopupController::skinPopup), [](auto& m) { m.ShowSkinPopup(); }, 1},
      {"ShowCongratsPopup", field(&MenuPopupController::congratsPopup), [](auto& m) { m.ShowCongratsPopup("7"); },
       2},
      {"ShowUnlockSkinsPopup", field(&MenuPopupController::congratsPopup),
       [](auto& m) { m.ShowUnlockSkinsPopup({"7", "8"}, {}); }, 2},
      {"ShowPurchaseSuccess", field(&MenuPopupController::purchaseSuccessPopup),
       [](auto& m) { m.ShowPurchaseSuccess(PurchaseType::FreeCoin, 100, {}); }, 1},
      {"ShowSkinExpired", field(&MenuPopupController::skinExpiredPopup), [](auto& m) { m.ShowSkinExpired(); }, 1},
      {"ShowNotEnoughCoinPopup", field(&MenuPopupController::notEnoughCoinPopup),
       [](auto& m) { m.ShowNotEnoughCoinPopup({}); }, 1},
      {"ShowSpinPopup", field(&MenuPopupController::spinPopup), [](auto& m) { m.ShowSpinPopup(); }, 1},
      {"ShowPurchaseSuccessDoubleValue", field(&MenuPopupController::purchaseSuccessPopupWithDoubleValue),
       [](auto& m) { m.ShowPurchaseSuccessDoubleValue(PurchaseType::FreeLife, 2, {}); }, 1},
      {"ShowMissionPopup", field(&MenuPopupController::missionPopup), [](auto& m) { m.ShowMissionPopup(); }, 1},
      {"ShowRatingPopup", field(&MenuPopupController::ratingPopup), [](auto& m) { m.ShowRatingPopup(); }, 1},
      {"ShowDailyGiftPopup", field(&MenuPopupController::dailyGiftPopup), [](auto& m) { m.ShowDailyGiftPopup(); },
       1},
      {"ShowGiftPopup", field(&MenuPopupController::giftPopup), [](auto& m) { m.ShowGiftPopup(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(menu);
    EXPECT_EQ(menu.StackCount(), 0) << "nothing wired, nothing opens";

    BasePopup& popup = *c.wire(menu, c.name);
    c.show(menu);
    c.show(menu);
    EXPECT_TRUE(Active(popup));
    EXPECT_EQ(menu.StackCount(), c.stackedAfterTwo);
    // A popup pushed again takes the order of its latest place, so two entries give 20 and an
    // ignored second call leaves 10.
    EXPECT_EQ(popup.GetSortingOrder(), 10 * c.stackedAfterTwo);
    CloseAll(menu);
    // Two rows share congratsPopup. Without clearing it, the second of them would find a popup
    // wired and fail its check that nothing opens.
    c.wire(menu, nullptr);
  }
}

TEST_F(PopupControllerTest, LevelShowOperationsAndTheNoticeOpenAgainWhenAlreadyOpen) {
  GamePlayPopupController& level = Manager<GamePlayPopupController>();
  PausePopup& pause = Popup<PausePopup>("Pause", PopupDisplayType::None);
  LosePopup& lose = Popup<LosePopup>("Lose", PopupDisplayType::None);
  NotificationInGame& notice = Popup<NotificationInGame>("Notice", PopupDisplayType::None);
  NotificationPopup& generic = Popup<NotificationPopup>("Generic", PopupDisplayType::None);
  const struct {
    const char* name;
    std::function<void()> show;
  } cases[] = {
      {"Pause", [&] { level.ShowPausePopup(); }},
      {"Lose", [&] { level.ShowLosePopup(); }},
      {"Notice", [&] { level.ShowNotificationText("No ads"); }},
      {"Generic", [&] { level.ShowNotification("Oops", "No connection", {}); }},
  };
  // Goes through all the operations before any field is set, so they are shown to do nothing on
  // null fields.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    EXPECT_EQ(level.StackCount(), 0) << "nothing wired, nothing opens";
  }
  level.pausePopup = &pause;
  level.losePopup = &lose;
  level.notificationInGame = &notice;
  level.notificationPopup = &generic;
  // The same popup takes up two entries after two calls, unlike most of the menu's, which ignore
  // one that is already open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.show();
    c.show();
    EXPECT_EQ(level.StackCount(), 2) << "each show pushed it";
    CloseAll(level);
  }
}

// A manager added later doesn't take over Instance(), and the menu's and the level's managers keep
// separate instances.
TEST_F(PopupControllerTest, TheFirstManagerOfASceneIsItsInstance) {
  GamePlayPopupController& first = Manager<GamePlayPopupController>();
  scene().CreateGameObject("Second").AddComponent<GamePlayPopupController>();
  EXPECT_EQ(GamePlayPopupController::Instance(), &first);
  MenuPopupController& menu = scene().CreateGameObject("Menu").AddComponent<MenuPopupController>();
  scene().CreateGameObject("Menu 2").AddComponent<MenuPopupController>();
  EXPECT_EQ(MenuPopupController::Instance(), &menu);
}

// The backdrop follows the player's level, from the menu's manager when one
// is alive, else from the level's.
TEST_F(PopupControllerTest, TheBackdropIsTheForestUpToLevelFiftyThenTheFactory) {
  GamePlayPopupController& level = Manager<GamePlayPopupController>();
  level.forestImg = "forest/background";
  level.factoryImg = "factory/background";
  BasePopup& popup = Popup("A", PopupDisplayType::None);
  popup.shadowBackground = &ImageAt("Backdrop", popup, {0, 0}, {1280, 720});
  // The order of the rows matters: the player's level is only ever raised, and the menu's manager
  // made in the last row stays alive, so it would supply the pictures for any row after it.
  const struct {
    int level;
    bool menu;
    const char* picture;
  } cases[] = {{50, false, "forest/background"},
               {51, false, "factory/background"},
               {51, true, "menu/factory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    while (UserDataController::GetCurrentLevel() < c.level)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
    if (c.menu) {
      auto& menu = scene().CreateGameObject("Menu").AddComponent<MenuPopupController>();
      menu.forestImg = "menu/forest";
      menu.factoryImg = "menu/factory";
    }
    // The popup is opened anew for each row because the picture is checked as of opening. In the
    // last row the level's manager opens it, yet the picture comes from the menu's.
    Open(popup, level);
    EXPECT_EQ(popup.shadowBackground->sprite.name(), c.picture);
    popup.Close();
  }
}

}  // namespace
}  // namespace popups_test
