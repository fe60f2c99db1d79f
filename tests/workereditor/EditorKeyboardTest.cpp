// The on-screen keyboard's shift rules and its 16-character cut, the new
// worker's name box (keyboard and hardware typing) and the stats panel.
#include "workereditor/WorkerEditorFixture.h"

#include "data/WorkerData.h"
#include "screens/KeyboardScreen.h"
#include "screens/WorkerStatsPanel.h"

namespace slush::test {
namespace {

using WorkerEditorKeys = WorkerEditorTest;

TEST_F(WorkerEditorKeys, TheKeyboardOpensOnTheBoxTextAndKeepsShiftThroughSpaceAndDelete) {
  CharacterEditorScreen& e = openNewCharacter();
  KeyboardScreen& kb = *e.keyboardScreen;
  press("menu.custom_input.changename_btn");
  ASSERT_TRUE(kb.shown());
  EXPECT_EQ(kb.currentText, "You");
  // With "You" deleted, shift is still on for the first letter and drops after it, which gives
  // "Bob". The labels' frame 1 shows capitals and frame 2 small letters.
  pressTimes("keyboard.k_delete", 3);
  for (const char* k : {"k_b", "k_o", "k_b"}) press(std::string("keyboard.") + k);
  EXPECT_EQ(kb.currentText, "Bob");
  EXPECT_EQ(as<rt::MovieClip>("keyboard.labels")->currentFrame(), 2);
  press("keyboard.k_shift");
  EXPECT_EQ(as<rt::MovieClip>("keyboard.labels")->currentFrame(), 1);
  press("keyboard.k_space");
  press("keyboard.k_a");  // shift stayed on through the space
  // The capital A has used up the shift, so it is switched on again. The two deletes take away the
  // "A" and the space, and the next letter is still a capital.
  press("keyboard.k_shift");
  press("keyboard.k_delete");
  press("keyboard.k_delete");
  press("keyboard.k_c");  // and through the deletes
  EXPECT_EQ(kb.currentText, "BobC");
  press("keyboard.k_dash");
  press("keyboard.k_period");
  press("keyboard.k_apostrophe");
  press("keyboard.k_7");
  EXPECT_EQ(textOf("keyboard.name_txt"), "BobC-.'7");
  press("keyboard.done_btn");
  EXPECT_FALSE(kb.shown());
  EXPECT_EQ(textOf("menu.custom_input.input_txt"), "BobC-.'7");

  // The next entry starts as the last one ended: small letters.
  press("menu.custom_input.changename_btn");
  press("keyboard.k_z");
  EXPECT_EQ(kb.currentText, "BobC-.'7z");
  // Only deletes make this sound: three on "You" and two on the "A" and the space.
  EXPECT_EQ(host->count("sound:droptopping.wav"), 5u);
}

TEST_F(WorkerEditorKeys, TheTextStopsAtSixteenCharactersAndDeleteOnNothingOnlySounds) {
  CharacterEditorScreen& e = openNewCharacter();
  KeyboardScreen& kb = *e.keyboardScreen;
  kb.showKeyboard("", nullptr);
  press("keyboard.k_delete");
  EXPECT_EQ(kb.currentText, "");
  EXPECT_EQ(host->count("sound:droptopping.wav"), 1u);
  // One press too many: a capital and 15 small letters fill the 16 places, and the last press is
  // dropped.
  pressTimes("keyboard.k_q", 17);
  EXPECT_EQ(kb.currentText, "Qqqqqqqqqqqqqqqq");
  EXPECT_EQ(textOf("keyboard.name_txt").size(), 16u);
  press("keyboard.done_btn");  // no callback: just hides
  EXPECT_FALSE(kb.shown());
}

TEST_F(WorkerEditorKeys, HardwareTypingObeysTheNameLimits) {
  openNewCharacter();
  auto field = as<rt::TextField>("menu.custom_input.input_txt");
  ASSERT_TRUE(field->hasFocus());
  // Selecting everything makes the typed text replace "You" instead of following it.
  field->setSelection(0, field->length());
  h.typeText("<b>Jo&</b> O'Neil-Smith the 3rd");
  // The characters <, >, / and & are dropped first and take up no room. What is left, "bJob
  // O'Neil-Smith the 3rd", is then cut after 16 characters.
  EXPECT_EQ(field->text(), "bJob O'Neil-Smit");
  EXPECT_EQ(field->length(), 16);
  // The last letter is selected, so there is room for a new one. Refused input must also leave the
  // selected letter in place.
  field->setSelection(15, 16);
  h.typeText("\u00e9\U0001F600");  // outside the name's characters: refused
  EXPECT_EQ(field->text(), "bJob O'Neil-Smit");
  // While the on-screen keyboard is up, typing goes into it.
  press("menu.custom_input.changename_btn");
  h.keyDown(rt::Key::BACKSPACE);
  // Backspace has made room for one character, so x fits and the period does not. A hardware
  // letter keeps its own case, even though the first on-screen letter would be a capital.
  h.typeText("x.<");
  EXPECT_EQ(editor->keyboardScreen->currentText, "bJob O'Neil-Smix");
  // Enter works like Done: it hands the text to the box and returns the focus there.
  h.keyDown(rt::Key::ENTER);
  EXPECT_FALSE(editor->keyboardScreen->shown());
  EXPECT_EQ(field->text(), "bJob O'Neil-Smix");
  EXPECT_TRUE(field->hasFocus());
}

TEST_F(WorkerEditorKeys, ALongNameShrinksToStayWholeInTheBoxAndOnThePlate) {
  openNewCharacter();
  auto box = as<rt::TextField>("menu.custom_input.input_txt");
  EXPECT_EQ(box->getTextFormat().size, 24);
  box->setSelection(0, box->length());
  // Sixteen wide letters are too broad at size 24, so the size must fall while typing until the
  // text fits. The plate further down has to do the same on opening, from the saved name.
  h.typeText("WWWWWWWWWWWWWWWW");
  EXPECT_LT(*box->getTextFormat().size, 24);
  EXPECT_LE(box->textWidth(), box->boxWidth() - 4);
  closeEditor();

  data->user->createNewSlot(1, "MMMMMMMMMMMMMMMM", "custom");
  slotMade = true;
  openExisting();
  auto plate = as<rt::TextField>("name_txt");
  EXPECT_LE(plate->textWidth(), plate->boxWidth() - 4);
}

TEST_F(WorkerEditorKeys, TheCalendarCrossesPastDaysCirclesTodayAndMarksPayday) {
  openExisting();
  auto stats = as<rt::Container>("stats");
  struct Case {
    double day;
    int today;
    const char* payday;
  };
  // The cell for today is (day - 1) modulo 7: day 8 is back at cell 0 and day 13 is at cell 5.
  // Payday is cell 6, so the days left are 6 - today, with "Day" in the singular for one.
  for (const Case& c : {Case{1, 0, "Payday in 6 Days!"}, Case{6, 5, "Payday in 1 Day!"}, Case{7, 6, "Payday Today!"},
                        Case{8, 0, "Payday in 6 Days!"}, Case{13, 5, "Payday in 1 Day!"}}) {
    data->user->currentDay = c.day;
    // The same panel is filled for every case, so each fill must also undo the marks of the one
    // before, as when day 8 follows day 7.
    WorkerStatsPanel::fill(*stats, *data->user);
    for (int k = 0; k < 7; ++k) {
      auto cell = stats->childAs<rt::MovieClip>("day" + std::to_string(k));
      SCOPED_TRACE("day " + std::to_string(int(c.day)) + " cell " + std::to_string(k));
      EXPECT_EQ(cell->currentFrame(), k == 6 ? 2 : 1);
      EXPECT_EQ(cell->child("calx")->visible(), k < c.today);
      EXPECT_EQ(cell->child("circle")->visible(), k == c.today);
      // On payday itself the circle takes the place of the payday mark.
      EXPECT_EQ(cell->child("payday")->visible(), k == 6 && c.today != 6);
      if (k == c.today) {
        EXPECT_EQ(cell->childAs<rt::TextField>("day.day_txt")->text(), std::to_string(int(c.day)));
      }
    }
    EXPECT_EQ(stats->childAs<rt::TextField>("payday_txt")->text(), c.payday);
  }
}

TEST_F(WorkerEditorKeys, TheStatsShowTodayTheTotalsAndTheRank) {
  openExisting();
  auto stats = as<rt::Container>("stats");
  EXPECT_EQ(stats->childAs<rt::TextField>("tipstoday_txt")->text(), "--");
  EXPECT_EQ(stats->childAs<rt::TextField>("pointstoday_txt")->text(), "--");
  // The rank text placed in the layout is hidden, and the editor adds one of its own to the same
  // panel, centred on x 70 whatever its width.
  EXPECT_FALSE(stats->child("rank_txt")->visible());
  ASSERT_TRUE(editor->rankText);
  EXPECT_EQ(editor->rankText->parent(), stats.get());
  EXPECT_DOUBLE_EQ(editor->rankText->scaleY(), 0.46875);
  EXPECT_NEAR(editor->rankText->x() + editor->rankText->width() / 2, 70, 1e-9);
  EXPECT_EQ(editor->rankText->y(), 72);

  UserData& u = *data->user;
  // The tips are counted in cents, so 123456 is shown as "$1,234.56", while the points are plain
  // whole numbers.
  u.addToDailyScore(80, 80, 80, 80, 1234567, 123456);
  WorkerStatsPanel::fill(*stats, u);
  EXPECT_EQ(stats->childAs<rt::TextField>("tipstoday_txt")->text(), "$1,234.56");
  EXPECT_EQ(stats->childAs<rt::TextField>("pointstoday_txt")->text(), "1,234,567");
  EXPECT_EQ(stats->child("xpbar.bar")->x(), 408);  // past the next rank: full
  EXPECT_EQ(stats->childAs<rt::TextField>("morepoints_txt")->text(), "0 more points to Rank 2");
  // Half way is 192 but a full bar stands at 408, so the full position is not simply twice the
  // half. Progress below zero is held at 0.
  EXPECT_EQ(WorkerStatsPanel::barX(0.5), 192);
  EXPECT_EQ(WorkerStatsPanel::barX(-3), 0);
}

TEST_F(WorkerEditorKeys, ANewCharacterShowsTheFirstWallpaperAndNoStats) {
  data->user->createNewSlot(1, "Sam", "custom");
  data->user->lobbyWallpaper = 3;
  openNewCharacter();
  ASSERT_TRUE(editor->backdropBitmap);
  EXPECT_EQ(editor->backdropBitmap->parent(), at("bgholder").get());
  EXPECT_FALSE(editor->rankText);
  ASSERT_TRUE(editor->mirrorBitmap);
  // The mirror picture is slanted: each unit to the right moves it down by a quarter, so a point
  // at x 40 lies 10 lower.
  EXPECT_DOUBLE_EQ(editor->mirrorBitmap->matrix().b, 0.25);
  EXPECT_EQ(editor->mirrorBitmap->matrix().tx, -20);
  // Brightened: no channel of the mirror is darker than 100.
  const auto& px = *editor->mirrorBitmap->bitmapData();
  const uint32_t c = px.getPixel(10, 10);
  // Tests the red channel of one sample pixel, shifted down from bits 16 to 23.
  EXPECT_GE((c >> 16) & 0xFF, 100u);
  closeEditor();
}

}  // namespace
}  // namespace slush::test
