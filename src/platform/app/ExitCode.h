#pragma once

namespace engine {

// Process exit codes; tools driving the binary rely on these.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailure = 1,   // the platform failed (no window, missing font, unwritable file)
  kExitBadInput = 2,  // bad arguments or bad data
};

}  // namespace engine
