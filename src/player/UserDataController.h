#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/DateTime.h"
#include "player/LastLevelInfo.h"
#include "player/UserInfo.h"

namespace engine {
class IClock;
class SaveStore;
}  // namespace engine

// The one persisted player record and its only reader and writer. Every change
// saves the whole record under "user_info" before it returns (the store writes
// it to disk behind the frame; the record here is what the game reads). Static for the
// whole run; Use names the save store and the clock (until then, and after
// Reset, a store in memory and the system clock).
class UserDataController {
 public:
  static constexpr const char* kSaveKey = "user_info";
  // The skins of the catalogue that every player owns (unlock type Included or
  // the premium tab), in catalogue order.
  using OwnedSkinList = std::function<std::vector<std::string>()>;

  UserDataController() = delete;

  // Both non-owning; they must stay alive until the next Use or Reset.
  // Forgets the record in memory: the next access loads it from the new store.
  static void Use(engine::SaveStore& store, const engine::IClock& clock);
  static void UseOwnedSkins(OwnedSkinList ownedSkins);
  // Back to a fresh store in memory, the system clock, no catalogue skins.
  static void Reset();

  // Loading and saving. Reads the store once after Use or Reset; later calls
  // keep the record in memory.
  static void LoadUserData();

  // Level progress
  static int GetCurrentLevel();
  static int UpdateLevel(int level);
  static void ForceUpdateLevel();
  static void SetLevelWin(int level, int64_t coin);
  static bool IsLastLevelWin();
  static std::optional<LastLevelInfo> GetLastLevelData();
  static void ClearPreviousLevelData();

  // Coins, lives, magnet
  // A count of coins, lives or magnet seconds after a change: never below 0, and
  // held at the top of the 64-bit range instead of overflowing.
  static int64_t CountAfter(int64_t count, int64_t change);
  static int64_t GetCurrentCoin();
  static void UpdateCoin(int64_t value);
  static int64_t GetTotalLife();
  static void UpdateLife(int64_t value);
  static void UpdateMagnetDuration(int64_t duration);
  static int64_t GetMagneticDuration();

  // Skins
  static const std::vector<std::string>& GetTotalUnlockSKins();
  static bool IsSkinUnlock(const std::string& skin);
  static void UnlockSkin(const std::string& skin);
  static void BoughtSkin(const std::string& skin);
  static int GetBoughSkinNumber();
  static void UpdateSelectedSkin(const std::string& skin);
  static std::string GetSelectedSkin();
  static void DemoSkin(const std::string& skin);
  static void ClearDemoSkin();
  static bool IsDemoSkin();
  static int GetUnlockProgress(const std::string& skin);
  static bool IsInUnlockProgress(const std::string& skin);
  static void SetUnlockProgress(const std::string& skin);
  static void UnlockProgress(const std::string& skin);

  // Tutorial and rating
  static int GetTutorialStep();
  static void SetFinishStep();
  static bool IsRating();
  static void SetRating();

  // Lucky spin
  static engine::DateTime GetLastSpinTime();
  static bool IsSpinAvailable();
  static int64_t GetTotalSpin();
  static void Spin(bool free);

  // Daily reward
  static bool IsDailyRewardAvailable();
  static int GetDailyReward();
  static const std::vector<int>& GetDailyRewardReceivedDay();
  static void ClaimReward(int day);

  // Level gift
  static const std::vector<int>& GetGiftList();
  static void SetGiftList(std::vector<int> data);

  // The meta game's "now": the local wall clock given to Use.
  static engine::DateTime Now();

 private:
  static void SaveData();
  // The current record, loaded on first use.
  static UserInfo& Record();
  static UserInfo NewRecord();
  static void ApplyOwnedSkinRule();
  static SpinInfo& EnsureSpinInfo();
  static DailyRewardInfo& EnsureDailyReward();
  static engine::DateTime::Duration SinceDailyStart();
};
