#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IUrlOpener.h"

// Remembers the web addresses it is asked to open, and opens none.
class RecordingUrlOpener final : public engine::IUrlOpener {
 public:
  explicit RecordingUrlOpener(std::vector<std::string>& opened) : opened_(opened) {}
  bool OpenUrl(std::string_view url) override {
    opened_.emplace_back(url);
    return true;
  }

 private:
  std::vector<std::string>& opened_;
};
