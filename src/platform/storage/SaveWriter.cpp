/*
 * Staged records travel from the saving thread to a worker, and results return through the
 * mutex-guarded queue in Shared. Stage keeps only a pointer per key; HandOver copies the records
 * into a numbered job, and Collect later reads how each job ended. Only the end of the newest
 * hand-over reaches Ended, which drops the pointers or schedules a retry.
 */
#include "platform/storage/SaveWriter.h"

#include <algorithm>
#include <utility>

#include "platform/storage/SaveDisk.h"
#ifdef __EMSCRIPTEN__
#include "platform/services/ManualWorker.h"
#else
#include "platform/services/WorkerThread.h"
#endif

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

std::string SaveWriter::FileText(const Records& document) {
  return document.dump(2, ' ', false, Records::error_handler_t::replace) + "\n";
}

SaveWriter::WriteJob SaveWriter::WholeFile(std::filesystem::path file, SaveDisk& disk, std::string key) {
  // The job holds disk by pointer, so disk must outlive it. The key must have been staged, since
  // at throws on a missing one.
  return [file = std::move(file), disk = &disk, key = std::move(key)](const Records& records) {
    return disk->Write(file, FileText(records.at(key)));
  };
}

SaveWriter::SaveWriter(WriteJob write, Report report, std::string fileName)
    : write_(std::move(write)), report_(std::move(report)), fileName_(std::move(fileName)),
      shared_(std::make_shared<Shared>()) {}

SaveWriter::~SaveWriter() { WaitIdle(); }

class SaveWriter::JsonRecord final : public Record {
 public:
  nlohmann::ordered_json value;
  nlohmann::ordered_json ToJson() override { return value; }
  std::shared_ptr<Record> Copy() const override { return std::make_shared<JsonRecord>(*this); }
};

void SaveWriter::Stage(std::string_view key, nlohmann::ordered_json record) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [key](const auto& o) { return o.first == key; });
  if (it == owned_.end()) {
    // Held through a pointer, so the address put in unwritten_ stays valid when owned_ grows.
    owned_.emplace_back(std::string(key), std::make_unique<JsonRecord>());
    it = owned_.end() - 1;
  }
  it->second->value = std::move(record);
  Stage(key, *it->second);
}

void SaveWriter::Stage(std::string_view key, const Record& newest) {
  const auto it = std::find_if(unwritten_.begin(), unwritten_.end(), [key](const auto& u) { return u.first == key; });
  if (it == unwritten_.end())
    unwritten_.emplace_back(std::string(key), &newest);
  else
    it->second = &newest;
  dirty_ = true;
}

void SaveWriter::Tick(double now) {
  now_ = now;
  if (idle()) return;
  Collect();
  // Collect ran first because a failed end sets dirty_ and moves due_, which this test must see.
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
#ifdef __EMSCRIPTEN__
  if (!thread_) thread_ = std::make_unique<ManualWorker>();
#else
  if (!thread_) thread_ = std::make_unique<WorkerThread>("twinroll-saves");
#endif
  const uint64_t number = ++handedOver_;
  Copies copies;
  copies.reserve(unwritten_.size());
  // Copied on the caller's thread, so the store may change its record while the job runs.
  for (const auto& [key, newest] : unwritten_) copies.emplace_back(key, newest->Copy());
  thread_->Post([write = write_, shared = shared_, copies = std::move(copies), number] {
    Records records = Records::object();
    for (const auto& [key, copy] : copies) records[key] = copy->ToJson();
    const bool ok = write(records);
    // Locked only after the write, so Collect never waits on the disk.
    const std::lock_guard lock(shared->mutex);
    shared->ends.push_back({number, ok});
  });
#ifdef __EMSCRIPTEN__
  thread_->WaitIdle();
#endif
  dirty_ = false;
  // Keeps a longer back-off: a Flush at 20 with due_ at 40 leaves 40, while due_ at 5 becomes 21.
  due_ = std::max(due_, now_ + kInterval);
}

void SaveWriter::Collect() {
  std::deque<Shared::End> ends;
  {
    const std::lock_guard lock(shared_->mutex);
    // Swapped out so that report_ runs without the lock.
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
    // If dirty_, something was staged after this hand-over, so the list stays for the next write.
    if (!dirty_) unwritten_.clear();  // kept with its room
    if (failing_) report_(fileName_ + " written again");
    failing_ = false;
    retryIn_ = kFirstRetry;
    return;
  }
  if (!failing_) report_("cannot write " + fileName_ + "; the record is kept and the write tried again");
  failing_ = true;
  dirty_ = true;
  due_ = now_ + retryIn_;
  // Repeated failures wait 1, 2, 4, 8, 16, then 30 seconds; a success starts again at 1.
  retryIn_ = std::min(retryIn_ * 2, kLongestRetry);
}

}  // namespace engine
