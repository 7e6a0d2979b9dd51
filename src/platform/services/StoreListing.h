#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's page in the store, opened when no in-app review flow is at hand:
// https://HOST/store/apps/details?id=PACKAGE_ID, the identifier URL-encoded.
// The host and the identifier are settings of the build.
class StoreListing {
 public:
  // Placeholders until a release build sets its own: ".example" names never resolve.
  static constexpr std::string_view kDefaultHost = "store.example";
  static constexpr std::string_view kDefaultPackageId = "com.twinroll.game";
  static constexpr std::string_view kPath = "/store/apps/details";

  // Empty, with one line in error, when the host is not a host name (see
  // Url::IsHost) or the identifier is empty.
  static std::optional<StoreListing> Make(std::string_view host, std::string_view packageId, std::string& error);
  static StoreListing Default();

  const std::string& host() const { return host_; }
  const std::string& packageId() const { return packageId_; }
  std::string PageUrl() const;

 private:
  StoreListing(std::string host, std::string packageId) : host_(std::move(host)), packageId_(std::move(packageId)) {}

  std::string host_;
  std::string packageId_;
};

}  // namespace engine
