/*
 * On glibc, asks the allocator to hand free heap memory back to the system; elsewhere that call
 * does nothing.
 */
#include "platform/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::Memory {
namespace {
bool automaticCollection = true;
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void SetAutomaticCollection(bool enabled) { automaticCollection = enabled; }
bool AutomaticCollection() { return automaticCollection; }

}  // namespace engine::Memory
