#pragma once
#include <string>
#include <vector>

namespace testsupport {

using Notes = std::vector<std::string>;

// What coroutines reached, kept outside the components so it outlives them.
struct Journal {
  Notes notes;
  int framesFreed = 0;
};

// A local of a coroutine frame: counts the frame's destruction.
struct FrameMark {
  explicit FrameMark(Journal* j) : journal(j) {}
  ~FrameMark() { ++journal->framesFreed; }
  FrameMark(const FrameMark&) = delete;
  FrameMark& operator=(const FrameMark&) = delete;
  Journal* journal;
};

}  // namespace testsupport
