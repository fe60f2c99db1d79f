/*
 * Converts between grid cells and points for the wall and the three floor rows, whose left ends
 * differ, and checks that an item's footprint stays inside its grid.
 */
#include "models/LobbyGrid.h"

#include <cmath>

#include "data/FurniData.h"

namespace slush {

rt::Point LobbyGrid::wallCell(int column, int row) {
  return {WALL_X + TILE * column, WALL_Y + TILE * row};
}

rt::Point LobbyGrid::floorCell(int column, int row) {
  // The row is clamped, so -1 gives row 0 and 3 gives row 2; the column is not.
  const size_t r = static_cast<size_t>(row < 0 ? 0 : row >= FLOOR_HEIGHT ? FLOOR_HEIGHT - 1 : row);
  return {FLOOR_X[r] + TILE * column, FLOOR_Y[r]};
}

std::optional<LobbyGrid::Cell> LobbyGrid::wallCellAt(rt::Point p) {
  const double c = std::floor((p.x - WALL_X) / TILE), r = std::floor((p.y - WALL_Y) / TILE);
  // Written as a negated test so that NaN also gives none, before the casts.
  if (!(c >= 0 && c < WALL_WIDTH && r >= 0 && r < WALL_HEIGHT)) return std::nullopt;
  return Cell{static_cast<int>(c), static_cast<int>(r)};
}

std::optional<LobbyGrid::Cell> LobbyGrid::floorCellAt(rt::Point p) {
  for (int row = 0; row < FLOOR_HEIGHT; ++row) {
    const double base = FLOOR_Y[static_cast<size_t>(row)];
    // The bands 258 to 290, 326 to 358 and 393 to 425 never overlap, so the first match decides; a
    // point between them has no cell.
    if (!(p.y >= base - TILE && p.y <= base)) continue;
    const double c = std::floor((p.x - FLOOR_X[static_cast<size_t>(row)]) / TILE);
    if (!(c >= 0 && c < FLOOR_WIDTH)) return std::nullopt;
    return Cell{static_cast<int>(c), row};
  }
  return std::nullopt;
}

bool LobbyGrid::fits(const FurniData& data, int column, int row) {
  if (column < 0 || row < 0 || data.width < 1 || data.depth < 1) return false;
  if (data.type == FurniData::TYPE_POSTER) return column + data.width <= WALL_WIDTH && row + data.depth <= WALL_HEIGHT;
  // Furniture stands on one row, so its depth is not checked against the grid.
  if (data.type == FurniData::TYPE_FURNI) return column + data.width <= FLOOR_WIDTH && row < FLOOR_HEIGHT;
  return false;
}

}  // namespace slush
