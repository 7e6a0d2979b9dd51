/*
 * Plays a little, damages the save, its backup copy or both on disk, then starts again and checks
 * what the game makes of it. Each table row brings its damage, the record expected afterwards,
 * which files must be set aside and a line the log must hold. An unreadable save gives way to the
 * copy, a bad field is taken from the copy or set to its default, and a number out of range is
 * corrected where it stands. Afterwards both files must again hold the record in use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "UserDataFixture.h"

namespace {

namespace fs = std::filesystem;
using UDC = UserDataController;
using Json = nlohmann::ordered_json;

constexpr int64_t kTop = std::numeric_limits<int64_t>::max();

// What a start makes of a damaged or hostile save.
struct DamagedSaveTest : UserDataFixture {
  fs::path main() const { return store->file(); }
  fs::path copy() const { return store->backupFile(); }
  fs::path elsewhere() const { return dir.path() / "elsewhere.json"; }

  // Progress worth keeping, made through the game's own operations.
  void Play() {
    // The level rises from 1 to 2 to 3, coins go to 1500, skin "8" is bought and one free spin is
    // used. ExpectPlayed checks these same numbers, so the two must change together.
    Load();
    UDC::UpdateLevel(1);
    UDC::UpdateLevel(2);
    UDC::UpdateCoin(1500);
    UDC::BoughtSkin("8");
    UDC::Spin(true);
    ASSERT_TRUE(store->WaitIdle());  // on disk, as a later run finds it
  }
};

// Changes the saved record in one file.
std::function<void(const fs::path&)> EditRecord(std::function<void(Json&)> edit) {
  // The edit is captured by value because the returned function runs later, from the table, when
  // the argument of EditRecord is gone.
  return [edit](const fs::path& file) {
    // The ordered JSON type keeps the fields in the order they were saved, so the file differs
    // from the original by the edit and not by a reshuffle. The file must still be valid JSON at
    // this point.
    Json d = Json::parse(ScratchDir::Read(file));
    edit(d["user_info"]);
    ScratchDir::Write(file, d.dump(2));
  };
}

std::function<void(const fs::path&)> EditText(std::function<std::string(std::string)> edit) {
  return [edit](const fs::path& file) { ScratchDir::Write(file, edit(ScratchDir::Read(file))); };
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Changes the first match and needs one: if the text is absent, find gives npos and replace
  // throws std::out_of_range, so a change in the save's layout ends the test instead of passing
  // undamaged.
  return text.replace(text.find(from), from.size(), to);
}

// None of these but the three lives is a value of a new record, so a silent fall back to defaults
// cannot pass for a restored save.
void ExpectPlayed() {
  EXPECT_EQ(UDC::GetCurrentLevel(), 3);
  EXPECT_EQ(UDC::GetCurrentCoin(), 1500);
  EXPECT_EQ(UDC::GetTotalLife(), 3);
  EXPECT_TRUE(UDC::IsSkinUnlock("8"));
  EXPECT_EQ(UDC::GetTotalSpin(), 1);
}

TEST_F(DamagedSaveTest, EveryDamageHasItsOutcome) {
  using Damage = std::function<void(const fs::path&)>;
  // An empty function means the file is left alone; the loop tests for it before calling.
  const Damage none;
  const struct {
    const char* name;
    Damage main, copy;
    std::function<void()> expect;  // the record after the start
    bool mainKept, copyKept;       // moved aside under a dated name
    // Null means the start must report nothing at all.
    const char* says;              // a line of the report
  } cases[] = {
      // restored from the copy
      {"byte flip in the structure", EditText([](std::string t) { return Replace(t, "{", "<"); }), none, ExpectPlayed,
       true, false, "save.json is unreadable (not JSON"},
      {"truncated", EditText([](std::string t) { return t.substr(0, t.size() / 2); }), none, ExpectPlayed, true, false,
       "restored user_info from save.json.bak"},
      {"truncated to nothing", EditText([](std::string) { return std::string(); }), none, ExpectPlayed, true, false,
       "restored user_info"},
      {"deeply nested", EditText([](std::string) {
         // The brackets are balanced, so the depth of 100000 against a limit of 256 is what makes
         // this text unacceptable.
         return "{\"user_info\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
       }), none, ExpectPlayed, true, false, "save.json is unreadable (nested deeper than 256 levels)"},
      {"a field nested deep", EditText([](std::string t) {
         // Relies on the store writing the field with one space after the colon and on Play having
         // left exactly 1500 coins.
         return Replace(t, "\"coin\": 1500", "\"coin\": " + std::string(100000, '[') + std::string(100000, ']'));
       }), none, ExpectPlayed, true, false, "save.json is unreadable (nested deeper than 256 levels)"},
      {"record of the wrong type", EditText([](std::string) { return std::string(R"({"user_info": [3, 1500]})"); }),
       none, ExpectPlayed, true, false, "save.json is unreadable (user_info is not an object)"},
      {"a directory in its place", [](const fs::path& f) {
         // The file has to go first, as a directory cannot be made over it. The inner directory
         // makes the place non-empty, which a plain remove could not clear.
         fs::remove(f);
         fs::create_directories(f / "inside");
       }, none, ExpectPlayed, true, false, "save.json is unreadable (is a directory)"},
      {"a FIFO in its place", [](const fs::path& f) {
         fs::remove(f);
         // Opening a FIFO for reading normally waits for a writer, and none comes here. The store
         // has to recognise it by its type, or the test would hang.
         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
       }, none, ExpectPlayed, true, false, "save.json is unreadable (is a FIFO)"},
      {"a link in its place", [this](const fs::path& f) {
         // The link leads to the intact save, so the content gives no cause for refusal; being a
         // link is enough.
         fs::rename(f, elsewhere());
         fs::create_symlink(elsewhere(), f);
       }, none, ExpectPlayed, true, false, "save.json is unreadable (is a link)"},
      {"too large", EditText([](std::string t) { return t + std::string(2 << 20, ' '); }), none, ExpectPlayed, true,
       false, "is larger than"},
      // pieced together field by field
      {"byte flip in a field name", EditText([](std::string t) { return Replace(t, "\"coin\"", "\"coim\""); }), none,
       ExpectPlayed, true, false, "user_info.coin: missing; took the value of save.json.bak"},
      {"wrong type in the save", EditRecord([](Json& r) { r["currentLevel"] = "3"; }), none, ExpectPlayed, true, false,
       "user_info.currentLevel: expected a 32-bit integer, found \"3\"; took the value of save.json.bak"},
      {"wrong type in both copies", EditRecord([](Json& r) { r["coin"] = "1500"; }),
       EditRecord([](Json& r) { r["coin"] = "1500"; }),
       [] {
         // Neither copy has a usable coin value, so this one field falls to 0 while level and
         // skins survive.
         EXPECT_EQ(UDC::GetCurrentCoin(), 0);
         EXPECT_EQ(UDC::GetCurrentLevel(), 3) << "the rest is kept";
         EXPECT_TRUE(UDC::IsSkinUnlock("8"));
       },
       true, true, "user_info.coin: expected a 64-bit integer, found \"1500\"; set to its default"},
      {"nested record of the wrong type in both", EditRecord([](Json& r) { r["spinInfo"] = Json::array(); }),
       EditRecord([](Json& r) { r["spinInfo"] = 4; }),
       [] {
         // The damage differs between the files, [] in the save and 4 in the copy. The message
         // quotes what the save held.
         EXPECT_EQ(UDC::GetTotalSpin(), 0);
         EXPECT_EQ(UDC::GetCurrentCoin(), 1500);
       },
       true, true, "user_info.spinInfo: expected an object, found []; set to its default"},
      // values out of range, mended in place
      {"negative coins", EditRecord([](Json& r) { r["coin"] = -5; }), EditRecord([](Json& r) { r["coin"] = -5; }),
       [] {
         // The copy holds -5 too, so the 1500 coins are nowhere to be found. The file was
         // readable, so it is not set aside.
         EXPECT_EQ(UDC::GetCurrentCoin(), 0);
         EXPECT_EQ(UDC::GetCurrentLevel(), 3);
       },
       false, false, "user_info.coin was -5; set to 0"},
      {"negative lives and magnet time", EditRecord([](Json& r) {
         r["totalLife"] = -2;
         r["magnetDuration"] = -30;
       }),
       EditRecord([](Json& r) {
         r["totalLife"] = -2;
         r["magnetDuration"] = -30;
       }),
       [] {
         EXPECT_EQ(UDC::GetTotalLife(), 0);
         EXPECT_EQ(UDC::GetMagneticDuration(), 0);
         EXPECT_EQ(UDC::GetCurrentCoin(), 1500);
       },
       false, false, "user_info.magnetDuration was -30; set to 0"},
      {"level -1", EditRecord([](Json& r) { r["currentLevel"] = -1; }),
       EditRecord([](Json& r) { r["currentLevel"] = -1; }), [] { EXPECT_EQ(UDC::GetCurrentLevel(), 1); }, false,
       false, "user_info.currentLevel was -1; set to 1"},
      {"level 0", EditRecord([](Json& r) { r["currentLevel"] = 0; }), EditRecord([](Json& r) { r["currentLevel"] = 0; }),
       [] { EXPECT_EQ(UDC::GetCurrentLevel(), 1); }, false, false, "user_info.currentLevel was 0; set to 1"},
      {"level beyond the shipped ones", EditRecord([](Json& r) { r["currentLevel"] = 999; }),
       EditRecord([](Json& r) { r["currentLevel"] = 999; }), [] { EXPECT_EQ(UDC::GetCurrentLevel(), 999); }, false,
       false, nullptr},
      {"coins near the top", EditRecord([](Json& r) { r["coin"] = kTop - 10; }),
       EditRecord([](Json& r) { r["coin"] = kTop - 10; }),
       [] {
         // The large number is valid and is kept as it is. Adding 1500 would pass the top by 1490,
         // so the count stops at the top.
         EXPECT_EQ(UDC::GetCurrentCoin(), kTop - 10);
         UDC::UpdateCoin(1500);  // the next win
         EXPECT_EQ(UDC::GetCurrentCoin(), kTop);
       },
       false, false, nullptr},
      {"a pending win of no level", EditRecord([](Json& r) { r["lastLevel"] = {{"lastCoin", -7}, {"lastLevelWin", 0}}; }),
       EditRecord([](Json& r) { r["lastLevel"] = {{"lastCoin", -7}, {"lastLevelWin", 0}}; }),
       [] { EXPECT_FALSE(UDC::IsLastLevelWin()); }, false, false, "the win of no level was dropped"},
      // the copy damaged, the save good
      {"a directory in place of the copy", none, [](const fs::path& f) {
         // The save itself is good, so the record is untouched and the copy alone is set aside.
         fs::remove(f);
         fs::create_directories(f);
       }, ExpectPlayed, false, true, "save.json.bak is unreadable (is a directory)"},
      // nothing left to read
      {"both truncated", EditText([](std::string t) { return t.substr(0, 20); }),
       EditText([](std::string t) { return t.substr(0, 20); }),
       [] {
         // Twenty characters are too few for a whole record, so with neither file readable the
         // game starts anew and keeps both for inspection.
         EXPECT_EQ(UDC::GetCurrentLevel(), 1);
         EXPECT_EQ(UDC::GetCurrentCoin(), 0);
       },
       true, true, "save.json.bak is unreadable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files set aside by the row before would spoil the counts below, so each row begins with an
    // empty place and a fresh run.
    fs::remove_all(dir.path());
    Restart();
    Play();
    if (c.main) c.main(main());
    if (c.copy) c.copy(copy());
    // Taken after the damage and before the restart that moves the file. symlink_status does not
    // follow links, so a link, directory or FIFO gives an empty string here and is never opened.
    const std::string badMain = fs::is_regular_file(fs::symlink_status(main())) ? ScratchDir::Read(main()) : "";
    // Drops what the first run logged, so the report checked below comes from the second start
    // alone.
    log.str("");

    Restart();
    Load();
    c.expect();
    const auto keptMain = dir.FilesStartingWith("save.json.bad-");
    EXPECT_EQ(keptMain.size(), c.mainKept ? 1u : 0u);
    EXPECT_EQ(dir.FilesStartingWith("save.json.bak.bad-").size(), c.copyKept ? 1u : 0u);
    // The bytes can be compared just for a regular file with content; for the rest, the count
    // above is the check.
    if (c.mainKept && !badMain.empty()) {
      EXPECT_EQ(ScratchDir::Read(dir.path() / keptMain.at(0)), badMain) << "kept byte for byte";
    }
    if (c.says) {
      EXPECT_NE(log.str().find(c.says), std::string::npos) << log.str();
    } else {
      EXPECT_EQ(log.str(), "");
    }
    // Whatever was found, both files hold the record the game runs on once
    // written (a new record is written behind, not waited for).
    ASSERT_TRUE(store->WaitIdle());
    // This also shows that a directory, FIFO or link has been replaced by an ordinary file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(main())));
    EXPECT_EQ(ScratchDir::Read(main()), ScratchDir::Read(copy()));
    EXPECT_EQ(Saved().coin, UDC::GetCurrentCoin());
  }
}

}  // namespace
