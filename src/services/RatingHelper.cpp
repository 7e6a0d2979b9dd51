#include "services/RatingHelper.h"

namespace {
int& Requests() {
  static int count = 0;
  return count;
}
}  // namespace

void RatingHelper::RequestReviewInfo(engine::Engine&) { ++Requests(); }
int RatingHelper::requests() { return Requests(); }
void RatingHelper::Reset() { Requests() = 0; }
