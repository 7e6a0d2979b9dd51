#pragma once
#include "platform/services/IReachability.h"

namespace engine::web {

// The page's own answer: navigator.onLine, asked each time.
class BrowserReachability final : public IReachability {
 public:
  bool IsInternetReachable() const override;
};

}  // namespace engine::web
