// Pictures of the day-cycle screens for $SLUSH_SHOTS_DIR: nothing is
// written unless it names a folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rt/bitmap.h"
#include "rt/render.h"
#include "rt/stage.h"

namespace slush::test {

inline void writeDayCycleShot(rt::Stage& stage, const std::string& what) {
  const char* dir = std::getenv("SLUSH_SHOTS_DIR");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  rt::writePNG(*rt::renderStageToBitmap(stage), (std::filesystem::path(dir) / ("daycycle_" + what + ".png")).string());
}

}  // namespace slush::test
