/*
 * Turns the waits, the finished cup and the order into station grades from 0 to 100 and averages
 * them into the order's quality. Each station grade starts from a full score, loses points for
 * what is off, may gain a furniture extra and is then settled into range. Topping joins two
 * partial grades, one for placed pieces and one for poured layers. The four results reach
 * orderQuality as plain arguments, so they must be worked out first. Extras draw random numbers,
 * so equal cups can score differently.
 */
#include "models/Grading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "rt/random.h"
#include "rt/value.h"

namespace slush {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Greater and smaller of two values, not a number when either is not one
// (so a broken measure spoils its grade instead of being passed over).
double maxOf(double a, double b) {
  // Comparisons with NaN are false, so std::max(0.0, NaN) would give 0 and read as no penalty.
  return std::isnan(a) || std::isnan(b) ? NOT_A_NUMBER : std::max(a, b);
}
double minOf(double a, double b) {
  return std::isnan(a) || std::isnan(b) ? NOT_A_NUMBER : std::min(a, b);
}

std::string n(double x) {
  return rt::numberToString(x);
}

double round(double x) {
  return MathUtility::roundHalfUp(x);
}

// One furniture extra: `pass` with the lobby factor's odds, else `fail`.
double furnitureExtra(const Grading::Lobby& lobby, double pass, double fail) {
  // Each call makes its own draw, so several extras in one grade are won or lost independently.
  return rt::randomUniform() < lobby.lobbyPercent() ? pass : fail;
}

// The placeable slot targets and allowances, left, centre, right.
constexpr double SLOT_TARGET[3] = {-30, 0, 30};
// The centre is stricter: a piece 12 units off the left target costs nothing, but 12 off the
// centre is 4 over.
constexpr double SLOT_ALLOWANCE[3] = {16, 8, 16};

// The slot a piece lies nearest to; ties go left, then right.
int nearestSlot(double x, double& distance) {
  const double dL = std::abs(SLOT_TARGET[0] - x), dC = std::abs(SLOT_TARGET[1] - x), dR = std::abs(SLOT_TARGET[2] - x);
  // The comma stores the distance and then returns the slot index. At x = -15 left and centre tie
  // and left wins; at 15 right wins over the centre.
  if (dL <= dR && dL <= dC) return distance = dL, 0;
  if (dR <= dC) return distance = dR, 2;
  return distance = dC, 1;
}

bool isOrdered(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

Grading::Lobby::~Lobby() = default;

double Grading::blendAllowance(std::string_view blend) {
  // Each blend is allowed its blendTarget plus 1050 frames. An unknown blend gets the medium
  // allowance here, whereas blendTarget answers it with NaN.
  if (blend == "chunky") return 1950;
  if (blend == "smooth") return 3750;
  return 2850;
}

double Grading::blendTarget(std::string_view blend) {
  if (blend == "chunky") return 900;
  if (blend == "mediumblend") return 1800;
  if (blend == "smooth") return 2700;
  return NOT_A_NUMBER;
}

double Grading::cappedExtra(double grade, double extra) {
  if (std::isnan(grade)) return grade;
  // The test uses the grade rounded up, so the result stays within 100: 96.5 plus 3 gives 99.5,
  // but 97.2 plus 3 counts as 98 plus 3 and becomes 100.
  return std::ceil(grade) <= 100 - extra ? grade + extra : 100;
}

double Grading::settle(double grade) {
  // Must come before the clamp, which would let NaN through; a spoiled grade ends as 0.
  if (std::isnan(grade)) return 0;
  return std::clamp(grade, 0.0, 100.0);
}

// --- waiting --------------------------------------------------------------------

double Grading::waiting(const Waits& waits, std::string_view blend, const Lobby& lobby) {
  // Decoration and queue allowances add up, and the sum is granted twice: once to the wait before
  // ordering and once to the preparation.
  const double decor = std::ceil(lobby.bonusWaitOffset() * 30 * lobby.lobbyPercent());
  double allowance = decor;
  if (waits.customersAlreadyWaiting >= 2)
    allowance += 600;
  else if (waits.customersAlreadyWaiting == 1)
    allowance += 300;
  const double beforeOrder = waits.timeOrderTaken - waits.timeEntered;
  const double preparation = waits.now - waits.timeOrderTaken;

  const double overBefore = beforeOrder - (IDEAL_WAIT_BEFORE_ORDER + allowance);
  const double penalty1 = overBefore > 0 ? overBefore / 30 * 0.3 : 0;
  const double overPreparation = preparation - (blendAllowance(blend) + IDEAL_WAIT_FOR_ORDER_BUFFER + allowance);
  const double penalty2 = overPreparation > 0 ? overPreparation / 30 * 0.3 : 0;
  // Each 30 frames over cost 0.3, and the floor turns any fraction into a whole point: 30 frames
  // over give 99, 1050 over give 89.5 and so 89.
  const double grade = maxOf(0.0, std::floor(100 - penalty2 - penalty1));
  Tracer::log("Waiting: ordered after " + n(beforeOrder) + " frames, served after " + n(preparation) + " (allowance " +
              n(allowance) + "): " + n(grade));
  return settle(grade);
}

// --- building -------------------------------------------------------------------

double Grading::building(const CustomerOrder& order, const GradedCup& cup, const Lobby& lobby) {
  double grade = 100;
  const bool rightSize = cup.size == order.size;
  if (!rightSize) {
    // The three wrong-part penalties, 34, 33 and 33, add up to 100. With the wrong size the fill
    // level is not looked at.
    grade -= 34;
  } else {
    // Fill is a percentage of the target with 4 points free: 90 percent is 10 off, 6 of them
    // charged, costing 1.8.
    const double fill = round(cup.iceCreamHeight / cup.targetFillAmount * 100);
    grade -= 0.3 * maxOf(0.0, std::abs(fill - 100) - 4);
  }
  // A meter stopped more than 4 points off its centre costs 0.3 a point.
  auto meterPenalty = [](double percent) { return 0.3 * maxOf(0.0, std::abs(round(percent * 100) - 50) - 4); };
  // A right mix-in stopped at 0.6 loses 1.8, and at either end of the meter 13.8, so it still
  // beats the flat 33 for a wrong one. Syrup works the same way.
  const bool rightMixable = cup.usedMixable == order.mixable;
  grade -= rightMixable ? meterPenalty(cup.mixableMeterPercent) : 33;
  const bool rightSyrup = cup.usedSyrup == order.syrup;
  grade -= rightSyrup ? meterPenalty(cup.syrupMeterPercent) : 33;
  // Only a part that matches the order can earn its extra, here 1 point or nothing.
  if (rightSyrup && lobby.hasBonusFurniture("build", order.syrup))
    grade = cappedExtra(grade, furnitureExtra(lobby, 1, 0));
  if (rightMixable && lobby.hasBonusFurniture("build", order.mixable))
    grade = cappedExtra(grade, furnitureExtra(lobby, 1, 0));
  if (rightSize && lobby.hasBonusFurniture("build", order.size))
    grade = cappedExtra(grade, furnitureExtra(lobby, 1, 0));
  if (grade < 0) grade = 0;
  const double score = std::ceil(settle(grade));
  Tracer::log(std::string("Building: size ") + (rightSize ? "right" : "wrong") + ", mix-in " +
              (rightMixable ? "right" : "wrong") + ", syrup " + (rightSyrup ? "right" : "wrong") + ": " + n(score));
  return score;
}

// --- mixing ---------------------------------------------------------------------

double Grading::mixing(std::string_view blend, double totalTimeBlended, const Lobby& lobby) {
  const double target = blendTarget(blend);
  if (std::isnan(target)) {
    Tracer::log("Mixing: no blend target for \"" + std::string(blend) + "\": 0");
    return 0;
  }
  // The first 150 units off are free and the miss is capped at 900, so 750 is the most that counts
  // and the grade before extras bottoms out at 17. A medium blend stopped at 1500 is 300 off, 150
  // of them charged, and gets 83.
  const double off = maxOf(0.0, minOf(std::abs(target - totalTimeBlended), 900.0) - 150);
  double grade = round(100 - off / 900 * 100);
  if (grade < 0) grade = 0;
  // Unlike in building, owning the matching furniture pays at least 1 here; the draw decides
  // between 1 and 3.
  if (lobby.hasBonusFurniture("mix", blend)) grade = cappedExtra(grade, furnitureExtra(lobby, 3, 1));
  const double score = std::ceil(settle(grade));
  Tracer::log("Mixing: " + n(totalTimeBlended) + " of " + n(target) + " blend units: " + n(score));
  return score;
}

// --- topping --------------------------------------------------------------------

std::optional<double> Grading::placeables(const std::vector<OrderRowPtr>& rows,
                                          const std::vector<GradedCup::Piece>& pieces, const Lobby& lobby) {
  size_t orderedCount = 0;
  for (const OrderRowPtr& row : rows)
    if (row)
      for (const std::string& id : *row)
        if (!id.empty()) ++orderedCount;
  const size_t placedCount = pieces.size();
  if (orderedCount == 0) {
    // No value means that there is nothing to grade, and topping then uses the poured half alone.
    // The 0 below is a real grade and is averaged in.
    if (placedCount == 0) return std::nullopt;
    Tracer::log("Placeables: none ordered, " + n(double(placedCount)) + " placed: 0");
    return 0.0;
  }

  // Entries are indexed by placed piece. Sizing to the larger count leaves a 0 for each missing or
  // surplus piece: three ordered and two placed perfectly give 200 / 3, so 67.
  std::vector<double> entries(std::max(orderedCount, placedCount), 0);
  std::vector<int> nearest(placedCount);
  std::vector<double> nearestDistance(placedCount);
  std::vector<bool> taken(placedCount, false);
  for (size_t i = 0; i < placedCount; ++i) nearest[i] = nearestSlot(pieces[i].x, nearestDistance[i]);

  for (const OrderRowPtr& row : rows) {
    if (!row) continue;
    for (int slot = 0; slot < 3 && slot < static_cast<int>(row->size()); ++slot) {
      const std::string& wanted = (*row)[static_cast<size_t>(slot)];
      if (wanted.empty()) continue;
      // The free pieces of that kind; the left slot takes the leftmost, the
      // right slot the rightmost, the centre the one nearest the middle, the
      // first placed on a tie (by rounded x).
      int pick = -1;
      double pickKey = 0;
      for (size_t i = 0; i < placedCount; ++i) {
        if (taken[i] || pieces[i].type != wanted) continue;
        const double rx = round(pieces[i].x);
        // The smallest key wins, so the right slot negates x to prefer the rightmost piece. The
        // strict comparison below keeps the first placed on a tie.
        const double key = slot == 0 ? rx : slot == 2 ? -rx : std::abs(rx);
        if (pick < 0 || key < pickKey) pick = static_cast<int>(i), pickKey = key;
      }
      if (pick < 0) continue;
      const size_t p = static_cast<size_t>(pick);
      const double distance = std::abs(SLOT_TARGET[slot] - pieces[p].x);
      const double excess = maxOf(0.0, distance - SLOT_ALLOWANCE[slot]);
      // A piece that lies closer to a slot still to come waits for it.
      if (nearest[p] != slot && nearest[p] > slot && nearestDistance[p] < distance) {
        entries[p] = 0;
        continue;
      }
      taken[p] = true;
      entries[p] = 100 - excess;
    }
  }
  // Entries still at 0 belong to pieces that no slot took, and these get no extra.
  for (size_t i = 0; i < placedCount; ++i)
    if (entries[i] > 0 && lobby.hasBonusFurniture("build", pieces[i].type))
      entries[i] = minOf(100.0, entries[i] + furnitureExtra(lobby, 2, 1));

  double sum = 0;
  for (double e : entries) sum += e;
  const double grade = round(sum / static_cast<double>(entries.size()));
  Tracer::log("Placeables: " + n(double(orderedCount)) + " ordered, " + n(double(placedCount)) +
              " placed: " + n(grade));
  return grade;
}

Grading::Pourables Grading::pourables(const std::vector<std::string>& ordered,
                                      const std::vector<GradedCup::Layer>& layers, const Lobby& lobby) {
  Pourables out;
  const size_t orderedCount = ordered.size(), layerCount = layers.size();

  // Right toppings: each layer matches the first unmatched ordered entry of
  // its id; surplus layers count as unmatched entries.
  out.matched.assign(orderedCount, false);
  // The break lets a layer use up one entry only, so a topping ordered twice needs two layers to
  // match both.
  for (const GradedCup::Layer& layer : layers)
    for (size_t i = 0; i < orderedCount; ++i)
      if (!out.matched[i] && ordered[i] == layer.type) {
        out.matched[i] = true;
        break;
      }
  // Surplus layers enlarge the divisor: two ordered, both matched, with a third layer on top give
  // 66.7 percent and cost 33.
  const double flags = static_cast<double>(orderedCount + (layerCount > orderedCount ? layerCount - orderedCount : 0));
  const double matchedCount = static_cast<double>(std::count(out.matched.begin(), out.matched.end(), true));
  const double right = matchedCount / flags * 100;
  out.grade -= std::floor(100 - right);

  // Order of toppings: a layer at its ordered place earns 100; one out of
  // place earns 50 for each neighbour that is the ordered neighbour (or the
  // bottom or top of the sundae).
  const size_t positions = std::max(orderedCount, layerCount);
  double credits = 0;
  for (size_t i = 0; i < positions; ++i) {
    if (i < orderedCount && i < layerCount && ordered[i] == layers[i].type) {
      credits += 100;
      continue;
    }
    // An ordered place without a layer earns nothing but still counts in the divisor. With A, B, C
    // ordered and A, C poured, A earns 100 and C earns 50 for being on top: 150 / 3 is 50 percent.
    if (i >= layerCount) continue;
    // A topping ordered more than once is judged by the neighbours of its first entry.
    auto first = std::find(ordered.begin(), ordered.end(), layers[i].type);
    if (first == ordered.end()) continue;
    const size_t k = static_cast<size_t>(first - ordered.begin());
    if (i == 0 || (k > 0 && layers[i - 1].type == ordered[k - 1])) credits += 50;
    if (i + 1 == layerCount || (k + 1 < orderedCount && layers[i + 1].type == ordered[k + 1])) credits += 50;
  }
  const double orderPercent = round(credits / static_cast<double>(positions));
  // Order weighs half, so a completely wrong order costs 50 points.
  out.grade -= std::floor((100 - orderPercent) * 0.5);

  // Amount and spread of the ordered layers.
  double amountSum = 0, spreadSum = 0;
  int qualifying = 0;
  for (const GradedCup::Layer& layer : layers) {
    if (!isOrdered(ordered, layer.type)) continue;
    ++qualifying;
    const double t = layer.tally;
    const auto& c = layer.columns;
    // Every node short of or beyond a full pour costs half a point: 80 of 100 gives 90.
    amountSum += maxOf(0.0, 100 - std::abs(layer.capacity - t) * 0.5);
    out.spill += c[0] + c[5];
    double distribution = 100;
    for (int col = 1; col <= 4; ++col) {
      const double share = t > 0 ? round(c[static_cast<size_t>(col)] / t * 100) : 0;
      // An even spread is 25 percent a column, and anything from 10 to 40 is free. Of 100 nodes,
      // columns of 50, 30, 20 and 0 lose 10 for the first and 10 for the last, leaving 80.
      distribution -= maxOf(0.0, std::abs(25 - share) - 15);
    }
    const double leftShare = t > 0 ? round((c[1] + c[2]) / t * 100) : 0;
    // The left half may hold 35 to 65 percent for free. In the same example it holds 80, so
    // balance is 85 and the spread 82.5.
    const double balance = 100 - maxOf(0.0, std::abs(50 - leftShare) - 15);
    double spread = maxOf(0.0, (balance + distribution) / 2);
    if (lobby.hasBonusFurniture("build", layer.type)) spread = minOf(100.0, spread + furnitureExtra(lobby, 3, 1));
    spreadSum += spread;
  }
  // With no ordered layer at all both percentages are 0, and the two subtractions below take 200
  // points. The grade may therefore leave here negative; topping raises it to 0.
  const double amountPercent = qualifying ? round(amountSum / qualifying) : 0;
  const double spreadPercent = qualifying ? round(spreadSum / qualifying) : 0;
  out.grade -= 100 - amountPercent;
  out.grade -= 100 - spreadPercent;
  Tracer::log("Pourables: right " + n(right) + "%, order " + n(orderPercent) + "%, amount " + n(amountPercent) +
              "%, spread " + n(spreadPercent) + "%: " + n(out.grade));
  return out;
}

double Grading::topping(const CustomerOrder& order, const GradedCup& cup, const Lobby& lobby) {
  const std::optional<double> placeable = placeables(order.placeables, cup.pieces, lobby);
  const Pourables pour = pourables(order.toppings, cup.layers, lobby);
  double grade;
  // Each half is raised to 0 before averaging, so a poured grade of -150 beside placeables of 90
  // gives 45 rather than wiping them out.
  if (placeable && !std::isnan(*placeable))
    grade = maxOf(0.0, round((maxOf(0.0, *placeable) + maxOf(0.0, pour.grade)) / 2));
  else
    grade = maxOf(0.0, pour.grade);

  // The cream extra: one draw, for whipped cream first, else chocolate cream.
  const double draw = rt::randomUniform();
  auto creamMatched = [&](const std::string& cream) {
    // The first ordered entry of that cream decides; a later one is not looked at.
    for (size_t i = 0; i < order.toppings.size(); ++i)
      if (order.toppings[i] == cream) return pour.matched[i] && lobby.hasBonusFurniture("build", cream);
    return false;
  };
  if (creamMatched("whippedcream") || creamMatched("chococream"))
    grade = cappedExtra(grade, draw < lobby.lobbyPercent() ? 3 : 1);

  // Taken off after the cream extra, so a grade capped at 100 still pays for its spill: one point
  // a node, 80 at the most.
  if (pour.spill > 0) grade = maxOf(0.0, grade - minOf(80.0, pour.spill));
  if (grade < 0) grade = 0;
  const double score = std::ceil(settle(grade));
  Tracer::log("Topping: " + n(pour.spill) + " nodes spilled: " + n(score));
  return score;
}

// --- the order ------------------------------------------------------------------

double Grading::orderQuality(double building, double mixing, double waiting, double topping, bool isCloser,
                             std::string_view customerName, const Lobby& lobby) {
  double quality = std::floor((building + mixing + waiting + topping) / 4);
  // A closer's average is stretched: at or below the cutoff it is worth 0, 20 points above it 50,
  // and 40 above it 100. Anything higher is brought back to 100 by settle.
  if (isCloser) quality = quality <= CLOSER_CUTOFF ? 0 : std::floor((quality - CLOSER_CUTOFF) / 40 * 100);
  // Added after the stretching, so the bonus is worth 5 points for a closer too.
  if (customerName == "Rari" && lobby.hasBonusFurniture("customer", "rari")) quality = minOf(100.0, quality + 5);
  quality = settle(quality);
  Tracer::log("Order quality: " + n(quality));
  return quality;
}

}  // namespace slush
