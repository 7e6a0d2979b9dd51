/*
 * Builds address records from raw bytes and judges, from the interface flags and a few telling
 * bytes, whether internet traffic could leave through them. V4 and V6 leave up and running false,
 * so the caller must set both before Routable can return true.
 */
#include "platform/services/NetworkAddress.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool RoutableV4(const std::array<uint8_t, 16>& b) {
  if (b[0] == 0 || b[0] == 127) return false;  // "this network", loopback
  return !(b[0] == 169 && b[1] == 254);         // link-local
}

bool RoutableV6(const std::array<uint8_t, 16>& b) {
  // With the first 15 bytes zero, the last one decides: ::0 and ::1 are refused, ::2 passes.
  const bool zeroUntilLast = std::all_of(b.begin(), b.end() - 1, [](uint8_t x) { return x == 0; });
  if (zeroUntilLast && (b[15] == 0 || b[15] == 1)) return false;  // unspecified, loopback
  // The mask keeps the top two bits of the second byte, so fe80 to febf match: 0xbf & 0xc0 is
  // 0x80.
  return !(b[0] == 0xfe && (b[1] & 0xc0) == 0x80);                 // fe80::/10, link-local
}

}  // namespace

NetworkAddress NetworkAddress::V4(std::string name, std::array<uint8_t, 4> address) {
  NetworkAddress a;
  a.interfaceName = std::move(name);
  a.family = Family::IPv4;
  std::copy(address.begin(), address.end(), a.bytes.begin());
  return a;
}

NetworkAddress NetworkAddress::V6(std::string name, std::array<uint8_t, 16> address) {
  NetworkAddress a;
  a.interfaceName = std::move(name);
  a.family = Family::IPv6;
  a.bytes = address;
  return a;
}

bool NetworkAddress::Routable() const {
  if (!up || !running || loopback) return false;
  switch (family) {
    case Family::IPv4:
      return RoutableV4(bytes);
    case Family::IPv6:
      return RoutableV6(bytes);
    case Family::Other:
      break;
  }
  return false;
}

}  // namespace engine
