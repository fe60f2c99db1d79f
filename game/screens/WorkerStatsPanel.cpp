/*
 * Writes a worker's progress from the profile into the named children of a stats clip that already
 * exists. fill does the whole job in one pass, using barX to place the points bar and fillCalendar
 * to set the week's cells; nothing is kept between calls, so a changed profile shows only after
 * another fill.
 */
#include "screens/WorkerStatsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "api/utils/StringUtility.h"
#include "data/UserData.h"
#include "rt/movieclip.h"
#include "rt/text.h"
#include "rt/value.h"

namespace slush {

namespace {

std::string points(double value) {
  return StringUtility::addCommasToNumber(static_cast<std::int64_t>(std::llround(value)));
}

void setText(const rt::Container& stats, std::string_view name, const std::string& text) {
  stats.childAs<rt::TextField>(name)->setText(text);
}

}  // namespace

// Half progress gives 192. Full progress jumps to 408 instead of 384, and a progress that is not
// finite counts as 0.
double WorkerStatsPanel::barX(double progress) {
  const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
  const double x = BAR_LENGTH * p;
  return x == BAR_LENGTH ? BAR_FULL_X : x;
}

void WorkerStatsPanel::fillCalendar(rt::Container& stats, double day) {
  const double d = std::isfinite(day) && day >= 1 ? std::floor(day) : 1;
  // The remainder is taken before the cast, which keeps the result within 0 to 6 for large days
  // too. Day 10 gives 2: cells 0 and 1 are crossed, and cell 2 is circled with the number 10.
  const int today = static_cast<int>(std::fmod(d - 1, CALENDAR_CELLS));
  for (int k = 0; k < CALENDAR_CELLS; ++k) {
    auto cell = stats.childAs<rt::MovieClip>("day" + std::to_string(k));
    const bool payday = k == CALENDAR_CELLS - 1;
    cell->gotoAndStop(payday ? 2 : 1);
    auto circle = cell->child("circle");
    auto number = cell->childAs<rt::Container>("day");
    auto cross = cell->child("calx");
    auto marker = cell->child("payday");
    marker->setVisible(payday);
    if (k < today) {
      circle->setVisible(false);
      number->setVisible(false);
      cross->setVisible(true);
    } else if (k == today) {
      circle->setVisible(true);
      number->setVisible(true);
      // Overrides the visibility set above, so on day 7 the last cell shows the circle and number
      // without the payday marker.
      marker->setVisible(false);
      cross->setVisible(false);
      number->childAs<rt::TextField>("day_txt")->setText(rt::numberToString(d));
    } else {
      circle->setVisible(false);
      number->setVisible(false);
      cross->setVisible(false);
    }
  }
}

void WorkerStatsPanel::fill(rt::Container& stats, const UserData& profile) {
  auto xpbar = stats.childAs<rt::Container>("xpbar");
  auto bar = xpbar->child("bar");
  bar->setMask(xpbar->child("masker"));
  bar->setX(barX(profile.getCurrentPointPercentage()));

  fillCalendar(stats, profile.getDay());

  setText(stats, "tipstoday_txt", profile.getTipsToday() == 0 ? "--" : profile.getTipsTodayText());
  setText(stats, "tipstotal_txt", profile.getTipsTotalText(true));
  setText(stats, "pointstoday_txt", profile.getTodayTotalScore() == 0 ? "--" : points(profile.getTodayTotalScore()));
  setText(stats, "pointstotal_txt", points(profile.getTotalPoints(true)));
  auto rank = stats.childAs<rt::TextField>("rank_txt");
  rank->setText(rt::numberToString(profile.getRank()));
  rank->setVisible(false);
  setText(stats, "rank_title", profile.getRankTitle());
  const double more = std::max(0.0, profile.getPointsUntilNextRank(true));
  stats.childAs<rt::TextField>("morepoints_txt")
      ->setHtmlText("<b>" + points(more) + " more points to Rank " + rt::numberToString(profile.getRank() + 1) +
                    "</b>");
  setText(stats, "wage_txt", profile.getWeeklyWageText());
  setText(stats, "payday_txt", profile.getPaydayMessage());
}

}  // namespace slush
