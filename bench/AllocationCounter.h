#pragma once
#include <cstdint>

// The benchmark program's own allocator (AllocationCounter.cpp replaces the
// global operator new and delete): it counts the heap allocations made while
// an AllocationCount is open.
namespace bench {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  // The allocations since construction; counting stops.
  int64_t Stop();

 private:
  int64_t start_;
  bool open_ = true;
};

}  // namespace bench
