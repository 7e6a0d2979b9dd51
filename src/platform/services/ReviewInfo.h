#pragma once
#include <cstdint>

namespace engine {

// How a review-flow request ended.
enum class ReviewErrorCode {
  NoError,
  NetworkError,  // the store could not be reached
};

// A prepared in-app review flow: good for one launch.
struct ReviewInfo {
  uint64_t id = 0;

  friend bool operator==(const ReviewInfo&, const ReviewInfo&) = default;
};

}  // namespace engine
