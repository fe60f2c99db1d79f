// A pour simulation on its own: fakes of the station, the cup and the
// bottles, a harness whose library holds an opaque square under every
// piece name, and an injected random source. The fixture runs at one pixel
// per unit unless a test sets another scale before making the topper.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/CupTopper.h"
#include "models/toppings/Topping.h"
#include "models/toppings/ToppingTable.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"

namespace slush::test {

class FakeBottle : public PourBottle {
 public:
  double x = 242, y = 150;
  int starts = 0, stops = 0;
  std::string icon = "start";
  std::vector<std::string> icons;

  double pourPointX() const override { return x; }
  double pourPointY() const override { return y; }
  void startPouring() override { ++starts; }
  void stopPouring() override { ++stops; }
  void setIcon(const std::string& label) override {
    if (icon != label) icons.push_back(label);
    icon = label;
  }
};

class FakeStation : public PourStation {
 public:
  FakeStation() {
    for (const Topping& t : ToppingTable::shared().records()) bottles[t.type];
  }

  std::string selected = "none";
  bool selecting = false;
  bool startRequest = false;
  double capacity = 5, remaining = 5;
  bool deselect = false;
  std::map<std::string, FakeBottle> bottles;
  std::string sound;  // the pour sound playing, "" when none
  std::vector<std::string> soundsPlayed;
  int soundStops = 0;
  double scale = 1;
  bool training = false;
  int trainingStep = 1;
  std::vector<int> finishedSteps;

  // What choosing and grabbing a bottle does at the station.
  void choose(const std::string& id) {
    selected = id;
    capacity = remaining = Topping::forId(id).capacity;
    deselect = false;
  }
  void grab(const std::string& id) {
    if (selected != id) choose(id);
    startRequest = true;
  }
  FakeBottle& bottle(const std::string& id) { return bottles.at(id); }

  const std::string& selectedTopping() const override { return selected; }
  bool isSelectingBottle() const override { return selecting; }
  bool shouldStartPouring() const override { return startRequest; }
  void clearStartRequest() override { startRequest = false; }
  double toppingCapacity() const override { return capacity; }
  double toppingRemaining() const override { return remaining; }
  void setToppingRemaining(double r) override { remaining = r; }
  void requestDeselect() override { deselect = true; }
  PourBottle* getSauceBottle(const std::string& id) override {
    auto it = bottles.find(id);
    return it == bottles.end() ? nullptr : &it->second;
  }
  void playPouringSound(const std::string& name) override {
    sound = name;
    soundsPlayed.push_back(name);
  }
  void stopPouringSound() override {
    if (!sound.empty()) ++soundStops;
    sound.clear();
  }
  bool isPlayingPouringSound() const override { return !sound.empty(); }
  double upscaleAmount() const override { return scale; }
  bool trainingRuns() const override { return training; }
  bool isTraining(int step) const override { return training && trainingStep == step; }
  void finishTrainingStep(int step) override {
    if (!isTraining(step)) return;
    finishedSteps.push_back(step);
    ++trainingStep;
  }
};

class FakeCup : public TopperCup {
 public:
  double x = 242, y = 400;
  double topEdge = 60;
  bool finished = false;
  double cupClipX() const override { return x; }
  double cupClipY() const override { return y; }
  double getTopEdge() const override { return topEdge; }
  bool isToppingFinished() const override { return finished; }
};

// Every piece symbol as an opaque square of `side` units around its origin,
// with two frames so that the random frame can be seen.
inline std::string squarePieces(double side) {
  std::string json = "{\"symbols\": [";
  bool first = true;
  for (const Topping& t : ToppingTable::shared().records()) {
    if (t.isSauce) continue;
    const std::string h = std::to_string(side / 2), s = std::to_string(side);
    json += std::string(first ? "" : ",") + "{\"name\": \"" + t.pieceName +
            "\", \"frames\": 2, \"actions\": {\"1\": [\"stop\"]}, \"draw\": [{\"rect\": [-" + h + ", -" + h + ", " + s +
            ", " + s + "], \"fill\": \"#8040C0\"}]}";
    first = false;
  }
  return json + "]}";
}

class PourTest : public ::testing::Test {
 protected:
  void SetUp() override { usePieces(6); }

  // Replaces the piece art by squares of another size.
  void usePieces(double side) {
    h.library().clear();
    pieceJson = squarePieces(side);
    const rt::AssetSet set = rt::loadAssets({rt::EmbeddedFile{"pour_fixture.json", pieceJson}});
    ASSERT_TRUE(set.ok()) << set.errorText();
    ASSERT_TRUE(rt::registerAssets(h.library(), set).empty());
  }

  CupTopper& makeTopper(double cupHeight = 96) {
    topper = std::make_unique<CupTopper>(station, cup, holder, cupHeight, [this] { return nextRandom(); });
    return *topper;
  }

  double nextRandom() {
    if (randoms.empty()) return 0;
    const double r = randoms.front();
    randoms.pop_front();
    return r;
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) topper->screenUpdate();
  }
  // Steps until nothing is in the air (at most `limit` steps); the steps run.
  int settle(int limit = 2000) {
    int n = 0;
    while (topper->isStreamSettling() && n < limit) step(), ++n;
    return n;
  }

  // A current topping with nothing made yet: the pour starts while the
  // bottle is held below the ice cream, so its first drop is refused, and
  // stops again. Nodes can then be placed one by one with addBlob(x, y, s).
  void prepare(const std::string& id) {
    FakeBottle& b = station.bottle(id);
    const double oldY = b.y;
    b.y = 399;
    station.grab(id);
    step();
    topper->stopPouring();
    b.y = oldY;
    station.remaining = station.capacity;
    station.sound.clear();
  }

  // Fills the rectangle (space units, at the fixture's scale) with solid pixels.
  void solid(double x, double y, double w, double hgt) {
    const double u = topper->bakeScale();
    topper->bakedBitmap()->fillRect(rt::Rect(x * u, y * u, w * u, hgt * u), 0xFF000000);
  }

  rt::Harness h;
  std::string pieceJson;
  FakeStation station;
  FakeCup cup;
  std::shared_ptr<rt::Sprite> holder = std::make_shared<rt::Sprite>();
  std::deque<double> randoms;
  std::unique_ptr<CupTopper> topper;
};

}  // namespace slush::test
