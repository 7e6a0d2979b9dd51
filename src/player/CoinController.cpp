/*
 * Moves coins in and out of the player's record and lets the on-screen counter catch up. Both
 * directions book the change in the record first and then run CountTo, which rolls the display
 * from the figure it shows; a gain with a source also sends coins flying and waits for them before
 * counting. _currentCoin is the displayed figure, not the balance, so it lags behind the record
 * while an animation runs.
 */
#include "player/CoinController.h"

#include <string>
#include <utility>

#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Saturating.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/UiTween.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"

void CoinController::UpdateCoin() { ShowCoin(UserDataController::GetCurrentCoin()); }

void CoinController::DecreaseCoin(int64_t value) {
  // Negated with saturation, since the lowest int64_t has no positive counterpart. A price of 300
  // is logged and booked as -300.
  const int64_t spent = engine::SaturatingNegate(value);
  AnalyticsEvents::LogCoinUsedEvent(spent);
  const int64_t end = UserDataController::CountAfter(_currentCoin, spent);
  UserDataController::UpdateCoin(spent);
  CountTo(end, {});
}

// The record is charged on both paths; a scene without a counter only loses the animation.
void CoinController::Spend(int64_t value) {
  if (CoinController* coins = Instance())
    coins->DecreaseCoin(value);
  else
    UserDataController::UpdateCoin(engine::SaturatingNegate(value));
}

void CoinController::IncreaseCoin(engine::Ref<engine::Transform> target, int64_t value,
                                  std::function<void()> callback) {
  GainCoins(target, value, std::move(callback));
}

// Steps, not a proportion: 99 gives 8 coins, 100 gives 20, and 1000 or more gives 30. Zero and
// negative values also give 8.
int CoinController::FlyingCoinCount(int64_t value) {
  if (value >= 1000) return 30;
  if (value >= 100) return 20;
  return 8;
}

engine::Task CoinController::GainCoins(engine::Ref<engine::Transform> target, int64_t value,
                                       std::function<void()> callback) {
  // The record first: leaving the scene mid-flight keeps the coins.
  UserDataController::UpdateCoin(value);
  AnalyticsEvents::LogCoinEarnEvent(value);
  const int64_t end = UserDataController::CountAfter(_currentCoin, value);
  // Without a source there is no flight and no wait: the count starts at once.
  if (target) {
    // World points, whether the source and the counter sit in the level or in the interface.
    const engine::Vec3 from = engine::ui::ScreenSpace::WorldPointOf(*target);
    // With no coinTarget set, the coins fall back to the source's own point and end there.
    const engine::Vec3 to = coinTarget ? engine::ui::ScreenSpace::WorldPointOf(*coinTarget) : from;
    engine::Random& random = engine().random();
    for (int i = FlyingCoinCount(value); i > 0; --i) {
      const float dx = random.Range(-FLY_SPREAD, FLY_SPREAD);
      const float dy = random.Range(-FLY_SPREAD, FLY_SPREAD);
      LaunchCoin({from.x + dx, from.y + dy, from.z}, to);
    }
    // The same duration as the flight, so the count starts as the coins arrive. It waits on time,
    // not on the coins, and so goes ahead even if none could be spawned.
    co_await engine::WaitSeconds(FLY_DURATION);
  }
  CountTo(end, std::move(callback));
}

void CoinController::LaunchCoin(engine::Vec3 from, engine::Vec3 to) {
  engine::GameObject* coin = SpawnTemplate(coinPrefab, scene(), from, coinContainer.get());
  if (!coin) return;
  engine::Transform& t = coin->transform();
  // Set after waking, as an interface copy is placed by its anchors then; z as the source's.
  const engine::Vec3 start = engine::ui::ScreenSpace::PositionOver(t, from);
  const engine::Vec3 end = engine::ui::ScreenSpace::PositionOver(t, to);
  t.SetPosition({start.x, start.y, from.z});
  engine::TweenManager& tweens = engine().tweens();
  engine::Sequence flight = tweens.CreateSequence();
  // X and Y are separate tweens with different easings, which bends the path; InBack first pulls
  // the coin slightly away from its goal. The fade below is joined too, so all of them run side by
  // side for FLY_DURATION.
  flight.Append(tweens.MoveX(t, end.x, FLY_DURATION).SetEase(engine::Ease::InBack))
      .Join(tweens.MoveY(t, end.y, FLY_DURATION).SetEase(engine::Ease::InQuad));
  if (auto* image = coin->GetComponent<engine::ui::Image>())
    flight.Join(engine::ui::UiTween::Fade(*image, 0.0f, FLY_DURATION).SetEase(engine::Ease::Linear));
  flight.OnComplete(engine::WeakCall(*coin, [](engine::GameObject& doomed) { engine::Destroy(doomed); })).Play();
}

void CoinController::CountTo(int64_t end, std::function<void()> done) {
  const engine::Ref<CoinController> self(this);
  engine().tweens()
      .To<int64_t>(
          *this, [self] { return self ? self->_currentCoin : 0; },
          [self](int64_t v) {
            if (self) self->ShowCoin(v);
          },
          end, COUNT_DURATION)
      .From(_currentCoin)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, end, done = std::move(done)] {
        // Shows the exact end value whatever the last step produced. The done callback sits
        // outside the self check, so it does not depend on the counter still existing.
        if (self) self->ShowCoin(end);
        if (done) done();
      });
}

// The one place that writes _currentCoin, which keeps it equal to the figure on screen; without a
// label the number is still tracked.
void CoinController::ShowCoin(int64_t value) {
  _currentCoin = value;
  if (coinText) coinText->SetText(std::to_string(value));
}

void CoinController::Fields(engine::data::FieldVisitor& f) {
  f("coinText", coinText);
  f("coinContainer", coinContainer);
  f("coinTarget", coinTarget);
  f("coinPrefab", coinPrefab);
}
