/*
 * Presses the buttons of the slot choice on a stepped stage, then checks the host's call log, the
 * texts and the panel labels. SlotSelectTest builds the screen straight onto a clip and destroys
 * it when the host is told to remove it, while HostedSlotSelectTest opens it through the menu
 * library. Stored careers come from host.slots, which has to be filled before the screen is built.
 * The log grows through a test, so it is cleared just before an action whose exact calls matter.
 * Panels slide, so steps are run before pressing a button on a panel that has just come in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/text.h"
#include "screens/SlotSelectScreen.h"
#include "title_fixture.h"
#include "utils/APIHelper.h"

namespace slush {
namespace {

using test::TitleTest;

class SlotSelectTest : public TitleTest {
 protected:
  SlotSelectTest() {
    container = std::make_shared<rt::MovieClip>();
    h.stage().addChild(container);
    // The label is checked so that only the removal of this screen destroys it. The object stays
    // alive until the test resets it, which lets a test read its state after closing.
    host.onRemoveScreen = [this](const std::string& label) {
      if (label == "SlotSelect" && screen) screen->destroy();
    };
  }

  // No steps are run here, so a test can still see the panel on its "show" label. Tests that press
  // buttons call settle() first.
  void open() { screen = std::make_unique<SlotSelectScreen>(host, container); }
  // Slots count from 1, so slot(2) finds "slots.slot2MC". The paths given to text(), shown() and
  // press() start from that clip.
  std::shared_ptr<rt::MovieClip> slot(int n) {
    return screen->clip->childAs<rt::MovieClip>("slots.slot" + std::to_string(n) + "MC");
  }
  std::shared_ptr<rt::MovieClip> panel(const char* name) { return screen->clip->childAs<rt::MovieClip>(name); }
  std::string text(int n, const char* path) { return slot(n)->childAs<rt::TextField>(path)->text(); }
  bool shown(int n, const char* path) { return slot(n)->child(path)->visible(); }
  void press(int n, const char* path) { h.pressCentreOf(*slot(n)->child(path)); }
  void pressCharacter(const char* panelName) {
    h.pressCentreOf(*panel("character")->child(std::string(panelName) + ".select_btn"));
  }
  // Lets the panels settle.
  void settle() { h.step(30); }
  // Puts the labels straight into the host's map, as if the career had been stored earlier. The
  // day defaults to 3, so a test about the first day has to pass it.
  void save(int n, std::string name, double score, double rank, std::string title, double day = 3) {
    host.slots[n] = TitleHostStandIn::SlotLabels{std::move(name), score, 100, rank, std::move(title), day};
  }
  // The rank number bitmap the screen put into slot n, if any.
  std::shared_ptr<rt::Bitmap> rankBitmap(int n) {
    // The number is a bitmap added directly to the textclip, so looking through its children finds
    // it. An empty slot gives null.
    auto textclip = slot(n)->childAs<rt::Container>("textclip");
    for (const auto& child : textclip->children())
      if (auto b = std::dynamic_pointer_cast<rt::Bitmap>(child)) return b;
    return nullptr;
  }

  using TitleHostStandIn = test::TitleHostStandIn;
  std::shared_ptr<rt::MovieClip> container;
  // Declared after the container so that it is destroyed first.
  std::unique_ptr<SlotSelectScreen> screen;
};

TEST_F(SlotSelectTest, WithNoStoredSlotsEverySlotIsEmptyWithOnlyItsNewButton) {
  open();
  // The screen adds a single clip of its own, and the later teardown checks expect the count to
  // return to 0.
  EXPECT_EQ(container->numChildren(), 1);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(text(n, "name_txt"), "Empty Slot");
    EXPECT_TRUE(shown(n, "new_btn"));
    EXPECT_FALSE(shown(n, "select_btn"));
    EXPECT_FALSE(shown(n, "delete_btn"));
    EXPECT_FALSE(shown(n, "textclip"));
    EXPECT_FALSE(shown(n, "confirmMC"));
    EXPECT_FALSE(slot(n)->child("new_btn")->tabEnabled());
  }
  EXPECT_EQ(screen->currentMode, "slots");
  // open() has not stepped the stage, so the list is still at the start of its slide, and the
  // character panel waits on its first frame.
  EXPECT_EQ(panel("slots")->currentLabel(), "show");
  EXPECT_EQ(panel("character")->currentFrame(), 1);
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"trayslide.wav"});
  settle();
  EXPECT_EQ(panel("slots")->currentLabel(), "rest");
}

TEST_F(SlotSelectTest, ADamagedSaveIsToldOnceInTheMessageBar) {
  // keptAside maps a slot number to the name of the file its damaged save was moved to.
  host.keptAside[2] = "slot2.json.damaged-20261228-050000";
  host.keptAside[3] = "slot3.json.damaged-20261228-050001";
  open();
  auto told = [&] {
    // rfind with position 0 matches only at the start of the string, so this counts the calls that
    // begin with "message ".
    return std::count_if(host.calls.begin(), host.calls.end(),
                         [](const std::string& c) { return c.rfind("message ", 0) == 0; });
  };
  // Both damaged slots are told in one message, joined by a space, which is why the count below is
  // 1 and not 2.
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(),
                      "message The save of slot 2 was damaged and kept aside as slot2.json.damaged-20261228-050000. "
                      "The save of slot 3 was damaged and kept aside as slot3.json.damaged-20261228-050001."),
            host.calls.end());
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(text(2, "name_txt"), "Empty Slot");
  // getSlotData() fills the cards again, as happens after an erase, and must not repeat the
  // message.
  screen->getSlotData();  // shown again: told already
  EXPECT_EQ(told(), 1);
}

TEST_F(SlotSelectTest, ASavedSlotShowsItsNameRankAndPoints) {
  save(2, "Pat", 1200, 7, "Scoop Captain");
  save(3, "Anonymous", 1234567, 12, "Sundae Legend");
  open();
  EXPECT_EQ(text(1, "name_txt"), "Empty Slot");

  EXPECT_EQ(text(2, "name_txt"), "Pat");
  EXPECT_TRUE(shown(2, "textclip"));
  EXPECT_EQ(text(2, "textclip.points_txt"), "1,200 POINTS");
  EXPECT_EQ(text(2, "textclip.rank_title"), "Scoop Captain");
  // The text field for the rank stays hidden because the bitmap number is shown in its place.
  EXPECT_FALSE(shown(2, "textclip.rank_txt"));
  EXPECT_TRUE(shown(2, "select_btn"));
  EXPECT_TRUE(shown(2, "delete_btn"));
  EXPECT_FALSE(shown(2, "new_btn"));
  EXPECT_EQ(text(3, "textclip.points_txt"), "1,234,567 POINTS");

  // The rank number sits centred on x 72 at y 16 of the textclip.
  for (int n : {2, 3}) {
    // Ranks 7 and 12 give a number of one digit and one of two, so the centring is checked for
    // different widths.
    auto digits = rankBitmap(n);
    ASSERT_TRUE(digits) << n;
    // A number 20 wide would have to start at x 62, because 62 + 10 = 72. A wider one starts
    // further left.
    EXPECT_DOUBLE_EQ(digits->x() + digits->width() / 2, 72);
    EXPECT_DOUBLE_EQ(digits->y(), 16);
    // rankText counts from 0, so slot 2 is at index 1. It must hold the very bitmap that is on the
    // card, because that is the one to be freed later.
    EXPECT_EQ(screen->rankText[n - 1], digits);
  }
  EXPECT_FALSE(rankBitmap(1));
}

TEST_F(SlotSelectTest, EraseAsksFirstAndShowsTheSlotEmptyAtOnce) {
  save(1, "Pat", 500, 2, "Scooper");
  save(2, "Lee", 900, 3, "Swirler");
  open();
  settle();
  // This shared pointer keeps the bitmap object alive after the screen lets go of it, so its
  // disposal can be checked below.
  auto firstRank = rankBitmap(1);

  press(1, "delete_btn");
  EXPECT_TRUE(shown(1, "confirmMC"));
  EXPECT_FALSE(shown(2, "confirmMC"));
  EXPECT_EQ(host.sounds().size(), 1u);  // the tray only: no sound for asking

  // Cleared so that front() below is the first call made by the confirmation itself.
  host.calls.clear();
  press(1, "confirmMC.yes_btn");
  EXPECT_EQ(host.calls.front(), "playSound droptopping.wav");
  EXPECT_TRUE(host.called("eraseSlot 1"));
  EXPECT_EQ(text(1, "name_txt"), "Empty Slot");
  EXPECT_TRUE(shown(1, "new_btn"));
  EXPECT_FALSE(shown(1, "confirmMC"));
  EXPECT_EQ(text(2, "name_txt"), "Lee");
  EXPECT_EQ(text(2, "textclip.points_txt"), "900 POINTS");
  // After an erase the whole list is filled and slid in again, so the tray sound and the "show"
  // label come back.
  EXPECT_EQ(host.sounds().back(), "trayslide.wav");
  EXPECT_EQ(panel("slots")->currentLabel(), "show");
  // The numbers of the earlier showing were disposed, not stacked.
  EXPECT_TRUE(firstRank->bitmapData()->disposed());
  EXPECT_EQ(firstRank->parent(), nullptr);
  int numbers = 0;
  // Slot 2 was not erased, but its card was filled again along with the others. A second bitmap
  // here would mean that the old number had been left underneath.
  for (const auto& child : slot(2)->childAs<rt::Container>("textclip")->children())
    numbers += std::dynamic_pointer_cast<rt::Bitmap>(child) != nullptr;
  EXPECT_EQ(numbers, 1);
}

TEST_F(SlotSelectTest, NoOnEitherConfirmationClosesBoth) {
  save(1, "Pat", 500, 2, "Scooper");
  save(3, "Lee", 900, 3, "Swirler");
  open();
  settle();
  press(1, "delete_btn");
  // Asking about slot 3 leaves the question on slot 1 open, so both are showing before No is
  // pressed.
  press(3, "delete_btn");
  EXPECT_TRUE(shown(1, "confirmMC"));
  EXPECT_TRUE(shown(3, "confirmMC"));
  press(3, "confirmMC.no_btn");
  EXPECT_FALSE(shown(1, "confirmMC"));
  EXPECT_FALSE(shown(3, "confirmMC"));
  EXPECT_EQ(host.sounds().back(), "buttonclick.wav");
  EXPECT_FALSE(host.called("eraseSlot 1"));
  EXPECT_FALSE(host.called("eraseSlot 3"));
}

TEST_F(SlotSelectTest, ErasedSlotsCanStartANewCareer) {
  save(2, "Pat", 500, 2, "Scooper");
  open();
  settle();
  press(2, "delete_btn");
  press(2, "confirmMC.yes_btn");
  // The list slides in again after the erase and has to come to rest before its new button is
  // pressed.
  settle();
  press(2, "new_btn");
  settle();
  pressCharacter("zizu_panel");
  EXPECT_TRUE(host.called("createNewSlot 2 Roziz zizu"));
  // at() throws when the slot is missing, so a career that was not created also fails here.
  EXPECT_EQ(host.slots.at(2).name, "Roziz");
}

TEST_F(SlotSelectTest, ANewSlotShowsTheCharacterChoiceWithFourStillPreviews) {
  open();
  settle();
  host.calls.clear();
  press(3, "new_btn");
  EXPECT_EQ(host.calls.front(), "playSound buttonclick.wav");
  EXPECT_EQ(screen->selectedSlot, 3);
  EXPECT_TRUE(screen->isNewSlot);
  EXPECT_EQ(screen->currentMode, "character");
  EXPECT_TRUE(host.called("setScreenTitle CHOOSE YOUR CHARACTER"));
  // Both labels are read right after the press with no step between: the list leaves while the
  // character panel comes in.
  EXPECT_EQ(panel("slots")->currentLabel(), "hide");
  EXPECT_EQ(panel("character")->currentLabel(), "show");

  auto character = panel("character");
  EXPECT_EQ(character->childAs<rt::TextField>("dizer_panel.name_txt")->text(), "Vazuzav");
  EXPECT_EQ(character->childAs<rt::TextField>("zizu_panel.name_txt")->text(), "Roziz");
  // The ready-made panels show a name and hide the custom text; the custom panel does the reverse.
  EXPECT_FALSE(character->child("dizer_panel.custom_txt")->visible());
  EXPECT_FALSE(character->child("custom_panel.name_txt")->visible());
  EXPECT_TRUE(character->child("custom_panel.custom_txt")->visible());

  // One row for each preview: the clip it must be a child of, its x there, whether it is mirrored,
  // and the gender of its look. The pointers belong to the screen and are valid only while it
  // keeps its workers.
  struct Expect {
    Worker* figure;
    const char* panel;
    double x;
    bool mirrored;
    std::string_view gender;
  } figures[] = {{screen->workerRuruv.get(), "dizer_panel", 134, true, WorkerData::GENDER_MALE},
                 {screen->workerRavov.get(), "zizu_panel", 42, false, WorkerData::GENDER_FEMALE},
                 {screen->workerCustom1.get(), "custom_panel.sample1_stand", 92, true, WorkerData::GENDER_MALE},
                 {screen->workerCustom2.get(), "custom_panel.sample2_stand", 83, false, WorkerData::GENDER_FEMALE}};
  for (const Expect& e : figures) {
    SCOPED_TRACE(e.panel + std::string(" ") + std::to_string(e.x));
    ASSERT_TRUE(e.figure);
    auto figure = e.figure->clip();
    EXPECT_EQ(figure->parent(), character->child(e.panel).get());
    EXPECT_DOUBLE_EQ(figure->x(), e.x);
    EXPECT_DOUBLE_EQ(figure->y(), 70);
    // A negative horizontal scale turns the figure round without changing its size, so the
    // mirrored ones have -0.55 across and 0.55 down.
    EXPECT_DOUBLE_EQ(figure->scaleX(), e.mirrored ? -0.55 : 0.55);
    EXPECT_DOUBLE_EQ(figure->scaleY(), 0.55);
    EXPECT_EQ(e.figure->workerData().gender, e.gender);
    // Each preview needs a look of its own. If one shared the host's look, dressing the preview
    // would change the player's worker.
    EXPECT_NE(&e.figure->workerData(), &host.look);
  }
  // The two samples of a worker of your own stand side by side on their card,
  // not one over the other.
  const rt::Rect left = screen->workerCustom1->clip()->bounds(character.get());
  // The samples stand in different parents, so both are measured in the coordinates of the
  // character panel. Their own x values of 92 and 83 could not be compared directly.
  const rt::Rect right = screen->workerCustom2->clip()->bounds(character.get());
  EXPECT_LT(left.x + left.width / 2, right.x + right.width / 2);
  // They may overlap by at most a fifth of the narrower one: with widths of 50 and 60, up to 10. A
  // gap between them gives a negative difference, which max() counts as no overlap.
  EXPECT_LE(std::max(0.0, left.right() - right.left()), 0.2 * std::min(left.width, right.width));
  const rt::Rect card = character->child("custom_panel")->bounds(character.get());
  EXPECT_GE(left.left(), card.left());
  EXPECT_LE(right.right(), card.right());
  // The samples of a worker of your own.
  const WorkerData& male = screen->workerCustom1->workerData();
  EXPECT_EQ(male.skinTone, 0xCE9255u);
  EXPECT_EQ(male.hair, "hair_wedge_1");
  EXPECT_EQ(male.facialhair, "soulpatch");
  EXPECT_EQ(male.accd, "glasses05");
  EXPECT_DOUBLE_EQ(male.headForward, 6);
  const WorkerData& female = screen->workerCustom2->workerData();
  EXPECT_EQ(female.hairColor, 0xF4D371u);
  EXPECT_EQ(female.hair, "hair_wavy_1");
  EXPECT_DOUBLE_EQ(female.eyeStyle, 7);
  EXPECT_DOUBLE_EQ(female.mouthHeight, 3);

  // Still on their first standing frame, however long the choice shows.
  const int stand = screen->workerRuruv->clip()->labelFrame("stand");
  settle();
  for (const Expect& e : figures) {
    EXPECT_EQ(e.figure->clip()->currentFrame(), stand);
    EXPECT_FALSE(e.figure->clip()->isPlaying());
  }
}

TEST_F(SlotSelectTest, ReadyMadeWorkersStartTheirCareerThroughTheIntro) {
  // The metric is listed apart from the created name because the two use different names for the
  // zizu worker.
  struct Case {
    const char* panel;
    std::string created;
    std::string metric;
  } cases[] = {{"dizer_panel", "createNewSlot 1 Vazuzav dizer", "metric Choose_Vazuzav Slots"},
               {"zizu_panel", "createNewSlot 1 Roziz zizu", "metric Choose_Direv Slots"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    host.calls.clear();
    // The first round leaves a career in slot 1. Without clearing it, that card would have no new
    // button to press in the second round.
    host.slots.clear();
    open();
    settle();
    press(1, "new_btn");
    settle();
    host.calls.clear();
    pressCharacter(c.panel);
    // Comparing the whole log fixes the order as well: the slot is created before the screen
    // begins to slide out, while the intro waits until the slide has ended.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound buttonclick.wav", c.metric, "metric New_Game Slots",
                                                    c.created, "transitionScreenOut"}));
    EXPECT_TRUE(screen->isClosing);
    EXPECT_EQ(panel("character")->currentLabel(), "hide");
    stepUntil([&] { return host.called("removeScreen SlotSelect"); });
    // Matching by the prefix "show" also catches other screens opened by mistake, not just a
    // missing intro.
    EXPECT_EQ(host.callsStarting("show"), std::vector<std::string>{"showIntroScreen"});
    EXPECT_FALSE(host.called("setupGame"));
    EXPECT_EQ(host.calls.back(), "removeScreen SlotSelect");
    EXPECT_EQ(container->numChildren(), 0);
    screen.reset();
  }
}

TEST_F(SlotSelectTest, AWorkerOfYourOwnGoesToTheEditorAndWritesNothing) {
  // The look is first made different from the default. Otherwise the check that it was reset would
  // pass even if nothing had happened.
  host.look.setupPremadeFemale();
  open();
  settle();
  press(2, "new_btn");
  settle();
  host.calls.clear();
  pressCharacter("custom_panel");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound buttonclick.wav", "metric Choose_Custom Slots",
                                                  "metric New_Game Slots", "transitionScreenOut"}));
  // The editor starts from the default look.
  EXPECT_EQ(host.look.getDataToSave(), WorkerData().getDataToSave());
  stepUntil([&] { return host.called("removeScreen SlotSelect"); });
  // The editor is given the slot number because no slot has been created yet, as the checks below
  // confirm.
  EXPECT_TRUE(host.called("showCharacterEditorScreen 2"));
  EXPECT_FALSE(host.called("showIntroScreen"));
  EXPECT_TRUE(host.callsStarting("createNewSlot").empty());
  EXPECT_TRUE(host.slots.empty());
}

// Day 1 is tried along with day 9 because it could be mistaken for a new career. A stored slot
// goes to setupGame, not to the intro, on either day.
TEST_F(SlotSelectTest, ContinuingASlotStartsItsDayEvenOnDayOne) {
  for (double day : {1.0, 9.0}) {
    SCOPED_TRACE(day);
    host.calls.clear();
    save(3, "Pat", 10, 1, "Trainee", day);
    open();
    settle();
    host.calls.clear();
    press(3, "select_btn");
    // The career is loaded at the press, before the slide-out begins, so its data is in place by
    // the time setupGame is called.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"loadData 3", "playSound dropticket.wav", "transitionScreenOut"}));
    EXPECT_FALSE(screen->isNewSlot);
    EXPECT_EQ(panel("slots")->currentLabel(), "hide");
    stepUntil([&] { return host.called("removeScreen SlotSelect"); });
    EXPECT_TRUE(host.called("setupGame"));
    EXPECT_FALSE(host.called("showIntroScreen"));
    screen.reset();
  }
}

TEST_F(SlotSelectTest, WhileClosingItsButtonsAndBackIgnorePresses) {
  save(1, "Pat", 500, 2, "Scooper");
  save(2, "Lee", 900, 3, "Swirler");
  open();
  settle();
  press(1, "delete_btn");  // the confirmation stays open under the closing list
  press(2, "select_btn");
  host.calls.clear();
  // Presses as the list slides away: neither an erase nor a second start.
  screen->clickDeleteYes(1);
  // The handlers are called directly, so it is their own check for closing that has to hold, not a
  // button that has moved out of reach.
  screen->clickExistingSlot(1);
  screen->clickNewSlot(2);
  screen->clickDizer();
  screen->clickBack();
  // Back reaches the screen as an event on its container, so that way in is tried as well as the
  // direct call.
  container->dispatch("clickBack", true);
  EXPECT_TRUE(host.calls.empty()) << host.calls.front();
  stepUntil([&] { return host.called("removeScreen SlotSelect"); });
  EXPECT_EQ(host.count("setupGame"), 1);
}

TEST_F(SlotSelectTest, AReadyMadeWorkerCannotBeChosenTwice) {
  open();
  settle();
  press(1, "new_btn");
  settle();
  pressCharacter("dizer_panel");
  // No steps are run between these presses, so the other panels are still there to be hit after
  // the first choice.
  pressCharacter("zizu_panel");
  pressCharacter("custom_panel");
  EXPECT_EQ(host.callsStarting("createNewSlot"), std::vector<std::string>{"createNewSlot 1 Vazuzav dizer"});
  EXPECT_EQ(host.count("transitionScreenOut"), 1);
}

TEST_F(SlotSelectTest, BackReturnsToTheTitleFromEitherPanel) {
  for (bool fromCharacter : {false, true}) {
    SCOPED_TRACE(fromCharacter ? "character choice" : "slot list");
    host.calls.clear();
    open();
    settle();
    if (fromCharacter) {
      press(1, "new_btn");
      settle();
    }
    host.calls.clear();
    container->dispatch("clickBack", true);
    // Back takes no steps at all: the title is shown first and this screen is removed within the
    // same call.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"showSplashScreen iris", "removeScreen SlotSelect"}));
    EXPECT_EQ(container->numChildren(), 0);
    screen.reset();
  }
}

TEST_F(SlotSelectTest, TeardownFreesTheRankNumbersAndPreviews) {
  save(1, "Pat", 500, 2, "Scooper");
  open();
  settle();
  press(2, "new_btn");
  // The figure, its panel and the screen's clip are held in shared pointers, so they can still be
  // examined after destroy() has dropped them.
  auto figure = screen->workerRavov->clip();
  auto zizu = panel("character")->childAs<rt::Container>("zizu_panel");
  ASSERT_TRUE(zizu->contains(figure.get()));
  auto clip = screen->clip;

  screen->destroy();
  for (const auto& bitmap : host.rankBitmaps) EXPECT_TRUE(bitmap->bitmapData()->disposed());
  EXPECT_FALSE(zizu->contains(figure.get()));
  EXPECT_FALSE(screen->workerRavov);
  EXPECT_EQ(container->numChildren(), 0);
  EXPECT_FALSE(container->hasListener("clickBack"));
  EXPECT_FALSE(clip->hasListener(rt::EventType::ENTER_FRAME));
  // A second teardown has to be harmless, because the removal hook may already have destroyed the
  // screen.
  screen->destroy();
}

// The screen as the menu library hosts it: the game's own "SlotSelect"
// definition, its BACK button and the library's slide-out.
class HostedSlotSelectTest : public TitleTest {
 protected:
  // The helper is given root and overlay, which works because they are declared before it and so
  // are built first. The order of the members must not change.
  HostedSlotSelectTest() : helper(nullptr, root, overlay) {
    root->addChild(overlay);
    h.stage().addChild(root);
    // The lines below use helper.api, so initAPI() has to run before them.
    helper.initAPI();
    helper.api->setVisibleEdges([] { return 0.0; }, [] { return 640.0; });
    host.api = helper.api;
    // The return type is written out so that the lambda returns a reference to the host instead of
    // a copy. It captures this fixture, so each test registers its own.
    SlotSelectScreen::registerHostedClass([this](GameModule*) -> TitleHost& { return host; });
  }
  std::shared_ptr<MenuScreen> menu() { return helper.api->getScreen("SlotSelect"); }
  // Gives null when the menu holds an object of another class. The menu itself must exist, since
  // it is dereferenced without a check.
  SlotSelectScreen* screen() { return dynamic_cast<SlotSelectScreen*>(menu()->gameClass.get()); }

  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> overlay = std::make_shared<rt::Sprite>();
  APIHelper helper;
};

TEST_F(HostedSlotSelectTest, BackOnTheMenuPanelLeadsToTheTitle) {
  host.showScreen("SlotSelect");
  // These two checks stop the test, because the lines after them dereference both results.
  ASSERT_TRUE(menu());
  ASSERT_TRUE(screen());
  EXPECT_TRUE(menu()->clip->contains(screen()->clip.get()));
  EXPECT_EQ(menu()->titleField->text(), "CHOOSE A SLOT");
  h.step(30);
  h.pressCentreOf(*menu()->topButton);
  EXPECT_EQ(host.callsStarting("showSplash"), std::vector<std::string>{"showSplashScreen iris"});
  // The menu has to be gone from the library's list as well as from the display, which the next
  // line checks.
  EXPECT_FALSE(helper.api->hasScreen("SlotSelect"));
  EXPECT_EQ(overlay->numChildren(), 0);
}

TEST_F(HostedSlotSelectTest, ChoosingAWorkerRetitlesThenSlidesTheMenuOut) {
  host.showScreen("SlotSelect");
  h.step(30);
  h.pressCentreOf(*screen()->clip->child("slots.slot1MC.new_btn"));
  EXPECT_EQ(menu()->titleField->text(), "CHOOSE YOUR CHARACTER");
  h.step(30);
  h.pressCentreOf(*screen()->clip->child("character.dizer_panel.select_btn"));
  // The slide-out starts within the press itself, and the BACK button is switched off at once so
  // that it cannot interrupt it.
  EXPECT_TRUE(menu()->isTransitioningOut);
  EXPECT_FALSE(menu()->topButton->isEnabled);
  stepUntil([&] { return !helper.api->hasScreen("SlotSelect"); });
  EXPECT_TRUE(host.called("showIntroScreen"));
  EXPECT_EQ(overlay->numChildren(), 0);
}

}  // namespace
}  // namespace slush
