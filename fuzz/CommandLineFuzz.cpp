// The command line: NUL separates the arguments. What parses as a run is
// carried as far as the trace's JSON line, which holds the traced names.
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/GameSettings.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/FrameTrace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  std::vector<std::string_view> args;
  while (!text.empty() && args.size() < 64) {
    const size_t end = std::min(text.find('\0'), text.size());
    args.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  const engine::CommandLine::Result result = engine::CommandLine::Parse(args, GameSettings::kOptions);
  if (result.action != engine::CommandLine::Action::Run || result.settings.trace.empty()) return 0;
  engine::Engine engine;
  (void)engine::FrameTrace(result.settings.trace).Line(engine);
  return 0;
}
