// The putting game's fourteen courses, read from the compiled-in table
// putt_courses.json and checked as they are read: each is 7 rows of 10
// tiles of 64 units (0 open, 1 block, 2 to 5 the four half-blocks cut along
// a diagonal), a par, the tee and the hole, the free-standing fences and the
// round fruit bumpers. buildWalls turns a course into its wall list: the
// exposed tile edges and slanted faces, merged into one wall for every
// straight run, then the field's boundary, then the fences.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "models/Ramp.h"

namespace slush {

struct PuttCourse {
  static constexpr int GRID_WIDTH = 10;
  static constexpr int GRID_HEIGHT = 7;
  static constexpr double TILE_WIDTH = 64;
  static constexpr double TILE_HEIGHT = 64;
  static constexpr int COURSE_COUNT = 14;
  static constexpr double WALL_DECAY = 0.5;
  static constexpr std::array<const char*, 4> BUMPER_TYPES = {"blueberry", "cookie", "banana", "cherry"};
  static constexpr std::array<double, 4> BUMPER_RADII = {5, 12, 32, 20};
  static constexpr std::array<double, 4> BUMPER_BOUNCE = {2, 2, 3, 3};
  static constexpr std::array<const char*, 3> FENCE_KINDS = {"fence1", "fence2", "fence3"};

  struct Fence {
    std::string kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  struct Bumper {
    std::string kind;
    double x = 0, y = 0;
  };

  int number = 0;
  int par = 0;
  double startX = 0, startY = 0, holeX = 0, holeY = 0;
  std::array<std::array<int, GRID_WIDTH>, GRID_HEIGHT> tileGrid{};
  std::vector<Fence> fences;
  std::vector<Bumper> bumpers;

  // Course 1 to 14 (anything else is clamped into that range).
  static const PuttCourse& get(int number);
  static const std::vector<PuttCourse>& table();
  // Reads and checks a table; throws with the source and course on a fault.
  static std::vector<PuttCourse> parseTable(std::string_view json, const std::string& source);

  // Index of a bumper kind in BUMPER_TYPES, or -1.
  static int bumperIndex(const std::string& kind);

  // The merged tile walls (without boundary and fences).
  static std::vector<Ramp> tileWalls(const std::array<std::array<int, GRID_WIDTH>, GRID_HEIGHT>& grid);
  // The whole wall list: tile walls, the boundary, the fences.
  std::vector<Ramp> buildWalls() const;
  // Extends the first wall that a piece continues, or appends the piece.
  static void createOrUpdateRamp(std::vector<Ramp>& ramps, double x1, double y1, double x2, double y2);
};

}  // namespace slush
