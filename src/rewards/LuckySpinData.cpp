#include "rewards/LuckySpinData.h"

#include <algorithm>

#include "rewards/PrizeCheck.h"

// The wheel is drawn for eight slots; the first spin must have its prize, and
// a later spin at least one it can win.
bool LuckySpinData::Validate(std::string& error) const {
  if (data.size() != kSlots)
    return (error = "field \"data\": the wheel holds " + std::to_string(kSlots) + " prizes, got " +
                    std::to_string(data.size()),
            false);
  for (size_t i = 0; i < data.size(); ++i)
    if (!PrizeCheck::Valid(data[i].type, data[i].value, "data[" + std::to_string(i) + "]", error)) return false;
  const auto first = std::find_if(data.begin(), data.end(), [](const SpinItemData& p) { return p.isFirstReward; });
  if (first == data.end() || first->neverReward)
    return (error = "field \"data\": the first prize marked isFirstReward must be one that can be won", false);
  if (std::all_of(data.begin(), data.end(), [](const SpinItemData& p) { return p.neverReward; }))
    return (error = "field \"data\": every prize is neverReward; a spin would win nothing", false);
  return true;
}
