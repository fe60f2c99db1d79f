/*
 * Closes the played day in the profile, then reveals its figures on a clip driven by ENTER_FRAME.
 * The constructor does the reading, saving and metric reporting through setupScreen. After that
 * updateScreen looks at the frame the score clip stands on and either starts it, counts a reveal
 * timer or opens the next screen. The buttons only record endAction and start the leaving
 * animation, so the way on opens when the score clip reaches its last frame.
 */
#include "screens/EndOfDayScreen.h"

#include <cmath>

#include "api/utils/APIUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/UserData.h"
#include "models/LobbyBackdrop.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/DayClips.h"
#include "screens/EndOfDayHost.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

constexpr double WORKER_X = 130, WORKER_Y = 106, WORKER_SCALE = 0.8;

std::string withCommas(double number) {
  return StringUtility::addCommasToNumber(static_cast<std::int64_t>(std::llround(number)));
}

std::string percent(double number) {
  return rt::numberToString(number) + "%";
}

}  // namespace

EndOfDayScreen::EndOfDayScreen(EndOfDayHost& host, std::shared_ptr<rt::MovieClip> screenClip, const rt::Value&)
    : gameObj(host), container(std::move(screenClip)) {
  if (gameObj.resultsScreenOpen()) {
    // The day was closed by the screen that is open: this one neither saves
    // nor shows anything, and lets every press through to the open one.
    Tracer::warn("The day's results are open already; the second results screen stays empty.");
    // Leaving before setupScreen keeps clip null, which is also what makes clickContinue and
    // clickQuit return at once here.
    duplicate = true;
    container->setVisible(false);
    container->setMouseEnabled(false);
    container->setMouseChildren(false);
    return;
  }
  setupScreen();
}

EndOfDayScreen::~EndOfDayScreen() {
  destroy();
}

void EndOfDayScreen::registerHostedClass(std::function<EndOfDayHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<EndOfDayScreen, EndOfDayHost>(APIHelper::CLASS_END_OF_DAY, std::move(hostFor));
}

std::shared_ptr<rt::MovieClip> EndOfDayScreen::scoreClip() const {
  return clip->childAs<rt::MovieClip>("scoreclip");
}

// Paths may be dotted to reach nested parts, as in "scoreclip.points.fireworks". They start at the
// screen's own clip, while the paths given to setText on the score clip start one level further
// in.
std::shared_ptr<rt::MovieClip> EndOfDayScreen::part(const char* path) const {
  return clip->childAs<rt::MovieClip>(path);
}

void EndOfDayScreen::show(const char* path, bool visible) const {
  clip->child(path)->setVisible(visible);
}

const char* EndOfDayScreen::reactionFor(double points, double customers) {
  // A day with nobody served counts as no points a customer.
  const double p = customers > 0 ? points / customers : 0;
  // Both limits are strict: 800 points from 10 customers give 80, which is not above 80, so the
  // result is "score_ok"; 600 points from 10 give 60 and "score_sad".
  if (p > HAPPY_POINTS) return "score_happy";
  if (p > OK_POINTS) return "score_ok";
  return "score_sad";
}

void EndOfDayScreen::setupScreen() {
  UserData& profile = gameObj.profile();

  // 1-3: the day just played, the clip and the title.
  const double day = profile.getDay();
  clip = rt::Library::global()->createClip(SYMBOL);
  container->addChild(clip);
  gameObj.setScreenTitle("DAY " + rt::numberToString(day) + " COMPLETE!");

  // 4-5: the service breakdown.
  auto service = part("servicepanel");
  DayClips::setText(*service, "customers.customers_txt", "Customers: " + rt::numberToString(profile.todayCustomers));
  DayClips::setText(*service, "waiting.waiting_txt", "Waiting: " + percent(profile.getTodayWaitingAverage()));
  DayClips::setText(*service, "building.building_txt", "Building: " + percent(profile.getTodayBuildAverage()));
  DayClips::setText(*service, "grilling.grilling_txt", "Mixing: " + percent(profile.getTodayMixAverage()));
  DayClips::setText(*service, "topping.topping_txt", "Topping: " + percent(profile.getTodayToppingAverage()));
  DayClips::setText(*service, "percent.percent_txt", percent(profile.getTodayTotalAverage()));
  gameObj.recordServiceQuality(profile.getTodayTotalAverage());

  // 6-7: tips and points, today's added to the totals (read before saving).
  auto score = scoreClip();
  DayClips::setText(*score, "tips.today_txt", profile.getTipsTodayText());
  DayClips::setText(*score, "tips.total_txt", profile.getTipsTotalText(true));
  DayClips::setText(*score, "tips.wage_txt", profile.getWeeklyWageText());
  DayClips::setText(*score, "tips.payday_txt", profile.getPaydayMessage(true));
  DayClips::setText(*score, "points.today_txt", withCommas(profile.getTodayTotalScore()));
  DayClips::setText(*score, "points.total_txt", withCommas(profile.getTotalPoints(true)));
  DayClips::setText(*score, "points.rank_title", profile.getRankTitle());

  // 8-9: the rank before the day, and what the profile clears when it saves.
  initialRank = profile.getRank();
  // The clip's own rank text stays hidden, because createRankLabel puts a bitmap of the number in
  // its place.
  show("scoreclip.points.rank_txt", false);
  createRankLabel(initialRank);
  // Kept for the worker's reaction, which revealPoints picks only at step 45 of the reveal, long
  // after the save.
  scoreToday = profile.getTodayTotalScore();
  customersToday = profile.todayCustomers;
  const double tipsToday = profile.getTipsToday();

  // 10: the day reaches the save slot.
  const double rankAfter = profile.saveScores();
  // Several ranks gained in one day count as one rise: from 3 to 5, newRank is 5 and rank 4 is
  // never shown. Without a rise newRank is 0, so read it only where showRankUpgrade is true.
  showRankUpgrade = rankAfter > initialRank;
  newRank = showRankUpgrade ? rankAfter : 0;

  // 11: against the saved totals and the rank after the day.
  DayClips::setText(*score, "points.nextrank.nextrank_txt",
                    withCommas(std::max(0.0, profile.getPointsUntilNextRank())));

  // 12: the score clip waits, its figures hidden.
  score->gotoAndStop(1);
  for (const char* hidden : {"scoreclip.points.total_label", "scoreclip.points.today_label",
                             "scoreclip.points.today_txt", "scoreclip.points.total_txt", "scoreclip.points.nextrank"})
    show(hidden, false);

  // 13: the menu's buttons.
  listeners_ += container->listen("clickQuit", [this](rt::Event&) { clickQuit(); });
  listeners_ += container->listen("clickContinue", [this](rt::Event&) { clickContinue(); });

  // 14: backdrop, music, the breakdown comes in.
  part("bg")->gotoAndStop(4);
  initBackdrop();
  gameObj.switchMusic("other");
  service->gotoAndPlay(2);

  // 15-16: the worker, facing the boards, and the per-frame reveal.
  worker = DayClips::makeWorker(gameObj.workerServices(), clip->childAs<rt::Container>("workerholder"),
                                gameObj.workerData(), WORKER_X, WORKER_Y, WORKER_SCALE, true);
  if (worker) worker->playAnimation("stand");
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  // 17: the day's metrics, then the score service.
  reportMetrics(day, tipsToday);
  // Read after the save, so it leaves out the flag that the total label needed to have today's
  // points added.
  gameObj.submitScore(profile.getTotalPoints());
}

void EndOfDayScreen::reportMetrics(double day, double tipsTodayBeforeSaving) {
  UserData& profile = gameObj.profile();
  // The division by 100 is rounded down, so 12399 is reported as 123.
  const double moneyNow = std::floor(profile.totalMoneyEarned / 100);
  gameObj.trackLevelMetric("CompletedDay", day, "counter");
  if (showRankUpgrade) {
    gameObj.trackLevelMetric("ReachedRank", newRank, "counter");
    gameObj.trackLevelMetric("totalMoneyAtRank", newRank, "average", moneyNow);
    gameObj.trackLevelMetric("DayReachedRank", newRank, "average", day);
  }
  gameObj.trackLevelMetric("TotalMoneyAtDay", day, "average", moneyNow);
  gameObj.trackLevelMetric("MoneyEarnedToday", day, "average", std::floor(tipsTodayBeforeSaving / 100));
  gameObj.trackLevelMetric("RankAtDay", day, "average", profile.getRank());
  gameObj.trackingForceSend();
}

// Runs twice on a rank-up day: in set-up with the starting rank, and at revealRank with the new
// one. The host hands over ownership of the bitmap, so the old one is disposed before the pointer
// is replaced; otherwise its pixels would never be released by this screen.
void EndOfDayScreen::createRankLabel(double rank) {
  auto points = part("scoreclip.points");
  DayClips::disposeBitmap(rankText);
  rankText = gameObj.largeRankText(rank);
  if (!rankText) return;
  rankText->setSmoothing(true);
  points->addChild(rankText);
  // The width differs with the number's digits, so x is worked out from the bitmap: one 40 wide
  // goes to x 85.
  rankText->setPosition(RANK_LABEL_CENTRE_X - rankText->width() / 2, RANK_LABEL_Y);
}

void EndOfDayScreen::initBackdrop() {
  UserData& profile = gameObj.profile();
  // Lets the method run again after a change of decor without leaving the earlier bitmap behind.
  DayClips::disposeBitmap(backdropBitmap);
  // The lobby without its window, drawn at one pixel a unit and shown so:
  // it lies behind a veil, where the softness is welcome.
  LobbyLook look;
  look.wallpaper = profile.lobbyWallpaper;
  look.flooring = profile.lobbyFlooring;
  look.trim = profile.lobbyTrim;
  look.top = profile.lobbyTop;
  backdropBitmap = LobbyBackdrop::build(LobbyBackdrop::Variant::EndOfDay, look, 1).bitmap;
  clip->childAs<rt::Container>("backdrop_holder")->addChild(backdropBitmap);
}

void EndOfDayScreen::updateScreen() {
  if (worker) worker->animateModel();
  auto score = scoreClip();
  auto service = part("servicepanel");
  const int frame = score->currentFrame();
  // Testing for frame 1 as well makes this happen once: the panel stays on its last frame, but the
  // score clip has moved on.
  if (service->currentFrame() == service->totalFrames() && frame == 1) {
    score->gotoAndPlay(2);
  } else if (frame == scoreStopFrame) {
    // Counts one for each frame spent on the stop frame, until revealPoints sends the clip on to
    // "showtips".
    ++revealTimer;
    revealPoints();
  } else if (frame == tipStopFrame) {
    ++tipRevealTimer;
    revealTips();
  } else if (frame == score->totalFrames()) {
    // With no choice made yet the listener stays, so a later click is still acted on.
    if (endAction == "none") return;
    // Removed before the next screen opens, so the way on is taken only once.
    frameListener_.remove();
    // This local reference stays valid even if opening the next screen destroys this one; no
    // member may be used after the call.
    EndOfDayHost& game = gameObj;
    if (endAction == "continue")
      game.showMiniGameScreen();
    else
      game.showSplashScreen();
  }
}

void EndOfDayScreen::revealPoints() {
  auto score = scoreClip();
  // The timer grows by one a call, so each step matches exactly once and the counts between them
  // do nothing.
  switch (revealTimer) {
    case revealTodayLabel:
      show("scoreclip.points.today_label", true);
      gameObj.playSound("talkbubble.wav");
      break;
    case revealTodayPoints:
      show("scoreclip.points.today_txt", true);
      if (worker) worker->playAnimation(reactionFor(scoreToday, customersToday));
      break;
    case revealTotalLabel:
      show("scoreclip.points.total_label", true);
      gameObj.playSound("talkbubble.wav");
      break;
    case revealTotalPoints:
      show("scoreclip.points.total_txt", true);
      break;
    case revealRank:
      // A rank-up holds the clip for 60 more frames, from step 140 to 200, while the fireworks
      // play. Otherwise the tips start here, and revealMax is not reached because the timer counts
      // only on the stop frame.
      if (showRankUpgrade) {
        createRankLabel(newRank);
        DayClips::setText(*score, "points.rank_title", gameObj.profile().getRankTitle(newRank));
        part("scoreclip.points.fireworks")->gotoAndPlay(2);
        gameObj.playSound("customer_overjoyed.wav");
        if (worker) worker->playAnimation("levelup");
      } else {
        score->gotoAndPlay("showtips");
        gameObj.playSound("dropticket.wav");
      }
      break;
    case revealMax:
      score->gotoAndPlay("showtips");
      gameObj.playSound("dropticket.wav");
      break;
    default:
      break;
  }
}

// Ends the reveal on both paths: at tips step 15 on an ordinary day, at step 60 after a rank-up.
// The menu's buttons are enabled here and nowhere earlier on this screen.
void EndOfDayScreen::showNextRank() {
  show("scoreclip.points.nextrank", true);
  gameObj.playSound("talkbubble.wav");
  gameObj.enableButtons();
}

void EndOfDayScreen::revealTips() {
  if (tipRevealTimer == tipRevealRaise) {
    if (showRankUpgrade) {
      // Set-up filled in this text before the save, so it is fetched again to show the wage that
      // goes with the new rank.
      DayClips::setText(*scoreClip(), "tips.wage_txt", gameObj.profile().getWeeklyWageText());
      part("scoreclip.tips.fireworks")->gotoAndPlay(2);
      gameObj.playSound("getstar.wav");
    } else {
      showNextRank();
    }
  } else if (tipRevealTimer == tipRevealMax) {
    showNextRank();
  }
}

// The score clip's "raise" animation carries it to the last frame, where updateScreen reads
// endAction, so the action is stored before the clip is started.
void EndOfDayScreen::leave(const std::string& action, const char* fadeClip, const char* fadeLabel) {
  endAction = action;
  part(fadeClip)->gotoAndPlay(fadeLabel);
  scoreClip()->gotoAndPlay("raise");
  gameObj.slideResultsOut();
  gameObj.closeLeaderboard();
  gameObj.playSound("buttonclick.wav");
}

void EndOfDayScreen::clickContinue() {
  // The first choice holds: the library disables both buttons with it.
  if (!clip || endAction != "none") return;
  leave("continue", "curtains", "close");
}

void EndOfDayScreen::clickQuit() {
  if (!clip || endAction != "none") return;
  leave("quit", "fader", "fadeout");
}

// Runs from the destructor too, so worker and clip may already be empty, after an earlier call or
// because a duplicate screen built nothing. The worker goes before the clip that holds its figure.
void EndOfDayScreen::destroy() {
  DayClips::disposeBitmap(rankText);
  if (worker) worker->destroy();
  worker.reset();
  DayClips::disposeBitmap(backdropBitmap);
  frameListener_.remove();
  listeners_.removeAll();
  DayClips::takeOff(clip);
  clip.reset();
}

}  // namespace slush
