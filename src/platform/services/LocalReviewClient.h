#pragma once
#include <memory>

#include "platform/services/IReviewClient.h"

namespace engine {

class LocalReviewService;

// A review manager of the local review service. It holds the service weakly:
// the game may keep a client in a static holder past the services' end, and a
// call then does nothing (its callback never comes).
class LocalReviewClient final : public IReviewClient {
 public:
  explicit LocalReviewClient(std::weak_ptr<LocalReviewService> service) : service_(std::move(service)) {}

  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(ReviewInfo info, LaunchDone done) override;

 private:
  std::weak_ptr<LocalReviewService> service_;
};

}  // namespace engine
