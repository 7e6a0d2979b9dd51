/*
 * Picks the looping animations of a menu ball from lists of names. Body, eyes and mouth are drawn
 * independently and sit on separate tracks, so they play together. PlayWin uses the position in
 * the list as the track number.
 */
#include "ui/scenes/BallAnimationMenu.h"

#include "platform/app/Engine.h"

void BallAnimationMenu::Fields(engine::data::FieldVisitor& f) {
  SkeletonViewController::Fields(f);
  f("winAnims", winAnims);
  f("bodies", bodies);
  f("eyes", eyes);
  f("mouths", mouths);
}

void BallAnimationMenu::PlayRandomState() {
  PlayRandom(bodies, 0);
  PlayRandom(eyes, 1);
  PlayRandom(mouths, 2);
}

void BallAnimationMenu::PlayWin() {
  for (size_t i = 0; i < winAnims.size(); ++i) PlayAnim(winAnims[i], static_cast<int>(i), true);
}

void BallAnimationMenu::PlayRandom(const std::vector<std::string>& names, int trackIndex) {
  // An empty list has no valid index to draw, so it must leave before the lookup.
  if (names.empty()) return;
  PlayAnim(names[engine().random().Range(0, static_cast<int>(names.size()))], trackIndex, true);
}
