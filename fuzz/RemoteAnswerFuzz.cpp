// A remote configuration answer and a messaging inbox, both from outside: the
// answer's values go through the game's checks into Config, which must end
// within the ranges the game works with; the inbox's lines must parse or be
// skipped, never more messages than lines.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/services/HttpRemoteConfig.h"
#include "platform/services/LocalMessaging.h"
#include "player/Config.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::string error;
  if (const auto keys = engine::HttpRemoteConfig::ParseAnswer(text, error)) {
    Config::Reset();
    Config::ApplyRemote([&keys](std::string_view key) {
      const auto it = keys->find(key);
      return it == keys->end() ? engine::RemoteConfigValue() : it->second;
    });
    Check(Config::WIN_REWARD_COIN >= 0 && Config::COIN_VALUE_IN_GAME >= 0 && Config::REWARDED_FREE_LIFE >= 0);
    Check(Config::FREE_SPIN_COOLDOWN_HOURS >= 1.0f && Config::SHOW_REVIEW_PER_LEVEL >= 1);
    Check(Config::BALL_MAX_MOVE_SPEED >= 1 && Config::BALL_MAX_MOVE_SPEED <= 20);
    Check(!Config::REWARDED_AD_UNIT_ID.empty());
  }
  std::ostringstream log;
  const auto messages = engine::LocalMessaging::ParseInbox(text, log);
  Check(messages.size() <= static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  for (const auto& m : messages) Check(!m.from.empty());
  return 0;
}
