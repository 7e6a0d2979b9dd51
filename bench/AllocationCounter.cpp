/*
 * Replaces the global operator new and delete so that heap allocations can be counted while at
 * least one AllocationCount is open. Each new goes through Allocate, which raises a process-wide
 * total only while the open count is above zero. An AllocationCount keeps the total from its
 * construction and reports the difference, so allocations by other threads in that time are
 * included.
 */
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> gOpenCounts{0};
std::atomic<int64_t> gAllocations{0};

// With TWINROLL_ALLOC_SITES=FILE every counted allocation appends its call
// stack to FILE (offsets in their module; read them with addr2line -f -C -i -e twinroll_bench).
void WriteSite() {
  // An operator new reached from the logging itself, on the same thread, returns here instead of
  // recursing; it has already been counted.
  thread_local bool inside = false;
  static const char* path = std::getenv("TWINROLL_ALLOC_SITES");
  if (!path || inside) return;
  inside = true;
  static FILE* file = std::fopen(path, "a");
  if (file) {
    void* frames[20];
    const int n = backtrace(frames, 20);
    for (int i = 2; i < n; ++i) {
      Dl_info info;
      const bool known = dladdr(frames[i], &info) != 0 && info.dli_fbase;
      const auto base = known ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
      // A return address points just past its call, so one is subtracted to land inside the call:
      // base 0x1000 and frame 0x1005 print 0x4.
      std::fprintf(file, "0x%zx ", static_cast<size_t>(reinterpret_cast<uintptr_t>(frames[i]) - base - 1));
    }
    std::fputc('\n', file);
    std::fflush(file);
  }
  inside = false;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (gOpenCounts.load(std::memory_order_relaxed) > 0) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    WriteSite();
  }
  // malloc(0) may return null, which would be mistaken for exhausted memory below.
  if (size == 0) size = 1;
  // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
  // 128. Both branches return memory that free accepts, so every delete can share it.
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace bench {

AllocationCount::AllocationCount() : start_(gAllocations.load()) { gOpenCounts.fetch_add(1); }
AllocationCount::~AllocationCount() { Stop(); }

// The open count drops only once, so the destructor may follow an explicit Stop.
int64_t AllocationCount::Stop() {
  if (open_) {
    open_ = false;
    gOpenCounts.fetch_sub(1);
  }
  return gAllocations.load() - start_;
}

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
