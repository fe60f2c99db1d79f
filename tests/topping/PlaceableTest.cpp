// The placeable pieces: taking one from its bin, the lean in hand, the drop
// zone over the cup, the lift over a settled topping, the fall, the wall and
// the landing, and the flight home.
#include <cmath>

#include "topping/ToppingFixture.h"

namespace slush::test {
namespace {

using PieceTest = ToppingTest;

// One drop: the pointer position on the stage at release and the expected verdict. The name
// becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct DropCase {
  const char* name;
  double x, y;
  bool settledAbove;  // a settled topping 20 above the piece's origin
  bool accepted;
};

class PieceDrop : public ToppingTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PieceDrop, IsAcceptedOnlyOverTheCupAboveTheRimAndClearOfToppings) {
  const DropCase& c = GetParam();
  makeStation();
  auto cup = cupOnCounter("small");  // rim at 400 - 96 = 304
  // A 4 by 4 patch centred 20 above the pointer: for (242, 200) it covers 240 to 244 across and
  // 178 to 182 down.
  if (c.settledAbove) settle(*cup, c.x - 2, c.y - 22, 4, 4);
  station->clickPlaceableBin("gummies");
  host.at = {c.x, c.y};
  // The piece moves to the pointer on a step, so one must run before the release or the drop would
  // be judged at the old place.
  h.step();
  station->releaseScreen();
  if (c.accepted) {
    // An accepted piece changes hands: it leaves the station's list and joins the cup's list and
    // holder, still falling.
    EXPECT_TRUE(station->placeables.empty());
    ASSERT_EQ(cup->placeablesClips.size(), 1u);
    EXPECT_TRUE(cup->placeablesClips.front()->isFalling);
    EXPECT_EQ(cup->placeablesClips.front()->clip->parent(), cup->placeablesHolder.get());
  } else {
    ASSERT_EQ(station->placeables.size(), 1u);
    auto piece = station->placeables.front();
    EXPECT_TRUE(piece->isReturning);
    EXPECT_TRUE(cup->placeablesClips.empty());
    // A refused piece stays in the station's list while it flies home, and leaves it when it is
    // destroyed on arrival.
    for (int i = 0; i < 30 && !piece->isDestroyed(); ++i) h.step();
    EXPECT_TRUE(piece->isDestroyed());
    EXPECT_TRUE(station->placeables.empty());
  }
}

// The zone reaches 104 to each side of the cup at 242, edges included, so 138 and 346 pass while
// 137 and 347 fail. The piece's bottom is 10 below its origin: 293.9 puts it at 303.9, just above
// the rim at 304, while 294 puts it on the rim and is refused.
INSTANTIATE_TEST_SUITE_P(Table, PieceDrop,
                         ::testing::Values(DropCase{"centre", 242, 200, false, true},
                                           DropCase{"left_edge_138", 138, 200, false, true},
                                           DropCase{"left_of_it_137", 137, 200, false, false},
                                           DropCase{"right_edge_346", 346, 200, false, true},
                                           DropCase{"right_of_it_347", 347, 200, false, false},
                                           DropCase{"bottom_just_above_rim", 242, 293.9, false, true},
                                           DropCase{"bottom_on_the_rim", 242, 294, false, false},
                                           DropCase{"topping_20_above", 242, 200, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PieceTest, APieceOverASettledToppingIsLiftedBy40BeforeItFalls) {
  makeStation();
  auto cup = cupOnCounter("small");
  // The patch spans 246 to 254 across and 208 to 212 down, so it is centred on (250, 210), under
  // the piece instead of above it.
  settle(*cup, 246, 208, 8, 4);  // 10 below the origin
  station->clickPlaceableBin("cherries");
  host.at = {250, 200};
  h.step();
  station->releaseScreen();
  ASSERT_EQ(cup->placeablesClips.size(), 1u);
  // Once dropped, the piece is placed relative to the cup, which stands at (242, 400): 250 - 242 =
  // 8 across, and the lifted 160 becomes -240.
  EXPECT_DOUBLE_EQ(cup->placeablesClips.front()->clip->x(), 8);
  EXPECT_DOUBLE_EQ(cup->placeablesClips.front()->clip->y(), 200 - 40 - 400);
}

TEST_F(PieceTest, ADroppedPieceAcceleratesAndStopsJustBelowTheTopOfTheIceCream) {
  makeStation();
  auto cup = cupOnCounter("medium");
  const double top = cup->getTopEdge();
  station->clickPlaceableBin("bananas");
  host.at = {242, 150};
  h.step();
  station->releaseScreen();
  auto piece = cup->placeablesClips.front();
  std::vector<double> speeds;
  double lastY = piece->clip->y();
  for (int i = 0; i < 60 && !piece->hasLanded(); ++i) {
    h.step();
    // The distance covered in one step is the speed. It starts at 15, and 30 is its ceiling.
    speeds.push_back(piece->clip->y() - lastY);
    lastY = piece->clip->y();
  }
  ASSERT_TRUE(piece->hasLanded());
  EXPECT_EQ(speeds.front(), 15);
  EXPECT_LE(*std::max_element(speeds.begin(), speeds.end()), 30);
  // getTopEdge is a height above the cup's base, while y inside the cup grows downwards, so the
  // surface lies at -top. The piece moves a whole step at a time and may sink past the surface,
  // but by no more than its last step.
  EXPECT_GT(piece->clip->y(), -top);
  EXPECT_LE(piece->clip->y(), -top + speeds.back());
  // The sound belongs to the landing, not to each step of the fall, so it is heard once.
  EXPECT_EQ(host.count("droptopping.wav"), 1);
  const double landedY = piece->clip->y();
  h.step(5);
  EXPECT_DOUBLE_EQ(piece->clip->y(), landedY);  // it never moves again
}

TEST_F(PieceTest, APieceLandsOnTheFirstOpaquePixelUnderIt) {
  makeStation();
  auto cup = cupOnCounter("large");
  // Covers 200 to 284 across and 250 to 280 down on the stage, wide enough that the piece at 242
  // cannot slip past it.
  settle(*cup, 200, 250, 84, 30);  // above the ice cream, whose top is at 300
  station->clickPlaceableBin("cloudberry");
  host.at = {242, 150};
  h.step();
  station->releaseScreen();
  auto piece = cup->placeablesClips.front();
  for (int i = 0; i < 60 && !piece->hasLanded(); ++i) h.step();
  ASSERT_TRUE(piece->hasLanded());
  // Adds the piece's bottom padding and the cup's y to get back to stage coordinates. A result
  // from 250 up to 280 means the patch stopped the piece, since the ice cream begins only at 300.
  const double bottom = piece->clip->y() + piece->padToBottom + cup->clip->y();
  EXPECT_GE(bottom, 250);
  EXPECT_LT(bottom, 280);
}

TEST_F(PieceTest, AFallingPieceIsPushedInsideTheWallLine) {
  makeStation();
  auto cup = cupOnCounter("small");
  station->clickPlaceableBin("waffle");
  // Near the right end of the drop zone, so the piece is accepted but starts 98 from the cup's
  // centre, where the wall has to push it in.
  host.at = {340, 150};
  h.step();
  station->releaseScreen();
  auto piece = cup->placeablesClips.front();
  for (int i = 0; i < 60 && !piece->hasLanded(); ++i) {
    h.step();
    const double y = piece->clip->y();
    // The wall slants: 37 from the centre at the base and 60 at the rim, where y is -96. The line
    // goes on above the rim, so at y -250 it is about 96.9, and a piece at 98 with a half width of
    // 16 is already too far out.
    const double wall = 37 - 23 * y / 96;
    // Above the rim the half width is a fixed 16; inside the cup it is taken from the piece's
    // current bounds, which take in its rotation.
    const double w = y <= -96 ? 16 : piece->clip->boundsInParent().width / 2;
    EXPECT_LE(piece->clip->x() + w, wall + 1e-9) << "y " << y;
  }
  // 60 is the wall's distance at the rim, so a piece that ends nearer the centre than that has
  // been moved well in from 98.
  EXPECT_LT(piece->clip->x(), 60);
}

TEST_F(PieceTest, APieceInHandLeansAwayFromTheCentreLineTenDegreesAFrame) {
  makeStation();
  auto cup = cupOnCounter();
  const double centre = cup->clip->x();
  station->clickPlaceableBin("swizzle");
  auto piece = station->getNewestPlaceable();
  host.at = {centre - 80, 150};
  std::vector<double> turns;
  for (int i = 0; i < 5; ++i) {
    h.step();
    turns.push_back(piece->clip->rotation());
  }
  // The lean stops at 35 degrees, so the fourth step turns only the 5 that are left and the fifth
  // none.
  EXPECT_EQ(turns, (std::vector<double>{-10, -20, -30, -35, -35}));
  host.at = {centre + 30, 150};
  // From -35 to 17.5 is 52.5 degrees, five full steps of ten and a short sixth. The target fits 35
  // degrees for every 60 off centre: 30 gives 17.5, and 200 is held at 35.
  h.step(6);
  EXPECT_DOUBLE_EQ(piece->clip->rotation(), 17.5);
  host.at = {centre + 200, 150};
  h.step(4);
  EXPECT_DOUBLE_EQ(piece->getTargetRotation(), 35);
}

TEST_F(PieceTest, HalfThePiecesAreMirroredAndATurnedCookieShowsItsOtherFace) {
  makeStation();
  cupOnCounter();
  // The fake host hands these out in order and returns 0.9 once they run out. The checks fit one
  // draw a piece: 0.2 mirrors the first cookie, 0.7 leaves the second alone, and 0.4 turns the
  // oreo.
  host.randoms = {0.2, 0.7, 0.4};
  station->clickPlaceableBin("cookies");
  auto mirrored = station->getNewestPlaceable();
  EXPECT_LT(mirrored->bitmap->scaleX(), 0);
  // The picture's offset is -10. Under a negative scale it is drawn leftwards from its x, so the
  // offset changes sign to keep the picture in place.
  EXPECT_DOUBLE_EQ(mirrored->bitmap->x(), 10);
  station->releaseScreen();
  station->clickPlaceableBin("cookies");
  EXPECT_GT(station->getNewestPlaceable()->bitmap->scaleX(), 0);
  station->releaseScreen();
  station->clickPlaceableBin("oreos");
  auto oreo = station->getNewestPlaceable();
  // A turned oreo keeps its positive scale and asks the host for another picture instead.
  EXPECT_GT(oreo->bitmap->scaleX(), 0);
  EXPECT_EQ(host.pictures.back(), "oreos_flipped");
}

TEST_F(PieceTest, APieceLetGoAwayFliesHomeHalvingTheGapAndTheBinGivesAnotherMeanwhile) {
  makeStation();
  cupOnCounter();
  auto bin = station->binOf("oreos");
  station->clickPlaceableBin("oreos");
  auto first = station->getNewestPlaceable();
  // 60 is left of the drop zone, which begins at 138, so the release sends the piece home.
  host.at = {60, 60};
  h.step();
  station->releaseScreen();
  EXPECT_TRUE(first->isReturning);
  const double gap = bin->x() + 34 - first->clip->x();
  h.step();
  // Home is 34 right of the bin's x, and each step covers half of what is left: a gap of 400 would
  // go to 200, then 100.
  EXPECT_NEAR(bin->x() + 34 - first->clip->x(), gap / 2, 1e-9);
  station->clickPlaceableBin("oreos");
  EXPECT_EQ(station->placeables.size(), 2u);
  for (int i = 0; i < 30 && !first->isDestroyed(); ++i) h.step();
  EXPECT_TRUE(first->isDestroyed());
  // The one that remains is the second oreo, which is still in hand because nothing releases it.
  EXPECT_EQ(station->placeables.size(), 1u);
}

TEST_F(PieceTest, AFallingPieceFollowsItsCupAndStopsWhenTheCupIsThrownAway) {
  makeStation();
  auto cup = cupOnCounter();
  station->clickPlaceableBin("cherries");
  host.at = {242, 120};
  h.step();
  station->releaseScreen();
  auto piece = cup->placeablesClips.front();
  // Only one step has run and it came before the release, so the piece is still in the air when
  // its cup is thrown away.
  station->clickThrowAway();
  for (int i = 0; i < 40 && !cup->isDestroyed(); ++i) h.step();
  EXPECT_TRUE(cup->isDestroyed());
  EXPECT_TRUE(piece->isDestroyed());
  // Nothing is checked after these steps. They only show that the stage can go on ticking once the
  // cup and its piece are gone.
  h.step(3);
}

TEST_F(PieceTest, TheGradingSeesEachPieceWhereItCameToRest) {
  makeStation();
  auto cup = cupOnCounter();
  for (double x : {212.0, 242.0, 272.0}) {
    station->clickPlaceableBin("cherries");
    host.at = {x, 150};
    h.step();
    station->releaseScreen();
  }
  // The pieces were released a step apart and fall together, so this wait lets them come to rest
  // before they are read.
  h.step(30);
  EXPECT_EQ(cup->getPlaceablesTypes(), (std::vector<std::string>{"cherries", "cherries", "cherries"}));
  ASSERT_EQ(cup->placeablesClips.size(), 3u);
  // The cup lists its pieces in the order they were dropped, and x counts from its centre: 212 -
  // 242 = -30. That is near enough to the middle for the wall to leave them where they fell.
  EXPECT_NEAR(cup->placeablesClips[0]->clip->x(), -30, 1e-9);
  EXPECT_NEAR(cup->placeablesClips[1]->clip->x(), 0, 1e-9);
  EXPECT_NEAR(cup->placeablesClips[2]->clip->x(), 30, 1e-9);
}

}  // namespace
}  // namespace slush::test
