/*
 * Checks the daily gift calendar from the day count down to each prize and stops at the first
 * fault, which error names by its path.
 */
#include "rewards/DailyGiftData.h"

#include "rewards/PrizeCheck.h"

bool DailyGiftData::Validate(std::string& error) const {
  // The comma expression sets error and then yields false.
  if (data.size() != kDays)
    return (error = "field \"data\": the calendar has " + std::to_string(kDays) + " days, got " +
                    std::to_string(data.size()),
            false);
  for (size_t d = 0; d < data.size(); ++d) {
    const std::string day = "data[" + std::to_string(d) + "]";
    if (data[d].gifts.empty()) return (error = "field \"" + day + ".gifts\": a day gives at least one gift", false);
    for (size_t g = 0; g < data[d].gifts.size(); ++g)
      if (!PrizeCheck::Valid(data[d].gifts[g].type, data[d].gifts[g].value, day + ".gifts[" + std::to_string(g) + "]",
                             error))
        return false;
  }
  return true;
}
