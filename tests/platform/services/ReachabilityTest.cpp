/*
 * Checks how the machine's network interfaces are turned into a yes or no about the internet. A
 * single address is judged by its interface's flags and by its range; the reachability service
 * then says yes when at least one address passes. Most tests supply made-up addresses, while the
 * last one reads the real interfaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/services/InterfaceReachability.h"
#include "platform/services/NetworkAddress.h"

namespace {

using engine::InterfaceReachability;
using engine::NetworkAddress;

// The factories leave both flags off, so an address needs this before it can count as routable.
NetworkAddress Live(NetworkAddress a) {
  a.up = true;
  a.running = true;
  return a;
}
NetworkAddress V4(std::array<uint8_t, 4> b) { return Live(NetworkAddress::V4("eth0", b)); }
NetworkAddress V6(std::array<uint8_t, 16> b) { return Live(NetworkAddress::V6("eth0", b)); }

struct AddressCase {
  const char* name;
  NetworkAddress address;
  bool routable;
};

TEST(NetworkAddressTest, OnlyALiveInterfaceWithAnAddressBeyondTheMachineAndTheLinkIsRoutable) {
  // These three take the same private address and spoil one flag each, so the flag alone explains
  // the refusal.
  NetworkAddress down = NetworkAddress::V4("eth0", {10, 0, 0, 5});
  down.running = true;
  NetworkAddress noCarrier = NetworkAddress::V4("wlan0", {10, 0, 0, 5});
  noCarrier.up = true;
  NetworkAddress loopbackFlag = V4({10, 0, 0, 5});
  loopbackFlag.loopback = true;
  const AddressCase cases[] = {
      {"private v4", V4({192, 168, 1, 20}), true},
      {"public v4", V4({203, 0, 113, 7}), true},
      {"switched off", down, false},
      {"no carrier", noCarrier, false},
      {"loopback interface", loopbackFlag, false},
      {"v4 loopback range", V4({127, 0, 1, 1}), false},
      {"v4 link-local", V4({169, 254, 3, 4}), false},
      {"v4 unspecified", V4({0, 0, 0, 0}), false},
      {"v6 global", V6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), true},
      {"v6 unique local", V6({0xfd, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}), true},
      {"v6 link-local", V6({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
      {"v6 link-local upper", V6({0xfe, 0xbf, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
      {"v6 loopback", V6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
      {"v6 unspecified", V6({}), false},
      {"no address", Live(NetworkAddress{}), false},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(c.address.Routable(), c.routable) << c.name;
}

TEST(InterfaceReachabilityTest, AsksTheInterfacesAtEveryQuestion) {
  std::vector<NetworkAddress> addresses;
  // The source captures the list by reference and returns its current content, so the edits below
  // show that the answer is worked out anew and not remembered.
  const InterfaceReachability reachability([&] { return addresses; });
  EXPECT_FALSE(reachability.IsInternetReachable()) << "no interfaces";

  NetworkAddress lo = NetworkAddress::V4("lo", {127, 0, 0, 1});
  lo.up = lo.running = lo.loopback = true;
  addresses = {lo, V4({169, 254, 9, 9})};
  EXPECT_FALSE(reachability.IsInternetReachable()) << "loopback and a link that nothing answered";

  // One routable address is enough, even with two unusable ones beside it.
  addresses.push_back(V4({10, 1, 2, 3}));
  EXPECT_TRUE(reachability.IsInternetReachable());
  // Only the flag changes; the address stays in the list, yet the answer turns back to no.
  addresses.back().running = false;  // cable pulled
  EXPECT_FALSE(reachability.IsInternetReachable());
}

TEST(InterfaceReachabilityTest, ReadsTheMachinesLoopbackAsTheLoopbackAddress) {
  const std::vector<NetworkAddress> addresses = InterfaceReachability::SystemAddresses();
  const auto lo = std::find_if(addresses.begin(), addresses.end(), [](const NetworkAddress& a) {
    return a.loopback && a.family == NetworkAddress::Family::IPv4;
  });
  // A machine without an IPv4 loopback, such as a restricted container, skips the test instead of
  // failing it.
  if (lo == addresses.end()) GTEST_SKIP() << "this machine has no IPv4 loopback";
  // An IPv4 address fills the first four bytes, most significant first, so 127 has to be at index
  // 0.
  EXPECT_EQ((std::array<uint8_t, 4>{lo->bytes[0], lo->bytes[1], lo->bytes[2], lo->bytes[3]}),
            (std::array<uint8_t, 4>{127, 0, 0, 1}));
  EXPECT_TRUE(lo->up);
  // Loopback is up and still not routable, so it can't make a machine without a network look
  // connected.
  EXPECT_FALSE(lo->Routable());
}

}  // namespace
