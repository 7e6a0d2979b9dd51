/*
 * Holds the player record in a function-local state and loads it on first access through Record().
 * Setters change that copy and then hand it to SaveData; some getters also save, because they
 * create the entry they are asked for. Loading mends the saved record or makes a new one, then
 * adds the skins every player owns. Use or Reset has to come before the accesses that should see
 * the new store.
 */
#include "player/UserDataController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/math/Saturating.h"
#include "platform/services/SystemClock.h"
#include "platform/storage/SaveStore.h"
#include "player/Config.h"

namespace {

// Owned by every player whatever the catalogue says.
const std::vector<std::string> kAlwaysOwnedSkins{"19", "20"};

struct State {
  engine::SaveStore* store = nullptr;     // non-owning; null: the fallback store in memory
  const engine::IClock* clock = nullptr;  // non-owning; null: the system clock
  UserDataController::OwnedSkinList ownedSkins;
  UserInfo record;
  bool loaded = false;
};

State& Current() {
  static State state;
  return state;
}

std::unique_ptr<engine::SaveStore>& Fallback() {
  static auto store = std::make_unique<engine::SaveStore>();
  return store;
}

engine::SaveStore& Store() { return Current().store ? *Current().store : *Fallback(); }

}  // namespace

void UserDataController::Use(engine::SaveStore& store, const engine::IClock& clock) {
  State& s = Current();
  s.store = &store;
  s.clock = &clock;
  s.record = {};
  s.loaded = false;
}

// Only stores the function: the skins it names are added by the next LoadUserData, which calls it
// each time.
void UserDataController::UseOwnedSkins(OwnedSkinList ownedSkins) { Current().ownedSkins = std::move(ownedSkins); }

void UserDataController::Reset() {
  Current() = State();
  // The fallback store lives outside State, so it is replaced too; otherwise the next load could
  // find the old record in it.
  Fallback() = std::make_unique<engine::SaveStore>();
}

engine::DateTime UserDataController::Now() {
  const engine::IClock* clock = Current().clock;
  return clock ? clock->Now() : engine::SystemClock().Now();
}

UserInfo& UserDataController::Record() {
  if (!Current().loaded) LoadUserData();
  return Current().record;
}

// Reads Current().record directly: LoadUserData saves before loaded is set, and going through
// Record() there would start the load again without end.
void UserDataController::SaveData() { Store().Save(kSaveKey, Current().record); }

UserInfo UserDataController::NewRecord() {
  UserInfo record;
  record.dailyRewardInfo = DailyRewardInfo{Now(), {}};
  return record;
}

void UserDataController::LoadUserData() {
  State& s = Current();
  // Once per store: each later call (every visit of the menu) keeps the record
  // in memory, which the store's files only follow, and never waits on them.
  if (s.loaded) {
    // Repeated because UseOwnedSkins may have set or changed the list since the record was loaded.
    ApplyOwnedSkinRule();
    return;
  }
  if (auto saved = Store().Load<UserInfo>(kSaveKey)) {
    s.record = std::move(*saved);
    const std::vector<std::string> mended = s.record.Mend();
    for (const std::string& line : mended) Store().Report(std::string(kSaveKey) + "." + line);
    // A record that needed no mending is not written back.
    if (!mended.empty()) SaveData();
  } else {
    // The record in memory is the truth: it reads back from its file field for
    // field as it is, so the first launch never waits for the write.
    s.record = NewRecord();
    SaveData();
  }
  // Must come before ApplyOwnedSkinRule: UnlockSkin goes through Record(), which would call
  // LoadUserData again and recurse while this is false.
  s.loaded = true;
  ApplyOwnedSkinRule();
}

void UserDataController::ApplyOwnedSkinRule() {
  for (const std::string& skin : kAlwaysOwnedSkins) UnlockSkin(skin);
  if (!Current().ownedSkins) return;
  for (const std::string& skin : Current().ownedSkins()) UnlockSkin(skin);
}

// Level progress

int UserDataController::GetCurrentLevel() { return Record().currentLevel; }

int UserDataController::UpdateLevel(int level) {
  UserInfo& r = Record();
  // With level 5 reached, winning level 5 or even 9 gives 6, and replaying level 3 leaves 5.
  if (level < r.currentLevel) return r.currentLevel;
  r.currentLevel = engine::SaturatingAdd(r.currentLevel, 1);  // one step, whatever level was won
  SaveData();
  return r.currentLevel;
}

void UserDataController::ForceUpdateLevel() {
  Record().currentLevel = 75;
  SaveData();
}

void UserDataController::SetLevelWin(int level, int64_t coin) {
  // LastLevelInfo takes the coins first, the reverse of this method's parameters.
  Record().lastLevel = LastLevelInfo{coin, level};
  SaveData();
}

bool UserDataController::IsLastLevelWin() { return Record().lastLevel.has_value(); }

std::optional<LastLevelInfo> UserDataController::GetLastLevelData() { return Record().lastLevel; }

void UserDataController::ClearPreviousLevelData() {
  Record().lastLevel.reset();
  SaveData();
}

// Coins, lives, magnet: callers check balances; every count is held within 0 and the 64-bit range.

int64_t UserDataController::CountAfter(int64_t count, int64_t change) {
  // The sum saturates before the clamp: 30 coins and a change of -50 give -20, held at 0.
  return std::max<int64_t>(0, engine::SaturatingAdd(count, change));
}

int64_t UserDataController::GetCurrentCoin() { return Record().coin; }

void UserDataController::UpdateCoin(int64_t value) {
  Record().coin = CountAfter(Record().coin, value);
  SaveData();
}

int64_t UserDataController::GetTotalLife() { return Record().totalLife; }

void UserDataController::UpdateLife(int64_t value) {
  Record().totalLife = CountAfter(Record().totalLife, value);
  SaveData();
}

void UserDataController::UpdateMagnetDuration(int64_t duration) {
  UserInfo& r = Record();
  r.magnetDuration = CountAfter(r.magnetDuration, duration);
  SaveData();
}

int64_t UserDataController::GetMagneticDuration() { return Record().magnetDuration; }

// Skins

const std::vector<std::string>& UserDataController::GetTotalUnlockSKins() { return Record().unlockSkin; }

bool UserDataController::IsSkinUnlock(const std::string& skin) {
  const auto& owned = Record().unlockSkin;
  return std::find(owned.begin(), owned.end(), skin) != owned.end();
}

void UserDataController::UnlockSkin(const std::string& skin) {
  if (IsSkinUnlock(skin)) return;
  Record().unlockSkin.push_back(skin);
  SaveData();
}

void UserDataController::BoughtSkin(const std::string& skin) {
  // Counted before either branch, so the single save that follows, here or inside UnlockSkin,
  // contains the new count.
  Record().numberSkinBought = engine::SaturatingAdd(Record().numberSkinBought, 1);
  if (IsSkinUnlock(skin))
    SaveData();  // the count changed all the same
  else
    UnlockSkin(skin);
}

int UserDataController::GetBoughSkinNumber() { return Record().numberSkinBought; }

void UserDataController::UpdateSelectedSkin(const std::string& skin) {
  Record().currentSkin = skin;
  SaveData();
}

bool UserDataController::IsDemoSkin() {
  const auto& demo = Record().demoSkin;
  return demo.has_value() && !demo->empty();
}

// The trial skin hides currentSkin without replacing it, so the player's choice is back once the
// trial is cleared.
std::string UserDataController::GetSelectedSkin() { return IsDemoSkin() ? *Record().demoSkin : Record().currentSkin; }

void UserDataController::DemoSkin(const std::string& skin) {
  Record().demoSkin = skin;
  SaveData();
}

void UserDataController::ClearDemoSkin() {
  Record().demoSkin = std::string();
  SaveData();
}

int UserDataController::GetUnlockProgress(const std::string& skin) {
  // Adds a 0 entry for an unknown skin first, so at() cannot throw; the first read of a skin
  // therefore saves.
  SetUnlockProgress(skin);
  return Record().unlockProgress.at(skin);
}

bool UserDataController::IsInUnlockProgress(const std::string& skin) { return Record().unlockProgress.contains(skin); }

void UserDataController::SetUnlockProgress(const std::string& skin) {
  if (IsInUnlockProgress(skin)) return;
  Record().unlockProgress[skin] = 0;
  SaveData();
}

void UserDataController::UnlockProgress(const std::string& skin) {
  // operator[] starts a missing skin at 0, so no earlier SetUnlockProgress is needed.
  int& ads = Record().unlockProgress[skin];
  ads = engine::SaturatingAdd(ads, 1);
  SaveData();
}

// Tutorial and rating

int UserDataController::GetTutorialStep() { return Record().tutorialStep; }

void UserDataController::SetFinishStep() {
  Record().tutorialStep = engine::SaturatingAdd(Record().tutorialStep, 1);
  SaveData();
}

bool UserDataController::IsRating() { return Record().rate; }

void UserDataController::SetRating() {
  Record().rate = true;
  SaveData();
}

// Lucky spin

SpinInfo& UserDataController::EnsureSpinInfo() {
  auto& spin = Record().spinInfo;
  // Not saved here: GetLastSpinTime and Spin both save after calling this.
  if (!spin) spin.emplace();
  return *spin;
}

engine::DateTime UserDataController::GetLastSpinTime() {
  if (!Record().spinInfo) {
    EnsureSpinInfo();
    SaveData();
  }
  return Record().spinInfo->lastSpinTime;
}

bool UserDataController::IsSpinAvailable() {
  // Without a free spin yet the gap runs from DateTime::Min, not from the moment the record was
  // made.
  const double hours = engine::DateTime::TotalHours(Now() - GetLastSpinTime());
  return hours >= static_cast<double>(Config::FREE_SPIN_COOLDOWN_HOURS);
}

int64_t UserDataController::GetTotalSpin() {
  // Reads only: unlike GetLastSpinTime it leaves a missing spin record missing.
  const auto& spin = Record().spinInfo;
  return spin ? spin->totalSpinCount : 0;
}

void UserDataController::Spin(bool free) {
  SpinInfo& spin = EnsureSpinInfo();
  // A rewarded spin raises the count but leaves the free spin's cooldown as it was.
  if (free) spin.lastSpinTime = Now();
  spin.totalSpinCount = engine::SaturatingAdd(spin.totalSpinCount, 1);
  SaveData();
}

// Daily reward

DailyRewardInfo& UserDataController::EnsureDailyReward() {
  auto& daily = Record().dailyRewardInfo;
  if (!daily) {
    daily = DailyRewardInfo{Now(), {}};
    SaveData();
  }
  return *daily;
}

engine::DateTime::Duration UserDataController::SinceDailyStart() { return Now() - EnsureDailyReward().dateCreate; }

bool UserDataController::IsDailyRewardAvailable() {
  // A calendar just made has nothing collected, so its first day is open at once.
  if (!Record().dailyRewardInfo) {
    EnsureDailyReward();
    return true;
  }
  const double days = engine::DateTime::TotalDays(SinceDailyStart());
  // One claim opens at the start and one more per full day, and unclaimed ones add up. After one
  // claim 0.5 days is too early and 1.0 is enough; at 3.2 days with one claim made, three more can
  // follow.
  return days >= static_cast<double>(Record().dailyRewardInfo->collected.size());
}

int UserDataController::GetDailyReward() {
  // Rounds up the days since the start: 0.3 gives day 1 and 1.2 gives day 2. The exact start gives
  // 0, which the return lifts to 1.
  const double day = std::ceil(engine::DateTime::TotalDays(SinceDailyStart()));
  // A clock set back before the start would give day 0 or below: the gift table starts at day 1.
  return day < 1.0 ? 1 : static_cast<int>(day);
}

const std::vector<int>& UserDataController::GetDailyRewardReceivedDay() { return EnsureDailyReward().collected; }

void UserDataController::ClaimReward(int day) {
  // The number of entries, not the day numbers in them, decides when IsDailyRewardAvailable opens
  // the next reward.
  EnsureDailyReward().collected.push_back(day);
  SaveData();
}

// Level gift

const std::vector<int>& UserDataController::GetGiftList() {
  // An empty list stands for none: saved as a new empty list.
  if (Record().giftItem.empty()) SaveData();
  return Record().giftItem;
}

void UserDataController::SetGiftList(std::vector<int> data) {
  Record().giftItem = std::move(data);
  SaveData();
}
