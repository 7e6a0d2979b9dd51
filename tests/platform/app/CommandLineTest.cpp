/*
 * Feeds argument lists to the command line parser and checks the action it returns with either the
 * settings or the error text. Accepted input goes through a table of checks on the settings,
 * refused input through a table of exact messages. Further tests cover UTF-8 values, where help
 * and version stop the parse, the usage text, options added by the game, and the argc and argv
 * form. No state is shared between the parses, so cases can be added or reordered freely.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Args = std::vector<std::string_view>;

// Lets a test pass a braced list, with no game options. The arguments are views, so their text
// must outlive the call; string literals do.
CommandLine::Result Parse(const Args& args) { return CommandLine::Parse(args); }

// One accepted command line. The check runs only once the parse has returned Run, so it may read
// the settings without looking at the action.
struct RunCase {
  const char* name;
  Args args;
  std::function<void(const Settings&)> check;
};

TEST(CommandLineTest, ParsesRunSettings) {
  // The largest seed is 2^64 - 1, so the seed needs all 64 unsigned bits. For the trace list
  // "Red,Blue,,Red" the empty piece and the second Red are dropped, and the order of first
  // appearance stays: Red, Blue.
  const std::vector<RunCase> cases = {
      {"defaults", {},
       [](const Settings& s) {
         EXPECT_EQ(s.scene, "");
         EXPECT_FALSE(s.headless);
         // No frame count is different from a count of zero: the option stays unset here, while
         // "--frames=0" sets it to 0.
         EXPECT_FALSE(s.frames.has_value());
         EXPECT_EQ(s.seed, 1u);
         EXPECT_TRUE(s.trace.empty());
         EXPECT_EQ(s.screenshot, "");
         EXPECT_FALSE(s.offline);
       }},
      {"scene, headless and frames", {"--scene", "Level3", "--headless", "--frames", "120"},
       [](const Settings& s) {
         EXPECT_EQ(s.scene, "Level3");
         EXPECT_TRUE(s.headless);
         EXPECT_EQ(s.frames, 120);
       }},
      {"zero frames with an inline value", {"--frames=0"}, [](const Settings& s) { EXPECT_EQ(s.frames, 0); }},
      {"largest seed", {"--seed", "18446744073709551615"},
       [](const Settings& s) { EXPECT_EQ(s.seed, 18446744073709551615u); }},
      {"trace names without blanks or repeats", {"--trace", "Red,Blue,,Red"},
       [](const Settings& s) { EXPECT_EQ(s.trace, (std::vector<std::string>{"Red", "Blue"})); }},
      {"screenshot extension in any case", {"--screenshot", "out/shot.PNG"},
       [](const Settings& s) { EXPECT_EQ(s.screenshot, "out/shot.PNG"); }},
      {"stored-only options",
       {"--data-dir", "/tmp/d", "--input", "in.txt", "--record", "rec.txt", "--offline", "--ads", "no-fill",
        "--remote-config", "http://localhost:8080/config.json"},
       [](const Settings& s) {
         EXPECT_EQ(s.dataDir, "/tmp/d");
         EXPECT_EQ(s.inputFile, "in.txt");
         EXPECT_EQ(s.recordFile, "rec.txt");
         EXPECT_TRUE(s.offline);
         EXPECT_EQ(s.ads, "no-fill");
         EXPECT_EQ(s.remoteConfig, "http://localhost:8080/config.json");
       }},
      {"a repeated option keeps the last value", {"--frames", "5", "--frames", "7"},
       [](const Settings& s) { EXPECT_EQ(s.frames, 7); }},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine::Result r = Parse(c.args);
    // A case that does not parse ends the whole test here, since its settings would mean nothing;
    // the parser's message is printed to say why.
    ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
    c.check(r.settings);
  }
}

TEST(CommandLineTest, NamesTheProblemInOneLine) {
  // An inline value is cut off before the name is reported, so "--bogus=1" is named '--bogus'. A
  // following option is not taken as a value, which is why "--scene --headless" lacks one, yet
  // "-3" after "--frames" is read as a number and refused as negative. In the UTF-8 messages
  // arguments count from 1, and an inline value belongs to its option: "--trace=Red\xc3" after
  // "--headless" is argument 2.
  const std::vector<std::pair<Args, std::string>> cases = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"-x"}, "unknown option '-x' (see --help)"},
      {{"Level1"}, "unexpected argument 'Level1' (see --help)"},
      {{"--headless", "--bogus=1"}, "unknown option '--bogus' (see --help)"},
      {{"--frames"}, "option '--frames' needs a value N (see --help)"},
      {{"--scene", "--headless"}, "option '--scene' needs a value NAME (see --help)"},
      {{"--frames", "abc"}, "option '--frames' expects a whole number, got 'abc'"},
      {{"--frames", "12x"}, "option '--frames' expects a whole number, got '12x'"},
      {{"--frames", ""}, "option '--frames' expects a whole number, got ''"},
      {{"--frames", "1.5"}, "option '--frames' expects a whole number, got '1.5'"},
      {{"--frames", "-3"}, "option '--frames' must not be negative, got '-3'"},
      {{"--seed", "-1"}, "option '--seed' must not be negative, got '-1'"},
      {{"--frames", "99999999999"}, "option '--frames' is too large: '99999999999'"},
      {{"--headless=yes"}, "option '--headless' takes no value"},
      {{"--scene="}, "option '--scene' needs a non-empty value"},
      {{"--trace", ","}, "option '--trace' needs at least one object name"},
      {{"--screenshot", "shot.jpg"}, "option '--screenshot' expects a .png file, got 'shot.jpg'"},
      {{"--screenshot", ".png"}, "option '--screenshot' expects a .png file, got '.png'"},
      // A scene is a name in the asset folder, never a path out of it.
      {{"--scene", "../scenes/Level 1"}, "option '--scene' expects a scene name, not a path: '../scenes/Level 1'"},
      {{"--scene=scenes/Level 1"}, "option '--scene' expects a scene name, not a path: 'scenes/Level 1'"},
      {{"--scene", "/tmp/x"}, "option '--scene' expects a scene name, not a path: '/tmp/x'"},
      {{"--scene", "..\\x"}, "option '--scene' expects a scene name, not a path: '..\\x'"},
      {{"--scene", ".."}, "option '--scene' expects a scene name, not a path: '..'"},
      // The remote configuration is fetched over http or https only.
      {{"--remote-config", "file:///etc/passwd"},
       "option '--remote-config' expects an http or https address, got 'file:///etc/passwd'"},
      {{"--remote-config", "gopher://127.0.0.1:70/config"},
       "option '--remote-config' expects an http or https address, got 'gopher://127.0.0.1:70/config'"},
      {{"--remote-config", "http://host/a b"}, "option '--remote-config' expects an http or https address, got 'http://host/a b'"},
      // Bytes that are not UTF-8, wherever they are: a lone byte, a cut or overlong
      // sequence, an encoded surrogate, a code point past U+10FFFF.
      {{"--trace", "Red\xff"}, "argument 2 is not UTF-8 text"},
      {{"--headless", "--trace=Red\xc3"}, "argument 2 is not UTF-8 text"},
      {{"--scene", "\xc0\xaf"}, "argument 2 is not UTF-8 text"},
      {{"--trace", "\xed\xa0\x80"}, "argument 2 is not UTF-8 text"},
      {{"--trace", "\xf4\x90\x80\x80"}, "argument 2 is not UTF-8 text"},
      {{"\x80", "--help"}, "argument 1 is not UTF-8 text"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    const CommandLine::Result r = Parse(args);
    EXPECT_EQ(r.action, CommandLine::Action::Error);
    // The whole text is compared, so a change of wording in the parser needs the same change in
    // the table.
    EXPECT_EQ(r.error, message);
  }
}

TEST(CommandLineTest, TakesUtf8TextAndSceneNamesWithSpaces) {
  // The three trace names hold characters of two, three and four bytes, the well-formed
  // counterparts of the sequences refused above. Splitting at commas must leave those bytes whole.
  const CommandLine::Result r = Parse({"--scene", "Level 12", "--trace", "Ball\xc3\xa9,\xe2\x82\xac,\xf0\x9f\x8e\xb2"});
  ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
  EXPECT_EQ(r.settings.scene, "Level 12");
  EXPECT_EQ(r.settings.trace, (std::vector<std::string>{"Ball\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\xb2"}));
}

// Arguments are taken from left to right and the first one that settles the outcome wins. After
// "--version" the unknown "--bogus" is not reported, but "--bogus" before "--help" is an error.
TEST(CommandLineTest, HelpAndVersionStopParsingButNotBeforeAnEarlierError) {
  EXPECT_EQ(Parse({"--help"}).action, CommandLine::Action::Help);
  EXPECT_EQ(Parse({"--frames", "5", "--version"}).action, CommandLine::Action::Version);
  EXPECT_EQ(Parse({"--version", "--bogus"}).action, CommandLine::Action::Version);
  EXPECT_EQ(Parse({"--bogus", "--help"}).action, CommandLine::Action::Error);
}

TEST(CommandLineTest, UsageListsEveryOption) {
  const std::string usage = CommandLine::Usage();
  // Each entry pairs the option with its value placeholder, as the usage text must print them. A
  // new option is covered only once it is added to this list.
  for (const char* option : {"--scene NAME", "--headless", "--frames N", "--data-dir DIR", "--seed N", "--input FILE",
                             "--record FILE", "--trace NAMES", "--screenshot FILE.png", "--offline", "--ads MODE",
                             "--remote-config URL", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The game adds options of its own: parsed like the engine's, their values kept by name.
TEST(CommandLineTest, GameOptionsAreParsedKeptByNameAndListed) {
  // An option's name, the placeholder for its value and its help text. The placeholder shows up
  // again in the usage and in the message for a missing value.
  const CommandLine::GameOption game[] = {{"--check-level", "FILE", "check FILE"}};
  const Args args = {"--check-level=a.json", "--headless"};
  const CommandLine::Result r = CommandLine::Parse(args, game);
  ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
  EXPECT_EQ(r.settings.gameOptions.at("--check-level"), "a.json");
  EXPECT_TRUE(r.settings.headless);
  EXPECT_NE(CommandLine::Usage(game).find("--check-level FILE"), std::string::npos);

  // Game options count only in the call that is given them: without the table the same name is
  // unknown, and the plain usage text does not list it.
  EXPECT_EQ(Parse({"--check-level", "a.json"}).error, "unknown option '--check-level' (see --help)");
  const Args noValue = {"--check-level"};
  EXPECT_EQ(CommandLine::Parse(noValue, game).error, "option '--check-level' needs a value FILE (see --help)");
  EXPECT_EQ(CommandLine::Usage().find("--check-level"), std::string::npos);
}

TEST(CommandLineTest, ReadsArgvAfterTheProgramName) {
  // The count of 4 includes the program name. It has to be skipped, because a bare word such as
  // "twinroll" would be refused as an unexpected argument.
  const char* argv[] = {"twinroll", "--headless", "--frames", "3"};
  const CommandLine::Result r = CommandLine::Parse(4, argv);
  ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
  EXPECT_TRUE(r.settings.headless);
  EXPECT_EQ(r.settings.frames, 3);
}

}  // namespace
}  // namespace engine
