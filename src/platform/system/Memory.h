#pragma once

namespace engine::Memory {

// C++ has no garbage collector. The nearest honest equivalent of "collect now"
// is handing freed heap pages back to the system, which is what this does.
void ReleaseFreeMemory();

// Recorded only: there is no automatic collection to switch. Kept so callers
// can state their intent and tests can observe it.
void SetAutomaticCollection(bool enabled);
bool AutomaticCollection();

}  // namespace engine::Memory
