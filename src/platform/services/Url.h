#pragma once
#include <string>
#include <string_view>

namespace engine {

// The small pieces of web addresses the services build and open.
class Url {
 public:
  Url() = delete;

  // Percent-encodes everything but the unreserved characters (letters, digits,
  // "-", ".", "_", "~"), so the text stays one value of a query.
  static std::string EncodeComponent(std::string_view text);
  // A host name with an optional port: dot-separated labels of letters, digits
  // and inner hyphens ("store.example", "localhost:8080").
  static bool IsHost(std::string_view host);
  // What the services hand to the system to open: an http or https address
  // with a host and no spaces, quotes or control characters, so the system's
  // opener cannot read it as anything but one web address.
  static bool IsOpenable(std::string_view url);
};

}  // namespace engine
