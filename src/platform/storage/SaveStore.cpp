#include "platform/storage/SaveStore.h"

#include <cstdio>
#include <iostream>

#include "platform/data/JsonParse.h"
#include "platform/services/IClock.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecordReader.h"
#include "platform/storage/JsonRecordWriter.h"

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

}  // namespace

SaveStore::SaveStore() : log_(&std::cerr) {}

SaveStore::SaveStore(const fs::path& directory, const IClock& clock, std::ostream& log)
    : file_(directory.empty() ? fs::path() : directory / kFileName), clock_(&clock), log_(&log) {}

SaveStore::SaveStore(const fs::path& directory, const IClock& clock) : SaveStore(directory, clock, std::cerr) {}

fs::path SaveStore::backupFile() const { return file_.empty() ? fs::path() : WithSuffix(file_, kBackupSuffix); }

bool SaveStore::HasKey(std::string_view key) const {
  if (file_.empty()) return memory_.contains(key);
  for (const fs::path& path : {file_, backupFile()})
    if (const auto document = ReadDocument(path); document && document->contains(key)) return true;
  return false;
}

bool SaveStore::SaveFields(std::string_view key, const Fields& fields) {
  Json value = JsonRecordWriter::Write(fields);
  if (file_.empty()) {
    memory_[std::string(key)] = std::move(value);
    ++saveCount_;
    return true;
  }
  Json document = DocumentToSaveInto();
  document[std::string(key)] = std::move(value);
  const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (!AtomicFile::Write(file_, text)) {
    Report("cannot write " + file_.string() + "; the saved record stays as it was");
    return false;
  }
  if (!AtomicFile::Write(backupFile(), text)) Report("cannot write the copy " + backupFile().string());
  ++saveCount_;
  return true;
}

bool SaveStore::LoadFields(std::string_view key, const Fields& fields) {
  std::string text, why;
  if (file_.empty()) {
    if (!memory_.contains(key)) return false;
    return JsonRecordReader::Read(memory_.at(std::string(key)), key, fields, why);
  }
  const Outcome main = TryRead(file_, key, fields, text, why);
  if (main == Outcome::Found) {
    RepairBackup(text);
    return true;
  }
  if (main == Outcome::Unreadable) MoveAside(file_, why);
  switch (TryRead(backupFile(), key, fields, text, why)) {
    case Outcome::Found:
      // Both files always hold the same text: a main file without the key has lost it.
      if (main == Outcome::Absent) MoveAside(file_, "no " + std::string(key) + " but its copy has one");
      if (AtomicFile::Write(file_, text))
        Report("restored " + std::string(key) + " from " + backupFile().filename().string());
      return true;
    case Outcome::Unreadable: MoveAside(backupFile(), why); return false;
    case Outcome::Absent:
    case Outcome::Missing: return false;
  }
  return false;
}

SaveStore::Outcome SaveStore::TryRead(const fs::path& path, std::string_view key, const Fields& fields,
                                      std::string& text, std::string& why) const {
  std::error_code ec;
  if (!fs::exists(path, ec)) return Outcome::Missing;
  auto read = AtomicFile::Read(path);
  if (!read) {
    why = "cannot be opened";
    return Outcome::Unreadable;
  }
  text = std::move(*read);
  Json document;
  if (std::string syntax; !data::ParseJson(text, document, syntax)) {
    why = "not JSON: torn or damaged";
    return Outcome::Unreadable;
  }
  if (!document.is_object()) {
    why = "not a JSON object";
    return Outcome::Unreadable;
  }
  if (!document.contains(key)) return Outcome::Absent;
  return JsonRecordReader::Read(document.at(std::string(key)), key, fields, why) ? Outcome::Found
                                                                                 : Outcome::Unreadable;
}

std::optional<SaveStore::Json> SaveStore::ReadDocument(const fs::path& path) const {
  const auto text = AtomicFile::Read(path);
  if (!text) return std::nullopt;
  Json document;
  std::string syntax;
  if (!data::ParseJson(*text, document, syntax) || !document.is_object()) return std::nullopt;
  return document;
}

// The other keys must survive a save. A main file that does not parse is kept
// aside rather than overwritten, and the copy supplies them instead.
SaveStore::Json SaveStore::DocumentToSaveInto() {
  if (auto main = ReadDocument(file_)) return std::move(*main);
  std::error_code ec;
  if (fs::exists(file_, ec)) MoveAside(file_, "not a JSON object");
  if (auto backup = ReadDocument(backupFile())) return std::move(*backup);
  return Json::object();
}

void SaveStore::MoveAside(const fs::path& path, const std::string& why) {
  const fs::path stem = WithSuffix(path, kBadSuffix + Stamp(clock_->Now()));
  fs::path target = stem;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = WithSuffix(stem, "-" + std::to_string(n));
  fs::rename(path, target, ec);
  if (ec)
    Report(path.filename().string() + " is unreadable (" + why + ") and could not be kept aside: " + ec.message());
  else
    Report(path.filename().string() + " is unreadable (" + why + "); kept as " + target.filename().string());
}

void SaveStore::RepairBackup(const std::string& mainText) {
  const auto copy = AtomicFile::Read(backupFile());
  if (copy && *copy == mainText) return;
  if (!AtomicFile::Write(backupFile(), mainText)) Report("cannot write the copy " + backupFile().string());
}

void SaveStore::Report(const std::string& line) const {
  if (log_) *log_ << "save store: " << line << '\n';
}

}  // namespace engine
