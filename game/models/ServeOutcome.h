// What an order's quality earns at the hand-over: the customer's reaction,
// the star won or the stars lost, the points, the tip and how the coins and
// the tip jar show it. Plain rules over numbers; the hand-over station
// applies them.
#pragma once

#include <string>
#include <string_view>

namespace slush {

class ServeOutcome {
 public:
  ServeOutcome() = delete;

  // Tip allowance in cents: the base, per award level, with the blue ribbon
  // and for the family that the "ruduza" poster pleases.
  static constexpr double MAX_TIP = 300;
  static constexpr double EXTRA_TIP_PER_BADGE = 100;
  static constexpr double EXTRA_TIP_FOR_RIBBON = 200;
  static constexpr double EXTRA_TIP_FOR_POSTER = 300;
  // The tip of an order that earns a customer's fifth star.
  static constexpr double FIFTH_STAR_TIP = 900;
  // Points bonus per award level.
  static constexpr double EXTRA_PERCENTAGE_PER_BADGE = 0.333;

  // "overjoyed" (90 or more), "happy" (80), "decent" (70), "worried" (60),
  // "upset" (50) or "pissed".
  static std::string reactionFor(double quality);
  // How many variants of a reaction the customer figure has (its labels
  // "look" + reaction + 1 to n).
  static int reactionVariants(std::string_view reaction);

  // The star an order earns (current + 1 from a quality of 80, while below
  // five) or the stars it takes away (all of them below 60).
  struct Stars {
    int earn = 0;
    int lose = 0;
  };
  static Stars starsFor(double quality, int currentStars);

  // Quality times one plus the award bonus (2 for a fifth star), rounded.
  static double points(double quality, double awardLevel, bool fifthStar);
  static double tipAllowance(double awardLevel, bool hasRibbon, bool posterPleases);
  // Whether the "ruduza" poster raises this customer's tip.
  static bool pleasedByPoster(std::string_view customerName);
  // In cents: the quality's share of the allowance less the rest, at least 0.
  static double tip(double quality, double allowance, bool fifthStar);
  // Frame of the tip coins, 1 (none) to 6.
  static int coinFrame(double quality);
  // "$4.20"; a zero tip shows " $0.00 ".
  static std::string tipText(double cents);
  // Frame of the tip jar's coins for today's tips, 1 (empty) to 10 (full).
  static int jarCoinsFrame(double tipsToday);
};

}  // namespace slush
