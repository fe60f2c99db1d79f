// What the hand-over grading reads of a finished cup, as plain values: the
// size and ice cream level, the first mix-in and syrup poured with the
// meter readings at their pours, the blend time, the pieces placed on top
// and the pour layers of the topping station. The cup fills one of these
// when it reaches its customer; grading never touches the cup itself.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace slush {

struct GradedCup {
  // One piece dropped on the sundae: its id and its x in the cup's own
  // units (0 on the cup's centre line, positive to the right).
  struct Piece {
    std::string type;
    double x = 0;
  };
  // One run of a pourable topping that landed with nothing else in between,
  // counted from the bottom: its id, how many of its nodes landed, the six
  // column counters of those nodes (0 left of the mouth, 1 to 4 across it,
  // 5 right of it) and the number of nodes one full pour of it releases.
  struct Layer {
    std::string type;
    double tally = 0;
    std::array<double, 6> columns{};
    double capacity = 0;
  };

  std::string size = "small";
  double iceCreamHeight = 0;
  double targetFillAmount = 0;
  // "none" when no mix-in (syrup) was poured.
  std::string usedMixable = "none";
  std::string usedSyrup = "none";
  // Where the build station's meter stood at the last mix-in and syrup
  // pour: 0 to 1, 0.5 the centre.
  double mixableMeterPercent = 0;
  double syrupMeterPercent = 0;
  double totalTimeBlended = 0;
  std::vector<Piece> pieces;  // in placing order
  std::vector<Layer> layers;  // from the bottom
};

}  // namespace slush
