#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A fresh directory of the test's own, removed before and after, so tests never
// see each other's files or the real home directory.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized tests have slashes in their names, so "Kinds/Suite-Case/0" becomes
    // "Kinds_Suite-Case_0" and stays a single directory level.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test processes running in parallel apart.
    path_ = std::filesystem::temp_directory_path() / ("twinroll-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  // File names in the directory that start with prefix, sorted.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    return Files([&prefix](const std::string& name) { return name.starts_with(prefix); });
  }
  // The temporary files left in the directory, sorted.
  std::vector<std::string> Temps() const {
    return Files([](const std::string& name) { return name.ends_with(".tmp"); });
  }
  template <class Pred>
  std::vector<std::string> Files(Pred keep) const {
    std::vector<std::string> names;
    if (!std::filesystem::exists(path_)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::string name = entry.path().filename().string();
      if (keep(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};
