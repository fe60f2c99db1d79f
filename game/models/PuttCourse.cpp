/*
 * Reads the course table strictly, then turns a course's tiles into walls for the ball. parseTable
 * checks each field before using it, and table keeps the parsed result for get. buildWalls starts
 * from the exposed tile edges, which createOrUpdateRamp joins into longer runs, then adds the
 * boundary and the fences.
 */
#include "models/PuttCourse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/CatalogReader.h"
#include "rt/value.h"

namespace slush {
namespace {

// A coordinate of one item of a list field: item[at] must be a number
// from min to max.
double coordinate(CatalogReader::Row& row, const std::string& key, const rt::Value& item, size_t at, double min,
                  double max) {
  // Callers check the list's length first, so the index exists. The finite test is needed because
  // NaN would pass both range comparisons.
  const rt::Value& v = item.at(at);
  if (!v.isNumber() || !std::isfinite(v.getNumber()) || v.getNumber() < min || v.getNumber() > max)
    row.failField(key, "coordinate " + std::to_string(at) + " must be a number from " + rt::Value(min).toJson() +
                           " to " + rt::Value(max).toJson());
  return v.getNumber();
}

// The field the ball rolls in, with a little room for art beyond it.
constexpr double FIELD_MIN = -64, FIELD_MAX_X = 704, FIELD_MAX_Y = 512;

// These four helpers take a neighbour, named by where it lies, and tell whether its edge facing
// this tile is open. The tile above qualifies when its bottom edge is free: an empty 0, or 2 and
// 3, whose solid halves lie at the top.
bool openAbove(int code) {
  return code == 0 || code == 2 || code == 3;
}
bool openBelow(int code) {
  return code == 0 || code == 4 || code == 5;
}
bool openLeft(int code) {
  return code == 0 || code == 3 || code == 4;
}
bool openRight(int code) {
  return code == 0 || code == 2 || code == 5;
}

}  // namespace

int PuttCourse::bumperIndex(const std::string& kind) {
  for (size_t i = 0; i < BUMPER_TYPES.size(); ++i)
    if (kind == BUMPER_TYPES[i]) return static_cast<int>(i);
  // parseTable relies on -1 to reject an unknown kind.
  return -1;
}

std::vector<PuttCourse> PuttCourse::parseTable(std::string_view json, const std::string& source) {
  const CatalogReader reader(source, json);
  if (reader.size() != COURSE_COUNT) reader.fail("expected 14 courses");
  int listed = 0;
  return reader.readRows<PuttCourse>([&](CatalogReader::Row& row) {
    PuttCourse c;
    row.setLabel("course " + std::to_string(++listed));
    c.number = row.requireInt("course", 1, COURSE_COUNT);
    // get finds a course by its place in the list, so number and place must agree.
    if (c.number != listed) row.failField("course", "courses must be listed in order");
    c.par = row.requireInt("par", 1, 8);
    auto point = [&](const char* key, double& px, double& py) {
      const rt::Value* v = row.raw(key);
      // The code after each check uses the value straight away, so it relies on failField not
      // returning.
      if (!v || !v->isArray() || v->size() != 2) row.failField(key, "expected [x, y]");
      px = coordinate(row, key, *v, 0, FIELD_MIN, FIELD_MAX_X);
      py = coordinate(row, key, *v, 1, FIELD_MIN, FIELD_MAX_Y);
    };
    point("start", c.startX, c.startY);
    point("hole", c.holeX, c.holeY);
    const rt::Value* grid = row.raw("grid");
    if (!grid || !grid->isArray() || grid->size() != GRID_HEIGHT) row.failField("grid", "expected 7 rows");
    for (size_t r = 0; r < GRID_HEIGHT; ++r) {
      const rt::Value& line = grid->at(r);
      const std::string key = "grid[" + std::to_string(r) + "]";
      // The length is checked before the loop below indexes the characters.
      if (!line.isString() || line.getString().size() != GRID_WIDTH) row.failField(key, "expected 10 tile codes");
      for (size_t col = 0; col < GRID_WIDTH; ++col) {
        const char ch = line.getString()[col];
        if (ch < '0' || ch > '5') row.failField(key, "tile codes are 0 to 5");
        c.tileGrid[r][col] = ch - '0';
      }
    }
    const rt::Value* fences = row.raw("fences");
    if (!fences || !fences->isArray()) row.failField("fences", "expected a list");
    for (size_t f = 0; f < fences->size(); ++f) {
      const rt::Value& v = fences->at(f);
      const std::string key = "fences[" + std::to_string(f) + "]";
      if (!v.isArray() || v.size() != 5 || !v.at(0).isString()) row.failField(key, "expected [kind, x1, y1, x2, y2]");
      Fence fence{v.at(0).getString()};
      if (std::find_if(FENCE_KINDS.begin(), FENCE_KINDS.end(), [&](const char* k) { return fence.kind == k; }) ==
          FENCE_KINDS.end())
        row.failField(key, "unknown fence kind '" + fence.kind + "'");
      fence.x1 = coordinate(row, key, v, 1, FIELD_MIN, FIELD_MAX_X);
      fence.y1 = coordinate(row, key, v, 2, FIELD_MIN, FIELD_MAX_Y);
      fence.x2 = coordinate(row, key, v, 3, FIELD_MIN, FIELD_MAX_X);
      fence.y2 = coordinate(row, key, v, 4, FIELD_MIN, FIELD_MAX_Y);
      // A wall without length has no direction, and the ball's reflection divides by the length.
      if (fence.x1 == fence.x2 && fence.y1 == fence.y2) row.failField(key, "a fence needs two different points");
      c.fences.push_back(fence);
    }
    const rt::Value* bumpers = row.raw("bumpers");
    if (!bumpers || !bumpers->isArray()) row.failField("bumpers", "expected a list");
    for (size_t b = 0; b < bumpers->size(); ++b) {
      const rt::Value& v = bumpers->at(b);
      const std::string key = "bumpers[" + std::to_string(b) + "]";
      if (!v.isArray() || v.size() != 3 || !v.at(0).isString()) row.failField(key, "expected [kind, x, y]");
      Bumper bumper{v.at(0).getString()};
      if (bumperIndex(bumper.kind) < 0) row.failField(key, "unknown bumper kind '" + bumper.kind + "'");
      bumper.x = coordinate(row, key, v, 1, FIELD_MIN, FIELD_MAX_X);
      bumper.y = coordinate(row, key, v, 2, FIELD_MIN, FIELD_MAX_Y);
      c.bumpers.push_back(bumper);
    }
    return c;
  });
}

const std::vector<PuttCourse>& PuttCourse::table() {
  // Parsed on the first call and then shared. If parsing throws, nothing is stored and the next
  // call tries again.
  static const std::vector<PuttCourse> rows =
      parseTable(CatalogReader::embeddedText("putt_courses.json"), "putt_courses.json");
  return rows;
}

const PuttCourse& PuttCourse::get(int n) {
  // Course 0 becomes 1 and reads index 0; course 20 becomes 14 and reads index 13.
  return table()[static_cast<size_t>(std::clamp(n, 1, COURSE_COUNT) - 1)];
}

// Joins a piece to a wall on the same line when the end of one is the start of the other: (0,
// 64)-(64, 64) followed by (64, 64)-(128, 64) leaves one wall from 0 to 128. Without this, a ball
// rolling over a seam would meet wall ends in the middle of a flat face. Exact comparison works
// because tile corners are whole multiples of 64.
void PuttCourse::createOrUpdateRamp(std::vector<Ramp>& ramps, double x1, double y1, double x2, double y2) {
  const Ramp piece(x1, y1, x2, y2, WALL_DECAY);
  for (Ramp& wall : ramps) {
    if (y1 == y2 && wall.y1 == y1 && wall.y2 == y1) {
      // The first wall that fits takes the piece and the search ends; two walls that this brings
      // together stay separate entries.
      if (wall.x2 == x1) {
        wall.x2 = x2;
        return;
      }
      if (wall.x1 == x2) {
        wall.x1 = x1;
        return;
      }
    } else if (x1 == x2 && wall.x1 == x1 && wall.x2 == x1) {
      if (wall.y2 == y1) {
        wall.y2 = y2;
        return;
      }
      if (wall.y1 == y2) {
        wall.y1 = y1;
        return;
      }
    } else if (y1 != y2 && x1 != x2 && wall.getSlope() == piece.getSlope()) {
      if (wall.x2 == x1 && wall.y2 == y1) {
        wall.x2 = x2;
        wall.y2 = y2;
        return;
      }
      if (wall.x1 == x2 && wall.y1 == y2) {
        wall.x1 = x1;
        wall.y1 = y1;
        return;
      }
    }
  }
  ramps.push_back(piece);
}

std::vector<Ramp> PuttCourse::tileWalls(const std::array<std::array<int, GRID_WIDTH>, GRID_HEIGHT>& grid) {
  std::vector<Ramp> ramps;
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int col = 0; col < GRID_WIDTH; ++col) {
      const int code = grid[row][col];
      if (code <= 0) continue;
      const double top = TILE_HEIGHT * row, bottom = top + TILE_HEIGHT;
      const double left = TILE_WIDTH * col, right = left + TILE_WIDTH;
      // An edge becomes a wall only where the neighbour leaves it open, so edges between solid
      // tiles are left out. Edges on the rim of the grid are skipped too, as the boundary is added
      // separately.
      const bool above = row > 0 && openAbove(grid[row - 1][col]);
      const bool below = row < GRID_HEIGHT - 1 && openBelow(grid[row + 1][col]);
      const bool onLeft = col > 0 && openLeft(grid[row][col - 1]);
      const bool onRight = col < GRID_WIDTH - 1 && openRight(grid[row][col + 1]);
      auto add = [&](double ax, double ay, double bx, double by) { createOrUpdateRamp(ramps, ax, ay, bx, by); };
      switch (code) {
        case 1:
          if (above) add(left, top, right, top);
          if (below) add(left, bottom, right, bottom);
          if (onLeft) add(left, top, left, bottom);
          if (onRight) add(right, top, right, bottom);
          break;
        // A half-block always gets its diagonal, but its two straight edges only where they are
        // exposed. Code 2 runs from top left to bottom right with the solid half at the upper
        // right, so only the top and right edges can be added.
        case 2:
          if (above) add(left, top, right, top);
          add(left, top, right, bottom);
          if (onRight) add(right, top, right, bottom);
          break;
        case 3:
          if (above) add(left, top, right, top);
          // Codes 3 and 5 both draw their diagonal from top right to bottom left. Keeping one
          // direction lets neighbours chain: (128, 0)-(64, 64) is continued by (64, 64)-(0, 128).
          add(right, top, left, bottom);
          if (onLeft) add(left, top, left, bottom);
          break;
        case 4:
          if (below) add(left, bottom, right, bottom);
          add(left, top, right, bottom);
          if (onLeft) add(left, top, left, bottom);
          break;
        case 5:
          if (below) add(left, bottom, right, bottom);
          add(right, top, left, bottom);
          if (onRight) add(right, top, right, bottom);
          break;
        default:
          break;
      }
    }
  }
  return ramps;
}

std::vector<Ramp> PuttCourse::buildWalls() const {
  std::vector<Ramp> ramps = tileWalls(tileGrid);
  // The top boundary lies at y = 46, inside the first tile row, so it matches no horizontal tile
  // edge and stays a wall of its own.
  createOrUpdateRamp(ramps, 0, 46, 640, 46);
  createOrUpdateRamp(ramps, 0, 46, 0, 448);
  createOrUpdateRamp(ramps, 0, 448, 640, 448);
  createOrUpdateRamp(ramps, 640, 46, 640, 448);
  // Appended directly and never merged, so each fence stays a separate wall even when it lines up
  // with another.
  for (const Fence& f : fences) ramps.emplace_back(f.x1, f.y1, f.x2, f.y2, WALL_DECAY, true);
  return ramps;
}

}  // namespace slush
