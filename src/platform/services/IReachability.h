#pragma once

namespace engine {

// Whether the device can reach the internet right now, as far as it can tell
// without sending anything. Main thread.
class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual bool IsInternetReachable() const = 0;
};

}  // namespace engine
