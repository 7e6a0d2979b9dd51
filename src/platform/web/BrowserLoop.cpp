#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine::web {
namespace {

EM_JS(void, PageFrameTimed, (double milliseconds, int frames), {
  if (Module.twinrollFrameTimed) Module.twinrollFrameTimed(milliseconds, frames);
});

EM_JS(void, PageRunEnded, (), {
  if (Module.twinrollRunEnded) Module.twinrollRunEnded();
});

void RunPass(void* arg) {
  auto& pass = *static_cast<BrowserLoop::Pass*>(arg);
  const double start = emscripten_get_now();
  const int frames = pass();
  if (frames < 0) {
    emscripten_cancel_main_loop();
    PageRunEnded();
    return;
  }
  if (frames > 0) PageFrameTimed(emscripten_get_now() - start, frames);
}

}  // namespace

void BrowserLoop::Run(Pass pass) {
  // Kept for the page's life: the browser calls RunPass long after Run.
  static std::unique_ptr<Pass> kept;
  kept = std::make_unique<Pass>(std::move(pass));
  // 0 frames per second: the browser's animation frames pace the loop.
  emscripten_set_main_loop_arg(&RunPass, kept.get(), 0, 1);
  std::abort();  // not reached: the call above unwinds into the browser
}

}  // namespace engine::web
