// A player at the topping station, scripted, for the pour sheets and the
// pour benchmark: a station with one chosen bottle that is grabbed and held,
// a cup standing still on the counter, and the hand's path for each kind of
// topping (a shaker swept to and fro over the mouth, a cream piped in passes
// that narrow and rise, a sauce drizzled in quick zig-zags).
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "models/CupTopper.h"
#include "models/CupTopperHost.h"
#include "models/toppings/Topping.h"
#include "rt/display.h"
#include "rt/geom.h"

namespace pourscript {

struct ScriptedBottle : slush::PourBottle {
  double x = 242, y = 150;
  double pourPointX() const override { return x; }
  double pourPointY() const override { return y; }
  void startPouring() override {}
  void stopPouring() override {}
  void setIcon(const std::string&) override {}
};

// The station as a player drives it: one chosen bottle, grabbed and held.
struct ScriptedStation : slush::PourStation {
  std::string selected = "none";
  bool request = false;
  double capacity = 0, remaining = 0;
  bool deselect = false;
  double scale = 2;
  std::map<std::string, ScriptedBottle> bottles;
  bool sound = false;

  const std::string& selectedTopping() const override { return selected; }
  bool isSelectingBottle() const override { return false; }
  bool shouldStartPouring() const override { return request; }
  void clearStartRequest() override { request = false; }
  double toppingCapacity() const override { return capacity; }
  double toppingRemaining() const override { return remaining; }
  void setToppingRemaining(double r) override { remaining = r; }
  void requestDeselect() override { deselect = true; }
  slush::PourBottle* getSauceBottle(const std::string& id) override { return &bottles[id]; }
  void playPouringSound(const std::string&) override { sound = true; }
  void stopPouringSound() override { sound = false; }
  bool isPlayingPouringSound() const override { return sound; }
  double upscaleAmount() const override { return scale; }
  bool trainingRuns() const override { return false; }
  bool isTraining(int) const override { return false; }
  void finishTrainingStep(int) override {}
};

struct ScriptedCup : slush::TopperCup {
  double topEdge = 105;
  double cupClipX() const override { return 242; }
  double cupClipY() const override { return 400; }
  double getTopEdge() const override { return topEdge; }
  bool isToppingFinished() const override { return false; }
};

// A plain clear cup with blended vanilla inside, for art that has no cup yet:
// everything but the glass's edges lies under the toppings.
struct PlainCup {
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> toppingHolder = std::make_shared<rt::Sprite>();

  PlainCup(double height, double fill) {
    auto half = [&](double h) { return 37 + 23 * h / height; };
    auto back = std::make_shared<rt::Shape>();
    rt::Graphics& g = back->graphics();
    g.beginFill(0xE8F4FA, 0.55);
    g.moveTo(-40, 0), g.lineTo(40, 0), g.lineTo(half(height) + 3, -height), g.lineTo(-half(height) - 3, -height);
    g.endFill();
    g.beginFill(0xFFF1D0);
    g.moveTo(-37, 0), g.lineTo(37, 0), g.lineTo(half(fill), -fill);
    g.curveTo(0, -fill - 4, -half(fill), -fill);
    g.endFill();
    g.beginFill(0xF6DFAE, 0.8);  // a shade band under the surface
    g.moveTo(-half(fill - 6), -fill + 6), g.lineTo(half(fill - 6), -fill + 6), g.lineTo(half(fill), -fill);
    g.curveTo(0, -fill - 4, -half(fill), -fill);
    g.endFill();
    g.lineStyle(2.5, 0x4A2C2A, 0.8);  // the rim, under whatever is heaped above it
    g.drawEllipse(-half(height) - 3, -height - 3, 2 * half(height) + 6, 6);
    root->addChild(back);
    root->addChild(toppingHolder);
    auto edges = std::make_shared<rt::Shape>();
    rt::Graphics& e = edges->graphics();
    e.lineStyle(2.5, 0x4A2C2A, 0.8);
    e.moveTo(-half(height) - 3, -height), e.lineTo(-40, 0), e.lineTo(40, 0), e.lineTo(half(height) + 3, -height);
    e.lineStyle(3, 0xFFFFFF, 0.7);
    e.moveTo(-half(height) + 4, -height + 10), e.lineTo(-36, -12);
    root->addChild(edges);
  }
};

// Where the player's hand is at step t of a pour, by kind of topping.
struct Hand {
  double x, y;
};
using Motion = Hand (*)(int t, double rim, double surface);

inline Hand shake(int t, double rim, double) {
  // Swept across the mouth; the shaker bobs 0..10 and pours 30 above the hand.
  const double bob = 10 - std::abs((t * 2) % 20 - 10);
  return {242 + 44 * std::sin(t * 2 * rt::kPi / 56), rim - 70 + bob - 30};
}

inline Hand pipe(int t, double rim, double surface) {
  // Passes that narrow towards the middle and rise with the pile.
  const double width = std::max(6.0, 46 - t * 0.5);
  return {242 + width * std::sin(t * 2 * rt::kPi / 26), std::min(rim - 20, surface - 10) - t * 1.0};
}

inline Hand drizzle(int t, double rim, double) {
  return {242 + 52 * std::sin(t * 2 * rt::kPi / 24 + 0.6), rim - 60 + 6 * std::sin(t * 0.23)};
}

inline Motion motionFor(const slush::Topping& t) {
  return t.isSauce ? drizzle : t.isWhippedCream ? pipe : shake;
}

// Pours `amount` of a bottle with the hand's path for its kind, for at most
// `steps` steps (all of it when negative); then, unless stopped early, lets
// everything settle. Returns the steps run.
inline int pour(slush::CupTopper& topper, ScriptedStation& station, const std::string& id, double rim, double surface,
                double amount = 1, int steps = -1, bool settle = true) {
  const slush::Topping t = slush::Topping::forId(id);
  station.selected = id;
  station.capacity = t.capacity;
  station.remaining = std::round(t.capacity * amount);
  station.request = true;
  station.deselect = false;
  const Motion motion = motionFor(t);
  ScriptedBottle& bottle = station.bottles[id];
  int s = 0;
  for (; s < 2000 && !station.deselect && s != steps; ++s) {
    const Hand hand = motion(s, rim, surface);
    bottle.x = hand.x;
    bottle.y = hand.y;
    topper.screenUpdate();
  }
  if (!settle) return s;
  topper.stopPouring();
  for (int k = 0; k < 2000 && topper.isStreamSettling(); ++k, ++s) topper.screenUpdate();
  return s;
}

}  // namespace pourscript
