#include "models/PuttCourse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/CatalogReader.h"
#include "rt/value.h"

namespace slush {
namespace {

[[noreturn]] void fault(const std::string& source, const std::string& where, const std::string& what) {
  throw CatalogReader::Error(source + ": " + where + ": " + what);
}

double readNumber(const rt::Value& v, const std::string& source, const std::string& where, double min, double max) {
  if (!v.isNumber() || !std::isfinite(v.getNumber())) fault(source, where, "expected a number");
  const double d = v.getNumber();
  if (d < min || d > max) fault(source, where, "out of range");
  return d;
}

// The field the ball rolls in, with a little room for art beyond it.
constexpr double FIELD_MIN = -64, FIELD_MAX_X = 704, FIELD_MAX_Y = 512;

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
  return -1;
}

std::vector<PuttCourse> PuttCourse::parseTable(std::string_view json, const std::string& source) {
  std::string error;
  const rt::Value doc = rt::Value::fromJson(json, &error);
  if (!doc.isArray()) fault(source, "table", error.empty() ? "expected an array of courses" : error);
  if (doc.size() != COURSE_COUNT) fault(source, "table", "expected 14 courses");
  std::vector<PuttCourse> out;
  for (size_t i = 0; i < doc.size(); ++i) {
    const rt::Value& row = doc.at(i);
    const std::string where = "course " + std::to_string(i + 1);
    if (!row.isObject()) fault(source, where, "expected an object");
    for (const std::string& key : row.keys())
      if (key != "course" && key != "par" && key != "start" && key != "hole" && key != "grid" && key != "fences" &&
          key != "bumpers")
        fault(source, where, "unknown field '" + key + "'");
    PuttCourse c;
    c.number = static_cast<int>(readNumber(row.get("course"), source, where + " course", 1, COURSE_COUNT));
    if (c.number != static_cast<int>(i) + 1) fault(source, where, "courses must be listed in order");
    c.par = static_cast<int>(readNumber(row.get("par"), source, where + " par", 1, 8));
    auto point = [&](const rt::Value& v, const std::string& what, double& px, double& py) {
      if (!v.isArray() || v.size() != 2) fault(source, where + " " + what, "expected [x, y]");
      px = readNumber(v.at(0), source, where + " " + what, FIELD_MIN, FIELD_MAX_X);
      py = readNumber(v.at(1), source, where + " " + what, FIELD_MIN, FIELD_MAX_Y);
    };
    point(row.get("start"), "start", c.startX, c.startY);
    point(row.get("hole"), "hole", c.holeX, c.holeY);
    const rt::Value& grid = row.get("grid");
    if (!grid.isArray() || grid.size() != GRID_HEIGHT) fault(source, where + " grid", "expected 7 rows");
    for (size_t r = 0; r < GRID_HEIGHT; ++r) {
      const rt::Value& line = grid.at(r);
      if (!line.isString() || line.getString().size() != GRID_WIDTH)
        fault(source, where + " grid row " + std::to_string(r), "expected 10 tile codes");
      for (size_t col = 0; col < GRID_WIDTH; ++col) {
        const char ch = line.getString()[col];
        if (ch < '0' || ch > '5') fault(source, where + " grid row " + std::to_string(r), "tile codes are 0 to 5");
        c.tileGrid[r][col] = ch - '0';
      }
    }
    const rt::Value& fences = row.get("fences");
    if (!fences.isArray()) fault(source, where + " fences", "expected a list");
    for (size_t f = 0; f < fences.size(); ++f) {
      const rt::Value& v = fences.at(f);
      const std::string at = where + " fence " + std::to_string(f + 1);
      if (!v.isArray() || v.size() != 5 || !v.at(0).isString()) fault(source, at, "expected [kind, x1, y1, x2, y2]");
      Fence fence{v.at(0).getString()};
      if (std::find_if(FENCE_KINDS.begin(), FENCE_KINDS.end(), [&](const char* k) { return fence.kind == k; }) ==
          FENCE_KINDS.end())
        fault(source, at, "unknown fence kind '" + fence.kind + "'");
      fence.x1 = readNumber(v.at(1), source, at, FIELD_MIN, FIELD_MAX_X);
      fence.y1 = readNumber(v.at(2), source, at, FIELD_MIN, FIELD_MAX_Y);
      fence.x2 = readNumber(v.at(3), source, at, FIELD_MIN, FIELD_MAX_X);
      fence.y2 = readNumber(v.at(4), source, at, FIELD_MIN, FIELD_MAX_Y);
      if (fence.x1 == fence.x2 && fence.y1 == fence.y2) fault(source, at, "a fence needs two different points");
      c.fences.push_back(fence);
    }
    const rt::Value& bumpers = row.get("bumpers");
    if (!bumpers.isArray()) fault(source, where + " bumpers", "expected a list");
    for (size_t b = 0; b < bumpers.size(); ++b) {
      const rt::Value& v = bumpers.at(b);
      const std::string at = where + " bumper " + std::to_string(b + 1);
      if (!v.isArray() || v.size() != 3 || !v.at(0).isString()) fault(source, at, "expected [kind, x, y]");
      Bumper bumper{v.at(0).getString()};
      if (bumperIndex(bumper.kind) < 0) fault(source, at, "unknown bumper kind '" + bumper.kind + "'");
      bumper.x = readNumber(v.at(1), source, at, FIELD_MIN, FIELD_MAX_X);
      bumper.y = readNumber(v.at(2), source, at, FIELD_MIN, FIELD_MAX_Y);
      c.bumpers.push_back(bumper);
    }
    out.push_back(std::move(c));
  }
  return out;
}

const std::vector<PuttCourse>& PuttCourse::table() {
  static const std::vector<PuttCourse> rows =
      parseTable(CatalogReader::embeddedText("putt_courses.json"), "putt_courses.json");
  return rows;
}

const PuttCourse& PuttCourse::get(int n) {
  return table()[static_cast<size_t>(std::clamp(n, 1, COURSE_COUNT) - 1)];
}

void PuttCourse::createOrUpdateRamp(std::vector<Ramp>& ramps, double x1, double y1, double x2, double y2) {
  const Ramp piece(x1, y1, x2, y2, WALL_DECAY);
  for (Ramp& wall : ramps) {
    if (y1 == y2 && wall.y1 == y1 && wall.y2 == y1) {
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
        case 2:
          if (above) add(left, top, right, top);
          add(left, top, right, bottom);
          if (onRight) add(right, top, right, bottom);
          break;
        case 3:
          if (above) add(left, top, right, top);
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
  createOrUpdateRamp(ramps, 0, 46, 640, 46);
  createOrUpdateRamp(ramps, 0, 46, 0, 448);
  createOrUpdateRamp(ramps, 0, 448, 640, 448);
  createOrUpdateRamp(ramps, 640, 46, 640, 448);
  for (const Fence& f : fences) ramps.emplace_back(f.x1, f.y1, f.x2, f.y2, WALL_DECAY, true);
  return ramps;
}

}  // namespace slush
