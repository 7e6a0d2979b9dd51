#include "platform/storage/SaveWriter.h"

#include <algorithm>
#include <utility>

#include "platform/services/WorkerThread.h"

namespace engine {

// The ends of the writes handed over, in order, as the writer's thread left them.
struct SaveWriter::Shared {
  struct End {
    uint64_t handOver;
    bool ok;
  };
  std::mutex mutex;
  std::deque<End> ends;
};

SaveWriter::SaveWriter(WriteJob write, Report report, std::string fileName)
    : write_(std::move(write)), report_(std::move(report)), fileName_(std::move(fileName)),
      shared_(std::make_shared<Shared>()) {}

SaveWriter::~SaveWriter() { WaitIdle(); }

void SaveWriter::Stage(const std::string& key, nlohmann::ordered_json record) {
  unwritten_[key] = std::move(record);
  dirty_ = true;
}

void SaveWriter::Tick(double now) {
  now_ = now;
  if (idle()) return;
  Collect();
  if (dirty_ && now_ >= due_) HandOver();
}

void SaveWriter::Flush() {
  Collect();
  if (dirty_) HandOver();
}

bool SaveWriter::WaitIdle() {
  Flush();
  if (thread_) thread_->WaitIdle();
  Collect();
  return unwritten_.empty();
}

bool SaveWriter::dirty() {
  Collect();
  return dirty_;
}

int64_t SaveWriter::writeCount() {
  Collect();
  return writes_;
}

// Each hand-over carries every record not yet known on disk, so the newest one
// alone decides what the file holds: writes in order, the last one wins.
void SaveWriter::HandOver() {
  if (!thread_) thread_ = std::make_unique<WorkerThread>("twinroll-saves");
  const uint64_t number = ++handedOver_;
  thread_->Post([write = write_, shared = shared_, records = unwritten_, number] {
    const bool ok = write(records);
    const std::lock_guard lock(shared->mutex);
    shared->ends.push_back({number, ok});
  });
  dirty_ = false;
  due_ = std::max(due_, now_ + kInterval);
}

void SaveWriter::Collect() {
  std::deque<Shared::End> ends;
  {
    const std::lock_guard lock(shared_->mutex);
    ends.swap(shared_->ends);
  }
  for (const Shared::End& end : ends) {
    if (end.ok) ++writes_;
    ended_ = end.handOver;
    // An older write is overtaken by the newer one, which holds all it held.
    if (end.handOver == handedOver_) Ended(end.ok);
  }
}

void SaveWriter::Ended(bool ok) {
  if (ok) {
    if (!dirty_) unwritten_ = Records::object();
    if (failing_) report_(fileName_ + " written again");
    failing_ = false;
    retryIn_ = kFirstRetry;
    return;
  }
  if (!failing_) report_("cannot write " + fileName_ + "; the record is kept and the write tried again");
  failing_ = true;
  dirty_ = true;
  due_ = now_ + retryIn_;
  retryIn_ = std::min(retryIn_ * 2, kLongestRetry);
}

}  // namespace engine
