#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How the local ads network answers, chosen by `--ads MODE` (`--offline` forces
// Offline). Tests and players use them to see every path of a rewarded offer.
enum class AdNetworkMode {
  Fill,      // "fill" (the default): every load succeeds after a short delay
  NoFill,    // "no-fill": every load fails, the network has no ad to give
  SlowFill,  // "slow": loads succeed, but take several seconds
  Offline,   // "offline": every load fails with a network error
};

// Its command-line name; empty when the value is not a mode.
std::optional<AdNetworkMode> ParseAdNetworkMode(std::string_view name);
std::string_view AdNetworkModeName(AdNetworkMode mode);
// "fill, no-fill, slow or offline", for help and error lines.
std::string AdNetworkModeChoices();

}  // namespace engine
