// The day's results, hosted by the menu screen "EndOfDay" between its
// panels: it adds up the day (customers served and the four average grades,
// tips, points, the weekly wage and payday, the rank), closes the day in the
// profile with one saveScores, and reveals the results step by step on its
// score clip while the worker reacts to the day's points; a rank-up gets
// fireworks, the new rank's number and title and its new wage. When the
// tips are shown the menu's buttons come alive: "Continue >" leads to the
// mini-game show, "QUIT" to the title; either plays the score clip's
// leaving animation first.
//
// Which values are read before the save and which after is fixed: the
// breakdown, the tips and points and their totals (today's added), the
// starting rank and its label are read before; the rank-up, the points
// still needed for the next rank and the day's usage metrics after.
//
// A day closes once: a results screen built while another is open saves
// nothing, advances nothing and stays hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace slush {

class EndOfDayHost;
class GameModule;
class Worker;

class EndOfDayScreen : public HostedScreen {
 public:
  static constexpr const char* SYMBOL = "endOfDayMC";
  static constexpr const char* SCREEN_LABEL = "EndOfDay";
  // The score clip stops on these frames by itself.
  static constexpr int scoreStopFrame = 24;
  static constexpr int tipStopFrame = 36;
  // Steps of the points reveal, in frames spent on scoreStopFrame.
  static constexpr int revealTodayLabel = 5, revealTodayPoints = 45, revealTotalLabel = 60, revealTotalPoints = 100,
                       revealRank = 140, revealMax = 200;
  // Steps of the tips reveal, in frames spent on tipStopFrame.
  static constexpr int tipRevealRaise = 15, tipRevealMax = 60;
  // The worker's reaction to the day's points per customer (strictly above).
  static constexpr double HAPPY_POINTS = 80, OK_POINTS = 60;
  // Where the rank number sits in the points part: centred on x 105, at y 158.
  static constexpr double RANK_LABEL_CENTRE_X = 105, RANK_LABEL_Y = 158;

  EndOfDayScreen(EndOfDayHost& host, std::shared_ptr<rt::MovieClip> screenClip, const rt::Value& params = {});
  ~EndOfDayScreen() override;
  EndOfDayScreen(const EndOfDayScreen&) = delete;
  EndOfDayScreen& operator=(const EndOfDayScreen&) = delete;

  // Registers the screen with the menu library under the "EndOfDay"
  // definition's class path, over the host that `hostFor` gives for the
  // game module the library hands in.
  static void registerHostedClass(std::function<EndOfDayHost&(GameModule*)> hostFor);

  void destroy() override;

  void clickContinue();
  void clickQuit();
  // Draws the rank number into the points part, centred on x 105.
  void createRankLabel(double rank);
  // Builds the lobby backdrop from the profile's wallpaper, flooring and trim.
  void initBackdrop();
  // The worker's reaction to the day: points per customer served.
  static const char* reactionFor(double points, double customers);

  EndOfDayHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;
  double initialRank = 1;
  double newRank = 0;
  bool showRankUpgrade = false;
  int revealTimer = 0;
  int tipRevealTimer = 0;
  double scoreToday = 0;
  double customersToday = 0;
  std::string endAction = "none";
  std::unique_ptr<Worker> worker;
  std::shared_ptr<rt::Bitmap> rankText;
  std::shared_ptr<rt::Bitmap> backdropBitmap;
  // True for a second results screen built while one is open: it does
  // nothing at all.
  bool duplicate = false;

 private:
  void setupScreen();
  void reportMetrics(double day, double tipsTodayBeforeSaving);
  void updateScreen();
  void revealPoints();
  void revealTips();
  void showNextRank();
  void leave(const std::string& action, const char* fadeClip, const char* fadeLabel);
  std::shared_ptr<rt::MovieClip> scoreClip() const;
  std::shared_ptr<rt::MovieClip> part(const char* path) const;
  void show(const char* path, bool visible) const;

  rt::ListenerBag listeners_;
  rt::ListenerHandle frameListener_;
};

}  // namespace slush
