/*
 * Provides a token and passes on messages that other programs leave in a file. Poll leads to
 * ReadInbox, which claims the file, has ParseInbox turn its lines into messages and gives each to
 * Deliver. Handlers are not called directly: token and message deliveries are posted to the
 * dispatcher with a weak pointer to the handler maps, so those still queued when the service is
 * gone do nothing.
 */
#include "platform/services/LocalMessaging.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <system_error>

#include "platform/data/JsonParse.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

// Both maps take their ids from one counter, so an id is in one of them at most and Remove can
// simply erase it from both. Counting starts at 1, so 0 is never handed out.
struct LocalMessaging::Handlers {
  HandlerId next = 1;
  std::map<HandlerId, TokenHandler> token;
  std::map<HandlerId, MessageHandler> message;
};

namespace {

constexpr const char* kClaimedInbox = "inbox.jsonl.reading";

std::string NewToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  std::string token;
  for (size_t i = 0; i < LocalMessaging::kTokenBytes; ++i) {
    // Only the low byte of each draw is used, written as two digits: 0x3f becomes "3f". The 32
    // bytes give 64 characters.
    const auto byte = static_cast<unsigned>(random()) & 0xffu;
    token += kHex[byte >> 4];
    token += kHex[byte & 0xf];
  }
  return token;
}

// Lets a caller record the reason and return the empty result in one statement.
std::nullopt_t Refuse(std::string& error, std::string why) {
  error = std::move(why);
  return std::nullopt;
}

// Strict: one unknown key or wrong type refuses the whole message. "data" may be absent, but
// "from" must be there and not empty.
std::optional<PushMessage> MessageOf(const data::Json& json, std::string& error) {
  if (!json.is_object()) return Refuse(error, "not a JSON object");
  PushMessage message;
  for (const auto& [key, value] : json.items()) {
    if (key == "from" && value.is_string()) {
      message.from = value.get<std::string>();
    } else if (key == "data" && value.is_object()) {
      for (const auto& [name, text] : value.items()) {
        if (!text.is_string()) return Refuse(error, "data \"" + name + "\" is not a text");
        message.data[name] = text.get<std::string>();
      }
    } else {
      return Refuse(error, "unexpected or ill-typed key \"" + key + "\"");
    }
  }
  if (message.from.empty()) return Refuse(error, "no sender (\"from\")");
  return message;
}

}  // namespace

LocalMessaging::LocalMessaging(std::filesystem::path dataDirectory, std::shared_ptr<MainThreadDispatcher> dispatcher)
    : LocalMessaging(std::move(dataDirectory), std::move(dispatcher), std::cerr) {}

LocalMessaging::LocalMessaging(std::filesystem::path dataDirectory, std::shared_ptr<MainThreadDispatcher> dispatcher,
                               std::ostream& log)
    : directory_(std::move(dataDirectory)),
      dispatcher_(std::move(dispatcher)),
      log_(log),
      handlers_(std::make_shared<Handlers>()) {}

bool LocalMessaging::IsToken(std::string_view text) {
  return text.size() == 2 * kTokenBytes &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

const std::string& LocalMessaging::token() {
  if (!token_.empty()) return token_;
  const std::filesystem::path file = directory_.empty() ? std::filesystem::path() : directory_ / kTokenFile;
  if (!file.empty()) {
    std::string error;
    // The limit of 128 bytes leaves room for the 64 characters and the line break. A failed read
    // counts as empty text, which IsToken rejects, so a new token is made.
    std::string kept = AtomicFile::Read(file, error, 4 * kTokenBytes).value_or("");
    if (!kept.empty() && kept.back() == '\n') kept.pop_back();
    if (IsToken(kept)) return token_ = kept;
  }
  // Set before the write, so the token serves this run even if it cannot be kept.
  token_ = NewToken();
  if (!file.empty() && !AtomicFile::Write(file, token_ + "\n"))
    log_ << "messaging: could not keep the token in " << file.string() << "; it lasts this run\n";
  return token_;
}

IMessaging::HandlerId LocalMessaging::AddTokenReceived(TokenHandler handler) {
  const HandlerId id = handlers_->next++;
  handlers_->token[id] = std::move(handler);
  // The token is fetched now, which may read or create its file, but the handler is looked up by
  // id when the job runs, so a Remove before then cancels the delivery.
  dispatcher_->Post([weak = std::weak_ptr<Handlers>(handlers_), id, token = token()] {
    const auto handlers = weak.lock();
    if (!handlers) return;
    const auto it = handlers->token.find(id);
    if (it != handlers->token.end() && it->second) it->second(token);
  });
  return id;
}

IMessaging::HandlerId LocalMessaging::AddMessageReceived(MessageHandler handler) {
  const HandlerId id = handlers_->next++;
  handlers_->message[id] = std::move(handler);
  return id;
}

void LocalMessaging::Remove(HandlerId id) {
  handlers_->token.erase(id);
  handlers_->message.erase(id);
}

void LocalMessaging::Poll(double now) {
  // The next time is not moved while nobody listens, so messages stay in the file and the first
  // Poll after a handler is added can take them at once. A read at 5.0 puts the next at 6.0.
  if (now < nextPoll_ || handlers_->message.empty() || directory_.empty()) return;
  nextPoll_ = now + kPollSeconds;
  ReadInbox();
}

void LocalMessaging::ReadInbox() {
  const std::filesystem::path inbox = directory_ / kInboxFile;
  const std::filesystem::path claimed = directory_ / kClaimedInbox;
  std::error_code ec;
  // symlink_status does not follow links, so a link is left alone like a directory. A missing
  // inbox, the usual case, ends here silently.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(inbox, ec))) return;
  // Replaces a claimed file left behind by an interrupted run.
  std::filesystem::rename(inbox, claimed, ec);
  if (ec) return;
  std::string error;
  const std::optional<std::string> text = AtomicFile::Read(claimed, error, kMaxInboxBytes);
  // Removed before delivery and even when the read failed, so an oversized inbox is not tried
  // again and no message is read twice.
  std::filesystem::remove(claimed, ec);
  if (!text) {
    log_ << "messaging: " << kInboxFile << ": " << error << "; dropped\n";
    return;
  }
  for (PushMessage& message : ParseInbox(*text, log_)) Deliver(std::move(message));
}

std::vector<PushMessage> LocalMessaging::ParseInbox(std::string_view text, std::ostream& log) {
  std::vector<PushMessage> messages;
  for (int number = 1; !text.empty(); ++number) {
    // Without a final line break find gives npos, which is cut to the text's size. For "a\nb" the
    // first round takes "a" and removes two characters, and the second takes "b" and leaves
    // nothing.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank lines are skipped silently but still counted, so the numbers in the log match the
    // file.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    data::Json json;
    std::string error;
    std::optional<PushMessage> message;
    if (data::ParseJson(line, json, error, data::JsonSyntax{.uniqueKeys = true})) message = MessageOf(json, error);
    if (message)
      messages.push_back(std::move(*message));
    else
      log << "messaging: " << kInboxFile << ": line " << number << ": " << error << "; skipped\n";
  }
  return messages;
}

void LocalMessaging::Deliver(PushMessage message) {
  dispatcher_->Post([weak = std::weak_ptr<Handlers>(handlers_), message = std::move(message)] {
    const auto handlers = weak.lock();
    if (!handlers) return;
    // The copy is made when the job runs, so handlers added since the inbox was read also get the
    // message. One removed by another handler during this delivery is still called.
    const auto listening = handlers->message;  // a handler may remove itself
    for (const auto& [id, handler] : listening)
      if (handler) handler(message);
  });
}

}  // namespace engine
