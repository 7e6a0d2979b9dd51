#pragma once
#include <cstdint>
#include <functional>

#include "core/SceneSingleton.h"
#include "platform/math/Vec3.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"

// The menu's coin counter. The record holds the truth; the counter only
// follows it with an animated count and, for gains, coins flying into it.
class CoinController final : public SceneSingleton<CoinController> {
  TR_COMPONENT(CoinController)

 public:
  static constexpr float COUNT_DURATION = 0.5f;
  static constexpr float FLY_DURATION = 1.5f;
  // How far, in world units, each flying coin starts from its source.
  static constexpr float FLY_SPREAD = 1.0f;

  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::Transform> coinContainer;
  engine::Ref<engine::Transform> coinTarget;
  // Template of one flying coin (an Image object): a prefab or a live object.
  engine::Ref<engine::Object> coinPrefab;

  // Shows the record's balance at once.
  void UpdateCoin();
  // The caller has checked the balance beforehand.
  void DecreaseCoin(int64_t value);
  // Through the scene's counter when it has one, else straight from the record.
  static void Spend(int64_t value);
  // Fire-and-forget; callback (optional) runs when the count reaches its end.
  void IncreaseCoin(engine::Ref<engine::Transform> target, int64_t value, std::function<void()> callback = {});

  int64_t currentCoin() const { return _currentCoin; }
  // Coins launched for a gain of that size.
  static int FlyingCoinCount(int64_t value);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  engine::Task GainCoins(engine::Ref<engine::Transform> target, int64_t value, std::function<void()> callback);
  void LaunchCoin(engine::Vec3 from, engine::Vec3 to);
  // Counts the display from where it stands to end, then calls done (if set).
  void CountTo(int64_t end, std::function<void()> done);
  void ShowCoin(int64_t value);

  int64_t _currentCoin = 0;
};
