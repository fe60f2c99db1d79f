/*
 * Turns an order's quality and the customer's standing into a reaction, stars, points, cents and
 * picture frames by fixed thresholds and formulas that keep no state between calls.
 */
#include "models/ServeOutcome.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"

namespace slush {

std::string ServeOutcome::reactionFor(double quality) {
  if (quality >= 90) return "overjoyed";
  if (quality >= 80) return "happy";
  if (quality >= 70) return "decent";
  if (quality >= 60) return "worried";
  if (quality >= 50) return "upset";
  return "pissed";
}

int ServeOutcome::reactionVariants(std::string_view reaction) {
  if (reaction == "overjoyed" || reaction == "happy") return 3;
  if (reaction == "decent" || reaction == "pissed") return 2;
  return 1;
}

// Quality from 60 to below 80 changes nothing, nor does a high one at five stars.
ServeOutcome::Stars ServeOutcome::starsFor(double quality, int currentStars) {
  Stars out;
  if (quality >= 80 && currentStars < 5)
    out.earn = currentStars + 1;
  else if (quality < 60 && currentStars > 0)
    out.lose = currentStars;
  return out;
}

double ServeOutcome::points(double quality, double awardLevel, bool fifthStar) {
  const double factor = fifthStar ? 2 : awardLevel * EXTRA_PERCENTAGE_PER_BADGE;
  // Quality 90 at award level 1 gives 90 * 1.333 = 119.97, so 120; a fifth star gives 270.
  const double points = MathUtility::roundHalfUp(quality * (1 + factor));
  return std::isnan(points) ? 0 : points;
}

bool ServeOutcome::pleasedByPoster(std::string_view customerName) {
  return customerName == "Rurur Ruduza" || customerName == "Zudir Ruduza" || customerName == "Dadu Ruduza" ||
         customerName == "Little Vavided";
}

double ServeOutcome::tipAllowance(double awardLevel, bool hasRibbon, bool posterPleases) {
  double allowance = MAX_TIP + EXTRA_TIP_PER_BADGE * awardLevel;
  if (hasRibbon) allowance += EXTRA_TIP_FOR_RIBBON;
  if (posterPleases) allowance += EXTRA_TIP_FOR_POSTER;
  return allowance;
}

double ServeOutcome::tip(double quality, double allowance, bool fifthStar) {
  if (fifthStar) return FIFTH_STAR_TIP;
  // Quality 80 with an allowance of 300 pays 240 - 60 = 180; at 50 the two shares cancel, and
  // below that the result is raised to 0.
  const double tip = MathUtility::roundHalfUp(quality / 100 * allowance - (100 - quality) / 100 * allowance);
  return std::isnan(tip) ? 0 : std::max(0.0, tip);
}

int ServeOutcome::coinFrame(double quality) {
  if (quality < 50) return 1;
  if (quality < 60) return 2;
  if (quality < 70) return 3;
  if (quality < 80) return 4;
  if (quality < 90) return 5;
  return 6;
}

std::string ServeOutcome::tipText(double cents) {
  const auto whole = static_cast<long long>(std::max(0.0, std::floor(cents)));
  if (whole == 0) return " $0.00 ";
  // A single digit gets a leading zero, so 405 cents shows $4.05.
  const long long rest = whole % 100;
  return "$" + std::to_string(whole / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

int ServeOutcome::jarCoinsFrame(double tipsToday) {
  // The negated test also catches NaN, which is not greater than 0.
  if (!(tipsToday > 0)) return 1;
  // 3000 cents fill the jar: 650 gives 2.17 and frame 3, while 100 gives frame 1, raised to 2.
  const int frame = static_cast<int>(std::ceil(std::min(1.0, tipsToday / 3000) * 10));
  return std::clamp(frame, 2, 10);
}

}  // namespace slush
