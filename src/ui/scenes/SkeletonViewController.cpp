/*
 * Forwards animation and skin requests to the skeleton that Awake finds on the same object;
 * without one, both requests do nothing.
 */
#include "ui/scenes/SkeletonViewController.h"

#include <utility>

#include "platform/skeleton/TrackEntry.h"

void SkeletonViewController::Fields(engine::data::FieldVisitor&) {}

void SkeletonViewController::Awake() { skeleton = GetComponent<engine::SkeletonGraphic>(); }

void SkeletonViewController::PlayAnim(const std::string& animName, int trackIndex, bool isLoop, Action complete) {
  if (!skeleton) return;
  engine::TrackEntry entry = skeleton->SetAnimation(trackIndex, animName, isLoop);
  // The callback moves into the entry's listener, so it lives on after this call; an empty one
  // adds no listener.
  if (complete) entry.OnComplete([complete = std::move(complete)](const engine::TrackEntry&) { complete(); });
}

void SkeletonViewController::InitSkin(const std::string& skinName) {
  if (!skeleton) return;
  skeleton->SetInitialSkin(skinName);
  skeleton->Initialize();
}
