/*
 * Passes both review calls on to the service, which a strong reference keeps alive until the call
 * returns.
 */
#include "platform/services/LocalReviewClient.h"

#include "platform/services/LocalReviewService.h"

namespace engine {

void LocalReviewClient::RequestReviewFlow(RequestDone done) {
  if (auto service = service_.lock()) service->Request(std::move(done));
}

void LocalReviewClient::LaunchReviewFlow(ReviewInfo info, LaunchDone done) {
  if (auto service = service_.lock()) service->Launch(info, std::move(done));
}

}  // namespace engine
