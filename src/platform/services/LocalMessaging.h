#pragma once
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/IMessaging.h"

namespace engine {

class MainThreadDispatcher;

// The messaging service of a desktop run. The token is made once per
// installation, from the system's random source, and kept in the data
// directory (kTokenFile); a damaged token file is replaced. Messages come from
// an inbox file of the data directory (kInboxFile), one JSON object a line:
//   {"from": "sender", "data": {"key": "text"}}
// Poll, called once a frame, takes the inbox every kPollSeconds while someone
// listens: it is renamed away first, so a line written meanwhile lands in a new
// inbox, then read and removed. A bad line is skipped with one line on the log.
// Without a data directory the token lasts one run and there is no inbox.
class LocalMessaging final : public IMessaging {
 public:
  static constexpr const char* kTokenFile = "messaging_token";
  static constexpr const char* kInboxFile = "inbox.jsonl";
  static constexpr double kPollSeconds = 1.0;
  static constexpr size_t kTokenBytes = 32;
  static constexpr size_t kMaxInboxBytes = 64 * 1024;

  LocalMessaging(std::filesystem::path dataDirectory, std::shared_ptr<MainThreadDispatcher> dispatcher);
  LocalMessaging(std::filesystem::path dataDirectory, std::shared_ptr<MainThreadDispatcher> dispatcher,
                 std::ostream& log);

  HandlerId AddTokenReceived(TokenHandler handler) override;
  HandlerId AddMessageReceived(MessageHandler handler) override;
  void Remove(HandlerId id) override;

  // Main thread; now: seconds of a clock that only goes forward.
  void Poll(double now);

  // Made or read on first use.
  const std::string& token();

  // Messages parsed from inbox text; problems go to the log, naming the line.
  static std::vector<PushMessage> ParseInbox(std::string_view text, std::ostream& log);
  static bool IsToken(std::string_view text);

 private:
  struct Handlers;

  void ReadInbox();
  void Deliver(PushMessage message);

  std::filesystem::path directory_;
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::ostream& log_;
  std::shared_ptr<Handlers> handlers_;  // shared weakly with posted deliveries
  std::string token_;
  double nextPoll_ = 0.0;
};

}  // namespace engine
