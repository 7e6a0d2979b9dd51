#pragma once

namespace engine {

// Registers PointerArea with the component registry, so scene files can
// create it. Safe to call more than once.
void RegisterInputComponents();

}  // namespace engine
