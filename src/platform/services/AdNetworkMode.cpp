/*
 * Converts ads network modes to and from their command-line names through one table.
 */
#include "platform/services/AdNetworkMode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Its order is also the order in which the choices are listed.
constexpr std::array<std::pair<AdNetworkMode, std::string_view>, 4> kNames{{
    {AdNetworkMode::Fill, "fill"},
    {AdNetworkMode::NoFill, "no-fill"},
    {AdNetworkMode::SlowFill, "slow"},
    {AdNetworkMode::Offline, "offline"},
}};

}  // namespace

// The match is exact: "Fill" with a capital gives nullopt.
std::optional<AdNetworkMode> ParseAdNetworkMode(std::string_view name) {
  for (const auto& [mode, text] : kNames)
    if (text == name) return mode;
  return std::nullopt;
}

std::string_view AdNetworkModeName(AdNetworkMode mode) {
  for (const auto& [m, text] : kNames)
    if (m == mode) return text;
  return {};
}

std::string AdNetworkModeChoices() {
  std::string text;
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The last name is joined with " or ": of four, indices 1 and 2 get a comma and index 3 gets
    // the word.
    if (i > 0) text += i + 1 == kNames.size() ? " or " : ", ";
    text += kNames[i].second;
  }
  return text;
}

}  // namespace engine
