/*
 * Checks and encodes web addresses by their characters alone, without any network lookup.
 * IsOpenable matches the scheme, screens each character, then cuts out the host part for IsHost,
 * which splits off a port and tests the name label by label.
 */
#include "platform/services/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;
constexpr size_t kMaxPortDigits = 5;

// The cast is needed because std::isalnum is undefined for negative values, which bytes above 0x7f
// become where char is signed.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsUnreserved(char c) { return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool IsLabel(std::string_view label) {
  if (label.empty() || label.size() > kMaxLabelLength) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  return std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; });
}

bool IsPort(std::string_view port) {
  return !port.empty() && port.size() <= kMaxPortDigits &&
         std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsSafeUrlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The bounds drop control characters, the space, DEL and each byte of non-ASCII text.
  return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`';
}

// The scheme's length including "://", or 0 when it is neither http nor https.
size_t WebSchemeLength(std::string_view url) {
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    if (url.size() < scheme.size()) continue;
    const bool same = std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
      return a == std::tolower(static_cast<unsigned char>(b));
    });
    if (same) return scheme.size();
  }
  return 0;
}

}  // namespace

std::string Url::EncodeComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (IsUnreserved(c)) {
      out += c;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    out += '%';
    // High half first: a slash, 0x2F, becomes "%2F".
    out += kHex[u >> 4];
    out += kHex[u & 0x0f];
  }
  return out;
}

bool Url::IsHost(std::string_view host) {
  const size_t colon = host.find(':');
  if (colon != std::string_view::npos) {
    // An empty port fails, and so does a second colon, since it lands in the port text.
    if (!IsPort(host.substr(colon + 1))) return false;
    host = host.substr(0, colon);
  }
  if (host.empty() || host.size() > kMaxHostLength) return false;
  while (true) {
    const size_t dot = host.find('.');
    // Without a dot substr takes all that is left. "a..b" and "a." both fail on an empty label.
    if (!IsLabel(host.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    host.remove_prefix(dot + 1);
  }
}

bool Url::IsOpenable(std::string_view url) {
  const size_t scheme = WebSchemeLength(url);
  if (scheme == 0 || !std::all_of(url.begin(), url.end(), IsSafeUrlChar)) return false;
  const std::string_view rest = url.substr(scheme);
  return IsHost(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace engine
