/*
 * Answers whether the internet looks reachable by listing interface addresses and asking whether
 * one of them is routable. The default lister walks the system's linked list and copies each entry
 * into a plain value, so nothing refers to system memory afterwards. No answer is cached.
 */
#include "platform/services/InterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

NetworkAddress FromInterface(const ifaddrs& entry) {
  NetworkAddress a;
  a.interfaceName = entry.ifa_name ? entry.ifa_name : "";
  a.up = (entry.ifa_flags & IFF_UP) != 0;
  a.running = (entry.ifa_flags & IFF_RUNNING) != 0;
  a.loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0;
  // An interface can be listed without an address; it then keeps its name and flags but gets no
  // family or bytes.
  if (!entry.ifa_addr) return a;
  if (entry.ifa_addr->sa_family == AF_INET) {
    sockaddr_in v4;
    // Copied rather than cast, which avoids alignment and aliasing trouble with the generic
    // sockaddr.
    std::memcpy(&v4, entry.ifa_addr, sizeof v4);
    a.family = NetworkAddress::Family::IPv4;
    std::memcpy(a.bytes.data(), &v4.sin_addr, 4);
  } else if (entry.ifa_addr->sa_family == AF_INET6) {
    sockaddr_in6 v6;
    std::memcpy(&v6, entry.ifa_addr, sizeof v6);
    a.family = NetworkAddress::Family::IPv6;
    std::memcpy(a.bytes.data(), &v6.sin6_addr, 16);
  }
  return a;
}

}  // namespace

InterfaceReachability::InterfaceReachability() : InterfaceReachability(&SystemAddresses) {}

InterfaceReachability::InterfaceReachability(Lister lister) : lister_(std::move(lister)) {}

bool InterfaceReachability::IsInternetReachable() const {
  // An empty lister counts as no addresses, hence unreachable, instead of throwing on the call.
  const std::vector<NetworkAddress> addresses = lister_ ? lister_() : std::vector<NetworkAddress>{};
  return std::any_of(addresses.begin(), addresses.end(), [](const NetworkAddress& a) { return a.Routable(); });
}

std::vector<NetworkAddress> InterfaceReachability::SystemAddresses() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owned(list, &::freeifaddrs);
  std::vector<NetworkAddress> addresses;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) addresses.push_back(FromInterface(*entry));
  return addresses;
}

}  // namespace engine
