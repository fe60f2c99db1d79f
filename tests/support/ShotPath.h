// Where the scripted runs put their pictures: $SLUSH_SHOTS_DIR when it is
// set, else the test's temporary folder; named after what they show and the
// screen size ("title_1024x768.png").
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace slush::test {

inline std::string shotPath(const std::string& what, int width, int height) {
  const char* dir = std::getenv("SLUSH_SHOTS_DIR");
  std::filesystem::path base = dir && *dir ? dir : ::testing::TempDir();
  std::filesystem::create_directories(base);
  return (base / (what + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
}

}  // namespace slush::test
