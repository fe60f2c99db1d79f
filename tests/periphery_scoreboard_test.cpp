// The score board panel: with the score service off it only says that
// leaderboards are not available; a service's answer fills the tabs, with
// relative ages on the today tab and names kept as text.
#include <gtest/gtest.h>

#include "api/DovetackAPI.h"
#include "api/assets/Scoreboard.h"
#include "api/assets/SmartButton.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "support/MenuFixture.h"

namespace slush {
namespace {

// These tests open the score board panel through the menu's API, drive it with simulated pointer
// and key input, and read back its clip tree. The open helper goes through showScoreboard and then
// fetches the board, so each panel test starts from the public entry point. Server answers are
// handed straight to loadScoresCallback, which fills the tabs or shows an error message without
// any network. The close callback only raises a counter, so a test can tell how often closing was
// reported. The age texts are checked apart from the panel, as a plain function of two times.
class ScoreboardTest : public ::testing::Test {
 protected:
  // With the defaults the board is opened just for viewing. The fixed name and score, "Anonymous"
  // and 98765, come back later in the name field and in the player's own row.
  std::shared_ptr<Scoreboard> open(bool submit = false, bool requireName = false, bool showPlace = false) {
    menu.api->showScoreboard(
        "daily", [this] { ++closed; }, submit, requireName, showPlace, "Anonymous", 98765);
    return menu.api->getScoreboard();
  }
  // Paths are dotted from the panel's clip down, and must name an existing child because the
  // result is used unchecked.
  static bool shown(const Scoreboard& b, const char* path) { return b.clip->child(path)->visible(); }
  static std::string text(const Scoreboard& b, const std::string& path) {
    return b.clip->childAs<rt::TextField>(path)->text();
  }

  test::MenuFixture menu;
  int closed = 0;
};

TEST_F(ScoreboardTest, WithoutAScoreServiceOnlyTheMessageAndCloseShow) {
  auto board = open();
  ASSERT_TRUE(board);
  EXPECT_TRUE(menu.api->scoreboardIsOpen());
  EXPECT_EQ(board->clip->parent(), menu.overlay.get());
  EXPECT_EQ(board->clip->y(), 75);
  EXPECT_EQ(board->clip->childAs<rt::MovieClip>("bg")->currentLabel(), "small");
  EXPECT_TRUE(shown(*board, "message"));
  EXPECT_FALSE(shown(*board, "message.spinner"));
  EXPECT_FALSE(shown(*board, "content"));
  EXPECT_FALSE(shown(*board, "entername"));
  EXPECT_EQ(text(*board, "message.message_txt"), "Sorry, Leaderboards are not available for this game.");

  // The clip is held separately so that its parent can still be checked once the board has closed.
  auto clip = board->clip;
  // Dropping the test's reference means the close press has to work without the test keeping the
  // board alive.
  board.reset();
  menu.h.pressCentreOf(*clip->child("close_btn"));
  EXPECT_FALSE(menu.api->scoreboardIsOpen());
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(closed, 1);

  // Asked twice without submitting: the second call closes it.
  open();
  open();
  EXPECT_FALSE(menu.api->scoreboardIsOpen());
  // One from the close button and one from the second call; opening by itself reports nothing.
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(menu.h.misses().empty());
}

TEST_F(ScoreboardTest, TheNameEntryTakesSixteenAllowedCharactersThenSubmits) {
  auto board = open(true, true, true);
  // The panel sits higher here than the 75 of the plain viewing case.
  EXPECT_EQ(board->clip->y(), 47);
  EXPECT_TRUE(shown(*board, "entername"));
  EXPECT_FALSE(shown(*board, "message"));
  EXPECT_EQ(board->nameInput->text(), "Anonymous");
  EXPECT_EQ(menu.h.stage().focus(), board->nameInput);
  EXPECT_EQ(board->nameButton->x(), 57);
  EXPECT_EQ(board->nameButton->buttonWidth, 192);  // 180 in whole small units

  // The field starts with the default name, which would otherwise use up part of the sixteen
  // characters.
  board->nameInput->setText("");
  menu.h.typeText("Mo <O'Neil-Smith> & Co. 2024");
  // The angle brackets are dropped without using up length: "Mo " is 3, "O'Neil-Smith" makes 15,
  // and the space after it is the 16th, so everything from the ampersand on is cut.
  EXPECT_EQ(board->nameInput->text(), "Mo O'Neil-Smith ");
  menu.h.pressCentreOf(*board->nameButton);
  // The trailing space is kept, as the name is taken over untrimmed.
  EXPECT_EQ(board->playerName, "Mo O'Neil-Smith ");
  EXPECT_TRUE(shown(*board, "message"));
  EXPECT_EQ(text(*board, "message.message_txt"), "Sorry, Leaderboards are not available for this game.");

  // A service that is there shows its progress with the spinner.
  menu.api->useScoreService = true;
  // The board is still open here, yet a call that submits leaves one open, unlike the repeated
  // viewing call that closes it.
  open(true);
  board = menu.api->getScoreboard();
  EXPECT_EQ(text(*board, "message.message_txt"), "Submitting Score...");
  EXPECT_TRUE(shown(*board, "message.spinner"));
}

TEST(ScoreboardAges, RelativeToTheServicesTime) {
  const double now = 1767225600000.0;
  struct Case {
    double ago;
    const char* text;
  };
  // Units are rounded down and take the singular at one: 90000 ms is 1.5 minutes and reads "1 min
  // ago", 150000 ms is 2.5 and reads "2 mins ago".
  const Case cases[] = {
      {0, "just now"},
      {999, "just now"},
      {1000, "1 sec ago"},
      {45000, "45 secs ago"},
      {90000, "1 min ago"},
      {150000, "2 mins ago"},
      {3600000, "1 hour ago"},
      {7200000, "2 hours ago"},
      {25 * 3600000.0, "1 day ago"},
      {48 * 3600000.0, "2 days ago"},
      {-60000, "just now"},  // dated ahead of the service
  };
  // A negative age puts the entry's time after now. The age is printed on failure to name the
  // case.
  for (const Case& c : cases) EXPECT_EQ(Scoreboard::ageText(now, now - c.ago), c.text) << c.ago;
}

TEST_F(ScoreboardTest, AnAnswerFillsTheTabsWithNamesKeptAsText) {
  auto board = open(false, false, true);
  const double now = 1767225600000.0;  // 2026-01-01 UTC
  rt::Value daily = rt::Value::array(
      {rt::Value::object({{"name", "<i>Bob</i> & \"Al\""}, {"score", 1234}, {"timestamp", now - 90000}}),
       rt::Value::object({{"name", "Cleo"}, {"score", 999}, {"timestamp", now - 25 * 3600000.0}}),
       rt::Value::object({{"name", "Dot"}, {"score", 5}, {"timestamp", now + 5000}})});
  // This timestamp falls on 14 November 2023 in UTC, which both date formats below are checked
  // against.
  rt::Value alltime =
      rt::Value::array({rt::Value::object({{"name", "Eve"}, {"score", 1000000}, {"timestamp", 1700000000000.0}})});
  board->loadScoresCallback(rt::Value::object(
      {{"scores",
        rt::Value::object({{"now", now}, {"daily", daily}, {"alltime", alltime}, {"weekly", rt::Value::array()}})}}));

  EXPECT_TRUE(shown(*board, "content"));
  EXPECT_FALSE(shown(*board, "message"));
  EXPECT_EQ(board->viewingMode, "today");
  EXPECT_EQ(board->clip->child("content.today_btn.tab")->alpha(), 1);
  EXPECT_EQ(board->clip->child("content.weekly_btn.tab")->alpha(), 0);
  // Three entries fit in the ten rows, so there is nothing to page through.
  EXPECT_FALSE(shown(*board, "content.next_btn"));
  EXPECT_FALSE(shown(*board, "content.prev_btn"));
  const char* ages[] = {"1 min ago", "1 day ago", "just now"};
  for (int i = 0; i < 10; ++i) {
    const std::string row = "content.panel" + std::to_string(i);
    EXPECT_EQ(shown(*board, row.c_str()), i < 3) << row;
    if (i >= 3) continue;
    EXPECT_EQ(text(*board, row + ".place_txt"), std::to_string(i + 1) + ".");
    EXPECT_EQ(text(*board, row + ".date_txt"), ages[i]);
    EXPECT_EQ(board->clip->childAs<rt::TextField>(row + ".name_txt")->getTextFormat().bold, true);
  }
  // Markup in a name shows as typed, not as formatting.
  EXPECT_EQ(text(*board, "content.panel0.name_txt"), "<i>Bob</i> & \"Al\"");
  EXPECT_EQ(text(*board, "content.panel0.score_txt"), "1,234 Pts.");
  EXPECT_TRUE(shown(*board, "content.yourscore"));
  EXPECT_EQ(text(*board, "content.yourscore.panel.name_txt"), "Anonymous");
  EXPECT_EQ(text(*board, "content.yourscore.panel.score_txt"), "98,765");
  // The answer holds no place for the player, so the field stays empty even though the board was
  // opened with showPlace.
  EXPECT_EQ(text(*board, "content.yourscore.panel.place_txt"), "");

  // Tabs: roll-over hints, a press switches; an empty or absent list shows no rows.
  auto weekly = board->clip->childAs<rt::MovieClip>("content.weekly_btn");
  menu.h.move(menu.h.centreOf(*weekly).x, menu.h.centreOf(*weekly).y);
  // Hovering gives a tab an alpha between the 0 of an idle one and the 1 of the chosen one.
  EXPECT_DOUBLE_EQ(weekly->child("tab")->alpha(), 0.4);
  menu.h.pressCentreOf(*weekly);
  EXPECT_EQ(board->viewingMode, "weekly");
  EXPECT_EQ(weekly->child("tab")->alpha(), 1);
  EXPECT_EQ(board->clip->child("content.today_btn.tab")->alpha(), 0);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(shown(*board, ("content.panel" + std::to_string(i)).c_str()));
  board->showScores("monthly");
  EXPECT_FALSE(shown(*board, "content.panel0"));

  board->showScores("alltime");
  EXPECT_EQ(text(*board, "content.panel0.date_txt"), "11/14/23");
  EXPECT_EQ(text(*board, "content.panel0.score_txt"), "1,000,000 Pts.");
  board->todayScores = board->alltimeScores;
  board->showScores("today");
  board->weeklyScores = board->alltimeScores;
  board->showScores("weekly");
  // The same entry is dated by tab: month, day and year under all time, but only month and day
  // under weekly.
  EXPECT_EQ(text(*board, "content.panel0.date_txt"), "Nov 14");
  EXPECT_TRUE(menu.h.misses().empty());
}

TEST_F(ScoreboardTest, AnswersWithoutScoresShowWhatWentWrong) {
  auto board = open();
  board->loadScoresCallback(rt::Value::object({{"error", rt::Value::object({{"errorCode", 42}})}}));
  EXPECT_EQ(text(*board, "message.message_txt"),
            "There was a problem loading the high scores.  Please try again later.");
  EXPECT_TRUE(menu.trace.contains("Load Scores Error: 42"));

  // A bare number stands where an entry object is expected, so the answer has scores but they
  // can't be displayed, which gives a different message from a failed load.
  board->loadScoresCallback(rt::Value::object({{"scores", rt::Value::object({{"daily", rt::Value::array({7})}})}}));
  EXPECT_EQ(text(*board, "message.message_txt"),
            "There was a problem displaying the high scores.  Please try again later.");
  EXPECT_TRUE(menu.trace.contains("Load Scores Callback Error: "));
  EXPECT_FALSE(shown(*board, "content"));
}

}  // namespace
}  // namespace slush
