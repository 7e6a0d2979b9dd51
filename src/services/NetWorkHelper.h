#pragma once
#include <functional>
#include <string>

class AdManager;

// The one gate of every rewarded offer: checks the connection and the scene's
// ad, tells the player in a notice when it cannot show one, reports click,
// start and finish to analytics under the placement string, and hands each
// result to adResult: true when the reward was earned (grant it at once),
// later false when the ad closed; callers grant only on true. Every callback
// is optional. The scene's AdManager gives the ad and, through its engine,
// the device's reachability.
class NetWorkHelper {
 public:
  static constexpr const char* kNoConnectionTitle = "NO CONNECTION";
  static constexpr const char* kNoConnectionText = "No internet connection. Make sure to turn on your Wifi/Mobile data.";
  static constexpr const char* kAdNotAvailableTitle = "AD NOT AVAILABLE";
  static constexpr const char* kAdNotAvailableText = "Ads is still coming. Please try again later.";

  NetWorkHelper() = delete;

  // Offers of the menu scene; notices with a title.
  static void ShowRewardedAdInMenu(const std::string& location, std::function<void()> notHaveInternet,
                                   std::function<void()> adNotLoad, std::function<void(bool)> adResult);
  // Offers of a level scene; notices as the in-level text alone.
  static void ShowRewardedAdInGame(const std::string& location, std::function<void()> notHaveInternet,
                                   std::function<void()> adNotLoad, std::function<void(bool)> adResult);

 private:
  using Notify = void (*)(const char* title, const char* text);

  static void ShowRewardedAd(const std::string& location, const std::function<void()>& notHaveInternet,
                             const std::function<void()>& adNotLoad, std::function<void(bool)> adResult,
                             Notify notify);
  static bool IsInternetReachable(AdManager& ads);
  static void NotifyInMenu(const char* title, const char* text);
  static void NotifyInGame(const char* title, const char* text);
};
