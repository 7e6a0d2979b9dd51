/*
 * Issues single-use flow ids and runs the review sheet: Request records an id, Launch spends it
 * and may open the sheet, and Submit or NotNow closes it. While the sheet is up, the launch's
 * callback waits in sheetDone_. Callbacks are posted to the dispatcher rather than called inline,
 * so the caller's code does not run in the middle of a state change.
 */
#include "platform/services/LocalReviewService.h"

#include <algorithm>
#include <utility>

#include "platform/services/IReachability.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {

namespace {
constexpr int kMaxStars = 5;
}

LocalReviewService::LocalReviewService(const IReachability& reachability, MainThreadDispatcher& dispatcher,
                                       Options options)
    : reachability_(reachability), dispatcher_(dispatcher), options_(options) {}

LocalReviewService::LocalReviewService(const IReachability& reachability, MainThreadDispatcher& dispatcher)
    : LocalReviewService(reachability, dispatcher, Options{}) {}

void LocalReviewService::Request(IReviewClient::RequestDone done) {
  // An empty callback becomes a no-op, because the lambdas posted below call done without a check.
  if (!done) done = [](ReviewErrorCode, ReviewInfo) {};
  if (!reachability_.IsInternetReachable()) {
    dispatcher_.Post([done = std::move(done)] { done(ReviewErrorCode::NetworkError, ReviewInfo{}); });
    return;
  }
  const ReviewInfo info{nextInfo_++};
  prepared_.insert(info.id);
  dispatcher_.Post([done = std::move(done), info] { done(ReviewErrorCode::NoError, info); });
}

void LocalReviewService::Launch(ReviewInfo info, IReviewClient::LaunchDone done) {
  // An unknown or spent info, a sheet already up, or a spent quota: the store shows nothing.
  const bool fresh = prepared_.erase(info.id) > 0;
  // The id is already erased, so a refused launch spends it too.
  if (!fresh || sheet_ || !options_.showSheet || sheetsShown_ >= options_.sheetsPerRun) {
    Finish(std::move(done));
    return;
  }
  ++sheetsShown_;
  sheet_ = Sheet{};
  sheetDone_ = std::move(done);
}

void LocalReviewService::ChooseStars(int stars) {
  // 0 means no pick yet and makes Submit do nothing, so a choice is held to 1 to 5: 0 becomes 1
  // and 9 becomes 5.
  if (sheet_) sheet_->stars = std::clamp(stars, 1, kMaxStars);
}

void LocalReviewService::Submit() {
  if (!sheet_ || sheet_->stars == 0) return;
  lastSubmitted_ = sheet_->stars;
  CloseSheet();
}

void LocalReviewService::NotNow() {
  if (sheet_) CloseSheet();
}

void LocalReviewService::CloseSheet() {
  sheet_.reset();
  // The exchange leaves sheetDone_ empty, so one launch's callback cannot be posted twice.
  Finish(std::exchange(sheetDone_, nullptr));
}

void LocalReviewService::Finish(IReviewClient::LaunchDone done) {
  if (done) dispatcher_.Post(std::move(done));
}

}  // namespace engine
