#pragma once
// A menu in code: the popup manager over PopupFixture's canvas, the coin and
// life counters, and an ad manager on the local ads network (filled, run by
// hand, or offline), so rewarded buttons go through the real gate.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PopupFixture.h"
#include "platform/services/FixedReachability.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/CoinController.h"
#include "player/LifeController.h"
#include "services/AdManager.h"
#include "support/RecordingUrlOpener.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupRegistration.h"

namespace popups_test {

class MenuPopupFixture : public PopupFixture {
 protected:
  explicit MenuPopupFixture(bool offline = false)
      : services(Install(engine, offline, openedUrls, reachability_)), menu(Manager<MenuPopupController>()) {
    RegisterPopupComponents();  // routes the gate's notices to the menu's notice popup
    coins = &scene().CreateGameObject("Coins").AddComponent<CoinController>();
    coins->coinText = &ImageText("CoinText");
    lives = &scene().CreateGameObject("Lives").AddComponent<LifeController>();
    lives->totalLifeText = &ImageText("LifeText");
    scene().CreateGameObject("Ads").AddComponent<AdManager>();
    Frame();
  }
  // A button on the popup canvas, for a popup field.
  engine::ui::Button& MakeButton(const std::string& name) {
    return Element(name, canvas, {0, 0}, {10, 10}).gameObject().AddComponent<engine::ui::Button>();
  }
  engine::ui::Text& ImageText(const std::string& name) {
    return Element(name, canvas, {0, 0}, {10, 10}).gameObject().AddComponent<engine::ui::Text>();
  }

  // Frames until the first ad has loaded (asking earlier would restart the load).
  void LoadAd() {
    const engine::LocalAdNetwork::Timings& t = services.localAds().timings();
    Frames(static_cast<int>((t.initialize + t.fill) * 60.0 + 0.5) + 2);
  }
  // Presses the button, then steps while the ad plays, until `done` holds (at most a minute).
  template <class Done>
  void WatchAd(engine::ui::Button& button, Done done) {
    button.onClick.Invoke();
    for (int i = 0; i < 3600 && !done(); ++i) Frame();
  }

  // The device's connection; the services own it.
  engine::FixedReachability& reachability() { return *reachability_; }

  std::vector<std::string> openedUrls;  // the store page, when a rating opens it
  engine::FixedReachability* reachability_ = nullptr;
  engine::PlatformServices& services;
  MenuPopupController& menu;
  CoinController* coins = nullptr;
  LifeController* lives = nullptr;

 private:
  static engine::PlatformServices& Install(engine::Engine& engine, bool offline, std::vector<std::string>& urls,
                                           engine::FixedReachability*& reachability) {
    engine::PlatformServicesOptions options;
    options.headless = true;
    options.offline = offline;
    auto reach = std::make_unique<engine::FixedReachability>(!offline);
    reachability = reach.get();
    options.reachability = std::move(reach);
    options.adWorker = std::make_unique<engine::ManualWorker>();
    options.urlOpener = std::make_unique<RecordingUrlOpener>(urls);
    return engine::PlatformServices::Install(engine, std::move(options));
  }
};

}  // namespace popups_test
