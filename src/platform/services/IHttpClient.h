#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Bounds of one HTTP fetch. A fetch that passes any of them fails; nothing
// waits longer than totalTimeout, and nothing holds more than maxBodyBytes.
struct HttpLimits {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{10000};  // connect, redirects and body together
  size_t maxBodyBytes = 64 * 1024;
  long maxRedirects = 3;  // each to http or https only
};

struct HttpResponse {
  enum class Outcome {
    Ok,         // an answer arrived, whatever its status
    Refused,    // the address is not http or https, or a redirect left them
    Failed,     // no answer: no connection, bad TLS, a broken transfer
    TimedOut,   // a timeout of HttpLimits ran out
    TooLarge,   // the body passed maxBodyBytes
    Cancelled,  // Cancel was called
  };

  Outcome outcome = Outcome::Failed;
  long status = 0;  // HTTP status of the last answer; 0 without one
  std::string body;
  std::optional<long> retryAfterSeconds;  // the answer's Retry-After, as seconds
  std::string error;                      // one line on why, when not Ok
};

// A blocking HTTP GET, called on a service's own thread. Cancel may be called
// from any thread, also while Get runs: Get then returns Cancelled at once,
// and so does every Get after it.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual HttpResponse Get(const std::string& url, const HttpLimits& limits) = 0;
  virtual void Cancel() = 0;
};

}  // namespace engine
