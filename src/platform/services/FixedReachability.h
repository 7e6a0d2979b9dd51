#pragma once
#include "platform/services/IReachability.h"

namespace engine {

// A fixed answer: `--offline` runs (never reachable) and tests.
class FixedReachability final : public IReachability {
 public:
  explicit FixedReachability(bool reachable) : reachable_(reachable) {}

  bool IsInternetReachable() const override { return reachable_; }
  void Set(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace engine
