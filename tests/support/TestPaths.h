#pragma once
#include <filesystem>

// The tests/ folder of the source tree. Built in, not taken from __FILE__: a compiler
// cache may rewrite source paths to relative ones, which read wrong from the test's folder.
inline std::filesystem::path TestsDir() { return TWINROLL_TESTS_DIR; }
