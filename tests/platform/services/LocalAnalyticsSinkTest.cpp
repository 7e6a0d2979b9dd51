/*
 * Checks that an analytics sink writes a short debug line to a stream for each event and appends
 * events and user properties to a file, one JSON object per line. The fixture gives each test a
 * scratch folder, a clock that stands still and a string stream, all shared with the sink. A test
 * logs through the sink, then compares the stream's text and reads the file back through a parsing
 * helper. Further sinks on the same file stand for later runs or start on a path that is already
 * taken.
 */
#include "platform/services/LocalAnalyticsSink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/ManualClock.h"
#include "platform/storage/ScratchDir.h"

namespace {

using engine::AnalyticsParameter;
using OrderedJson = nlohmann::ordered_json;

// Each line is parsed on its own, so a broken or joined line throws and fails the test. The
// ordered JSON type keeps the keys as written, which makes comparing whole lines check their order
// too.
std::vector<OrderedJson> Lines(const std::filesystem::path& file) {
  std::vector<OrderedJson> lines;
  std::istringstream in(ScratchDir::Read(file));
  for (std::string line; std::getline(in, line);) lines.push_back(OrderedJson::parse(line));
  return lines;
}

// The order of the members matters: the path is built from the folder, and the sink takes the
// path, the clock and the log declared before it.
struct LocalAnalyticsSinkTest : ::testing::Test {
  ScratchDir dir;
  // The last part is microseconds: 250 appears as .000250 in the written times.
  engine::ManualClock clock{*engine::DateTime::FromParts(2025, 3, 7, 18, 5, 9, 250)};
  std::ostringstream log;
  std::filesystem::path file = dir.path() / engine::LocalAnalyticsSink::kFileName;
  engine::LocalAnalyticsSink sink{file, clock, log};
};

TEST_F(LocalAnalyticsSinkTest, EachEventWritesTheDebugLineAndAppendsOneJsonLine) {
  sink.LogEvent("Lv_3_S");
  const AnalyticsParameter state[] = {{"State", "Lv_3_start"}};
  sink.LogEvent("Lv", state);
  // The explicit int64_t makes the value an integer, so it must arrive in the file as a number and
  // not as text.
  const AnalyticsParameter value[] = {{"Value", int64_t{-1012}}};
  sink.LogEvent("CoinUsed", value);

  EXPECT_EQ(log.str(), " LogEvent( Lv_3_S )\n LogEvent( Lv )\n LogEvent( CoinUsed )\n");
  const std::vector<OrderedJson> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u);
  // Comparing the whole object also shows that an event without parameters gets no "parameters"
  // key.
  EXPECT_EQ(lines[0], OrderedJson::parse(R"({"time": "2025-03-07T18:05:09.000250", "event": "Lv_3_S"})"));
  EXPECT_EQ(lines[1].at("parameters"), OrderedJson::parse(R"({"State": "Lv_3_start"})"));
  EXPECT_EQ(lines[2].at("parameters").at("Value"), -1012) << "integers stay numbers";
}

TEST_F(LocalAnalyticsSinkTest, UserPropertyIsAppendedWithoutADebugLine) {
  sink.SetUserProperty("MaxLevel", "12");
  EXPECT_EQ(log.str(), "");
  const std::vector<OrderedJson> lines = Lines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], OrderedJson::parse(R"({"time": "2025-03-07T18:05:09.000250", "userProperty": "MaxLevel", "value": "12"})"));
}

TEST_F(LocalAnalyticsSinkTest, CollectionSwitchedOffKeepsTheDebugLinesButCollectsNothing) {
  sink.SetAnalyticsCollectionEnabled(false);
  sink.LogEvent("Rewarded_C");
  sink.SetUserProperty("MaxLevel", "2");
  EXPECT_EQ(log.str(), " LogEvent( Rewarded_C )\n");
  // The sink already exists here, so this also shows that building one does not create the file.
  EXPECT_FALSE(std::filesystem::exists(file));

  sink.SetAnalyticsCollectionEnabled(true);
  sink.LogEvent("Rewarded_S");
  // One line only: what was logged while collection was off is not written afterwards.
  ASSERT_EQ(Lines(file).size(), 1u);
  EXPECT_EQ(Lines(file)[0].at("event"), "Rewarded_S");
}

TEST_F(LocalAnalyticsSinkTest, LinesAccumulateAcrossRunsAndWithoutAFileOnlyTheLogIsWritten) {
  sink.LogEvent("a");
  engine::LocalAnalyticsSink nextRun(file, clock, log);
  nextRun.LogEvent("b");
  ASSERT_EQ(Lines(file).size(), 2u);
  EXPECT_EQ(Lines(file)[1].at("event"), "b");

  // An empty path means no file, so the count stays at two while the log still gains its line.
  engine::LocalAnalyticsSink logOnly({}, clock, log);
  logOnly.LogEvent("c");
  EXPECT_EQ(Lines(file).size(), 2u);
  EXPECT_EQ(log.str(), " LogEvent( a )\n LogEvent( b )\n LogEvent( c )\n");
}

// A FIFO in the file's place once stopped the game at its first event.
TEST_F(LocalAnalyticsSinkTest, WhatIsNotARegularFileIsLeftAloneAndReportedOnce) {
  const std::filesystem::path target = dir.path() / "elsewhere.txt";
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"FIFO", [this] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"directory", [this] { std::filesystem::create_directories(file); }},
      {"link", [&] {  // last: its target is checked after the loop
         ScratchDir::Write(target, "kept");
         std::filesystem::create_symlink(target, file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the previous case's object, so each one is made on a free path.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    c.make();
    // Emptied before the sink is built, so the comparison covers whatever it reports from its
    // construction on.
    log.str("");
    engine::LocalAnalyticsSink fresh{file, clock, log};
    fresh.LogEvent("Lv_1_S");
    // The second event shows that the notice is not repeated while the debug lines go on.
    fresh.LogEvent("Lv_1_W");
    EXPECT_EQ(log.str(),
              "analytics: analytics.jsonl is not a regular file; events are not written to it\n"
              " LogEvent( Lv_1_S )\n LogEvent( Lv_1_W )\n");
  }
  // Writing through the link would have changed this file.
  EXPECT_EQ(ScratchDir::Read(target), "kept");
}

}  // namespace
