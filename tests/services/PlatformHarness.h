#pragma once
// A headless engine with platform services whose parts the test holds: a
// manual ads worker, a switchable reachability and a URL opener that records.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/services/FixedReachability.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "support/RecordingUrlOpener.h"

namespace services_game_test {

struct PlatformSetup {
  engine::AdNetworkMode adMode = engine::AdNetworkMode::Fill;
  bool reviewSheet = false;  // not headless, so a launch may show the review sheet
  std::string packageId = std::string(engine::StoreListing::kDefaultPackageId);
  std::string remoteConfigUrl{};  // empty: no remote configuration
  engine::HttpLimits remoteConfigLimits{};
  std::filesystem::path dataDir{};       // the messaging token and inbox; empty: none
  const engine::IClock* clock = nullptr;  // null: the system clock
};

inline constexpr int kFramesPerSecond = 60;
inline int Frames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

class PlatformHarness {
 public:
  explicit PlatformHarness(PlatformSetup setup = {}) : services_(Install(std::move(setup))) {}

  engine::PlatformServices& services() { return services_; }
  engine::LocalAdNetwork& ads() { return services_.localAds(); }
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  int frame() { return static_cast<int>(engine.time().frameCount()); }
  void Steps(int frames) { engine.StepFrames(frames); }

  std::vector<std::string> openedUrls;  // before the engine, which holds the opener
  engine::Engine engine;
  engine::FixedReachability* reachability = nullptr;  // non-owning: the services own it

 private:
  engine::PlatformServices& Install(PlatformSetup setup) {
    engine::PlatformServicesOptions options;
    options.adMode = setup.adMode;
    options.headless = !setup.reviewSheet;
    options.packageId = std::move(setup.packageId);
    options.remoteConfigUrl = std::move(setup.remoteConfigUrl);
    options.remoteConfigLimits = setup.remoteConfigLimits;
    options.dataDir = std::move(setup.dataDir);
    options.clock = setup.clock;
    auto reach = std::make_unique<engine::FixedReachability>(true);
    reachability = reach.get();
    options.reachability = std::move(reach);
    options.urlOpener = std::make_unique<RecordingUrlOpener>(openedUrls);
    options.adWorker = std::make_unique<engine::ManualWorker>();
    return engine::PlatformServices::Install(engine, std::move(options));
  }

  engine::PlatformServices& services_;
};

}  // namespace services_game_test
