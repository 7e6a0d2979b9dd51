/*
 * Opens a recording file, replacing whatever it held before, and writes each event as one line in
 * the form that InputScript parses back.
 */
#include "platform/input/InputRecorder.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot write the input recording " + path;
    return nullptr;
  }
  return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(file)));
}

void InputRecorder::Write(const TimedInputEvent& e) {
  file_ << InputScript::Line(e) << '\n';
  file_.flush();
}

}  // namespace engine
