#pragma once
#include <functional>
#include <vector>

#include "platform/services/IReachability.h"
#include "platform/services/NetworkAddress.h"

namespace engine {

// Reachability read from the machine's own network interfaces: reachable while
// one of them has a routable address (see NetworkAddress::Routable). Sends
// nothing and resolves no name, so it can be wrong in one way only: a network
// that is up but has no way out reads as reachable, as it does on a phone.
class InterfaceReachability final : public IReachability {
 public:
  using Lister = std::function<std::vector<NetworkAddress>()>;

  // The machine's interfaces, read at every question.
  InterfaceReachability();
  // Another source of addresses, for tests.
  explicit InterfaceReachability(Lister lister);

  bool IsInternetReachable() const override;

  // Every address of every interface; empty when they cannot be read.
  static std::vector<NetworkAddress> SystemAddresses();

 private:
  Lister lister_;
};

}  // namespace engine
