// The menu library's high-score panel: four tabs of ranked scores (today,
// this week, this month, all time), an optional row with the player's own
// score, and a name entry for submitting one. It needs an outside score
// service, which this game does not have: with the facade's score-service
// switch off it only ever says that leaderboards are not available. The
// facade owns at most one panel (DovetackAPI::showScoreboard); nothing in
// the game opens it.
//
// Names and scores that come from a service are escaped before they go into
// the rows' HTML fields; an entry dated after the service's own time reads
// as "just now".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/text.h"
#include "rt/value.h"

namespace slush {

class DovetackAPI;
class SmartButton;

class Scoreboard : public std::enable_shared_from_this<Scoreboard> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr const char* CLIP_NAME = "dovetack_highscoresMC";
  static constexpr const char* NOT_AVAILABLE_TEXT = "Sorry, Leaderboards are not available for this game.";
  static constexpr const char* SUBMITTING_TEXT = "Submitting Score...";
  static constexpr const char* LOADING_TEXT = "Getting High Scores...";
  static constexpr const char* LOAD_PROBLEM_TEXT =
      "There was a problem loading the high scores.  Please try again later.";
  static constexpr const char* DISPLAY_PROBLEM_TEXT =
      "There was a problem displaying the high scores.  Please try again later.";
  static constexpr const char* NAME_CHARACTERS = "0-9A-Za-z '\\-";
  static constexpr int NAME_MAX_CHARS = 16;
  static constexpr int ROWS = 10;

  struct Entry {
    std::string name;
    double score = 0;
    double timestamp = 0;  // milliseconds since 1970
  };

  // Builds the panel onto the facade's container (see the facade's
  // showScoreboard for the arguments).
  static std::shared_ptr<Scoreboard> create(DovetackAPI& facade, std::string scoreTableName,
                                            std::function<void()> closeCallback = nullptr, bool submitting = false,
                                            bool requireName = false, bool showPlace = false,
                                            std::string playerName = "Anonymous", double playerScore = 0,
                                            rt::Value playerCustomData = rt::Value());
  Scoreboard(Key, DovetackAPI& facade);
  ~Scoreboard();
  Scoreboard(const Scoreboard&) = delete;
  Scoreboard& operator=(const Scoreboard&) = delete;

  // Asks the service for the lists.
  void loadScores();
  // Shows a tab: "today", "weekly", "monthly" or "alltime".
  void showScores(const std::string& mode = "today");
  // The service's answer: {scores: {now, daily, weekly, monthly, alltime}}
  // or {error: {errorCode}}.
  void loadScoresCallback(const rt::Value& answer);

  void clickEnterNameOK();
  void clickMode(rt::Event& e);
  void rolloverMode(rt::Event& e);
  void rolloutMode(rt::Event& e);
  // The close button: asks the facade to remove the panel.
  void closeScoreboard();
  // Removes the panel's listeners, name entry and clip, then calls the close
  // callback; a second call does nothing.
  void destroy();

  // How long ago an entry was made, as the today tab shows it.
  static std::string ageText(double serviceTimeMs, double entryTimeMs);

  DovetackAPI& facade;
  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::TextField> nameInput;
  std::shared_ptr<SmartButton> nameButton;
  std::function<void()> closeCallback;
  std::string scoreTableName;
  rt::Value playerCustomData;
  bool submitting = false;
  bool requireName = false;
  bool showPlace = false;
  std::string playerName;
  double playerScore = 0;
  std::vector<Entry> todayScores, weeklyScores, monthlyScores, alltimeScores;
  double serviceTime = 0;
  std::string viewingMode = "today";
  std::string scorePrefix = "";
  std::string scoreSuffix = " Pts.";
  bool showDate = true;
  int scoresPerPage = ROWS;
  double largeTop = 47;
  double smallTop = 75;

 private:
  void open();
  void submit();
  void showMessage(const std::string& text, bool spinner);
  void showNameEntry();
  void showList();
  const std::vector<Entry>* listFor(const std::string& mode) const;
  std::shared_ptr<rt::MovieClip> tabButton(const std::string& mode) const;
  void fillRow(rt::Container& row, const std::string& place, const std::string& name, const std::string& score,
               const std::string& date);
  bool destroyed_ = false;
  rt::ListenerBag listeners_;
};

}  // namespace slush
