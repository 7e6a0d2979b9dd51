#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "platform/services/IReviewClient.h"

namespace engine {

class IReachability;
class MainThreadDispatcher;

// The in-app review service of a desktop run, behind every LocalReviewClient.
// A request succeeds while the internet is reachable. A launch shows the local
// review sheet (ReviewSheetView draws it) up to sheetsPerRun times, and shows
// nothing after that, as a store limits its prompts; headless runs never show
// it. A flow's info serves one launch. Main thread; results go through the dispatcher.
class LocalReviewService {
 public:
  struct Options {
    bool showSheet = true;
    int sheetsPerRun = 1;
  };
  // The sheet on screen.
  struct Sheet {
    int stars = 0;  // 0 until the player picks 1 to 5
  };

  // Both non-owning, and must outlive the service.
  LocalReviewService(const IReachability& reachability, MainThreadDispatcher& dispatcher, Options options);
  LocalReviewService(const IReachability& reachability, MainThreadDispatcher& dispatcher);

  void Request(IReviewClient::RequestDone done);
  void Launch(ReviewInfo info, IReviewClient::LaunchDone done);

  const std::optional<Sheet>& sheet() const { return sheet_; }
  void ChooseStars(int stars);
  // Submit: the rating goes to the store (kept in lastSubmittedStars); Not now:
  // nothing is sent. Either way the launch that opened the sheet is done.
  void Submit();
  void NotNow();

  int sheetsShown() const { return sheetsShown_; }
  std::optional<int> lastSubmittedStars() const { return lastSubmitted_; }

 private:
  void CloseSheet();
  void Finish(IReviewClient::LaunchDone done);

  const IReachability& reachability_;
  MainThreadDispatcher& dispatcher_;
  Options options_;
  uint64_t nextInfo_ = 1;
  std::set<uint64_t> prepared_;  // issued and not launched yet
  std::optional<Sheet> sheet_;
  IReviewClient::LaunchDone sheetDone_;
  int sheetsShown_ = 0;
  std::optional<int> lastSubmitted_;
};

}  // namespace engine
