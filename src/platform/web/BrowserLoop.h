#pragma once
#include <functional>

namespace engine::web {

// The page's main loop: one pass per animation frame of the browser. A pass
// returns how many simulation frames it ran, or a negative number once the run
// is over. The time each pass takes is handed to the page (twinrollFrameTimed
// in web/twinroll-page.js), which keeps the frame-cost figures.
class BrowserLoop {
 public:
  using Pass = std::function<int()>;

  // Never returns: the browser calls back into the loop, and the caller's
  // stack (the Application) stays alive meanwhile.
  [[noreturn]] static void Run(Pass pass);
};

}  // namespace engine::web
