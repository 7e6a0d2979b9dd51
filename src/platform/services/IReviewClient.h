#pragma once
#include <functional>

#include "platform/services/ReviewInfo.h"

namespace engine {

// A review manager of the store's in-app review service (made by
// PlatformServices::CreateReviewClient). Both operations are asynchronous:
// they return at once and their callback runs later on the main thread,
// never inside the call. Callbacks still come after the client is dropped.
class IReviewClient {
 public:
  using RequestDone = std::function<void(ReviewErrorCode error, ReviewInfo info)>;
  using LaunchDone = std::function<void()>;

  virtual ~IReviewClient() = default;

  // Prepares a flow; on NoError, info is the flow to launch.
  virtual void RequestReviewFlow(RequestDone done) = 0;
  // Runs the flow: the store decides whether a review form is shown at all,
  // and the game learns nothing of it; done runs once the flow is over.
  virtual void LaunchReviewFlow(ReviewInfo info, LaunchDone done) = 0;
};

}  // namespace engine
