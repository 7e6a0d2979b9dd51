/*
 * Prepares a store review ahead of time and launches it when the player rates. RequestReviewInfo
 * fills the static client and info that Rate needs together; if either is absent, Rate opens the
 * store page.
 */
#include "services/RatingHelper.h"

#include "platform/services/IUrlOpener.h"
#include "platform/services/PlatformServices.h"

void RatingHelper::RequestReviewInfo(engine::Engine& engine) {
  ++_requests;
  engine::PlatformServices* services = engine::PlatformServices::Of(engine);
  if (!services) return;
  // Kept in a static because the request finishes later; a new request replaces the previous
  // client.
  _reviewManager = services->CreateReviewClient();
  _reviewManager->RequestReviewFlow([](engine::ReviewErrorCode error, engine::ReviewInfo info) {
    if (error == engine::ReviewErrorCode::NoError) _playReviewInfo = info;
  });
}

void RatingHelper::Rate(engine::Engine& engine) {
  if (_playReviewInfo && _reviewManager) {
    ShowInAppReview();
    return;
  }
  engine::PlatformServices* services = engine::PlatformServices::Of(engine);
  if (services) services->urlOpener().OpenUrl(services->storeListing().PageUrl());
}

void RatingHelper::ShowInAppReview() {
  // A copy, since another preparation may replace _playReviewInfo while this flow runs; the
  // callback compares against it and clears only the info it launched.
  const engine::ReviewInfo launched = *_playReviewInfo;
  _reviewManager->LaunchReviewFlow(launched, [launched] {
    // A preparation that finished meanwhile is kept for the next launch.
    if (_playReviewInfo == launched) _playReviewInfo.reset();
  });
}

int RatingHelper::requests() { return _requests; }

void RatingHelper::Reset() {
  _reviewManager.reset();
  _playReviewInfo.reset();
  _requests = 0;
}
