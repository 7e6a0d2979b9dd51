#include "platform/storage/SaveStore.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/data/JsonParse.h"
#include "platform/services/IClock.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecordReader.h"
#include "platform/storage/JsonRecordWriter.h"
#include "platform/storage/SaveDisk.h"
#include "platform/storage/SaveWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// "20250307-180509": sorts by date and is safe in any file name.
std::string Stamp(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return text;
}

using Json = nlohmann::ordered_json;

// A link or a FIFO counts as there: it is not followed, only refused.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

std::string Text(const Json& document) { return SaveWriter::FileText(document); }

// A whole JSON object, or empty with why.
std::optional<Json> ParseDocument(const std::string& text, std::string& why) {
  Json document;
  data::JsonError kind = data::JsonError::None;
  if (std::string error; !data::ParseJson(text, document, error, {}, &kind)) {
    why = kind == data::JsonError::TooDeep ? error : "not JSON: torn or damaged";
    return std::nullopt;
  }
  if (!document.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return std::optional<Json>(std::move(document));  // never a copy: copying recurses as deep as the text nests
}

// Whether document has a value at a dotted field path ("user_info.spinInfo.lastSpinTime").
bool HoldsPath(const Json& document, const std::string& path) {
  const Json* at = &document;
  for (size_t from = 0; from <= path.size();) {
    const size_t dot = std::min(path.find('.', from), path.size());
    if (!at->is_object()) return false;
    const auto it = at->find(path.substr(from, dot - from));
    if (it == at->end()) return false;
    at = &*it;
    from = dot + 1;
  }
  return true;
}

std::string Summary(const std::vector<JsonRecordReader::FieldError>& errors) {
  std::string text = errors.size() == 1 ? "unreadable field" : "unreadable fields";
  for (size_t i = 0; i < errors.size(); ++i) text += (i ? ", " : " ") + errors[i].path;
  return text;
}

}  // namespace

SaveStore::SaveStore() : log_(&std::cerr) {}

SaveStore::SaveStore(const fs::path& directory, const IClock& clock, std::ostream& log)
    : SaveStore(directory, clock, log, SaveDisk::Atomic()) {}

SaveStore::SaveStore(const fs::path& directory, const IClock& clock) : SaveStore(directory, clock, std::cerr) {}

SaveStore::SaveStore(const fs::path& directory, const IClock& clock, std::ostream& log, SaveDisk& disk)
    : file_(directory.empty() ? fs::path() : directory / kFileName), clock_(&clock), log_(&log), disk_(&disk) {
  if (file_.empty()) return;
  writer_ = std::make_unique<SaveWriter>([this](const Json& records) { return WriteRecords(records); },
                                         [this](const std::string& line) { Report(line); }, file_.string());
}

SaveStore::~SaveStore() = default;

fs::path SaveStore::backupFile() const { return file_.empty() ? fs::path() : WithSuffix(file_, kBackupSuffix); }

bool SaveStore::HasKey(std::string_view key) {
  if (file_.empty()) {
    TakeStaged();
    return memory_.contains(key);
  }
  WaitIdle();
  for (const fs::path& path : {file_, backupFile()})
    if (const auto document = ReadDocument(path); document && document->contains(key)) return true;
  return false;
}

void SaveStore::Tick(double now) {
  if (writer_) writer_->Tick(now);
}

void SaveStore::Flush() {
  if (writer_) writer_->Flush();
}

bool SaveStore::WaitIdle() { return !writer_ || writer_->WaitIdle(); }

bool SaveStore::dirty() const { return writer_ && writer_->dirty(); }

bool SaveStore::idle() const { return !writer_ || writer_->idle(); }

int64_t SaveStore::writeCount() const { return writer_ ? writer_->writeCount() : 0; }

SaveStore::Json SaveStore::WriteFields(const Fields& fields) { return JsonRecordWriter::Write(fields); }

SaveStore::StagedRecord& SaveStore::StagedFor(std::string_view key) {
  for (const auto& staged : staged_)
    if (staged->key == key) return *staged;
  staged_.push_back(std::make_unique<StagedRecord>(StagedRecord{std::string(key), nullptr, false}));
  return *staged_.back();
}

void SaveStore::Staged(StagedRecord& staged) {
  ++saveCount_;
  if (writer_)
    writer_->Stage(staged.key, *staged.snapshot);
  else
    staged.unread = true;
}

void SaveStore::TakeStaged() {
  for (const auto& staged : staged_) {
    if (!staged->unread) continue;
    memory_[staged->key] = staged->snapshot->ToJson();
    staged->unread = false;
  }
}

// On the writer's thread: the file as it is now, the records written over it.
bool SaveStore::WriteRecords(const Json& records) {
  Json document = DocumentToSaveInto();
  for (const auto& [key, value] : records.items()) document[key] = value;
  return WriteBoth(Text(document));
}

// The main file first: once it is written the save has happened. A failure of
// the main file is the caller's to report (the writer reports once per run of failures).
bool SaveStore::WriteBoth(const std::string& text) {
  if (!disk_->Write(file_, text)) return false;
  if (!disk_->Write(backupFile(), text)) Report("cannot write the copy " + backupFile().string());
  return true;
}

// What one file holds under a key.
struct SaveStore::Reading {
  enum class Kind { Missing, Unreadable, Absent, Found };
  Kind kind = Kind::Missing;
  std::string text;  // the file's bytes, when it parsed
  Json document;     // the parsed file, when Absent or Found
  std::string why;   // when Unreadable
  std::vector<JsonRecordReader::FieldError> errors;  // the fields of the record that did not read

  bool found() const { return kind == Kind::Found; }
  // A readable value at a field path of the record.
  bool Holds(const std::string& path) const {
    const bool bad = std::any_of(errors.begin(), errors.end(), [&](const auto& e) { return e.path == path; });
    return found() && !bad && HoldsPath(document, path);
  }
};

SaveStore::Reading SaveStore::Examine(const fs::path& path, std::string_view key) const {
  Reading r;
  if (!Exists(path)) return r;
  r.kind = Reading::Kind::Unreadable;
  std::string error;
  auto text = AtomicFile::Read(path, error);
  if (!text) {
    r.why = error;
    return r;
  }
  auto document = ParseDocument(*text, r.why);
  if (!document) return r;
  r.text = std::move(*text);
  r.document = std::move(*document);
  const auto it = r.document.find(key);
  if (it == r.document.end())
    r.kind = Reading::Kind::Absent;
  else if (!it->is_object())
    r.why = std::string(key) + " is not an object";
  else
    r.kind = Reading::Kind::Found;
  return r;
}

// The copy's readable fields first, then the main file's readable fields over
// them: each field ends with the main file's value, else the copy's, else its
// default. The main file is damaged when a field of it does not read, or is
// missing although the copy has it (the two always hold the same text).
bool SaveStore::LoadFields(std::string_view key, const Fields& fields, const std::function<void()>& reset) {
  reset();
  if (file_.empty()) {
    TakeStaged();
    if (!memory_.contains(key)) return false;
    JsonRecordReader::ReadEach(memory_.at(std::string(key)), key, fields);
    return true;
  }
  WaitIdle();
  Reading main = Examine(file_, key), copy = Examine(backupFile(), key);
  if (!main.found() && !copy.found()) {
    if (main.kind == Reading::Kind::Unreadable) MoveAside(file_, main.why);
    if (copy.kind == Reading::Kind::Unreadable) MoveAside(backupFile(), copy.why);
    return false;
  }
  const std::string name(key);
  if (copy.found()) copy.errors = JsonRecordReader::ReadEach(copy.document.at(name), key, fields);
  if (main.found()) {
    std::vector<std::string> absent;
    main.errors = JsonRecordReader::ReadEach(main.document.at(name), key, fields, &absent);
    for (const std::string& path : absent)
      if (copy.Holds(path)) main.errors.push_back({path, "missing"});
    if (main.errors.empty()) {
      RepairBackup(main.text);
      return true;
    }
  } else {
    if (main.kind == Reading::Kind::Unreadable) MoveAside(file_, main.why);
    // Both files always hold the same text: a main file without the key has lost it.
    if (main.kind == Reading::Kind::Absent) MoveAside(file_, "no " + name + " but its copy has one");
    if (copy.errors.empty()) {
      if (disk_->Write(file_, copy.text)) Report("restored " + name + " from " + backupFile().filename().string());
      return true;
    }
  }
  KeepPieced(name, main, copy, fields);
  return true;
}

// Says where each mended field came from, keeps the damaged files aside and
// writes the pieced record to both.
void SaveStore::KeepPieced(const std::string& key, Reading& main, Reading& copy, const Fields& fields) {
  const std::string copyName = backupFile().filename().string();
  for (const auto& e : main.errors)
    Report(e.Text() + "; " + (copy.Holds(e.path) ? "took the value of " + copyName : "set to its default"));
  if (!main.found())
    for (const auto& e : copy.errors) Report(e.Text() + " in " + copyName + "; set to its default");
  if (main.found()) MoveAside(file_, Summary(main.errors));
  if (!copy.errors.empty())
    MoveAside(backupFile(), Summary(copy.errors));
  else if (copy.kind == Reading::Kind::Unreadable)
    MoveAside(backupFile(), copy.why);

  // Moved, not copied: copying a hostile value recurses as deep as it nests.
  Json document = std::move(main.found() ? main.document : copy.document);
  document[key] = JsonRecordWriter::Write(fields);
  if (!WriteBoth(Text(document))) Report("cannot write " + file_.string() + "; the record stays as it was on disk");
}

std::optional<SaveStore::Json> SaveStore::ReadDocument(const fs::path& path) const {
  const auto text = AtomicFile::Read(path);
  std::string why;
  return text ? ParseDocument(*text, why) : std::nullopt;
}

// The other keys must survive a save. A main file that does not parse is kept
// aside rather than overwritten, and the copy supplies them instead.
SaveStore::Json SaveStore::DocumentToSaveInto() {
  if (auto main = ReadDocument(file_)) return std::move(*main);
  if (Exists(file_)) MoveAside(file_, "not a JSON object");
  if (auto backup = ReadDocument(backupFile())) return std::move(*backup);
  return Json::object();
}

void SaveStore::MoveAside(const fs::path& path, const std::string& why) {
  const fs::path stem = WithSuffix(path, kBadSuffix + Stamp(clock_->Now()));
  fs::path target = stem;
  std::error_code ec;
  for (int n = 2; Exists(target); ++n) target = WithSuffix(stem, "-" + std::to_string(n));
  fs::rename(path, target, ec);
  if (ec)
    Report(path.filename().string() + " is unreadable (" + why + ") and could not be kept aside: " + ec.message());
  else
    Report(path.filename().string() + " is unreadable (" + why + "); kept as " + target.filename().string());
}

void SaveStore::RepairBackup(const std::string& mainText) {
  std::string error;
  const auto copy = AtomicFile::Read(backupFile(), error);
  if (copy && *copy == mainText) return;
  if (!copy && Exists(backupFile())) MoveAside(backupFile(), error);  // a directory or FIFO would block the write
  if (!disk_->Write(backupFile(), mainText)) Report("cannot write the copy " + backupFile().string());
}

void SaveStore::Report(const std::string& line) const {
  const std::lock_guard lock(logMutex_);
  if (log_) *log_ << "save store: " << line << '\n';
}

}  // namespace engine
