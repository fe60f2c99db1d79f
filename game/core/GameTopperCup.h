// A cup as its pour simulation sees it (TopperCup over Cup): where the cup's
// clip stands, the top of its ice cream and whether the sundae is finished.
// makeCupTopper builds the topper the cup asks its host for when it is
// called onto the topping station's counter (CupHost::createTopper):
//
//   std::shared_ptr<CupTopper> createTopper(Cup& cup) override {
//     return makeCupTopper(toppingStationsPourStation, cup);
//   }
#pragma once

#include <memory>

#include "models/CupTopperHost.h"

namespace slush {

class Cup;
class CupTopper;

class GameTopperCup : public TopperCup {
 public:
  // The cup outlives the topper it owns, and so this view of it.
  explicit GameTopperCup(const Cup& cup) : cup_(cup) {}

  double cupClipX() const override;
  double cupClipY() const override;
  double getTopEdge() const override;
  bool isToppingFinished() const override;

 private:
  const Cup& cup_;
};

// A pour simulation drawing into the cup's `topping_front` holder, sized for
// the cup, fed by the station.
std::shared_ptr<CupTopper> makeCupTopper(PourStation& station, const Cup& cup);

}  // namespace slush
