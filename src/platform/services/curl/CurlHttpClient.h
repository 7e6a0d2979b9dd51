#pragma once
#include <atomic>
#include <mutex>

#include "platform/services/IHttpClient.h"

namespace engine::curl {

// IHttpClient on libcurl. Only http and https are spoken, also after a
// redirect; TLS peers and host names are always verified. A running Get waits
// in curl's poll, which Cancel wakes, so a cancelled fetch ends at once rather
// than when a timeout runs out.
class CurlHttpClient final : public IHttpClient {
 public:
  CurlHttpClient() = default;
  ~CurlHttpClient() override = default;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpResponse Get(const std::string& url, const HttpLimits& limits) override;
  void Cancel() override;

 private:
  std::mutex mutex_;
  void* multi_ = nullptr;  // the running Get's curl multi handle, guarded by mutex_
  std::atomic<bool> cancelled_{false};
};

}  // namespace engine::curl
