// The lobby's two grids, in the coordinates of the order station's and the
// lobby editor's clips (both stand at the visible left edge): the wall grid
// of 16 by 7 cells for posters, a poster standing by its top-left corner on
// its cell, and the floor's three rows of 16 cells for furniture, a piece
// standing by its left end on its row's base line. A cell is 32 units.
#pragma once

#include <array>
#include <optional>

#include "rt/geom.h"

namespace slush {

class FurniData;

class LobbyGrid {
 public:
  struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
  };

  static constexpr int WALL_WIDTH = 16;
  static constexpr int WALL_HEIGHT = 7;
  static constexpr int FLOOR_WIDTH = 16;
  static constexpr int FLOOR_HEIGHT = 3;
  static constexpr double TILE = 32;
  static constexpr double WALL_X = 117;
  static constexpr double WALL_Y = 13;
  // Left ends and base lines of the floor rows 0 (back) to 2 (front).
  static constexpr std::array<double, 3> FLOOR_X{140, 121, 102};
  static constexpr std::array<double, 3> FLOOR_Y{290, 358, 425};

  LobbyGrid() = delete;

  // Where a poster's top-left corner stands on its cell.
  static rt::Point wallCell(int column, int row);
  // Where a piece of furniture's left end stands on its cell.
  static rt::Point floorCell(int column, int row);
  // The cell of the item's kind at a point, or none: a wall cell by its
  // corner, a floor row by the 32 units above its base line (both ends in).
  static std::optional<Cell> wallCellAt(rt::Point p);
  static std::optional<Cell> floorCellAt(rt::Point p);
  // Whether the footprint of a catalogue row from that cell lies inside its
  // grid (posters on the wall, furniture on the floor; other rows never).
  static bool fits(const FurniData& data, int column, int row);
};

}  // namespace slush
