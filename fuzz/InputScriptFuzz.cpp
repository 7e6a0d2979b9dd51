// An input script: what parses must write out as text that parses to the
// same events, and playing it must be harmless.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/app/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(fuzz::Text(data, size), script, error)) return 0;
  engine::InputScript again;
  if (!engine::InputScript::Parse(script.Text(), again, error) || again.events != script.events) std::abort();
  engine::Engine engine;
  engine::Input(engine).Play(std::move(script));
  engine.StepFrames(3);
  return 0;
}
