/*
 * Simulates rewarded ads on a clock the caller supplies. Calls on the main thread change a slot's
 * state at once, or in Advance when a due time has passed, and the matching event is posted to the
 * worker, so a handler may run later than the state it reports. Each ad the game holds shares its
 * Slot with the Core's loading list, its playing pointer and the posted jobs. The ad reaches the
 * Core through a weak pointer, so after the network is gone its calls do nothing.
 */
#include "platform/services/LocalAdNetwork.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Frame times add up in float steps; without slack a wait of exactly N frames could end a frame late.
constexpr double kTolerance = 1e-6;

// A slot moves Created, Loading, Loaded, Showing, Done. Failed is reached from Loading, or
// straight from Created when the ad unit identifier is empty. Nothing leads back to Created, so an
// ad loads at most once and another try needs a new ad.
enum class AdState { Created, Loading, Loaded, Failed, Showing, Done };

}  // namespace

// One rewarded ad as the network sees it. The state is the main thread's; the
// handlers are shared with the worker and guarded by `raising`.
struct LocalAdNetwork::Slot {
  explicit Slot(std::string unit) : adUnitId(std::move(unit)) {}

  const std::string adUnitId;
  AdState state = AdState::Created;
  // Time on the Advance clock; it means something only while the state is Loading.
  double loadDue = 0.0;

  // Not recursive: a handler runs with it held, so it must not subscribe to or destroy its own ad
  // from the worker thread.
  std::mutex raising;  // held while one of the handlers runs
  RewardedAdEvents events;  // emptied when the ad is dropped
};

struct LocalAdNetwork::Core {
  enum class Init { NotStarted, Starting, Ready };

  Core(AdNetworkMode m, std::unique_ptr<IWorker> w, Timings t) : mode(m), timings(t), worker(std::move(w)) {}

  void Advance(double time);
  void FinishInitialization();
  void StartLoad(const std::shared_ptr<Slot>& slot, AdRequest request);
  void FinishLoad(const std::shared_ptr<Slot>& slot);
  void Show(const std::shared_ptr<Slot>& slot);
  void AdvancePlayback();
  void EndPlayback();
  void Forget(const Slot& slot);
  std::optional<AdError> LoadFailure() const;
  double LoadDelay() const;

  // Runs the handler on the worker, unless the ad has been dropped by then.
  template <class Handler, class... Args>
  void Raise(const std::shared_ptr<Slot>& slot, Handler RewardedAdEvents::*handler, Args... args) {
    // The job owns a share of the slot, so the slot outlives the ad if need be. The handler is
    // looked up when the job runs, not when it is posted: an emptied one is skipped, and one
    // replaced by Subscribe in between receives the event instead.
    worker->Post([slot, handler, args...] {
      std::lock_guard lock(slot->raising);
      if (slot->events.*handler) (slot->events.*handler)(args...);
    });
  }

  const AdNetworkMode mode;
  const Timings timings;
  double now = 0.0;
  Init init = Init::NotStarted;
  double initDue = 0.0;
  // Callbacks kept until initialization ends; each is posted once and then forgotten.
  std::vector<std::function<void()>> initWaiting;
  bool pauseOnBackground = false;
  AdRequestConfiguration configuration;
  AdRequest lastRequest;
  std::string lastAdUnitId;
  int loadsStarted = 0;
  std::vector<std::shared_ptr<Slot>> loading;  // in the order their loads began
  // The one ad on screen, null when there is none; a second Show is refused while it is set.
  std::shared_ptr<Slot> playing;
  double playStart = 0.0;
  // Belongs to the ad in `playing` and is reset by Show, so the reward is raised once per showing.
  bool rewarded = false;
  std::unique_ptr<IWorker> worker;  // last: joined first, while everything it may touch exists
};

// What the game holds. It reaches the network weakly: the game may keep an ad
// past the network's end (its static holders outlive the engine).
class LocalAdNetwork::Ad final : public IRewardedAd {
 public:
  Ad(std::shared_ptr<Slot> slot, std::weak_ptr<Core> core) : slot_(std::move(slot)), core_(std::move(core)) {}

  ~Ad() override {
    // Declared outside the locked block so that the handlers, and whatever they captured, are
    // destroyed after the mutex is released.
    RewardedAdEvents dropped;
    {
      std::lock_guard lock(slot_->raising);  // waits out a handler running on the worker
      std::swap(dropped, slot_->events);
    }
    if (auto core = core_.lock()) core->Forget(*slot_);
  }

  const std::string& adUnitId() const override { return slot_->adUnitId; }

  void Subscribe(RewardedAdEvents events) override {
    std::lock_guard lock(slot_->raising);
    // Replaces the whole set of handlers. The old ones leave in the parameter, which is destroyed
    // after the lock is released.
    std::swap(slot_->events, events);
  }

  void Load(AdRequest request) override {
    if (auto core = core_.lock()) core->StartLoad(slot_, std::move(request));
  }

  // Can turn true before onAdLoaded is heard, because the state changes first and the event waits
  // for the worker. It is false again once the ad is shown.
  bool IsLoaded() const override { return slot_->state == AdState::Loaded; }

  void Show() override {
    if (auto core = core_.lock()) core->Show(slot_);
  }

 private:
  std::shared_ptr<Slot> slot_;
  std::weak_ptr<Core> core_;
};

void LocalAdNetwork::Core::Advance(double time) {
  // A time earlier than the last one is ignored, so waits never grow longer again.
  now = std::max(now, time);
  if (init == Init::Starting && initDue <= now + kTolerance) {
    init = Init::Ready;
    FinishInitialization();
  }
  // Finished loads leave the list; the rest keep their order.
  std::erase_if(loading, [this](const std::shared_ptr<Slot>& slot) {
    // The predicate is asked once per slot, so each load finishes once. FinishLoad sets the state
    // and posts the event without touching `loading`, which is being filtered here.
    if (slot->loadDue > now + kTolerance) return false;
    FinishLoad(slot);
    return true;
  });
  AdvancePlayback();
}

// Also called by Initialize once the network is ready; the list then holds just the callback that
// was added, if any.
void LocalAdNetwork::Core::FinishInitialization() {
  for (std::function<void()>& done : initWaiting) worker->Post(std::move(done));
  initWaiting.clear();
}

// The mode is fixed for the network's life, so all loads that reach FinishLoad end the same way.
std::optional<AdError> LocalAdNetwork::Core::LoadFailure() const {
  switch (mode) {
    case AdNetworkMode::NoFill:
      return AdError{AdErrorCode::NoFill, "no ad to show"};
    case AdNetworkMode::Offline:
      return AdError{AdErrorCode::NetworkError, "the network cannot be reached"};
    case AdNetworkMode::Fill:
    case AdNetworkMode::SlowFill:
      break;
  }
  return std::nullopt;
}

double LocalAdNetwork::Core::LoadDelay() const {
  switch (mode) {
    case AdNetworkMode::Fill:
      return timings.fill;
    case AdNetworkMode::SlowFill:
      return timings.slowFill;
    case AdNetworkMode::NoFill:
    case AdNetworkMode::Offline:
      break;
  }
  return timings.noFill;
}

// Repeated calls on one ad are ignored and not counted. An empty identifier is counted and
// recorded as the last load, but fails at once and never enters `loading`.
void LocalAdNetwork::Core::StartLoad(const std::shared_ptr<Slot>& slot, AdRequest request) {
  if (slot->state != AdState::Created) return;
  ++loadsStarted;
  lastRequest = std::move(request);
  lastAdUnitId = slot->adUnitId;
  if (slot->adUnitId.empty()) {
    slot->state = AdState::Failed;
    Raise(slot, &RewardedAdEvents::onAdFailedToLoad, AdError{AdErrorCode::InvalidRequest, "no ad unit identifier"});
    return;
  }
  slot->state = AdState::Loading;
  // With the default timings in Fill mode, a load started at 2.0 is due at 3.0 and finishes in the
  // first Advance that reaches that time.
  slot->loadDue = now + LoadDelay();
  loading.push_back(slot);
}

void LocalAdNetwork::Core::FinishLoad(const std::shared_ptr<Slot>& slot) {
  if (const std::optional<AdError> failure = LoadFailure()) {
    slot->state = AdState::Failed;
    Raise(slot, &RewardedAdEvents::onAdFailedToLoad, *failure);
  } else {
    slot->state = AdState::Loaded;
    Raise(slot, &RewardedAdEvents::onAdLoaded);
  }
}

void LocalAdNetwork::Core::Show(const std::shared_ptr<Slot>& slot) {
  // Tested before the slot's own state, so showing the ad that is already on screen reports
  // AlreadyShowing, not NotReady. A refused Show leaves the state alone: a loaded ad can still be
  // shown later.
  if (playing) {
    Raise(slot, &RewardedAdEvents::onAdFailedToShow, AdError{AdErrorCode::AlreadyShowing, "another ad is on screen"});
    return;
  }
  if (slot->state != AdState::Loaded) {
    Raise(slot, &RewardedAdEvents::onAdFailedToShow, AdError{AdErrorCode::NotReady, "the ad is not loaded"});
    return;
  }
  slot->state = AdState::Showing;
  playing = slot;
  playStart = now;
  rewarded = false;
  Raise(slot, &RewardedAdEvents::onAdOpened);
}

// With the default timings, an ad shown at 10.0 earns its reward at 15.0 and closes at 16.5. One
// jump from 10.0 to 20.0 does both in the same call, and the reward is still posted before the
// close.
void LocalAdNetwork::Core::AdvancePlayback() {
  if (!playing) return;
  const double elapsed = now - playStart;
  if (!rewarded && elapsed + kTolerance >= timings.video) {
    rewarded = true;
    Raise(playing, &RewardedAdEvents::onUserEarnedReward, AdReward{});
  }
  if (rewarded && elapsed + kTolerance >= timings.video + timings.endCard) EndPlayback();
}

// Needs an ad in `playing`; both callers check. The event is raised before the reset because the
// slot is reached through that pointer.
void LocalAdNetwork::Core::EndPlayback() {
  playing->state = AdState::Done;
  Raise(playing, &RewardedAdEvents::onAdClosed);
  playing.reset();
}

// Taking the slot out of `loading` means its load never finishes, and clearing `playing` lets
// another ad be shown.
void LocalAdNetwork::Core::Forget(const Slot& slot) {
  std::erase_if(loading, [&](const std::shared_ptr<Slot>& s) { return s.get() == &slot; });
  if (playing.get() == &slot) playing.reset();  // leaves the screen without a word: nobody listens
}

LocalAdNetwork::LocalAdNetwork(AdNetworkMode mode, std::unique_ptr<IWorker> worker, Timings timings)
    : core_(std::make_shared<Core>(mode, std::move(worker), timings)) {}

LocalAdNetwork::LocalAdNetwork(AdNetworkMode mode, std::unique_ptr<IWorker> worker)
    : LocalAdNetwork(mode, std::move(worker), Timings{}) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::SetAppPauseOnBackground(bool pause) { core_->pauseOnBackground = pause; }

void LocalAdNetwork::SetRequestConfiguration(AdRequestConfiguration configuration) {
  core_->configuration = std::move(configuration);
}

// The first call starts the wait, counted from the last Advance. Calls during the wait only add
// their callback, and calls after it have theirs posted at once. An empty callback still starts
// initialization.
void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
  Core& core = *core_;
  if (onComplete) core.initWaiting.push_back(std::move(onComplete));
  if (core.init == Core::Init::NotStarted) {
    core.init = Core::Init::Starting;
    core.initDue = core.now + core.timings.initialize;
  } else if (core.init == Core::Init::Ready) {
    core.FinishInitialization();
  }
}

std::unique_ptr<IRewardedAd> LocalAdNetwork::CreateRewardedAd(std::string adUnitId) {
  return std::make_unique<Ad>(std::make_shared<Slot>(std::move(adUnitId)), core_);
}

void LocalAdNetwork::Advance(double now) { core_->Advance(now); }

// Covers events already posted; a wait that has come due needs Advance first.
void LocalAdNetwork::Flush() { core_->worker->WaitIdle(); }

std::optional<AdPlayback> LocalAdNetwork::playback() const {
  const Core& core = *core_;
  if (!core.playing) return std::nullopt;
  return AdPlayback{core.playing->adUnitId, core.now - core.playStart, core.timings.video, core.timings.endCard,
                    core.rewarded};
}

void LocalAdNetwork::ClosePlayback() {
  if (core_->playing) core_->EndPlayback();
}

AdNetworkMode LocalAdNetwork::mode() const { return core_->mode; }
const LocalAdNetwork::Timings& LocalAdNetwork::timings() const { return core_->timings; }
bool LocalAdNetwork::initialized() const { return core_->init == Core::Init::Ready; }
bool LocalAdNetwork::appPausesOnBackground() const { return core_->pauseOnBackground; }
// The references returned here and below point into the core, so they are valid only while the
// network lives.
const AdRequestConfiguration& LocalAdNetwork::requestConfiguration() const { return core_->configuration; }
const AdRequest& LocalAdNetwork::lastRequest() const { return core_->lastRequest; }
int LocalAdNetwork::loadsStarted() const { return core_->loadsStarted; }
const std::string& LocalAdNetwork::lastAdUnitId() const { return core_->lastAdUnitId; }

}  // namespace engine
