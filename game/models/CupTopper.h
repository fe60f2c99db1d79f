// The pour simulation of one cup at the topping station. While the player
// holds a bottle or shaker over the cup, the pour becomes nodes (drops of
// sauce, dollops of cream, shaken pieces) that fall, slide off what lies
// below them, stay inside the cup's walls or spill past them, and settle on
// the ice cream or on what was poured before. A settled piece is drawn once
// into the baked bitmap, which shows everything poured so far and is the
// collision map of every later node; a sauce stream is stroked afresh every
// step and baked as a whole in the step after its last node settled. Per
// layer of topping it counts how many nodes settled and in which of six
// columns across the cup's mouth, for the hand-over grading.
//
// Space: 484 by 400 units, x right, y down; the cup's base centre is the
// point (242, 400). The topper's clip stands at (-242, -400) in the
// container it is given (the cup's `topping_front` holder, whose origin is
// the base centre), so the space moves with the cup.
//
// Wiring (the cup and the topping station):
//   - Cup::setupCupForTopping asks its host for the topper once per cup
//     (CupHost::createTopper), which answers makeCupTopper(station, cup)
//     (core/GameTopperCup.h) with the topping station's PourStation (see
//     CupTopperHost.h).
//   - Cup::updateCupTopping steps it through its host (CupHost::stepTopper:
//     screenUpdate()) once a main-loop frame while the cup is the station's
//     current cup (shown or not); the station runs its deselect request
//     before that call.
//   - The station's release handler and deselectToppings call stopPouring().
//   - Placeable pieces test drops with checkForInsideToppings(x, y).
//   - The grading reads layerTypes(), layerNodeTallies() and
//     layerNodeDistributions(), and must wait while isStreamSettling(): a
//     sauce stream's counts join its layer only when the whole stream has
//     settled, so a grade taken earlier would miss it.
//   - Cup::destroy calls destroy() through its host (the destructor does too).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/CupTopperHost.h"
#include "models/toppings/Topping.h"

namespace rt {
class Bitmap;
class BitmapData;
class Container;
class MovieClip;
class Shape;
class Sprite;
}  // namespace rt

namespace slush {

class CupTopper {
 public:
  // One drop, dollop or piece in the air (or a settled sauce node waiting for
  // its stream to be baked).
  struct Node {
    double x = 0, y = 0;
    double speed = 0;
    // The piece shown for the node; none for a sauce node.
    std::shared_ptr<rt::MovieClip> clip;
    // Sink depth: -1 until the centre test point first touches something
    // solid, then the y at and below which the node may settle.
    double usecoll = -1;
    // The amount left, as a fraction of the full amount, when it was made.
    double percentdeep = 1;
    // Made outside the mouth (narrowed by spritePaddingX): rests on the floor.
    bool isOutside = false;
    // A sauce node that has settled.
    bool done = false;
    // No stroke joins it to the next node and no gap nodes follow it.
    bool end = false;
    // The piece's angle as the display tree reads it back, (-180, 180].
    double angle() const;
  };

  static constexpr double BITMAP_WIDTH = 484;
  static constexpr double BITMAP_HEIGHT = 400;
  static constexpr double BITMAP_X = -242;
  static constexpr double BITMAP_Y = -400;
  static constexpr double BASE_X = 242;  // the cup's base centre in the space
  static constexpr double BASE_Y = 400;
  static constexpr double MOUTH_WIDTH = 120;
  static constexpr double BASE_WIDTH = 74;
  static constexpr double GRAVITY = 1;
  static constexpr double NUDGE_ROTATION = 2;
  static constexpr int DISTRIBUTION_AREAS = 6;
  static constexpr double DISTRIBUTION_WIDTH = 30;
  static constexpr double DISTRIBUTION_STARTING_X = 182;
  static constexpr double SQUIRT_WAVE_SPEED = 0.3;
  static constexpr double SQUIRT_WAVE_RANGE = 2;
  // Gap nodes are spaced this far apart along a quick move of the bottle.
  static constexpr double SAUCE_GAP_SPACING = 10;
  static constexpr double PIECE_GAP_SPACING = 15;
  // Consecutive sauce nodes this far apart lose the stroke between them.
  static constexpr double SAUCE_CUT_LENGTH = 40;
  // At most this many nodes are in the air at once: a pour that would make
  // more ends as if spent (a stream fed bottle after bottle before it could
  // settle would otherwise grow without end). Twice the largest capacity,
  // so no single bottle ever reaches it.
  static constexpr size_t MAX_NODES_IN_AIR = 200;

  // `container` is the cup's topping holder; `cupHeight` its inner height
  // (96, 135 or 185). `random` draws uniformly from [0, 1) (the runtime's
  // generator when empty). The baked bitmap is made at the station's
  // upscaleAmount of this moment and keeps that scale for the cup's life.
  CupTopper(PourStation& station, TopperCup& cup, std::shared_ptr<rt::Container> container, double cupHeight,
            std::function<double()> random = {});
  // The same with a view of the cup that the topper keeps (the game's,
  // makeCupTopper in core/GameTopperCup.h).
  CupTopper(PourStation& station, std::unique_ptr<TopperCup> cup, std::shared_ptr<rt::Container> container,
            double cupHeight, std::function<double()> random = {});
  ~CupTopper();
  CupTopper(const CupTopper&) = delete;
  CupTopper& operator=(const CupTopper&) = delete;

  // One step of the simulation: stroke state reset, start check, drop
  // timer, every node moved oldest first, then the sauce flush.
  void screenUpdate();
  // Starts a pour when the station asks for one and nothing stands in the
  // way; otherwise the request stays and is tried again next step.
  void checkForStartPouring();
  void startPouring();
  // Ends the pour; `exhausted` when the amount is spent (the station then
  // puts the bottle away at its next update).
  void stopPouring(bool exhausted = false);
  // Without arguments a pour node at the bottle's pour point; with a point
  // and a speed (each above -1) a gap node there.
  void addBlob(double x = -1, double y = -1, double speed = -1);
  // Counts one node in the column of x: in the pending sauce counts, or in
  // the layer's tally and columns.
  void saveNodeDistribution(size_t layer, double x, bool pending = false);

  bool toppingIsSauce() { return getToppingData().isSauce; }
  bool toppingIsWhippedCream() { return getToppingData().isWhippedCream; }
  // The record of the current topping (cached), or the plain record while
  // none is current. `refresh` replaces a cached record of another id.
  const Topping& getToppingData(bool refresh = false);
  // Half-width of the cup's inside at height h relative to the base
  // (negative upwards): 37 at the base, 60 at the rim, straight on above it.
  double getRadiusBoundsX(double h) const;
  // Station display space to the simulation space.
  double getLocalX(double x) const;
  double getLocalY(double y) const;
  // Whether a point of the station's display space lies on a settled topping.
  bool checkForInsideToppings(double x, double y) const;
  // Whether a point of the simulation space is solid: the pixel holding
  // (x u, y u) is fully opaque. Outside the bitmap nothing is solid.
  bool isSolid(double x, double y) const;
  // Column 0 to 5 of a settled node's x: 0 below 182, 5 from 302, else four
  // 30-unit bands across the mouth.
  static int distributionColumn(double x);

  // One stroked segment of a sauce stream, as drawn in this step: from the
  // newer node (x1, y1) to the older (x2, y2), bent through (cx, cy) when
  // curved, `width` wide in `colour`, over a glow 2 wider, under a highlight.
  struct SauceSegment {
    double x1, y1, x2, y2;
    bool curved;
    double cx, cy;
    double width;
    std::uint32_t colour;
  };
  // Sauce strokes: one segment from (x1, y1), the newer node, to (x2, y2),
  // with `done` the newer node's flag; drawn on the stroke surfaces at the
  // end of the step.
  void drawSauceLine(double x1, double y1, double x2, double y2, bool done);
  const std::array<double, 6>& getSauceThicknessArray(bool done);
  std::uint32_t changeSauceColor();

  // Disposes the baked bitmap and takes the clip out of its container.
  // Safe to call twice.
  void destroy();

  // --- what the station, the cup and the grading read
  bool isPouring() const { return isPouring_; }
  const std::string& currentTopping() const { return currentTopping_; }
  // A pour's nodes are still in the air (for a sauce, until its stream is
  // baked): the cup is not ready to be graded.
  bool isStreamSettling() const { return !coords_.empty(); }
  // One entry per layer, in the order the layers began: the topping id, the
  // nodes counted in it, and those nodes by column (summing to the tally).
  const std::vector<std::string>& layerTypes() const { return layerTypes_; }
  const std::vector<double>& layerNodeTallies() const { return layerNodeTallies_; }
  const std::vector<std::array<int, DISTRIBUTION_AREAS>>& layerNodeDistributions() const {
    return layerNodeDistributions_;
  }
  // Settled nodes of an id over all its layers.
  double nodeCountOf(const std::string& id) const;
  // Settled nodes of the sauce stream in the air, held back until it is baked.
  double sauceNodeTally() const { return sauceNodeTally_; }
  const std::array<int, DISTRIBUTION_AREAS>& sauceNodeDistributions() const { return sauceNodeDistributions_; }
  const std::vector<Node>& nodes() const { return coords_; }
  // The segments stroked in the last step (empty after a bake).
  const std::vector<SauceSegment>& sauceSegments() const { return sauceSegments_; }
  int whichColor() const { return whichColor_; }
  int whichColorDir() const { return whichColorDir_; }
  int lastCurveDir() const { return lastCurveDir_; }
  double rateTimer() const { return rateTimer_; }
  // The scale the baked bitmap is drawn at (pixels per unit).
  double bakeScale() const { return scale_; }

  // --- display
  // The topper's clip, at (-242, -400) in the container; none after destroy.
  const std::shared_ptr<rt::Sprite>& clip() const { return clip_; }
  // Everything settled so far; none after destroy.
  const std::shared_ptr<rt::BitmapData>& bakedBitmap() const { return bakedBMP_; }
  // The glow strokes of the stream in the air (fallingBlobs) and the colour
  // strokes and highlights above them (fallingBlobsDraw).
  const std::shared_ptr<rt::Sprite>& glowSurface() const { return fallingBlobs_; }
  const std::shared_ptr<rt::Shape>& colourSurface() const { return fallingBlobsDraw_; }

 private:
  void setupTopper();
  void moveNode(size_t& index, double surface, double maxSpeed, double padX, double padY, size_t& settled);
  void keepOffWalls(Node& node);
  void cutSauceLine(size_t index);
  void flushSauce();
  void paintSauceStrokes();
  void bakePiece(const Node& node);
  size_t landingLayer();
  void breakStream(PourBottle* bottle);
  bool makeNode(double x, double y, double speed, bool outside);
  double random();

  PourStation* station_;
  std::unique_ptr<TopperCup> ownedCup_;
  TopperCup* cup_;
  std::shared_ptr<rt::Container> container_;
  double cupHeight_;
  std::function<double()> random_;
  double scale_ = 1;

  std::string currentTopping_ = "none";
  std::unique_ptr<Topping> currentToppingData_;
  bool isPouring_ = false;
  double rateTimer_ = 0;
  double squirtWaveAngle_ = 0;
  std::vector<Node> coords_;
  std::vector<std::string> layerTypes_;
  std::vector<double> layerNodeTallies_;
  std::vector<std::array<int, DISTRIBUTION_AREAS>> layerNodeDistributions_;
  double sauceNodeTally_ = 0;
  std::array<int, DISTRIBUTION_AREAS> sauceNodeDistributions_{};
  int whichColor_ = 0;
  int whichColorDir_ = 1;
  int lastCurveDir_ = -1;
  std::vector<SauceSegment> sauceSegments_;

  std::shared_ptr<rt::Sprite> clip_;
  std::shared_ptr<rt::Sprite> bakedBlobs_;
  std::shared_ptr<rt::Bitmap> bakedDisplay_;
  std::shared_ptr<rt::BitmapData> bakedBMP_;
  std::shared_ptr<rt::Sprite> fallingBlobsHolder_;
  std::shared_ptr<rt::Sprite> fallingBlobs_;
  std::shared_ptr<rt::Shape> fallingBlobsDraw_;
};

}  // namespace slush
