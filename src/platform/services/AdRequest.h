#pragma once
#include <string>
#include <vector>

namespace engine {

// Whether requests are to be treated as made for children; Unspecified leaves
// it to the network's defaults.
enum class ChildDirectedTag { Unspecified, Yes, No };

// Settings that apply to every request of the network.
struct AdRequestConfiguration {
  ChildDirectedTag tagForChildDirectedTreatment = ChildDirectedTag::Unspecified;
  std::vector<std::string> testDeviceIds;  // devices that are only ever served test ads
};

// One load request.
struct AdRequest {
  std::vector<std::string> keywords;  // targeting hints
};

}  // namespace engine
