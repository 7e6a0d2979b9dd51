#pragma once
#include <fstream>
#include <memory>
#include <string>

#include "platform/input/InputScript.h"

namespace engine {

// Appends input script lines to a file as the events are applied. Each line is
// flushed at once, so a run that crashes still leaves its input behind.
class InputRecorder {
 public:
  // Null with a message when the file cannot be written.
  static std::unique_ptr<InputRecorder> Open(const std::string& path, std::string& error);

  void Write(const TimedInputEvent& e);
  bool ok() const { return static_cast<bool>(file_); }

 private:
  explicit InputRecorder(std::ofstream file) : file_(std::move(file)) {}

  std::ofstream file_;
};

}  // namespace engine
