// The slot choice over the real profile and a fresh store: what a player
// sees of stored careers, and what the ready-made careers start with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/UserData.h"
#include "profile_fixture.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/SlotSelectScreen.h"
#include "title_fixture.h"

namespace slush {
namespace {

// Binary mode keeps line ends as they are stored, so two results can be compared byte for byte. A
// file that does not open gives an empty string.
std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stand-in game with its slot calls answered by a real profile.
class ProfileTitleHost : public test::TitleHostStandIn {
 public:
  // Only a reference to the profile is kept, so the host passed in must outlive this object.
  ProfileTitleHost(rt::Library& library, test::StandInHost& profile_) : TitleHostStandIn(library), profile(profile_) {}

  std::optional<SlotLabels> loadLabelsForSlot(int slot) override { return user().loadLabelsForSlot(slot); }
  void loadData(int slot) override {
    TitleHostStandIn::loadData(slot);
    user().loadData(slot);
  }
  // The base version is not called, so the profile alone holds the new slot. The call is therefore
  // logged here by hand, giving lines such as "createNewSlot 2 Roziz zizu".
  void createNewSlot(int slot, const std::string& name, const std::string& character) override {
    calls.push_back("createNewSlot " + std::to_string(slot) + " " + name + " " + character);
    user().createNewSlot(slot, name, character);
  }
  void eraseSlot(int slot) override {
    calls.push_back("eraseSlot " + std::to_string(slot));
    user().eraseSlot(slot);
  }
  void closeSaveSlot() override { user().closeSaveSlot(); }
  double currentDay() const override { return profile.user->currentDay; }
  WorkerData& workerData() override { return profile.worker; }

  UserData& user() { return *profile.user; }
  test::StandInHost& profile;
};

// Runs the screen against stored data: ProfileTitleHost passes the slot calls on to the profile,
// while its call log still tells which screens were asked for.
class SlotsOverTheProfileTest : public test::ProfileTest {
 protected:
  SlotsOverTheProfileTest() {
    test::installGameArt(h.library(), host->wardrobe);
    container = std::make_shared<rt::MovieClip>();
    h.stage().addChild(container);
    game = std::make_unique<ProfileTitleHost>(h.library(), *host);
    // The hook looks up the screen when it is called, so one hook serves each screen opened later.
    // It only destroys the screen's content; the object itself stays until it is reset.
    game->onRemoveScreen = [this](const std::string&) {
      if (screen) screen->destroy();
    };
  }
  // front() is evaluated only when the expectation fails, so an empty list is not read.
  ~SlotsOverTheProfileTest() override { EXPECT_TRUE(h.misses().empty()) << h.misses().front(); }

  // The 30 steps let the list slide in, so that a press lands on a button at rest.
  void open() {
    screen = std::make_unique<SlotSelectScreen>(*game, container);
    h.step(30);
  }
  void press(const std::string& path) { h.pressCentreOf(*screen->clip->child(path)); }
  std::string text(const std::string& path) { return screen->clip->childAs<rt::TextField>(path)->text(); }
  // Runs the screen out: choose, let it close.
  void finish() {
    // The bound of 60 steps makes a screen that does not close end in a failed expectation instead
    // of a hang.
    for (int i = 0; i < 60 && !game->called("removeScreen SlotSelect"); ++i) h.step();
    screen.reset();
  }
  // For slot 1 and "dizer_panel" this presses slots.slot1MC.new_btn, waits for the character panel
  // to come in, then presses character.dizer_panel.select_btn.
  void startCareer(int slot, const char* panel) {
    open();
    press("slots.slot" + std::to_string(slot) + "MC.new_btn");
    h.step(30);
    press(std::string("character.") + panel + ".select_btn");
    finish();
  }

  // Members are destroyed in reverse order, so the screen goes before the game and the container
  // it refers to, and the harness goes last.
  rt::Harness h;
  std::shared_ptr<rt::MovieClip> container;
  std::unique_ptr<ProfileTitleHost> game;
  std::unique_ptr<SlotSelectScreen> screen;
};

// Both careers are started in one profile, in slots 1 and 3. Slot 2 stays unused so that the cards
// read after the restart include an empty one between them.
TEST_F(SlotsOverTheProfileTest, ReadyMadeCareersStartWithTheirNamesAndWardrobes) {
  struct Case {
    int slot;
    const char* panel;
    const char* name;
    const char* character;
    std::string_view gender;
  } cases[] = {{1, "dizer_panel", "Vazuzav", "dizer", WorkerData::GENDER_MALE},
               {3, "zizu_panel", "Roziz", "zizu", WorkerData::GENDER_FEMALE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCareer(c.slot, c.panel);
    EXPECT_TRUE(game->called("showIntroScreen"));
    EXPECT_EQ(game->user().myName, c.name);
    EXPECT_EQ(game->user().whichCharacter, c.character);
    EXPECT_EQ(game->user().currentDay, 1);
    EXPECT_EQ(host->worker.gender, c.gender);
    // The expected look comes from the same premade setup functions, and comparing the saved form
    // covers the stored look as a whole rather than chosen fields.
    WorkerData premade;
    if (c.gender == WorkerData::GENDER_MALE)
      premade.setupPremadeMale();
    else
      premade.setupPremadeFemale();
    EXPECT_EQ(host->worker.getDataToSave(), premade.getDataToSave());
    EXPECT_EQ(game->user().clothingInventory, host->wardrobe.getSKUsForInventory(c.character, c.gender));
    // Without this, the comparison above would also pass if both lists were empty.
    EXPECT_FALSE(game->user().clothingInventory.empty());
  }

  // A new run finds both careers on their cards.
  restart();
  // A ProfileTitleHost stays bound to the profile it was built with, so a new one is made after
  // the restart, and the removal hook has to be set on it again.
  game = std::make_unique<ProfileTitleHost>(h.library(), *host);
  game->onRemoveScreen = [this](const std::string&) {
    if (screen) screen->destroy();
  };
  open();
  EXPECT_EQ(text("slots.slot1MC.name_txt"), "Vazuzav");
  EXPECT_EQ(text("slots.slot2MC.name_txt"), "Empty Slot");
  EXPECT_EQ(text("slots.slot3MC.name_txt"), "Roziz");
  EXPECT_EQ(text("slots.slot3MC.textclip.points_txt"), "0 POINTS");
  EXPECT_EQ(text("slots.slot3MC.textclip.rank_title"), game->user().getRankTitle(1));
}

TEST_F(SlotsOverTheProfileTest, AnErasedSlotIsEmptyAndCanBeStartedAgain) {
  startCareer(2, "dizer_panel");
  open();
  press("slots.slot2MC.delete_btn");
  press("slots.slot2MC.confirmMC.yes_btn");
  EXPECT_EQ(text("slots.slot2MC.name_txt"), "Empty Slot");
  // The card could read empty while the save still existed, so the profile is asked as well.
  EXPECT_FALSE(game->user().loadLabelsForSlot(2));
  // Erasing leaves the screen open. It is dropped first because open() builds the new screen
  // before the assignment frees the old one, and both would share the container.
  screen.reset();

  startCareer(2, "zizu_panel");
  // This must stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(game->user().loadLabelsForSlot(2));
  EXPECT_EQ(game->user().loadLabelsForSlot(2)->name, "Roziz");
}

TEST_F(SlotsOverTheProfileTest, ASavedCareerShowsItsDayRankAndPointsAndContinues) {
  // The career is written through the profile, without the screen, using values that differ from
  // those of a new career: day 12, rank 4 and 23456 points.
  game->user().createNewSlot(1, "Pat", "zizu");
  game->user().currentDay = 12;
  game->user().myRank = 4;
  game->user().totalScore = 23456;
  game->user().saveData(false);
  game->user().closeSaveSlot();

  open();
  EXPECT_EQ(text("slots.slot1MC.name_txt"), "Pat");
  EXPECT_EQ(text("slots.slot1MC.textclip.points_txt"), "23,456 POINTS");
  EXPECT_EQ(text("slots.slot1MC.textclip.rank_title"), game->user().getRankTitle(4));
  // rankText counts from 0 while slots count from 1, so index 0 belongs to slot 1.
  EXPECT_TRUE(screen->rankText[0]);
  press("slots.slot1MC.select_btn");
  finish();
  EXPECT_TRUE(game->called("setupGame"));
  EXPECT_EQ(game->user().currentDay, 12);
  EXPECT_EQ(game->user().myName, "Pat");
}

TEST_F(SlotsOverTheProfileTest, ASaveThatCannotBeOpenedThisRunIsShownLockedAndKeptAsItWas) {
  game->user().createNewSlot(2, "Pat", "zizu");
  game->user().currentDay = 9;
  game->user().saveData(false);
  game->user().closeSaveSlot();
  // The bytes are taken before the faulty store is put in, as the reference for the check at the
  // end.
  const std::string saved = fileText(slotFile(2));

  // The next run cannot open the file (out of descriptors, say).
  auto faulty = std::make_shared<rt::FaultyStoreBackend>(std::make_shared<rt::FileStoreBackend>(root));
  faulty->setReadsUnavailable(true);
  // The store is a shared instance, so replacing its backend also reaches the profile that the
  // game already holds.
  rt::LocalStore::instance().setBackend(faulty);
  open();
  EXPECT_EQ(text("slots.slot2MC.name_txt"), "Save Unavailable");
  // With all three buttons hidden, the player can neither start over, continue nor erase a save
  // that may be readable again in a later run.
  for (const char* button : {"new_btn", "select_btn", "delete_btn"})
    EXPECT_FALSE(screen->clip->child(std::string("slots.slot2MC.") + button)->visible()) << button;
  EXPECT_TRUE(screen->clip->child("slots.slot1MC.new_btn")->visible()) << "other slots are untouched";
  // fileText() reads from the disk directly, so the backend's refusal to read does not affect this
  // comparison.
  EXPECT_EQ(fileText(slotFile(2)), saved);
  // Equal bytes alone would not rule out a rewrite with the same content, so the writes are
  // counted too.
  EXPECT_EQ(faulty->writesDone(), 0u);
}

}  // namespace
}  // namespace slush
