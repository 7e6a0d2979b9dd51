#pragma once
// A headless engine with platform services whose parts the test holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/services/FixedReachability.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "support/RecordingUrlOpener.h"
#include "platform/services/WorkerThread.h"

namespace services_test {

using namespace engine;

struct HarnessOptions {
  bool windowed = false;  // creates the overlays (drawn only if a test builds a picture)
  bool threaded = false;  // the ads network on a real thread instead of a manual worker
  AdNetworkMode adMode = AdNetworkMode::Fill;
};

// Frames are 1/60 s, so every timing of the ads network falls on a frame.
class ServicesHarness {
 public:
  explicit ServicesHarness(HarnessOptions o = {}) : services_(Install(o)) {}

  PlatformServices& services() { return services_; }
  LocalAdNetwork& ads() { return services_.localAds(); }
  uint64_t frame() { return engine.time().frameCount(); }
  void Steps(int frames) { engine.StepFrames(frames); }

  std::vector<std::string> openedUrls;  // before the engine, which holds the opener
  Engine engine;
  FixedReachability* reachability = nullptr;  // non-owning: the services own it
  ManualWorker* adWorker = nullptr;           // non-owning; null when threaded

 private:
  PlatformServices& Install(const HarnessOptions& o) {
    PlatformServicesOptions options;
    options.headless = !o.windowed;
    options.adMode = o.adMode;
    auto reach = std::make_unique<FixedReachability>(true);
    reachability = reach.get();
    options.reachability = std::move(reach);
    options.urlOpener = std::make_unique<RecordingUrlOpener>(openedUrls);
    if (o.threaded) {
      options.adWorker = std::make_unique<WorkerThread>("test-ads");
    } else {
      auto worker = std::make_unique<ManualWorker>();
      adWorker = worker.get();
      options.adWorker = std::move(worker);
    }
    return PlatformServices::Install(engine, std::move(options));
  }

  PlatformServices& services_;
};

inline constexpr int kFramesPerSecond = 60;
inline int Frames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

}  // namespace services_test
