// The customer parade on a headless stage with the game's own art, over a
// real profile and roster and a host that writes down what the parade asks
// of the game: the running order and its shortening, the award sets, the
// float count, the riders, the hand-on thresholds, the walkers' staggering,
// leaving, the fade and the back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/CustomerData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "profile_fixture.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/random.h"
#include "rt/storage.h"
#include "screens/ParadeHost.h"
#include "screens/ParadeScreen.h"
#include "support/RealArt.h"

namespace slush::test {
namespace {

class FakeParadeHost : public ParadeHost {
 public:
  explicit FakeParadeHost(StandInHost& d) : data(d) { overlay = std::make_shared<rt::Sprite>(); }
  StandInHost& data;
  std::shared_ptr<rt::Sprite> overlay;
  // The edges of a plain 640 wide stage. A test that wants a wider one changes them before the
  // screen is built, because the entry position is worked out then.
  double left = 0, right = 640;
  std::vector<std::string> calls;

  UserData& profile() override { return *data.user; }
  CustomerData& customerData() override { return data.roster; }
  WorkerData& workerData() override { return data.worker; }
  Worker::Services workerServices() override { return {*rt::Library::global(), data.wardrobe, nullptr}; }
  std::shared_ptr<rt::Container> gameOverlay() override { return overlay; }
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }
  void showStartDayPanel() override { calls.push_back("showStartDayPanel"); }
  void removeParadeScreen() override { calls.push_back("removeParadeScreen"); }
};

class ParadeTest : public ::testing::Test {
 protected:
  // The in-memory store goes in before the slot is created, so the profile is never written to
  // real storage. The fixed seed makes the random poses and offsets repeat from run to run.
  ParadeTest() {
    store = std::make_shared<rt::MemoryStoreBackend>();
    rt::LocalStore::instance().setBackend(store);
    loadGameArt(h);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeParadeHost>(*data);
    h.stage().addChild(host->overlay);
    rt::seedRandom(7);
  }
  // The parade is destroyed while its host and the stage still exist. Then the global random
  // source is put back and an empty store installed, so neither the seed nor the profile reaches
  // the next test.
  ~ParadeTest() override {
    if (parade) parade->destroy();
    h.stage().removeChildren();
    rt::setRandomSource(nullptr);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }

  UserData& user() { return *data->user; }
  int index(const std::string& name) { return data->roster.getCustomerIndex(name); }
  // Records both the unlock and a visit. The founder is the case where a test sets the unlock flag
  // alone.
  void serve(int customer) {
    user().customersUnlocked[static_cast<size_t>(customer)] = 1;
    user().recordCustomerVisit(customer);
  }
  void serve(const std::string& name) { serve(index(name)); }
  // Seal 3 puts a customer among the gold walkers and seal 1 among the bronze ones.
  void award(int customer, int seal) { user().customerSeals[static_cast<size_t>(customer)] = seal; }
  // Building the screen already fixes the running order, records the float count and sends out the
  // first entry, so the profile has to be complete before this call.
  ParadeScreen& start() {
    parade = std::make_unique<ParadeScreen>(*host);
    return *parade;
  }
  // The customers in no fixed group, ascending.
  std::vector<int> freeCustomers(ParadeScreen& p, size_t count) {
    // Needs a built screen because the fixed groups are known to it. The result can be shorter
    // than asked when the roster runs out first.
    std::vector<int> out;
    for (int c = 1; c < data->roster.getCustomerTotal() && out.size() < count; ++c)
      if (!p.alreadyInGroup(c)) out.push_back(c);
    return out;
  }
  // Runs the parade's frames until `done` or the frame budget runs out.
  bool runUntil(const std::function<bool()>& done, int frames = 6000) {
    // The condition is tested before each frame and once more after the last, so a result that
    // arrives on the final frame still counts.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }
  bool called(const std::string& c) const {
    return std::find(host->calls.begin(), host->calls.end(), c) != host->calls.end();
  }

  // Members are destroyed from the bottom up: the parade goes before the host it refers to, and
  // the host before its data.
  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MemoryStoreBackend> store;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeParadeHost> host;
  std::unique_ptr<ParadeScreen> parade;
};

TEST_F(ParadeTest, NobodyServedGivesTheShowmanAndThePlayersFloat) {
  // A higher count from earlier is there to show that the new parade overwrites it. The result is
  // 1 because the player's own float counts and the showman does not.
  user().seenFloatsInParade = 5;
  ParadeScreen& p = start();
  EXPECT_EQ(p.paradeOrder, (std::vector<std::string>{"fantasmo", "slushmont"}));
  EXPECT_EQ(user().seenFloatsInParade, 1);
  EXPECT_TRUE(p.clip->child("message")->visible());
  EXPECT_TRUE(called("music:title"));
  ASSERT_EQ(p.movingParts.size(), 1u);
  EXPECT_EQ(p.movingParts[0].clip->currentLabel(), "walkbaton");
  EXPECT_EQ(p.movingParts[0].kind, ParadeScreen::KIND_WALKER_MAIN);
  EXPECT_DOUBLE_EQ(p.movingParts[0].clip->scaleX(), -0.21);
  EXPECT_DOUBLE_EQ(p.movingParts[0].clip->y(), 270);
}

TEST_F(ParadeTest, TheOrderKeepsOnlyEntriesWithServedCustomersAndCountsTheirFloats) {
  serve("Zuv");                                                              // crustwell
  serve("Dizer");                                                            // pattyvale
  serve("Rari");                                                             // a closer
  serve("Zivar");                                                            // sprinklow: in the parade, not counted
  serve("Little Vavided");                                                   // ruduza
  user().customersUnlocked[static_cast<size_t>(index("GaffoBrimley"))] = 1;  // unlocked counts for the founder
  ParadeScreen& p = start();
  // The order is the parade's own and not that of serving: the closer was served third but walks
  // ahead of both floats. Of these eight entries the showman, the founder, the closers and
  // sprinklow are left out of the count, which leaves four.
  EXPECT_EQ(p.paradeOrder, (std::vector<std::string>{"fantasmo", "gaffobrimley", "closer", "crustwell", "pattyvale",
                                                     "slushmont", "ruduza", "sprinklow"}));
  EXPECT_EQ(user().seenFloatsInParade, 4);  // crustwell, pattyvale, slushmont, ruduza
  EXPECT_FALSE(p.clip->child("message")->visible());
  EXPECT_EQ(p.closerCustomerIDs, std::vector<int>{index("Rari")});
  EXPECT_EQ(p.floatCustomerIDs["pattyvale"], std::vector<int>{index("Dizer")});
  EXPECT_EQ(p.floatCustomerIDs["ruduza"], std::vector<int>{index("Little Vavided")});
}

TEST_F(ParadeTest, EightGoldCustomersWalkInTwoSetsBackToBackTheSingleOneWithTheBanner) {
  {
    // A throwaway screen, built only to ask which customers are in no fixed group. Awards given
    // after it are seen by the screen that start() builds, not by this one.
    ParadeScreen probe(*host);
    for (int c : freeCustomers(probe, 8)) {
      serve(c);
      award(c, 3);
    }
  }
  // A closer with an award walks only with the closers.
  serve("Rivudo");
  award(index("Rivudo"), 3);
  ParadeScreen& p = start();
  // A set holds at most seven walkers, so eight customers split into 7 and 1, and the ascending
  // order runs on from the first set into the second.
  ASSERT_EQ(p.goldCustomerIDs.size(), 2u);
  EXPECT_EQ(p.goldCustomerIDs[0].size(), 7u);
  EXPECT_EQ(p.goldCustomerIDs[1].size(), 1u);
  EXPECT_TRUE(std::is_sorted(p.goldCustomerIDs[0].begin(), p.goldCustomerIDs[0].end()));
  EXPECT_LT(p.goldCustomerIDs[0].back(), p.goldCustomerIDs[1].front());
  for (const auto& set : p.goldCustomerIDs) EXPECT_EQ(std::count(set.begin(), set.end(), index("Rivudo")), 0);
  EXPECT_EQ(p.closerCustomerIDs, std::vector<int>{index("Rivudo")});

  // Release by hand: showman, closers, gold set 1, gold set 2, then the player's float.
  p.releaseNextGroup();  // closers
  p.releaseNextGroup();  // gold 1
  EXPECT_EQ(p.paradeOrder[static_cast<size_t>(p.whichOrder)], "gold");
  p.releaseNextGroup();  // gold 2: the same entry again
  EXPECT_EQ(p.paradeOrder[static_cast<size_t>(p.whichOrder)], "gold");
  EXPECT_EQ(p.goldSetsShown, 2);
  // In a longer set the first walker carries the banner and the last one is the main walker that
  // hands on. A set of one has to be both, so this walker is checked for the two roles together.
  auto& single = p.movingParts.back();
  EXPECT_EQ(single.kind, ParadeScreen::KIND_WALKER_MAIN);
  EXPECT_EQ(single.clip->currentLabel(), "walkbanner");
  EXPECT_EQ(single.clip->childAs<rt::MovieClip>("flag.inside")->currentLabel(), "gold");
  p.releaseNextGroup();
  EXPECT_EQ(p.paradeOrder[static_cast<size_t>(p.whichOrder)], "slushmont");
  EXPECT_EQ(p.movingParts.back().kind, ParadeScreen::KIND_CAR_MAIN);
  p.releaseNextGroup();  // past the end: nothing
  EXPECT_EQ(p.movingParts.back().entryId, "slushmont");
}

TEST_F(ParadeTest, AWalkingGroupTrailsOutBehindItsFirstWalker) {
  std::vector<int> group;
  {
    ParadeScreen probe(*host);
    group = freeCustomers(probe, 5);
  }
  for (int c : group) {
    serve(c);
    award(c, 1);
  }
  ParadeScreen& p = start();
  // The showman is already out, so the five walkers are counted from here on.
  const size_t before = p.movingParts.size();
  p.releaseNextGroup();  // bronze
  ASSERT_EQ(p.movingParts.size(), before + 5);
  for (size_t k = 0; k < 5; ++k) {
    auto& rig = *p.movingParts[before + k].clip;
    EXPECT_EQ(p.movingParts[before + k].kind, k == 4 ? ParadeScreen::KIND_WALKER_MAIN : ParadeScreen::KIND_WALKER);
    if (k == 0) {
      EXPECT_DOUBLE_EQ(rig.x(), p.startX);
      EXPECT_DOUBLE_EQ(rig.y(), 270);
      EXPECT_EQ(rig.childAs<rt::MovieClip>("flag.inside")->currentLabel(), "bronze");
      continue;
    }
    // Even walkers keep to the near side around 290 and odd ones to the far side around 250, each
    // up to 6 off, with the banner between them at 270. Walker 1 therefore lands between 244 and
    // 256.
    const double base = k % 2 == 0 ? 290 : 250;
    EXPECT_GE(rig.y(), base - 6);
    EXPECT_LE(rig.y(), base + 6);
    // Distance behind the banner, which grows by 20 a walker plus a random part below 10: walker 1
    // is 40 to 50 back, walker 4 is 100 to 110. The ranges do not overlap, so the walkers stay in
    // order whatever is drawn.
    const double back = p.startX - rig.x();
    EXPECT_GE(back, 20 + 20.0 * k);
    EXPECT_LT(back, 30 + 20.0 * k);
    // The odd ones walk behind everything on the street.
    const int first = p.holder->childIndex(*p.movingParts[before].clip);
    if (k % 2 == 1)
      EXPECT_LT(p.holder->childIndex(rig), first);
    else
      EXPECT_GT(p.holder->childIndex(rig), first);
    // The pose is random, so only its "walk" prefix is checked. The banner pose is ruled out
    // because a group carries one banner.
    EXPECT_TRUE(rig.currentLabel().rfind("walk", 0) == 0);
    EXPECT_NE(rig.currentLabel(), "walkbanner");
  }
}

TEST_F(ParadeTest, ThePlayersFloatCarriesTheWorkersByCharacter) {
  const struct {
    const char* character;
    size_t workers;
    int ownSlot;
  } cases[] = {{"dizer", 2, 0}, {"zizu", 2, 1}, {"custom", 3, 2}};
  // ownSlot is the place of the player's own worker: first for dizer, second for zizu, and third
  // for custom, who rides along with both of the others.
  for (const auto& c : cases) {
    user().whichCharacter = c.character;
    auto p = std::make_unique<ParadeScreen>(*host);
    // Nobody is served, so the entry after the showman is the player's float and one release
    // brings it out.
    p->releaseNextGroup();
    ASSERT_EQ(p->workers.size(), c.workers) << c.character;
    for (size_t k = 0; k < p->workers.size(); ++k)
      EXPECT_EQ(&p->workers[k]->workerData() == &data->worker, static_cast<int>(k) == c.ownSlot) << c.character;
    EXPECT_EQ(p->workers[0]->workerData().gender, "male");
    // For zizu the second place holds the player's own worker, so the gender expected is read from
    // that data; otherwise it is the fixed female worker.
    EXPECT_EQ(p->workers[1]->workerData().gender, c.ownSlot == 1 ? data->worker.gender : "female");
    p->destroy();
    p->destroy();  // twice is harmless
    EXPECT_FALSE(p->clip);
  }
}

TEST_F(ParadeTest, OnEveryTwoRiderFloatSomeoneWaves) {
  serve("Varid");
  serve("Dedire");
  serve("Zuv");
  // Poses are drawn at random, so a single seed could pass by luck; twelve give the case where the
  // first rider stands still a chance to come up.
  for (int seed = 1; seed <= 12; ++seed) {
    rt::seedRandom(seed);
    auto p = std::make_unique<ParadeScreen>(*host);
    while (p->whichOrder < static_cast<int>(p->paradeOrder.size()) - 1) p->releaseNextGroup();
    // The releases were made by hand with no frame run between them, so no float has driven off
    // before it is looked at.
    for (const auto& part : p->movingParts) {
      if (part.entryId == "salsetta") {
        const std::string a = part.clip->childAs<rt::MovieClip>("customer0")->currentLabel();
        const std::string b = part.clip->childAs<rt::MovieClip>("customer1")->currentLabel();
        EXPECT_TRUE(a != "stand" || b != "stand") << "seed " << seed;
        // The rule behind the waving: when the first rider only stands, the second must take
        // "standwave1". A lone rider, as on crustwell, just stands.
        if (a == "stand") {
          EXPECT_EQ(b, "standwave1");
        }
      }
      if (part.entryId == "crustwell") {
        EXPECT_EQ(part.clip->childAs<rt::MovieClip>("customer0")->currentLabel(), "stand");
      }
    }
    p->destroy();
  }
}

TEST_F(ParadeTest, EntriesHandOnAtTheirThresholds) {
  serve("Rari");
  serve("Zuv");
  ParadeScreen& p = start();
  auto& showman = *p.movingParts[0].clip;
  // The showman hands on only past x 320.
  showman.setX(318);
  p.updateScreen();  // 320: not yet
  EXPECT_EQ(p.whichOrder, 0);
  p.updateScreen();  // 322
  EXPECT_EQ(p.whichOrder, 1);
  // Once it has handed on, the main walker becomes an ordinary one. Otherwise it would release
  // another entry on every later update.
  EXPECT_EQ(p.movingParts[0].kind, ParadeScreen::KIND_WALKER);
  // The closers hand on when their last walker passes 500, not 320.
  auto& closer = *p.movingParts.back().clip;
  // 402 after the update is well past the showman's 320 but short of 500, so this tells the two
  // thresholds apart. From 499 the next step reaches 501 and hands on.
  closer.setX(400);
  p.updateScreen();
  EXPECT_EQ(p.whichOrder, 1);
  closer.setX(499);
  p.updateScreen();
  EXPECT_EQ(p.whichOrder, 2);
  // A float hands on when its middle passes 500.
  auto& car = *p.movingParts.back().clip;
  ASSERT_EQ(p.movingParts.back().entryId, "crustwell");
  // The middle is x less half the width, which puts it at 497 here. A float moves 3 per update, so
  // it stands at exactly 500 after the first and at 503 after the second.
  car.setX(500 + car.width() / 2 - 3);
  p.updateScreen();  // exactly 500: not yet
  EXPECT_EQ(p.whichOrder, 2);
  p.updateScreen();
  EXPECT_EQ(p.whichOrder, 3);
  EXPECT_EQ(p.paradeOrder[3], "slushmont");
}

TEST_F(ParadeTest, OnAWideScreenEveryEntryEntersBeyondTheLeftEdge) {
  // Set before start(), which reads the edges. Entries begin 20 beyond the left one: -137 - 20 =
  // -157.
  host->left = -137;
  host->right = 777;
  ParadeScreen& p = start();
  EXPECT_DOUBLE_EQ(p.startX, -157);
  EXPECT_DOUBLE_EQ(p.movingParts[0].clip->x(), -157);
  EXPECT_DOUBLE_EQ(p.clip->child("fg_left")->x(), -137);
  EXPECT_DOUBLE_EQ(p.clip->child("fg_right")->x(), 777);
}

TEST_F(ParadeTest, TheParadeEndsWhenTheLastFloatHasLeftAndGoesBackToThePanel) {
  serve("Zuv");
  serve("Rari");
  ParadeScreen& p = start();
  bool floatLeft = false;
  ASSERT_TRUE(runUntil([&] {
    // The last entry has to be out first, because crustwell is also absent before its turn comes.
    // The flag then shows that a float which has left is dropped while the parade still goes on.
    if (!floatLeft && p.whichOrder == static_cast<int>(p.paradeOrder.size()) - 1 &&
        std::none_of(p.movingParts.begin(), p.movingParts.end(),
                     [](const auto& m) { return m.entryId == "crustwell"; }))
      floatLeft = true;
    return called("removeParadeScreen");
  }));
  EXPECT_TRUE(floatLeft);
  // Readable here because the fake host only noted the request and did not delete the screen.
  EXPECT_TRUE(p.movingParts.empty());
  EXPECT_FALSE(p.didStart);
  // The panel opens before the parade goes, once.
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showStartDayPanel"), 1);
  // Compares positions in the call list: the panel must come first.
  EXPECT_LT(std::find(host->calls.begin(), host->calls.end(), "showStartDayPanel"),
            std::find(host->calls.begin(), host->calls.end(), "removeParadeScreen"));
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(ParadeTest, TheBackButtonFadesOutOnceAndKeepsTheRecordedCount) {
  serve("Zuv");
  ParadeScreen& p = start();
  // Crustwell and the player's float. The count is stored at the start, so leaving before they
  // have passed does not lower it.
  EXPECT_EQ(user().seenFloatsInParade, 2);
  h.step(20);
  p.clickBackToGame();
  p.clickBackToGame();  // during the fade: nothing more
  // The click sound stands for an accepted click; a second one during the fade would add another
  // and could open the panel twice.
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "sound:buttonclick.wav"), 1);
  EXPECT_FALSE(p.clip->child("backtogame_btn")->visible());
  ASSERT_TRUE(runUntil([&] { return called("removeParadeScreen"); }, 60));
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showStartDayPanel"), 1);
  EXPECT_EQ(user().seenFloatsInParade, 2);
}

TEST_F(ParadeTest, ShortProfileListsReadAsNobodyServed) {
  // A damaged save whose lists are shorter than the roster.
  user().customersUnlocked.resize(3);
  // Only indices 0 to 2 are left, while building the order asks about customers across the roster.
  // An index past the end, or a negative one, has to read as not served instead of reaching
  // outside the list.
  user().customerVisits.resize(3);
  user().customerSeals.resize(3);
  ParadeScreen& p = start();
  EXPECT_EQ(p.paradeOrder, (std::vector<std::string>{"fantasmo", "slushmont"}));
  EXPECT_FALSE(p.hasServedCustomer(79, true));
  EXPECT_FALSE(p.hasServedCustomer(-1, true));
}

}  // namespace
}  // namespace slush::test
