#pragma once
#include <functional>
#include <string>

// Where the rewarded-ad gate tells the player why no ad was shown. The popup
// managers connect here once; until one does, or when the connected one
// answers false (no manager in the scene), each notice is a line on standard error.
class RewardedAdNotices {
 public:
  // The menu's notification: a title, a description and no button action.
  using MenuNotice = std::function<bool(const std::string& title, const std::string& description)>;
  // The in-level notice: the text alone.
  using GameNotice = std::function<bool(const std::string& text)>;

  RewardedAdNotices() = delete;

  static void ConnectMenu(MenuNotice show);
  static void ConnectGame(GameNotice show);
  // Back to the log lines (tests).
  static void Reset();

  static void ShowInMenu(const std::string& title, const std::string& description);
  static void ShowInGame(const std::string& text);
};
