/*
 * Holds one replaceable display function for the menu and one for the level, and falls back to
 * standard error when a notice is not taken.
 */
#include "services/RewardedAdNotices.h"

#include <iostream>

namespace {

RewardedAdNotices::MenuNotice& Menu() {
  static RewardedAdNotices::MenuNotice show;
  return show;
}

RewardedAdNotices::GameNotice& Game() {
  static RewardedAdNotices::GameNotice show;
  return show;
}

}  // namespace

void RewardedAdNotices::ConnectMenu(MenuNotice show) { Menu() = std::move(show); }
void RewardedAdNotices::ConnectGame(GameNotice show) { Game() = std::move(show); }

void RewardedAdNotices::Reset() {
  Menu() = {};
  Game() = {};
}

void RewardedAdNotices::ShowInMenu(const std::string& title, const std::string& description) {
  // An empty function must be tested first, since calling one throws; true means the notice was
  // shown and needs no log line.
  if (Menu() && Menu()(title, description)) return;
  std::cerr << "notice: " << title << ": " << description << '\n';
}

void RewardedAdNotices::ShowInGame(const std::string& text) {
  if (Game() && Game()(text)) return;
  std::cerr << "notice: " << text << '\n';
}
