/*
 * Answers from the browser's navigator.onLine flag, and counts as reachable where no navigator
 * object exists.
 */
#include "platform/web/BrowserReachability.h"

#include <emscripten.h>

namespace engine::web {
namespace {

EM_JS(int, NavigatorOnLine, (), { return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });

}  // namespace

bool BrowserReachability::IsInternetReachable() const { return NavigatorOnLine() != 0; }

}  // namespace engine::web
