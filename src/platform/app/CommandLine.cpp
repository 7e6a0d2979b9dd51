/*
 * Turns the program's arguments into a Settings, or into a request for help or the version, or
 * into a one-line error. A table pairs each option with a function that checks its value and
 * stores it; the game's options are added to that table on each call. Parse looks up each
 * argument, finds its value inline or in the next argument, and hands both to that function. The
 * first problem ends parsing, and its Result carries default settings, not the ones gathered so
 * far. Usage prints from the same table, so an option added there is both accepted and listed.
 */
#include "platform/app/CommandLine.h"

#include "platform/data/SceneFiles.h"
#include "platform/services/AdNetworkMode.h"
#include "platform/services/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Applies an option's value; on failure fills error with one line.
using Apply = std::function<bool(Settings&, std::string_view option, std::string_view value, std::string& error)>;

// One row of the option table. The texts are views, so whoever supplies a game option must keep
// its strings alive during Parse or Usage. An action other than Run makes Parse return at once,
// which is why those rows can leave apply null.
struct Option {
  std::string_view name;
  std::string_view valueName;  // empty: a flag without a value
  std::string_view help;
  Apply apply;
  CommandLine::Action action = CommandLine::Action::Run;
};

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }
std::string Problem(std::string_view option, std::string_view what) { return "option " + Quoted(option) + " " + std::string(what); }

// A whole number that fits T.
template <class T>
std::optional<T> ParseCount(std::string_view option, std::string_view value, std::string& error) {
  // The minus sign is taken off first so that a negative number gets its own message even when T
  // is unsigned: "-5" parses as 5 and is then refused as negative, while "-x" is not a number at
  // all.
  const bool negative = value.starts_with('-');
  const std::string_view digits = negative ? value.substr(1) : value;
  T v{};
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // from_chars stops at the first character it can't use, so comparing end with the end of the
  // text rejects "12x". On overflow it still consumes all the digits, which lets a long number
  // fall through to the "too large" case.
  if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size())
    error = Problem(option, "expects a whole number, got " + Quoted(value));
  else if (negative)
    error = Problem(option, "must not be negative, got " + Quoted(value));
  else if (ec == std::errc::result_out_of_range)
    error = Problem(option, "is too large: " + Quoted(value));
  else
    return v;
  return std::nullopt;
}

// The field changes only on success.
template <class T>
bool SetCount(T& field, std::string_view option, std::string_view value, std::string& error) {
  std::optional<T> n = ParseCount<T>(option, value, error);
  if (n) field = *n;
  return n.has_value();
}

// The last step of the text options. It replaces the field, so when an option is repeated the last
// value wins.
bool SetText(std::string& field, std::string_view option, std::string_view value, std::string& error) {
  if (value.empty()) {
    error = Problem(option, "needs a non-empty value");
    return false;
  }
  field = std::string(value);
  return true;
}

// A scene is looked up by name in the asset folder; a path would reach outside it.
bool SetSceneName(std::string& field, std::string_view option, std::string_view value, std::string& error) {
  // An empty value skips the name check so that SetText reports it as empty rather than as a path.
  if (!value.empty() && !data::IsSceneName(value)) {
    error = Problem(option, "expects a scene name, not a path: " + Quoted(value));
    return false;
  }
  return SetText(field, option, value, error);
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates
// or code points past U+10FFFF. Names go into JSON output, which needs it.
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one,
    // such as a continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Each continuation byte then adds six bits, so C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Splits at commas, keeping first-seen order and dropping empty pieces: "Red,,Blue,Red" gives Red
// and Blue. Spaces are kept as part of a name.
std::vector<std::string> SplitNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const size_t comma = std::min(list.find(','), list.size());
    const std::string_view name = list.substr(0, comma);
    // A repeated name would repeat a key of the trace's JSON object.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    // Skips the name and its comma; the clamp matters for the last name, which has no comma after
    // it.
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return names;
}

// Ignores case, so "a.PNG" passes; a bare ".png" has no file name and does not.
bool EndsWithPng(std::string_view path) {
  if (path.size() <= 4) return false;
  std::string ext(path.substr(path.size() - 4));
  // The parameter is unsigned char because tolower is undefined for negative values, which
  // non-ASCII bytes can be as plain char.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png";
}

Apply Text(std::string Settings::*field) {
  return [field](Settings& s, std::string_view o, std::string_view v, std::string& e) { return SetText(s.*field, o, v, e); };
}
Apply Flag(bool Settings::*field) {
  return [field](Settings& s, std::string_view, std::string_view, std::string&) {
    s.*field = true;
    return true;
  };
}

// Built once, on first use. Row order is the order in the help text.
const std::vector<Option>& Options() {
  static const std::vector<Option> options{
      {"--scene", "NAME", "start in the scene NAME (default: the title scene)",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) { return SetSceneName(s.scene, o, v, e); }},
      {"--headless", "", "run without a window, audio device or display", Flag(&Settings::headless)},
      {"--frames", "N", "quit after N frames (headless default: 600)",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
         // Settings::frames is optional, so the number is parsed into a plain int first and the
         // optional stays empty unless that succeeds.
         int frames = 0;
         if (!SetCount(frames, o, v, e)) return false;
         s.frames = frames;
         return true;
       }},
      {"--data-dir", "DIR", "keep saves and preferences in DIR", Text(&Settings::dataDir)},
      {"--asset-dir", "DIR", "read scenes, prefabs and data from DIR (default: the build's assets)",
       Text(&Settings::assetDir)},
      {"--seed", "N", "seed of the random numbers (default: 1)",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) { return SetCount(s.seed, o, v, e); }},
      {"--input", "FILE", "replay the input script FILE", Text(&Settings::inputFile)},
      {"--record", "FILE", "record the input to FILE", Text(&Settings::recordFile)},
      {"--trace", "NAMES", "print a JSON line per frame for the comma-separated objects",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
         s.trace = SplitNames(v);
         if (s.trace.empty()) e = Problem(o, "needs at least one object name");
         return !s.trace.empty();
       }},
      {"--screenshot", "FILE.png", "write the last frame to FILE.png (1280x720)",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
         if (!EndsWithPng(v)) e = Problem(o, "expects a .png file, got " + Quoted(v));
         return EndsWithPng(v) && SetText(s.screenshot, o, v, e);
       }},
      {"--offline", "", "never reach the network", Flag(&Settings::offline)},
      {"--ads", "MODE", "mode of the ads network: fill, no-fill, slow or offline",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
         if (!ParseAdNetworkMode(v)) e = Problem(o, "expects one of " + AdNetworkModeChoices() + ", got " + Quoted(v));
         return ParseAdNetworkMode(v) && SetText(s.ads, o, v, e);
       }},
      {"--store-host", "HOST", "host of the store listing page", Text(&Settings::storeHost)},
      {"--package-id", "ID", "the application's package identifier in the store", Text(&Settings::packageId)},
      {"--remote-config", "URL", "fetch the remote configuration from URL (http or https)",
       [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
         if (!Url::IsOpenable(v)) e = Problem(o, "expects an http or https address, got " + Quoted(v));
         return Url::IsOpenable(v) && SetText(s.remoteConfig, o, v, e);
       }},
      {"--help", "", "print this help and exit", nullptr, CommandLine::Action::Help},
      {"--version", "", "print the version and exit", nullptr, CommandLine::Action::Version},
  };
  return options;
}

// The engine's options with the game's before --help and --version.
std::vector<Option> AllOptions(std::span<const CommandLine::GameOption> gameOptions) {
  std::vector<Option> all;
  for (const Option& o : Options())
    if (o.action == CommandLine::Action::Run) all.push_back(o);
  for (const CommandLine::GameOption& g : gameOptions)
    all.push_back({g.name, g.valueName, g.help, [](Settings& s, std::string_view o, std::string_view v, std::string& e) {
                     // Keyed by the full option name, dashes included.
                     return SetText(s.gameOptions[std::string(o)], o, v, e);
                   }});
  for (const Option& o : Options())
    if (o.action != CommandLine::Action::Run) all.push_back(o);
  return all;
}

// The first match wins, so an engine option that sets something beats a game option of the same
// name. The pointer refers into options, which must outlive it.
const Option* FindOption(const std::vector<Option>& options, std::string_view name) {
  for (const Option& o : options)
    if (o.name == name) return &o;
  return nullptr;
}

// "--name=value" into name and value.
std::pair<std::string_view, std::optional<std::string_view>> SplitInlineValue(std::string_view arg) {
  // Only the first '=' splits, so "--data-dir=a=b" has the value "a=b". "--scene=" has an empty
  // value, which differs from having none: it is refused instead of taking the next argument.
  const size_t eq = arg.find('=');
  if (!arg.starts_with("--") || eq == std::string_view::npos) return {arg, std::nullopt};
  return {arg.substr(0, eq), arg.substr(eq + 1)};
}

CommandLine::Result Fail(std::string message) {
  CommandLine::Result r;
  r.action = CommandLine::Action::Error;
  r.error = std::move(message);
  return r;
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args,
                                       std::span<const GameOption> gameOptions) {
  const std::vector<Option> options = AllOptions(gameOptions);
  Result result;
  // Every argument is checked before the first is applied, so bad bytes fail even after --help,
  // and later messages quote only valid text.
  for (size_t i = 0; i < args.size(); ++i)
    if (!IsUtf8(args[i])) return Fail("argument " + std::to_string(i + 1) + " is not UTF-8 text");
  for (size_t i = 0; i < args.size(); ++i) {
    auto [arg, value] = SplitInlineValue(args[i]);
    const Option* option = FindOption(options, arg);
    if (!option) return Fail(arg.starts_with("-") ? "unknown option " + Quoted(arg) + " (see --help)"
                                                  : "unexpected argument " + Quoted(arg) + " (see --help)");
    const bool takesValue = !option->valueName.empty();
    if (!takesValue && value) return Fail(Problem(arg, "takes no value"));
    // Arguments after --help or --version are not looked at, but a problem before them has already
    // been returned.
    if (option->action != Action::Run) {
      result.action = option->action;
      return result;
    }
    if (takesValue && !value) {
      // A following "--" word counts as the next option, so "--scene --headless" reports a missing
      // value; a value that starts with "--" must be given inline. A single dash passes, so
      // "--frames -5" reaches the number check.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        return Fail(Problem(arg, "needs a value " + std::string(option->valueName) + " (see --help)"));
      value = args[++i];
    }
    std::string error;
    if (!option->apply(result.settings, arg, value.value_or(""), error)) return Fail(error);
  }
  return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::span<const GameOption> gameOptions) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, gameOptions);
}

std::string CommandLine::Usage(std::span<const GameOption> gameOptions) {
  std::string text = "usage: twinroll [options]\n\noptions:\n";
  for (const Option& o : AllOptions(gameOptions)) {
    std::string left = "  " + std::string(o.name);
    if (!o.valueName.empty()) left += " " + std::string(o.valueName);
    // Help texts start at column 28, or two spaces after a longer left part: 14 characters are
    // padded to 28, 30 to 32.
    left.resize(std::max<size_t>(left.size() + 2, 28), ' ');
    text += left + std::string(o.help) + "\n";
  }
  text += "\nexit codes: 0 ok, 1 platform failure, 2 bad arguments or bad data\n";
  return text;
}

std::string CommandLine::VersionLine() { return std::string("twinroll ") + TWINROLL_VERSION; }

}  // namespace engine
