#pragma once

// The interface sounds of popups and menu buttons, played on every sound
// controller in the scene (the menu's or a level's): a popup such as the
// notice serves both scenes.
class UiSounds {
 public:
  UiSounds() = delete;

  static void PlayClick();
  static void PlayPopup();
  // The menu's cash clip; levels have none.
  static void PlayCash();
};
