/*
 * Shows a pour simulation the few facts it needs about a cup, read live at each call, with the
 * position given as 0, 0 while the cup has no clip.
 */
#include "core/GameTopperCup.h"

#include "models/Cup.h"
#include "models/CupTopper.h"

namespace slush {

double GameTopperCup::cupClipX() const {
  return cup_.clip ? cup_.clip->x() : 0;
}

double GameTopperCup::cupClipY() const {
  return cup_.clip ? cup_.clip->y() : 0;
}

double GameTopperCup::getTopEdge() const {
  return cup_.getTopEdge();
}

bool GameTopperCup::isToppingFinished() const {
  return cup_.isDoneTopping;
}

// The topper owns the view, but the view only refers to the cup.
std::shared_ptr<CupTopper> makeCupTopper(PourStation& station, const Cup& cup) {
  return std::make_shared<CupTopper>(station, std::make_unique<GameTopperCup>(cup), cup.toppingHolder, cup.cupHeight);
}

}  // namespace slush
