/*
 * Joins a host and a package identifier into the address of a store page. Make rejects bad
 * settings up front, so PageUrl has no error to report.
 */
#include "platform/services/StoreListing.h"

#include "platform/services/Url.h"

namespace engine {

std::optional<StoreListing> StoreListing::Make(std::string_view host, std::string_view packageId, std::string& error) {
  if (!Url::IsHost(host)) {
    error = "store host '" + std::string(host) + "' is not a host name";
    return std::nullopt;
  }
  if (packageId.empty()) {
    error = "the package identifier is empty";
    return std::nullopt;
  }
  return StoreListing(std::string(host), std::string(packageId));
}

StoreListing StoreListing::Default() { return StoreListing(std::string(kDefaultHost), std::string(kDefaultPackageId)); }

std::string StoreListing::PageUrl() const {
  // With "a b" as identifier the address ends in "?id=a%20b".
  return "https://" + host_ + std::string(kPath) + "?id=" + Url::EncodeComponent(packageId_);
}

}  // namespace engine
