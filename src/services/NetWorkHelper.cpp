#include "services/NetWorkHelper.h"

void NetWorkHelper::ShowRewardedAdInGame(const std::string&, std::function<void()>, std::function<void()>,
                                         std::function<void(bool)> adResult) {
  if (adResult) adResult(false);
}
