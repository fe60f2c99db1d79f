// The unlock cards between the between-days panel and the start-of-day
// animation: a payday card every seventh day, which pays the weekly wage
// (into the tips in memory; the day's results save it, so a day replayed
// after quitting pays once); a card for a customer the player meets today
// for the first time; and one card for each newly unlocked ingredient not
// yet revealed, in topping-index order. A fade-in card opens the run and a
// fade-out card closes it. Each card plays to its end and the next begins;
// after the last, the start-of-day animation starts. A day with nothing to
// show is one frame of black.
//
// The game module creates it (showUnlockScreen) and destroys it
// (removeUnlockScreen). destroy() is safe to call twice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class UnlockHost;
class Worker;

class UnlockScreen {
 public:
  // The payday card's frame on which the coins sound.
  static constexpr int moneyFrame = 40;
  // The black cover of a run without cards.
  static constexpr double COVER_X = -400, COVER_Y = -400, COVER_WIDTH = 1440, COVER_HEIGHT = 1280;

  explicit UnlockScreen(UnlockHost& host);
  ~UnlockScreen();
  UnlockScreen(const UnlockScreen&) = delete;
  UnlockScreen& operator=(const UnlockScreen&) = delete;

  void destroy();

  // The library symbol of a card kind ("fadein", "payday", "customer",
  // "topping", "fadeout").
  static std::string symbolFor(const std::string& kind);

  UnlockHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  // The run: card kinds in showing order and, parallel, their details ("",
  // the customer index as text, or the ingredient id).
  std::vector<std::string> lineupTypes;
  std::vector<std::string> lineupDetails;
  int currentLineupIndex = -1;
  std::shared_ptr<rt::MovieClip> subclip;
  std::unique_ptr<Worker> worker;
  std::shared_ptr<rt::MovieClip> customerClip;
  std::shared_ptr<rt::MovieClip> toppingClip;

 private:
  void decideLineup();
  void updateScreen();
  void startCard();
  void endCard();
  void finish();
  void setupPayday();
  void setupCustomer(int customer);
  void setupTopping(const std::string& id);
  const std::string& currentType() const;

  rt::ListenerHandle frameListener_;
  bool finished_ = false;
};

}  // namespace slush
