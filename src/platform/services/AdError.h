#pragma once
#include <string>

namespace engine {

enum class AdErrorCode {
  NoFill,          // the network had no ad for the request
  NetworkError,    // the network could not be reached
  InvalidRequest,  // no ad unit identifier
  NotReady,        // shown before it loaded, or shown a second time
  AlreadyShowing,  // another full-screen ad covers the screen
};

// Why a load or a show failed.
struct AdError {
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;

  friend bool operator==(const AdError&, const AdError&) = default;
};

}  // namespace engine
