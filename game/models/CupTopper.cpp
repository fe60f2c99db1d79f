/*
 * Turns a pour into nodes that fall one step at a time, slide off what is already solid and end up
 * drawn into a bitmap, whose opaque pixels are the ground for later nodes. In each step
 * screenUpdate may start a pour, adds at most one pour node plus its gap nodes, and moves the
 * nodes oldest first. A solid piece is baked and removed as it lands, while sauce nodes stay in
 * coords_ until all have settled, since their strokes are baked together. One topping record
 * serves every node in the air, so a different topping can start only once coords_ is empty.
 */
#include "models/CupTopper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "api/utils/ClipUtility.h"
#include "api/utils/Tracer.h"
#include "data/FoodData.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/random.h"

namespace slush {

namespace {

constexpr double kMouthLeft = CupTopper::BASE_X - CupTopper::MOUTH_WIDTH / 2;   // 182
constexpr double kMouthRight = CupTopper::BASE_X + CupTopper::MOUTH_WIDTH / 2;  // 302
constexpr double kSmallCupHeight = 96;

// Sideways moves of a node in one step.
enum class Fall { None, Full, Half };

// Cream is tested before sauce, so a record with both flags gets the cream sound. The strings are
// static because a reference is returned.
const std::string& pourSoundFor(const Topping& t) {
  static const std::string cream = "whippedcream.wav", sauce = "squeeze_bottle.wav", solid = "pour_solid.wav";
  return t.isWhippedCream ? cream : t.isSauce ? sauce : solid;
}

}  // namespace

double CupTopper::Node::angle() const {
  return clip ? clip->rotation() : 0;
}

// The station and the cup are held as plain pointers and must outlive every step and pour call;
// destroy() uses neither.
CupTopper::CupTopper(PourStation& station, TopperCup& cup, std::shared_ptr<rt::Container> container, double cupHeight,
                     std::function<double()> random)
    : station_(&station),
      cup_(&cup),
      container_(std::move(container)),
      cupHeight_(cupHeight),
      random_(std::move(random)) {
  // The negated comparison also catches NaN, which would pass a plain test for zero or less.
  if (!(cupHeight_ > 0) || !std::isfinite(cupHeight_)) {
    // A cup of an unknown size has no height; its walls would divide by it.
    Tracer::error("CupTopper: a cup height of ", cupHeight_, " is not usable; the small cup's is used instead.");
    cupHeight_ = kSmallCupHeight;
  }
  if (!random_) random_ = rt::randomUniform;
  setupTopper();
}

// A null cup throws before anything is built. The delegated constructor only takes the cup's
// address, and ownership moves in afterwards, which leaves that address unchanged.
CupTopper::CupTopper(PourStation& station, std::unique_ptr<TopperCup> cup, std::shared_ptr<rt::Container> container,
                     double cupHeight, std::function<double()> random)
    : CupTopper(station, cup ? *cup : throw std::invalid_argument("CupTopper: no cup"), std::move(container), cupHeight,
                std::move(random)) {
  ownedCup_ = std::move(cup);
}

CupTopper::~CupTopper() {
  destroy();
}

void CupTopper::setupTopper() {
  // The scale is pixels per unit and sizes the bitmap: at 2 it is 968 by 800 pixels. An
  // out-of-range value would give a useless or enormous bitmap.
  scale_ = station_->upscaleAmount();
  if (!std::isfinite(scale_) || scale_ < 0.1 || scale_ > 30) {
    Tracer::error("CupTopper: display scale ", scale_, " is out of range; drawing at 1.");
    scale_ = 1;
  }
  auto quiet = [](rt::Sprite& s, const char* name) {
    s.setName(name);
    s.setMouseEnabled(false);
    s.setMouseChildren(false);
    s.setTabEnabled(false);
    s.setTabChildren(false);
  };
  clip_ = std::make_shared<rt::Sprite>();
  quiet(*clip_, "topper");
  clip_->setPosition(BITMAP_X, BITMAP_Y);

  bakedBlobs_ = std::make_shared<rt::Sprite>();
  quiet(*bakedBlobs_, "bakedBlobs");
  // The bitmap starts fully transparent, so isSolid finds nothing until something is baked.
  bakedBMP_ = rt::BitmapData::create(BITMAP_WIDTH * scale_, BITMAP_HEIGHT * scale_, true, 0x00000000);
  bakedDisplay_ = std::make_shared<rt::Bitmap>(bakedBMP_, rt::PixelSnapping::Auto, true);
  // The inverse scale brings the bitmap back to 484 by 400 units, so baked pieces line up with the
  // falling ones.
  bakedDisplay_->setScale(1 / scale_);
  bakedBlobs_->addChild(bakedDisplay_);

  fallingBlobsHolder_ = std::make_shared<rt::Sprite>();
  quiet(*fallingBlobsHolder_, "fallingBlobsHolder");
  fallingBlobs_ = std::make_shared<rt::Sprite>();
  quiet(*fallingBlobs_, "fallingBlobs");
  fallingBlobsDraw_ = std::make_shared<rt::Shape>();
  fallingBlobsDraw_->setName("fallingBlobsDraw");
  fallingBlobs_->addChild(fallingBlobsDraw_);
  fallingBlobsHolder_->addChild(fallingBlobs_);

  // The baked layer is added first and so lies under whatever is still falling.
  clip_->addChild(bakedBlobs_);
  clip_->addChild(fallingBlobsHolder_);
  if (container_) container_->addChild(clip_);

  sauceNodeTally_ = 0;
  sauceNodeDistributions_.fill(0);
}

// Keeps a supplied generator within [0, 1), with 0 for NaN or infinity, so the frame and angle
// picks in makeNode stay in range.
double CupTopper::random() {
  const double r = random_();
  return std::isfinite(r) ? std::clamp(r, 0.0, std::nextafter(1.0, 0.0)) : 0;
}

// --- the step ----------------------------------------------------------------

void CupTopper::screenUpdate() {
  if (!clip_) return;
  // Colour and bend restart in each step, so an unchanged stream is stroked the same way again.
  // whichColorDir_ needs no reset: from colour 0 either direction leads to colour 1 next.
  whichColor_ = 0;
  lastCurveDir_ = -1;

  // Checked before the drop timer, so a pour that starts now also drops its first node in this
  // step.
  checkForStartPouring();

  if (isPouring_) {
    const Topping& t = getToppingData();
    if (t.isSauce) squirtWaveAngle_ += SQUIRT_WAVE_SPEED;
    double rate = t.dropRate;
    if (station_->trainingRuns() && currentTopping_ == FoodData::TOPPING_SPRINKLES) rate = 2;
    // With a rate of 3, nodes drop at timer values 0, 3, 6 and so on. A rate of 0 makes fmod
    // return NaN, and nothing drops.
    if (std::fmod(rateTimer_, rate) == 0 && station_->toppingRemaining() > 0) addBlob();
    rateTimer_ += 1;
  }

  const Topping& t = getToppingData();
  // The top edge is a height above the cup's base, while y runs downwards.
  const double surface = BASE_Y - cup_->getTopEdge();
  const bool hadStrokes = !sauceSegments_.empty();
  sauceSegments_.clear();

  // moveNode advances i itself, or leaves it alone when it has erased a landed piece. settled
  // counts only sauce nodes that were already done when this step reached them.
  size_t settled = 0;
  for (size_t i = 0; i < coords_.size();)
    moveNode(i, surface, t.maxSpeed, t.collisionPaddingX, t.collisionPaddingY, settled);

  // Clearing an empty drawing would still count as a change on screen.
  if (hadStrokes || !sauceSegments_.empty()) paintSauceStrokes();
  // The strokes must be painted before this, because the flush copies them from the display. As a
  // node is counted only in the step after it lands, its settled look is painted first.
  if (t.isSauce && settled > 0 && settled == coords_.size()) flushSauce();
}

void CupTopper::moveNode(size_t& index, double surface, double maxSpeed, double padX, double padY, size_t& settled) {
  const Topping& t = getToppingData();
  Node& node = coords_[index];
  // Three test points lie padY below the node, one under its centre and one to each side; together
  // they decide whether it rests, slides or falls.
  const bool centre = isSolid(node.x, node.y + padY);
  const bool left = isSolid(node.x - padX, node.y + padY);
  const bool right = isSolid(node.x + padX, node.y + padY);
  const double resting = node.isOutside ? BASE_Y - padY : surface;
  if (centre && node.usecoll == -1)
    node.usecoll = node.y + std::max(0.0, (node.percentdeep - 0.25) * (resting - node.y));
  // Cream and spilled nodes skip the sinking and may rest at first contact. Others must reach
  // usecoll, which lies deeper the fuller the bottle was: touching at y 300 with rest at 340, a
  // node made at 0.75 gets 300 + 0.5 * 40 = 320, and one made at 0.25 or less gets 300.
  const bool deep = (node.usecoll > -1 && node.y >= node.usecoll) || t.isWhippedCream || node.isOutside;

  Fall fall = Fall::None;
  bool slid = false;
  if (t.isSauce && node.done) {
    ++settled;
  } else if (node.y == resting || (centre && left && right && deep)) {
    if (node.clip) node.clip->setPosition(node.x, node.y);
    // A sauce opens its layer at its first landing, although its counts join only at the flush, so
    // layers stay in landing order.
    const size_t layer = landingLayer();
    if (t.isSauce) {
      node.done = true;
      saveNodeDistribution(layer, node.x, true);
    } else {
      // Baking comes before the erase, which invalidates the node reference. The piece is then
      // solid for the newer nodes moved later in this same step.
      bakePiece(node);
      saveNodeDistribution(layer, node.x);
      coords_.erase(coords_.begin() + static_cast<std::ptrdiff_t>(index));
      return;  // the next node now stands at this index
    }
  } else if (!left && (centre || right)) {
    // The left side is tried first, so a node balanced on a peak under its centre alone slides
    // left. With the centre blocked it falls at half speed, otherwise at full speed.
    node.x -= t.nudgeAmount;
    if (node.clip) node.clip->setRotation(std::max(node.clip->rotation() - NUDGE_ROTATION, t.rotationMin));
    fall = centre ? Fall::Half : Fall::Full;
    slid = true;
  } else if (!right && (centre || left)) {
    node.x += t.nudgeAmount;
    if (node.clip) node.clip->setRotation(std::min(node.clip->rotation() + NUDGE_ROTATION, t.rotationMax));
    fall = centre ? Fall::Half : Fall::Full;
    slid = true;
  } else {
    // Reached in open air, over a gap with both sides solid, and when all three points are solid
    // but the node is not yet deep enough; in that last case it sinks through the topping.
    fall = Fall::Full;
  }

  if (fall != Fall::None) {
    // The piece shows where the node was before this fall: one step behind.
    if (node.clip) node.clip->setPosition(node.x, node.y);
    if (slid) node.x = std::clamp(node.x, padX, BITMAP_WIDTH - padX);
    if (node.y < resting) {
      double step;
      if (fall == Fall::Full) {
        if (node.speed < maxSpeed) node.speed = std::min(node.speed + GRAVITY, maxSpeed);
        step = node.speed;
      } else {
        // Half falls cap the step, not the speed already gained: with a maximum of 10, a node at
        // speed 8 keeps 8 but moves 5.
        if (node.speed < maxSpeed / 2) node.speed += GRAVITY;
        step = std::min(node.speed, maxSpeed / 2);
      }
      // Stopping exactly on the resting height matters, because the next step recognises the
      // landing by comparing y with it for equality.
      node.y = node.y + step >= resting ? resting : node.y + step;
    }
  }

  // The walls come after the move because their width depends on the new y, and before the strokes
  // so that lines are drawn to the corrected x.
  keepOffWalls(node);
  if (t.isSauce) {
    // The cut is decided before the newer neighbour is handled, so a stroke broken here is already
    // left out when that neighbour looks back at this node.
    cutSauceLine(index);
    if (index > 0 && !coords_[index - 1].end) {
      const Node& older = coords_[index - 1];
      drawSauceLine(node.x, node.y, older.x, older.y, node.done);
    }
  }
  ++index;
}

void CupTopper::keepOffWalls(Node& node) {
  // The wall follows the node's height, so an inside node drifts towards the middle as it falls.
  // At the base with a margin of 4, x is held between 209 and 275.
  const double r = getRadiusBoundsX(node.y - BASE_Y);
  const double m = getToppingData().spritePaddingX;
  double x = node.x;
  if (!node.isOutside) {
    x = std::max(std::ceil(BASE_X - r + m), std::min(x, std::floor(BASE_X + r - m)));
  } else if (node.y >= BASE_Y - cupHeight_) {
    // Beside the cup's body: pushed out to the wall plus the margin.
    if (x < BASE_X && x > std::ceil(BASE_X - r - m))
      x = std::ceil(BASE_X - r - m);
    else if (x > BASE_X && x < std::floor(BASE_X + r + m))
      x = std::floor(BASE_X + r + m);
  } else {
    // Above the rim, over the widened mouth: drifts outwards.
    if (x < BASE_X && x > kMouthLeft - m)
      x -= 1;
    else if (x > BASE_X && x < kMouthRight + m)
      x += 1;
  }
  if (x != node.x) {
    node.x = x;
    if (node.clip) node.clip->setX(x);
  }
}

// Only the last layer is compared, so sauce, sprinkles and sauce again make three layers. The
// three layer vectors grow together and share one index.
size_t CupTopper::landingLayer() {
  if (layerTypes_.empty() || layerTypes_.back() != currentTopping_) {
    layerTypes_.push_back(currentTopping_);
    layerNodeTallies_.push_back(0);
    layerNodeDistributions_.push_back({});
  }
  return layerTypes_.size() - 1;
}

void CupTopper::bakePiece(const Node& node) {
  if (!node.clip) return;
  // The translation comes last and is in pixels: at scale 2 a node at (242, 300) is drawn at (484,
  // 600). Removing the clip afterwards keeps the piece from showing twice.
  rt::Matrix m;
  m.rotate(rt::degToRad(node.clip->rotation()));
  m.scale(scale_, scale_);
  m.translate(node.x * scale_, node.y * scale_);
  bakedBMP_->draw(*node.clip, m, {}, std::nullopt, true);
  if (rt::Container* parent = node.clip->parent()) parent->removeChild(*node.clip);
}

void CupTopper::saveNodeDistribution(size_t layer, double x, bool pending) {
  const int column = distributionColumn(x);
  // Pending counts ignore the layer argument; flushSauce adds them to the layer later.
  if (pending) {
    sauceNodeTally_ += 1;
    sauceNodeDistributions_[column] += 1;
    return;
  }
  if (layer >= layerTypes_.size()) return;
  layerNodeTallies_[layer] += 1;
  layerNodeDistributions_[layer][column] += 1;
}

int CupTopper::distributionColumn(double x) {
  if (x < DISTRIBUTION_STARTING_X) return 0;
  // The four inner bands start at 182, 212, 242 and 272. For example, x = 250 gives floor(68 / 30)
  // + 1 = 3.
  const double last = DISTRIBUTION_STARTING_X + (DISTRIBUTION_AREAS - 2) * DISTRIBUTION_WIDTH;  // 302
  if (x >= last) return DISTRIBUTION_AREAS - 1;
  return static_cast<int>(std::floor((x - DISTRIBUTION_STARTING_X) / DISTRIBUTION_WIDTH)) + 1;
}

void CupTopper::flushSauce() {
  // This finds the layer opened at the stream's first landing, since the topping cannot change
  // while nodes remain.
  const size_t layer = landingLayer();
  layerNodeTallies_[layer] += sauceNodeTally_;
  for (int c = 0; c < DISTRIBUTION_AREAS; ++c) layerNodeDistributions_[layer][c] += sauceNodeDistributions_[c];
  sauceNodeTally_ = 0;
  sauceNodeDistributions_.fill(0);
  // The glow surface draws its child, the colour surface, above itself.
  bakedBMP_->draw(*fallingBlobs_, rt::Matrix::scaling(scale_, scale_), {}, std::nullopt, true);
  // The live strokes are wiped only after they are baked; left in place they would be drawn over
  // their own baked copy. Emptying coords_ then lets another topping start.
  sauceSegments_.clear();
  paintSauceStrokes();
  coords_.clear();
}

// --- starting and stopping ---------------------------------------------------

void CupTopper::checkForStartPouring() {
  // Leaving early keeps the station's request pending. While nodes are in the air only their own
  // topping may resume, because they all read the one current record.
  if (!clip_ || !station_->shouldStartPouring() || isPouring_) return;
  const std::string& selected = station_->selectedTopping();
  if (station_->isSelectingBottle() || cup_->isToppingFinished()) return;
  const bool fresh = coords_.empty() && selected != "none" && Topping::exists(selected);
  const bool same = !coords_.empty() && selected == currentTopping_;
  if (!fresh && !same) return;
  startPouring();
  // Cleared only after the start, whose conditions are the ones just tested here.
  station_->clearStartRequest();
}

void CupTopper::startPouring() {
  if (!clip_) return;
  const std::string selected = station_->selectedTopping();
  if (station_->isSelectingBottle() || cup_->isToppingFinished()) return;
  const bool fresh = coords_.empty() && selected != "none" && Topping::exists(selected);
  const bool same = !coords_.empty() && selected == currentTopping_;
  if (!fresh && !same) return;
  // The id must be set before the refresh, which compares the cached record with it. The refresh
  // can replace the record, so no reference to the old one may be kept across this call.
  currentTopping_ = selected;
  getToppingData(true);
  isPouring_ = true;
  rateTimer_ = 0;
  squirtWaveAngle_ = 0;
  if (PourBottle* bottle = station_->getSauceBottle(currentTopping_)) bottle->startPouring();
}

void CupTopper::stopPouring(bool exhausted) {
  if (!clip_) return;  // destroyed: the cup and its pour are gone
  if (!station_->isSelectingBottle() && !cup_->isToppingFinished() && isPouring_) {
    isPouring_ = false;
    // Marks the break, so a resumed pour of the same topping is not joined to this node by a
    // stroke or by gap nodes.
    if (!coords_.empty()) coords_.back().end = true;
    if (PourBottle* bottle = station_->getSauceBottle(currentTopping_)) bottle->stopPouring();
  }
  // This part and the sound stop below run even when no pour was active. The training steps finish
  // here only on a spent amount, not when the player lets go early.
  if (exhausted) {
    station_->requestDeselect();
    const std::string& selected = station_->selectedTopping();
    if (station_->isTraining(17) && selected == FoodData::TOPPING_WHIPPEDCREAM)
      station_->finishTrainingStep(17);
    else if (station_->isTraining(19) && selected == FoodData::TOPPING_CHOCOLATE_SAUCE)
      station_->finishTrainingStep(19);
    else if (station_->isTraining(21) && selected == FoodData::TOPPING_SPRINKLES)
      station_->finishTrainingStep(21);
  }
  station_->stopPouringSound();
}

// --- making nodes --------------------------------------------------------------

void CupTopper::addBlob(double x, double y, double speed) {
  if (!clip_) return;
  // Gap nodes pass all three values and so skip the gap filling below, which keeps the recursion
  // one level deep.
  const bool pourNode = !(x > -1) && !(y > -1) && !(speed > -1);
  const Topping& t = getToppingData();
  const double surface = BASE_Y - cup_->getTopEdge();
  PourBottle* bottle = station_->getSauceBottle(currentTopping_);

  double px = 0, py = 0;
  if (bottle) {
    px = std::clamp(getLocalX(bottle->pourPointX()), 0.0, BITMAP_WIDTH);
    py = std::clamp(getLocalY(bottle->pourPointY()), 0.0, BITMAP_HEIGHT);
  } else if (pourNode) {
    Tracer::error("CupTopper: no bottle of ", currentTopping_, " to pour from.");
    return;
  }
  // The sideways wave affects only the bottle's own point; a given x replaces it on the next line.
  if (t.isSauce) px += std::sin(squirtWaveAngle_) * SQUIRT_WAVE_RANGE;
  if (x > -1) px = x;
  if (y > -1) py = y;
  const double nodeSpeed = speed > -1 ? speed : 0;

  // Decided once, when the node is made, and kept for its life: with a margin of 5, a node made at
  // x 186 counts as outside and one at 187 as inside.
  const bool outside = px < kMouthLeft + t.spritePaddingX || px > kMouthRight - t.spritePaddingX;
  const bool clear = !isSolid(px, py);

  if (pourNode && clear && !coords_.empty() && !coords_.back().end) {
    // A quick move of the bottle leaves nodes along the line it travelled.
    const Node last = coords_.back();
    const double d = std::floor(std::hypot(px - last.x, py - last.y));
    // A sauce moving from (200, 100) at speed 6 to (230, 140) covers 50 units, so n is 5 and four
    // gap nodes follow, the first at (206, 108) with speed 4.8. They are added from old to new,
    // which keeps coords_ oldest first.
    const int n = static_cast<int>(std::floor(d / (t.isSauce ? SAUCE_GAP_SPACING : PIECE_GAP_SPACING)));
    for (int k = 1; k < n; ++k) {
      const double gx = last.x + k * (px - last.x) / n;
      const double gy = last.y + k * (py - last.y) / n;
      const double gs = last.speed - k * last.speed / n;
      if (gx > 0 && gx < BITMAP_WIDTH && gy > 0 && gy < BITMAP_HEIGHT) addBlob(gx, gy, gs);
    }
  }

  // Read again here because each gap node made above has already spent one unit.
  if (station_->toppingRemaining() > 0) {
    if (py < surface && clear) {
      if (coords_.size() >= MAX_NODES_IN_AIR) {
        Tracer::warn("CupTopper: ", coords_.size(), " nodes of ", currentTopping_,
                     " are in the air; the pour ends as if spent.");
        station_->setToppingRemaining(0);
      } else {
        // A failed piece spends nothing and leaves the icon and the sound as they were.
        if (makeNode(px, py, nodeSpeed, outside)) {
          if (bottle) bottle->setIcon("none");
          if (!station_->isPlayingPouringSound()) station_->playPouringSound(pourSoundFor(t));
        }
      }
    } else {
      // A pour point inside settled topping or at or below the surface makes no node and costs
      // nothing, but the pour itself stays active.
      breakStream(bottle);
    }
  }

  // A gap node that spends the last unit leaves the ending to the pour node that called it.
  if (pourNode && station_->toppingRemaining() <= 0) {
    station_->setToppingRemaining(0);
    stopPouring(true);
  }
}

bool CupTopper::makeNode(double x, double y, double speed, bool outside) {
  const Topping& t = getToppingData();
  Node node;
  node.x = x;
  node.y = y;
  node.speed = speed;
  node.isOutside = outside;
  const double capacity = station_->toppingCapacity();
  const double remaining = station_->toppingRemaining();
  // Taken before this node is paid for, so the first node of a full bottle gets 1. A capacity of 0
  // also gives 1.
  node.percentdeep = capacity > 0 ? std::min(1.0, remaining / capacity) : 1;
  if (!t.isSauce) {
    try {
      node.clip = ClipUtility::getNewClip(t.pieceName, false, false);
    } catch (const std::exception& e) {
      Tracer::error("CupTopper: cannot make a piece of ", currentTopping_, ": ", e.what());
      return false;
    }
    const int frames = std::max(1, node.clip->totalFrames());
    // Frames count from 1: with 4 frames, a draw of 0.5 shows frame 3.
    node.clip->gotoAndStop(std::min(frames, 1 + static_cast<int>(std::floor(random() * frames))));
    node.clip->setRotation(t.rotationMin + random() * (t.rotationMax - t.rotationMin));
    node.clip->setPosition(x, y);
    fallingBlobs_->addChild(node.clip);
  }
  // The node is stored and paid for only once its piece exists.
  coords_.push_back(std::move(node));
  station_->setToppingRemaining(remaining - 1);
  return true;
}

void CupTopper::breakStream(PourBottle* bottle) {
  if (bottle) bottle->setIcon("up");
  if (!coords_.empty()) coords_.back().end = true;
  station_->stopPouringSound();
}

// --- sauce lines -----------------------------------------------------------------

void CupTopper::cutSauceLine(size_t index) {
  // The newest node has no newer neighbour to be cut from.
  if (index + 1 >= coords_.size()) return;
  Node& node = coords_[index];
  const Node& next = coords_[index + 1];
  const double d = std::hypot(next.x - node.x, next.y - node.y);
  bool cut = d >= SAUCE_CUT_LENGTH;
  if (node.isOutside != next.isOutside) {
    // A stream crossing the cup's wall breaks once both ends are down.
    const double rim = BASE_Y - cupHeight_;
    // Down means at or below the rim's height, or settled higher up on a heap of topping.
    const bool nodeDown = node.y >= rim || node.done;
    const bool nextDown = next.y >= rim || next.done;
    cut = cut || (nodeDown && nextDown);
  }
  if (cut) node.end = true;
}

void CupTopper::drawSauceLine(double x1, double y1, double x2, double y2, bool done) {
  const double dx = x1 - x2, dy = y1 - y2;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double cx = x1 + (x2 - x1) / 2;
  double cy;
  // The bend alternates between one unit below and one unit above the segment, which gives a
  // settled line its ripple. Straight segments take a turn as well.
  if (lastCurveDir_ == 1) {
    cy = std::min(y1, y2) - 1;
    lastCurveDir_ = -1;
  } else {
    cy = std::max(y1, y2) + 1;
    lastCurveDir_ = 1;
  }
  const std::array<double, 6>& widths = getSauceThicknessArray(done);
  // The longer the segment, the lower the entry: 12 units uses entry 3, and 25 or more uses entry
  // 0.
  const int entry = length < 5 ? 5 : length < 10 ? 4 : length < 15 ? 3 : length < 20 ? 2 : length < 25 ? 1 : 0;
  const double w = widths[entry];
  const std::uint32_t colour = changeSauceColor();
  // A settled segment bends through the control point; one still falling is straight.
  sauceSegments_.push_back({x1, y1, x2, y2, done && std::abs(dx) > 3, cx, cy, w, colour});
}

void CupTopper::paintSauceStrokes() {
  rt::Graphics& glow = fallingBlobs_->graphics();
  rt::Graphics& colour = fallingBlobsDraw_->graphics();
  glow.clear();
  colour.clear();
  if (sauceSegments_.empty()) return;
  // Segments are stroked in batches that share a colour and a width, and
  // within a batch each run of segments that meet end to end is one line
  // with round joins: it looks as when every segment is stroked alone with
  // round ends, at a fraction of the strokes. Segments are pushed oldest
  // node first, so taken newest first each one starts where the last ended.
  bool open = false;
  double penX = 0, penY = 0;
  auto trace = [&](rt::Graphics& g, const SauceSegment& s, double lift) {
    // The pen is lifted only where a segment does not start at the last end point, so joined
    // segments form one line.
    if (!open || penX != s.x1 || penY != s.y1 - lift) g.moveTo(s.x1, s.y1 - lift);
    if (s.curved)
      g.curveTo(s.cx, s.cy, s.x2, s.y2 - lift);
    else
      g.lineTo(s.x2, s.y2 - lift);
    open = true;
    penX = s.x2;
    penY = s.y2 - lift;
  };
  auto batches = [&](rt::Graphics& g, auto keyOf, auto styleOf, auto liftOf) {
    std::vector<const SauceSegment*> order;
    for (auto it = sauceSegments_.rbegin(); it != sauceSegments_.rend(); ++it) order.push_back(&*it);
    // The stable sort keeps newest first within a batch; without that order neighbouring segments
    // would no longer meet and the runs would break up.
    std::stable_sort(order.begin(), order.end(),
                     [&](const SauceSegment* a, const SauceSegment* b) { return keyOf(*a) < keyOf(*b); });
    for (size_t i = 0; i < order.size(); ++i) {
      if (i == 0 || keyOf(*order[i]) != keyOf(*order[i - 1])) {
        styleOf(*order[i]);
        // A new style must begin with its own move, even if the pen already stands at the right
        // point.
        open = false;
      }
      trace(g, *order[i], liftOf(*order[i]));
    }
  };
  auto none = [](const SauceSegment&) { return 0.0; };
  const std::uint32_t glowColour = getToppingData().sauceGlowColor;
  // The glow is 2 wider than the colour stroke, so it shows by 1 unit on each side.
  batches(
      glow, [](const SauceSegment& s) { return s.width; },
      [&](const SauceSegment& s) { glow.lineStyle(s.width + 2, glowColour, 1); }, none);
  batches(
      colour, [](const SauceSegment& s) { return std::make_pair(s.colour, s.width); },
      [&](const SauceSegment& s) { colour.lineStyle(s.width, s.colour, 1); }, none);
  // The highlight runs along the top edge of each colour stroke.
  batches(
      colour, [](const SauceSegment&) { return 0; }, [&](const SauceSegment&) { colour.lineStyle(1, 0xFFFFFF, 0.3); },
      [](const SauceSegment& s) { return s.width / 2; });
}

const std::array<double, 6>& CupTopper::getSauceThicknessArray(bool done) {
  const Topping& t = getToppingData();
  return done ? t.sauceThicknessDone : t.sauceThicknessFall;
}

std::uint32_t CupTopper::changeSauceColor() {
  // The colours run back and forth: three colours give 0, 1, 2, 1, 0, 1. Lists of none or one
  // return early, as turning round needs a second colour.
  const std::vector<std::uint32_t>& colours = getToppingData().sauceColors;
  const int n = static_cast<int>(colours.size());
  if (n == 0) return getToppingData().sauceGlowColor;
  if (n == 1) return colours[0];
  const std::uint32_t c = colours[std::clamp(whichColor_, 0, n - 1)];
  whichColor_ += whichColorDir_;
  if (whichColor_ < 0) {
    whichColor_ = 1;
    whichColorDir_ = 1;
  } else if (whichColor_ >= n) {
    whichColor_ = n - 2;
    whichColorDir_ = -1;
  }
  return c;
}

// --- records, geometry and tests ---------------------------------------------------

const Topping& CupTopper::getToppingData(bool refresh) {
  // Without refresh the cached record is returned even if the current id differs, so a change of
  // topping takes effect only through a refresh.
  if (currentToppingData_ && (!refresh || currentToppingData_->type == currentTopping_)) return *currentToppingData_;
  if (!currentTopping_.empty() && currentTopping_ != "none" && Topping::exists(currentTopping_)) {
    currentToppingData_ = std::make_unique<Topping>(Topping::forId(currentTopping_));
    return *currentToppingData_;
  }
  static const Topping plain;
  return plain;
}

double CupTopper::getRadiusBoundsX(double h) const {
  // With h negative upwards the second term adds width: in a cup 96 high, h = -96 gives 37 + 23 =
  // 60.
  return BASE_WIDTH / 2 - (MOUTH_WIDTH - BASE_WIDTH) / 2 * h / cupHeight_;
}

double CupTopper::getLocalX(double x) const {
  // Measured from the cup's own position: with the cup at 500, a station x of 510 becomes 252.
  return x - cup_->cupClipX() + BASE_X;
}

double CupTopper::getLocalY(double y) const {
  return y - cup_->cupClipY() + BASE_Y;
}

bool CupTopper::isSolid(double x, double y) const {
  if (!bakedBMP_) return false;
  const double px = x * scale_, py = y * scale_;
  // Written as a negated range test so that NaN is also rejected before the pixel is read.
  if (!(px >= 0 && py >= 0 && px < bakedBMP_->width() && py < bakedBMP_->height())) return false;
  // Only full opacity counts, so the soft edges of a baked piece do not hold up later nodes.
  return (bakedBMP_->getPixel32(px, py) >> 24) == 0xFF;
}

bool CupTopper::checkForInsideToppings(double x, double y) const {
  return isSolid(getLocalX(x), getLocalY(y));
}

double CupTopper::nodeCountOf(const std::string& id) const {
  double n = 0;
  // A topping may own several layers, so 12 and 5 nodes in two of them give 17. Sauce still
  // waiting for its flush is not included.
  for (size_t i = 0; i < layerTypes_.size(); ++i)
    if (layerTypes_[i] == id) n += layerNodeTallies_[i];
  return n;
}

void CupTopper::destroy() {
  if (bakedBMP_) {
    bakedBMP_->dispose();
    bakedBMP_.reset();
  }
  if (bakedDisplay_) bakedDisplay_->setBitmapData(nullptr);
  // The clip is removed only if it still sits in this container. The layer counts are left alone
  // and stay readable after destruction.
  if (clip_ && container_ && clip_->parent() == container_.get()) container_->removeChild(*clip_);
  coords_.clear();
  clip_.reset();
  container_.reset();
  bakedDisplay_.reset();
  bakedBlobs_.reset();
  fallingBlobsHolder_.reset();
  fallingBlobs_.reset();
  fallingBlobsDraw_.reset();
}

}  // namespace slush
