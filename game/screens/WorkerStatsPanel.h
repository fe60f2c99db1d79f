// The worker editor's stats section: the points bar, the week's calendar
// with today circled, past days crossed and payday on the seventh cell, and
// the texts for tips, points, rank, wage and the next payday. It is filled
// once from the profile when an existing worker's editor opens; the rank
// number's digits are placed by the editor.
#pragma once

#include "rt/display.h"

namespace slush {

class UserData;

class WorkerStatsPanel {
 public:
  static constexpr double BAR_LENGTH = 384;
  static constexpr double BAR_FULL_X = 408;
  static constexpr int CALENDAR_CELLS = 7;
  static constexpr double RANK_CENTRE_X = 70, RANK_Y = 72;
  static constexpr double RANK_SCALE = 0.75;

  WorkerStatsPanel() = delete;

  // Fills every part of `stats` from the profile.
  static void fill(rt::Container& stats, const UserData& profile);
  // The bar's x for a progress from 0 to 1 (held within that range).
  static double barX(double progress);
  // The seven cells for a day (from 1): crosses, today's circle, payday.
  static void fillCalendar(rt::Container& stats, double day);
};

}  // namespace slush
