/*
 * Runs one blocking HTTP GET through libcurl and turns every way it can end into an HttpResponse.
 * Get checks the address, sets up an easy handle whose body goes into a BodySink, then drives it
 * through a multi handle so that the wait can be interrupted. ResponseOf maps curl's result and
 * the sink's state to an Outcome. Cancel may come from another thread: it shares the mutex-guarded
 * multi handle and an atomic flag with Get. Nothing here clears that flag, so once cancelled a
 * client answers each later Get for an openable address with Cancelled.
 */
#include "platform/services/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/services/Url.h"

namespace engine::curl {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr int kPollMilliseconds = 1000;  // Cancel wakes the poll sooner

using Outcome = HttpResponse::Outcome;

void GlobalInit() {
  // Gets may start on several threads at once; call_once makes the late ones wait until curl's
  // global state is ready.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Fail(Outcome outcome, std::string error) {
  HttpResponse r;
  r.outcome = outcome;
  r.error = std::move(error);
  return r;
}

struct BodySink {
  std::string body;
  size_t limit = 0;
  bool overflow = false;
};

// Stops the transfer (a write error) at the first byte past the limit, so a
// huge or endless body is never held.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<BodySink*>(user);
  const size_t bytes = size * count;
  // A chunk is taken whole or not at all: with a limit of 100 and 90 bytes held, a chunk of 20
  // sets overflow and the body stays at 90.
  if (sink.body.size() + bytes > sink.limit) {
    sink.overflow = true;
    return 0;
  }
  sink.body.append(data, bytes);
  return bytes;
}

void SetOptions(CURL* easy, const std::string& url, const HttpLimits& limits, BodySink& sink, char* errorBuffer) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM in a threaded program
  // Stops early when the server announces too large a size; a body of unannounced length is caught
  // by WriteBody instead.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  // curl keeps pointers to this buffer and to the sink, so both must outlive the easy handle.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "twinroll/" TWINROLL_VERSION);
}

std::string ErrorText(CURLcode code, const char* errorBuffer) {
  return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
}

HttpResponse ResponseOf(CURL* easy, CURLcode code, BodySink& sink, const char* errorBuffer, const HttpLimits& limits) {
  // Tested first because a stop by WriteBody reaches here as a plain write error, which would
  // otherwise become Failed.
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
    return Fail(Outcome::TooLarge, "body larger than " + std::to_string(limits.maxBodyBytes) + " bytes");
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return Fail(Outcome::Refused, "redirected to an address that is not http or https");
  if (code == CURLE_OPERATION_TIMEDOUT) return Fail(Outcome::TimedOut, ErrorText(code, errorBuffer));
  if (code != CURLE_OK) return Fail(Outcome::Failed, ErrorText(code, errorBuffer));
  HttpResponse r;
  // Ok means that an answer arrived, whatever its status: a 404 is Ok with status 404.
  r.outcome = Outcome::Ok;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
  curl_off_t retryAfter = 0;
  if (curl_easy_getinfo(easy, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
    r.retryAfterSeconds = static_cast<long>(retryAfter);
  r.body = std::move(sink.body);
  return r;
}

// The result code of the one transfer of multi.
CURLcode TransferResult(CURLM* multi) {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left))
    if (message->msg == CURLMSG_DONE) return message->data.result;
  return CURLE_RECV_ERROR;
}

}  // namespace

HttpResponse CurlHttpClient::Get(const std::string& url, const HttpLimits& limits) {
  if (!Url::IsOpenable(url)) return Fail(Outcome::Refused, "not an http or https address");
  GlobalInit();
  CURL* easy = curl_easy_init();
  if (!easy) return Fail(Outcome::Failed, "could not start a transfer");
  BodySink sink;
  sink.limit = limits.maxBodyBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  SetOptions(easy, url, limits, sink, errorBuffer);

  CURLM* multi = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Under the lock, a Cancel either came first, and no multi handle is made, or finds multi_ set
    // and can wake it.
    if (!cancelled_) multi_ = multi = curl_multi_init();
  }
  if (!multi) {
    curl_easy_cleanup(easy);
    return Fail(cancelled_ ? Outcome::Cancelled : Outcome::Failed, cancelled_ ? "cancelled" : "could not start a transfer");
  }
  curl_multi_add_handle(multi, easy);
  int running = 1;
  while (running > 0 && !cancelled_) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0 && !cancelled_) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  const bool cancelled = cancelled_;
  // If running is still above zero the loop ended early, so there is no finished result to read.
  const CURLcode code = running > 0 ? CURLE_ABORTED_BY_CALLBACK : TransferResult(multi);
  HttpResponse response = cancelled ? Fail(Outcome::Cancelled, "cancelled")
                                    : ResponseOf(easy, code, sink, errorBuffer, limits);
  {
    // Held during cleanup so that Cancel cannot wake a handle that is being freed.
    std::lock_guard lock(mutex_);
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    multi_ = nullptr;
  }
  curl_easy_cleanup(easy);
  return response;
}

void CurlHttpClient::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

}  // namespace engine::curl
