#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdNetworkMode.h"
#include "platform/services/AdPlayback.h"
#include "platform/services/IAdNetwork.h"
#include "platform/services/IWorker.h"

namespace engine {

// The ads network of a desktop run. It initialises, loads rewarded ads as its
// mode says, and "plays" a shown ad as a video stand-in that AdOverlayView
// draws full screen: watched to its end it earns the reward, then closes
// itself after a short end card; closed early, it earns nothing.
//
// Time is whatever clock Advance is given (PlatformServices passes the
// engine's unscaled time, so an ad plays on while a level is paused and a
// headless run watches one frame by frame). State changes on the main thread,
// in the calls below; every event is raised on the worker, and Flush waits
// until the worker has raised them all, which makes delivery deterministic.
class LocalAdNetwork final : public IAdNetwork {
 public:
  // Seconds of the Advance clock.
  struct Timings {
    double initialize = 0.25;
    double fill = 1.0;      // Fill: until a load succeeds
    double slowFill = 8.0;  // SlowFill: until a load succeeds
    double noFill = 1.0;    // NoFill and Offline: until a load fails
    double video = 5.0;     // the video; its end earns the reward
    double endCard = 1.5;   // after the reward, until the ad closes itself
  };

  LocalAdNetwork(AdNetworkMode mode, std::unique_ptr<IWorker> worker, Timings timings);
  LocalAdNetwork(AdNetworkMode mode, std::unique_ptr<IWorker> worker);
  // Joins the worker; ads still held by the game turn inert.
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void SetAppPauseOnBackground(bool pause) override;
  void SetRequestConfiguration(AdRequestConfiguration configuration) override;
  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string adUnitId) override;

  // Main thread: ends the waits that are over at `now` (a clock that only goes
  // forward) and raises their events on the worker.
  void Advance(double now);
  // Returns once every event raised so far has reached its handler.
  void Flush();

  // The ad on screen; empty when none.
  std::optional<AdPlayback> playback() const;
  // The player's close button: the ad closes now, rewarded only if its video had ended.
  void ClosePlayback();

  AdNetworkMode mode() const;
  const Timings& timings() const;
  bool initialized() const;
  bool appPausesOnBackground() const;
  const AdRequestConfiguration& requestConfiguration() const;
  const AdRequest& lastRequest() const;
  int loadsStarted() const;
  const std::string& lastAdUnitId() const;  // of the last load started

 private:
  struct Core;
  struct Slot;
  class Ad;
  std::shared_ptr<Core> core_;  // shared weakly with the ads, which may outlive the network
};

}  // namespace engine
