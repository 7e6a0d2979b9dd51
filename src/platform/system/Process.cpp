/*
 * Flushes C++ streams, then all C output, because _Exit may not.
 */
#include "platform/system/Process.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace engine {

void EndProcess(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace engine
