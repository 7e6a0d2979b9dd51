#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {

// One address of one network interface of the machine, with the state of its interface.
struct NetworkAddress {
  enum class Family : uint8_t { Other, IPv4, IPv6 };

  std::string interfaceName;
  bool up = false;       // switched on
  bool running = false;  // has a carrier
  bool loopback = false;
  Family family = Family::Other;
  std::array<uint8_t, 16> bytes{};  // network order; IPv4 in the first four

  static NetworkAddress V4(std::string name, std::array<uint8_t, 4> address);
  static NetworkAddress V6(std::string name, std::array<uint8_t, 16> address);

  // Whether traffic to the internet could leave through it: a live, non-loopback
  // interface with an address that is neither unspecified, loopback nor link-local
  // (a link-local address is what an interface gets when nothing on the network answered).
  bool Routable() const;
};

}  // namespace engine
