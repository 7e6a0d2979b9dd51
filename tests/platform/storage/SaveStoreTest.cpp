/*
 * Drives SaveStore against real files in a per-test scratch directory. The usual path is to save a
 * record, damage or remove save.json or its mirror, load again, then compare the record, both
 * files, the files kept aside and the log. Save only stages a record, so tests wait for the disk
 * before they touch the files. The clock stands still, which makes the names of kept files
 * predictable. A second SaveStore on the same directory shows what reached the disk, apart from
 * what the first still holds in memory.
 */
#include "platform/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/ManualClock.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FailingWrites.h"
#include "platform/storage/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::SaveStore;
using Json = nlohmann::ordered_json;

// A nested record. Fields passes each member by reference under its key, so one list serves both
// saving and loading.
struct Inner {
  int count = 0;
  DateTime when;
  void Fields(engine::RecordVisitor& f) {
    f("count", count);
    f("when", when);
  }
  // Comparing member by member lets a single EXPECT_EQ check a whole loaded record.
  friend bool operator==(const Inner&, const Inner&) = default;
};

// One field of every kind a saved record can hold.
struct Sample {
  bool flag = false;
  // Several defaults differ from zero or empty (1, 2, "t", {"a"}), so a field set to its default
  // can be told from one that was merely cleared.
  int small = 1;
  int64_t big = 2;
  std::string text = "t";
  std::optional<std::string> maybeText;
  DateTime stamp;
  std::vector<int> numbers;
  std::vector<std::string> names{"a"};
  std::map<std::string, int> counts;
  Inner inner;
  std::optional<Inner> maybeInner;

  // The order of these calls is the key order expected in the file. Full() gives each field a
  // value other than its default, so a field left out here fails the round trip.
  void Fields(engine::RecordVisitor& f) {
    f("flag", flag);
    f("small", small);
    f("big", big);
    f("text", text);
    f("maybeText", maybeText);
    f("stamp", stamp);
    f("numbers", numbers);
    f("names", names);
    f("counts", counts);
    f("inner", inner);
    f("maybeInner", maybeInner);
  }
  friend bool operator==(const Sample&, const Sample&) = default;
};

// The result of FromParts is dereferenced unchecked, so the parts must form a real date. The last
// part is microseconds: 250 is saved as .000250.
DateTime StampAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, us);
}

Sample Full() {
  Sample s;
  s.flag = true;
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
  // literal.
  s.small = -2147483647 - 1;
  s.big = 9007199254740993;  // not exact as a double: must stay an integer
  s.text = "ünï \"quoted\"\n";
  // Present but empty: it must come back as an empty string, not as none.
  s.maybeText = "";
  s.stamp = StampAt(2025, 3, 7, 18, 5, 9, 250);
  s.numbers = {3, 1, 2};
  s.names = {"19", "20", "7"};
  // The map sorts its keys as text, so "10" comes before "7", the order the report test expects in
  // its log line.
  s.counts = {{"7", 2}, {"10", 0}};
  s.inner = {5, StampAt(2024, 2, 29, 23, 59, 59, 999999)};
  s.maybeInner = Inner{-1, DateTime::Min()};
  return s;
}

// Members are destroyed in reverse order, so the store ends while the clock, log and directory it
// was given still exist. Keep store last.
struct SaveStoreTest : ::testing::Test {
  ScratchDir dir;
  engine::ManualClock clock{StampAt(2025, 3, 7, 18, 5, 9)};
  std::ostringstream log;
  SaveStore store{dir.path(), clock, log};

  // A save, on disk when this returns.
  void SaveNow(const char* key, Sample& record) {
    store.Save(key, record);
    // WaitIdle returns false when the write failed. ASSERT_TRUE leaves only this helper, so after
    // a failure the calling test still runs on.
    ASSERT_TRUE(store.WaitIdle());
  }
  fs::path main() const { return store.file(); }
  fs::path backup() const { return store.backupFile(); }
  // This prefix does not match "save.json.bak.bad-", so kept saves and kept copies are counted
  // apart.
  std::vector<std::string> KeptAside() const { return dir.FilesStartingWith("save.json.bad-"); }
  std::vector<std::string> BackupsKeptAside() const { return dir.FilesStartingWith("save.json.bak.bad-"); }
  // Rewrites the saved value of key in file through f.
  static void Edit(const fs::path& file, const std::function<void(Json&)>& f) {
    // f gets the whole document, with record keys at the top level, so a field is reached as
    // d["sample"]["big"]. The file must still parse at this point.
    Json doc = Json::parse(ScratchDir::Read(file));
    f(doc);
    ScratchDir::Write(file, doc.dump(2));
  }
};

// The same contract in memory and on disk.
TEST_F(SaveStoreTest, EveryKindOfFieldRoundTripsInMemoryAndOnDisk) {
  // Built without a directory, this store keeps its records in memory, yet must answer the same
  // calls alike.
  SaveStore memory;
  for (SaveStore* s : {&memory, &store}) {
    SCOPED_TRACE(s == &memory ? "memory" : "disk");
    Sample full = Full();
    EXPECT_FALSE(s->HasKey("sample"));
    EXPECT_FALSE(s->Load<Sample>("sample").has_value());
    s->Save("sample", full);
    EXPECT_TRUE(s->HasKey("sample"));
    EXPECT_EQ(s->Load<Sample>("sample"), full);

    Sample empty;  // none stays none, not an empty value
    s->Save("empty", empty);
    EXPECT_EQ(s->Load<Sample>("empty"), empty);
    EXPECT_EQ(s->Load<Sample>("sample"), full) << "saving one key keeps the others";
    EXPECT_EQ(s->saveCount(), 2);
  }
  Sample full = Full();
  EXPECT_EQ(SaveStore(dir.path(), clock, log).Load<Sample>("sample"), full) << "a new store reads the file";
}

TEST_F(SaveStoreTest, FileIsReadableJsonWithFieldsInOrderAndAMirrorCopy) {
  Sample full = Full();
  SaveNow("sample", full);
  const Json doc = Json::parse(ScratchDir::Read(main()));
  const Json& saved = doc.at("sample");
  std::vector<std::string> keys;
  // ordered_json keeps the order of the file; the plain json type would sort the keys and hide a
  // wrong order.
  for (const auto& [key, value] : saved.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"flag", "small", "big", "text", "maybeText", "stamp", "numbers", "names",
                                            "counts", "inner", "maybeInner"}));
  EXPECT_EQ(saved.at("stamp"), "2025-03-07T18:05:09.000250");
  // Passed through a double, this would come out as 9007199254740992.
  EXPECT_EQ(saved.at("big").dump(), "9007199254740993");
  Sample empty;
  SaveNow("sample", empty);
  // None is written as an explicit null, so its key is still present in the file.
  EXPECT_TRUE(Json::parse(ScratchDir::Read(main())).at("sample").at("maybeInner").is_null());
  EXPECT_EQ(ScratchDir::Read(backup()), ScratchDir::Read(main()));
  EXPECT_TRUE(dir.Temps().empty());
  EXPECT_EQ(log.str(), "");
}

TEST_F(SaveStoreTest, RecordsOfOlderAndNewerVersionsStillRead) {
  // There is no mirror here. Only small and inner.count are given, so the other fields, inner.when
  // among them, must keep their defaults, and the file must not count as damaged.
  ScratchDir::Write(main(), R"({"sample": {"small": 4, "laterField": [1, 2], "inner": {"count": 9}}})");
  Sample expected;
  expected.small = 4;
  expected.inner.count = 9;
  EXPECT_EQ(store.Load<Sample>("sample"), expected) << "absent keys keep defaults, unknown keys are ignored";
  EXPECT_TRUE(KeptAside().empty());
}

// A damaged main file: the mirror is taken, the damaged bytes are kept aside.
TEST_F(SaveStoreTest, UnreadableSaveRecoversTheCopyAndKeepsTheBadFile) {
  // Each entry turns the good text into a bad one. Some spoil the whole file, others one record or
  // a single value, but the outcome must be the same: the full record comes back from the mirror.
  const struct {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
  } cases[] = {
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"one bad byte", [](std::string good) { return good.replace(good.find(':'), 1, ";"); }},
      // Readable record, but a value deep enough to overflow any recursive walk (a later save writes it out).
      {"nested 50,000 deep", [](const std::string& good) {
         // The last brace closes the document, so the nested arrays become a top-level key beside
         // "sample", which itself stays intact.
         return good.substr(0, good.rfind('}')) + R"(, "deep": )" + std::string(50'000, '[') +
                std::string(50'000, ']') + "}";
       }},
      {"binary garbage", [](const std::string&) { return std::string("\x00\xff\x13garbage", 10); }},
      {"not an object", [](const std::string&) { return std::string("[1, 2, 3]"); }},
      {"record gone", [](const std::string&) { return std::string(R"({"other": {}})"); }},
      {"record not an object", [](const std::string&) { return std::string(R"({"sample": 12})"); }},
      {"text for a number", [](const std::string& good) {
         Json d = Json::parse(good);
         d["sample"]["big"] = "12";
         return d.dump();
       }},
      {"fraction for an integer", [](const std::string& good) {
         Json d = Json::parse(good);
         d["sample"]["small"] = 1.5;
         return d.dump();
       }},
      {"32-bit overflow", [](const std::string& good) {
         Json d = Json::parse(good);
         // One more than the largest 32-bit int: it must be refused, not wrapped to a negative
         // number.
         d["sample"]["small"] = 2147483648LL;
         return d.dump();
       }},
      {"bad date", [](const std::string& good) {
         Json d = Json::parse(good);
         // The text has the right shape, but February has no 30th day.
         d["sample"]["inner"]["when"] = "2025-02-30T00:00:00";
         return d.dump();
       }},
      {"null for a nested record", [](const std::string& good) {
         Json d = Json::parse(good);
         // Null means none for maybeInner, but inner is not optional, so here it is damage.
         d["sample"]["inner"] = nullptr;
         return d.dump();
       }},
      {"wrong element in a list", [](const std::string& good) {
         Json d = Json::parse(good);
         d["sample"]["names"][1] = 20;
         return d.dump();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh directory, the second case would find the first one's kept file and get a
    // name ending in -2. The store itself is reused.
    fs::remove_all(dir.path());
    log.str("");
    Sample full = Full();
    SaveNow("sample", full);
    const std::string good = ScratchDir::Read(main());
    const std::string bad = c.damage(good);
    ScratchDir::Write(main(), bad);

    EXPECT_EQ(store.Load<Sample>("sample"), full);
    EXPECT_EQ(KeptAside(), std::vector<std::string>{"save.json.bad-20250307-180509"});
    EXPECT_EQ(ScratchDir::Read(dir.path() / "save.json.bad-20250307-180509"), bad) << "kept byte for byte";
    EXPECT_EQ(ScratchDir::Read(main()), good) << "the copy is the save again";
    EXPECT_NE(log.str().find("save.json is unreadable"), std::string::npos) << log.str();
  }
}

// Each field takes the main file's value, else the copy's, else its default.
TEST_F(SaveStoreTest, DamagedFieldsAreRecoveredOneByOne) {
  const struct {
    const char* name;
    std::function<void(Json& main, Json& copy)> damage;
    std::function<void(Sample&)> expect;  // applied to Full()
    bool copyKeptAside;
  } cases[] = {
      {"same field bad in both",
       [](Json& m, Json& c) { m["sample"]["big"] = c["sample"]["big"] = "12"; },
       [](Sample& s) { s.big = Sample().big; }, true},
      {"a different field bad in each",
       [](Json& m, Json& c) {
         // The two files are bad in different fields, so together they still yield the full
         // record.
         m["sample"]["names"] = 7;
         c["sample"]["inner"]["when"] = "yesterday";
       },
       [](Sample&) {}, true},
      {"a field of the main file lost, a nested field bad in both",
       [](Json& m, Json& c) {
         m["sample"].erase("text");
         m["sample"]["inner"]["count"] = c["sample"]["inner"]["count"] = 1.5;
       },
       [](Sample& s) { s.inner.count = 0; }, true},
      {"the main file unparsable, one field of the copy bad",
       [](Json& m, Json& c) {
         // An array holds no records, so each field must come from the copy, and maybeText, bad
         // there too, falls back to none.
         m = Json::array();
         c["sample"]["maybeText"] = false;
       },
       [](Sample& s) { s.maybeText.reset(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    Sample full = Full();
    SaveNow("sample", full);
    // Both documents start out equal, as the mirror matches the save; damage then changes either
    // or both.
    Json m = Json::parse(ScratchDir::Read(main())), b = m;
    c.damage(m, b);
    ScratchDir::Write(main(), m.dump());
    ScratchDir::Write(backup(), b.dump());

    Sample expected = Full();
    c.expect(expected);
    EXPECT_EQ(store.Load<Sample>("sample"), expected);
    EXPECT_EQ(KeptAside().size(), 1u) << "the damaged file is kept";
    EXPECT_EQ(BackupsKeptAside().size(), c.copyKeptAside ? 1u : 0u);
    EXPECT_EQ(ScratchDir::Read(backup()), ScratchDir::Read(main())) << "both hold the pieced record";
    EXPECT_EQ(SaveStore(dir.path(), clock, log).Load<Sample>("sample"), expected) << "and it is saved";
  }
  // The log is not cleared between cases, so this finds the line written by the third case, where
  // count is 1.5 in both files.
  EXPECT_NE(log.str().find("sample.inner.count: expected a 32-bit integer, found 1.5; set to its default"),
            std::string::npos)
      << log.str();
}

TEST_F(SaveStoreTest, EachMendedFieldIsReportedWithWhereItsValueCameFrom) {
  Sample full = Full();
  SaveNow("sample", full);
  Edit(main(), [](Json& d) {
    d["sample"]["big"] = "12";
    d["sample"].erase("flag");
    // One bad entry condemns the whole map: "10" is still valid, yet counts is not read in part.
    // The copy's counts is null, so the default is used.
    d["sample"]["counts"]["7"] = "two";
  });
  Edit(backup(), [](Json& d) { d["sample"]["counts"] = nullptr; });
  ASSERT_TRUE(store.Load<Sample>("sample").has_value());
  const std::string text = log.str();
  // Lines are matched as substrings, and the last stops before the kept file's name. It lists
  // fields alphabetically: flag comes first in Sample but last here.
  for (const char* line : {
           "sample.big: expected a 64-bit integer, found \"12\"; took the value of save.json.bak",
           "sample.counts: expected an object of 32-bit integers, found {\"10\":0,\"7\":\"two\"}; set to its default",
           "sample.flag: missing; took the value of save.json.bak",
           "save.json is unreadable (unreadable fields sample.big, sample.counts, sample.flag); kept as",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(SaveStoreTest, NoReadableCopyMeansNoRecordButBothBadFilesAreKept) {
  Sample full = Full();
  SaveNow("sample", full);
  // This file is cut off inside a key, while the copy parses but holds text in place of the
  // record. Neither yields a single field, so Load must return none, not a record of defaults.
  ScratchDir::Write(main(), "{\"sample\": {\"fl");
  ScratchDir::Write(backup(), R"({"sample": "flag"})");

  EXPECT_FALSE(store.Load<Sample>("sample").has_value());
  EXPECT_EQ(KeptAside().size(), 1u);
  EXPECT_EQ(BackupsKeptAside().size(), 1u);
  EXPECT_FALSE(store.HasKey("sample"));

  Sample fresh;
  SaveNow("sample", fresh);
  EXPECT_EQ(store.Load<Sample>("sample"), fresh);
  EXPECT_EQ(KeptAside().size(), 1u) << "the kept files stay";
}

TEST_F(SaveStoreTest, MissingSaveIsRestoredFromTheCopy) {
  Sample full = Full();
  SaveNow("sample", full);
  fs::remove(main());
  // HasKey must already count the copy, before Load has put save.json back.
  EXPECT_TRUE(store.HasKey("sample"));
  EXPECT_EQ(store.Load<Sample>("sample"), full);
  EXPECT_TRUE(fs::exists(main()));
  EXPECT_TRUE(KeptAside().empty());
}

// A crash between the two writes leaves a new save and an older copy; both read.
TEST_F(SaveStoreTest, StaleOrDamagedCopyIsRepairedFromAGoodSave) {
  for (const char* copy : {"torn", "older"}) {
    SCOPED_TRACE(copy);
    Sample older;
    SaveNow("sample", older);
    const std::string olderText = ScratchDir::Read(main());
    Sample full = Full();
    SaveNow("sample", full);
    // Wrapping "torn" in a std::string compares the text; two char pointers would compare
    // addresses. The older copy is readable, so this also checks that the main file wins.
    ScratchDir::Write(backup(), copy == std::string("torn") ? "{\"sample\": {\"fl" : olderText);
    EXPECT_EQ(store.Load<Sample>("sample"), full);
    EXPECT_EQ(ScratchDir::Read(backup()), ScratchDir::Read(main()));
    EXPECT_TRUE(KeptAside().empty());
  }
}

TEST_F(SaveStoreTest, RecoveriesInTheSameSecondKeepEveryBadFile) {
  Sample full = Full();
  // The clock does not move, so the three recoveries share one timestamp: the first takes the bare
  // name, the next -2 and -3, and "bad 2" ends up in -3.
  for (int i = 0; i < 3; ++i) {
    SaveNow("sample", full);
    ScratchDir::Write(main(), "bad " + std::to_string(i));
    ASSERT_TRUE(store.Load<Sample>("sample").has_value());
  }
  EXPECT_EQ(KeptAside(), (std::vector<std::string>{"save.json.bad-20250307-180509", "save.json.bad-20250307-180509-2",
                                                   "save.json.bad-20250307-180509-3"}));
  EXPECT_EQ(ScratchDir::Read(dir.path() / "save.json.bad-20250307-180509-3"), "bad 2");
}

TEST_F(SaveStoreTest, SavingOverAnUnparsableFileKeepsItAsideFirst) {
  Sample full = Full();
  SaveNow("other", full);
  ScratchDir::Write(main(), "{oops");
  Sample empty;
  // No Load comes between the damage and this save, so saving itself must notice the bad file,
  // keep it and take "other" from the copy.
  SaveNow("sample", empty);
  EXPECT_EQ(ScratchDir::Read(dir.path() / KeptAside().at(0)), "{oops");
  EXPECT_EQ(store.Load<Sample>("other"), full) << "the other keys come from the copy";
}

// A full disk: the files stay as they were, the record stays staged and is
// written once the disk takes it again.
TEST_F(SaveStoreTest, FailedWriteLeavesTheSaveAsItWasAndKeepsTheRecord) {
  Sample full = Full();
  SaveNow("sample", full);
  const std::string before = ScratchDir::Read(main());
  Sample empty;
  // Not SaveNow, which would assert that the write succeeds.
  store.Save("sample", empty);
  {
    // Writes fail while this object lives; after the closing brace the disk takes them again.
    FailingWrites diskFull;
    EXPECT_FALSE(store.WaitIdle());
  }
  EXPECT_EQ(ScratchDir::Read(main()), before);
  EXPECT_TRUE(dir.Temps().empty()) << "the failed temporary file is removed";
  EXPECT_NE(log.str().find("cannot write"), std::string::npos);
  EXPECT_TRUE(store.dirty());
  // No Tick, Flush or WaitIdle follows the failure, so this Load is what must bring the staged
  // record to the disk before the new store below reads it.
  EXPECT_EQ(store.Load<Sample>("sample"), empty) << "the next write takes it";
  EXPECT_EQ(SaveStore(dir.path(), clock, log).Load<Sample>("sample"), empty);
  // The first save and the late one; the failed attempt is not counted.
  EXPECT_EQ(store.writeCount(), 2);
}

TEST_F(SaveStoreTest, LeftoverTemporaryFileOfAnInterruptedSaveIsIgnored) {
  Sample full = Full();
  SaveNow("sample", full);
  // Named like a temporary file of the store, with its text cut short. Neither loading nor the
  // next save may take it for the save.
  ScratchDir::Write(main().string() + ".0a1b2c3d4e5f.tmp", "{\"sample\": {\"sm");
  EXPECT_EQ(store.Load<Sample>("sample"), full);
  Sample empty;
  SaveNow("sample", empty);
  EXPECT_EQ(store.Load<Sample>("sample"), empty);
}

}  // namespace
