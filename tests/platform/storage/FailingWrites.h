#pragma once
#include <sys/resource.h>

#include <csignal>

// While alive, every write that would make a file larger than a few bytes fails
// (EFBIG), as on a full disk; the process file-size limit does it, so it holds
// for root too. Pipes, and so the test output, are not affected.
class FailingWrites {
 public:
  FailingWrites() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved_;
    tight.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FailingWrites() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};
