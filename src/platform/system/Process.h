#pragma once

namespace engine {

// Ends the process at once with exitCode, after flushing the standard streams,
// without tearing anything down: no destructor runs, no thread is joined, no
// device is closed. For a windowed run whose every change is already on disk
// (records and preferences are written when they change), so that neither a
// sound server draining its buffers nor a worker asleep in a network wait can
// keep a closed game's process alive.
[[noreturn]] void EndProcess(int exitCode);

}  // namespace engine
