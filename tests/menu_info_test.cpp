// The information menu and its customer gallery on a headless stage with
// the game's own art, over a real profile, roster and badge table and a
// host that writes down what the menu asks of the game: sections and their
// metrics, the badge pages and their slide, the help pages, the quit
// confirm, the music brought back by station, and the gallery's order,
// places, pages and details.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "api/assets/SmartButton.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "profile_fixture.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/random.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/CustomerGallery.h"
#include "screens/MainMenuHost.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuBadgePages.h"
#include "support/RealArt.h"

namespace slush::test {
namespace {

// Notes its own destruction in the host's list of calls, which it holds by reference, so the host
// has to outlive it.
class FakeEditor : public HostedScreen {
 public:
  explicit FakeEditor(std::vector<std::string>& calls) : calls_(calls) {}
  void destroy() override { calls_.push_back("editor.destroy"); }

 private:
  std::vector<std::string>& calls_;
};

// Answers the menu's questions from the test data and writes each request into one list of
// strings. A single list keeps the order between different kinds of call, such as a sound before a
// metric, which the tests compare.
class FakeMenuHost : public MainMenuHost {
 public:
  explicit FakeMenuHost(StandInHost& d) : data(d) {}
  StandInHost& data;
  std::vector<std::string> calls;
  // Decides which music comes back when the menu closes. Tests set it before opening the menu.
  std::string station = "order";
  std::shared_ptr<rt::MovieClip> editorHolder;
  // no
  double left = 0, right = 640;  // the visible area

  UserData& profile() override { return *data.user; }
  CustomerData& customerData() override { return data.roster; }
  ChallengeManager& challenges() override { return *data.badges; }
  double upscaleAmount() const override { return 2; }
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }
  std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) override {
    // The holder is kept so a test can check which clip of the menu the editor was given.
    editorHolder = holder;
    calls.push_back("editor");
    calls.push_back("music:order");  // the editor asks for the counter's music
    return std::make_shared<FakeEditor>(calls);
  }
  void setScreenTitle(const std::string& title) override { calls.push_back("title:" + title); }
  void disableButtons() override { calls.push_back("disableButtons"); }
  void enableButtons() override { calls.push_back("enableButtons"); }
  void trackCustomMetric(const std::string& name, const std::string& category, bool unique) override {
    // Only a metric counted once per player carries the "|unique" ending, so the two kinds can be
    // told apart in the list.
    calls.push_back("metric:" + name + "|" + category + (unique ? "|unique" : ""));
  }
  void goToLink(const std::string& url, const std::string& name, const std::string& category) override {
    calls.push_back("link:" + url + "|" + name + "|" + category);
  }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }
  std::string activeStation() const override { return station; }
  void playFurniMusic() override { calls.push_back("furniMusic"); }
  void removeMenuScreen() override { calls.push_back("removeMenuScreen"); }
  void removeGame() override { calls.push_back("removeGame"); }
  void showSplashScreen() override { calls.push_back("showSplashScreen"); }
};

// Builds the profile, the host and an empty container, while each test opens the menu itself with
// open(), after it has shaped the profile. The menu reads the profile as it is built, so customers
// served or badges earned have to be set up first.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    store = std::make_shared<rt::MemoryStoreBackend>();
    // The store is one shared instance, so the empty backend goes in before the profile is made.
    // Otherwise saves from another test could be read.
    rt::LocalStore::instance().setBackend(store);
    loadGameArt(h);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeMenuHost>(*data);
    container = std::make_shared<rt::MovieClip>();
    h.stage().addChild(container);
    // A fixed seed makes every random choice the same on each run.
    rt::seedRandom(7);
  }
  ~MenuTest() override {
    // The menu is taken down while the host, the container and the stage it uses are still there.
    if (menu) menu->destroy();
    h.stage().removeChildren();
    // The random source and the store are shared by the whole program, so both are put back for
    // the tests that follow.
    rt::setRandomSource(nullptr);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }
  UserData& user() { return *data->user; }
  // Marks a customer as served by setting all the lists the gallery reads: unlocked, visits and
  // seal. Each call adds one visit. The lists are indexed without a check, so the number must be
  // below their length.
  void serve(int customer, int seal = 0) {
    user().customersUnlocked[static_cast<size_t>(customer)] = 1;
    user().recordCustomerVisit(customer);
    user().customerSeals[static_cast<size_t>(customer)] = seal;
  }
  MainMenuScreen& open(const rt::Value& params = {}) {
    // The new screen is built before the old one is released. A test that opens twice should
    // destroy and reset the first, or both would listen on the same container for a while.
    menu = std::make_unique<MainMenuScreen>(*host, container, params);
    return *menu;
  }
  // The calls made after a mark, where the mark is the size of the list taken earlier. It keeps
  // the calls made on opening out of a comparison.
  std::vector<std::string> since(size_t from) const {
    return {host->calls.begin() + static_cast<std::ptrdiff_t>(from), host->calls.end()};
  }
  // The path may go down through nested clips with dots, as in "medals.page_txt". The field has to
  // exist, since the result is used without a test.
  std::string text(const rt::Container& c, const std::string& path) { return c.childAs<rt::TextField>(path)->text(); }
  // The customer numbers as the strip shows them, from first to last.
  std::vector<int> stripOrder() const {
    std::vector<int> out;
    for (const auto& t : menu->gallery->customerThumbClips) out.push_back(t.customer);
    return out;
  }

  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MemoryStoreBackend> store;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeMenuHost> host;
  std::shared_ptr<rt::MovieClip> container;
  // Declared last and so destroyed first, before the host and the container it refers to.
  std::unique_ptr<MainMenuScreen> menu;
};

TEST_F(MenuTest, OpensOnInfoInSilenceWithTheEditorInsideAndItsMetrics) {
  MainMenuScreen& m = open();
  EXPECT_EQ(m.currentSection, "info");
  // The editor is built inside the info section's own clip, so it is shown and hidden together
  // with that section.
  EXPECT_EQ(host->editorHolder, m.clip->child("info"));
  EXPECT_TRUE(m.clip->child("info")->visible());
  EXPECT_FALSE(m.clip->child("medals")->visible());
  EXPECT_FALSE(m.clip->child("confirmquit")->visible());
  const auto& c = host->calls;
  // The editor's music comes first and the menu silences it.
  EXPECT_EQ(c.back(), "music:none");
  EXPECT_NE(std::find(c.begin(), c.end(), "title:INFO"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "metric:Menu_Info|Unique_Menu_Visits|unique"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "metric:Menu_Info_Total|Total_Menu_Visits"), c.end());
}

TEST_F(MenuTest, SectionsShowTheirClipTitleAndMetricsOnceEach) {
  MainMenuScreen& m = open();
  size_t mark = host->calls.size();
  // Pressing the section already shown must not count another visit, so neither a title nor a
  // metric follows.
  m.clickInfo();  // the section shown: only the click
  EXPECT_EQ(since(mark), std::vector<std::string>{"sound:buttonclick.wav"});

  const struct {
    // A pointer to the member function lets one loop press every section. Info stands last because
    // it is the section open at the start, where a press would do nothing.
    void (MainMenuScreen::*press)();
    const char* id;
    const char* title;
    const char* metric;
  } cases[] = {{&MainMenuScreen::clickCustomers, "customers", "CUSTOMERS", "Menu_Customers"},
               {&MainMenuScreen::clickMedals, "medals", "BADGES", "Menu_Badges"},
               {&MainMenuScreen::clickHelp, "help", "HELP", "Menu_Help"},
               {&MainMenuScreen::clickCredits, "credits", "CREDITS", "Menu_Credits"},
               {&MainMenuScreen::clickInfo, "info", "INFO", "Menu_Info"}};
  for (const auto& c : cases) {
    mark = host->calls.size();
    (m.*c.press)();
    EXPECT_EQ(m.currentSection, c.id);
    for (const auto& s : MainMenuScreen::sections())
      EXPECT_EQ(m.clip->child(s.id)->visible(), s.id == m.currentSection);
    const auto got = since(mark);
    // The order is fixed: the click, the title, the visit counted once, then the running total.
    EXPECT_EQ(got[0], "sound:buttonclick.wav");
    EXPECT_EQ(got[1], std::string("title:") + c.title);
    EXPECT_EQ(got[2], std::string("metric:") + c.metric + "|Unique_Menu_Visits|unique");
    EXPECT_EQ(got[3], std::string("metric:") + c.metric + "_Total|Total_Menu_Visits");
    EXPECT_EQ(m.clip->childAs<rt::MovieClip>("fader")->currentLabel(), "fadein");
  }
}

TEST_F(MenuTest, TheFirstVisitToTheBadgesIsNoticedOncePerSlot) {
  MainMenuScreen& m = open();
  EXPECT_FALSE(user().hasVisitedBadgesScreen);
  m.clickMedals();
  EXPECT_TRUE(user().hasVisitedBadgesScreen);
  // The menu has to leave the badges first, since pressing the section on show does nothing. The
  // second visit then finds the flag set in the profile and sends no new metric.
  m.clickInfo();
  m.clickMedals();
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "metric:NoticedBadgesScreen|Screens|unique"), 1);
}

TEST_F(MenuTest, BadgePanelsShowTheirBadgeEarnedLockedAndTickets) {
  ChallengeManager& badges = *data->badges;
  // The page numbers below depend on this count: 100 badges at ten a page make ten pages.
  ASSERT_EQ(badges.getNumberOfBadges(), 100);
  // Find on page 1 a badge without tickets, one with tickets, and earn one.
  user().earnBadge(0);
  // Opened only after the badge is earned, so that the first filling of the panels already shows
  // it.
  MainMenuScreen& m = open();
  h.step(10);
  auto panel = m.clip->childAs<rt::MovieClip>("medals.panel");
  EXPECT_EQ(text(*m.clip, "medals.page_txt"), "1 / 10");
  EXPECT_EQ(text(*m.clip, "medals.total_txt"), "1/100");
  EXPECT_FALSE(m.clip->child("medals.prev_btn")->visible());
  EXPECT_TRUE(m.clip->child("medals.next_btn")->visible());
  for (int k = 0; k < 10; ++k) {
    // Panels are named from 1 while badges are numbered from 0, so badge 0 is in panel1.
    auto p = panel->childAs<rt::MovieClip>("panel" + std::to_string(k + 1));
    EXPECT_TRUE(p->visible());
    EXPECT_EQ(text(*p, "title_txt"), badges.getChallengeTitle(k));
    // Thumb frames also count from 1, one ahead of the badge number.
    EXPECT_EQ(p->childAs<rt::MovieClip>("thumb")->currentFrame(), k + 1);
    // The reward is stored in hundredths, so an amount of 500 shows as "+ $5".
    EXPECT_EQ(text(*p, "reward_txt"), "+ $" + MenuBadgePages::withThousands(badges.getChallengeRewardAmount(k) / 100));
    const bool tickets = badges.getChallengeTicketAmount(k) > 0;
    EXPECT_EQ(p->child("ticketicon")->visible(), tickets);
    EXPECT_EQ(text(*p, "tickets_txt").empty(), !tickets);
    EXPECT_EQ(p->child("earned")->visible(), k == 0);
    // The grey cover is the opposite of the earned mark: here only badge 0 goes without it.
    EXPECT_EQ(p->child("graybox")->visible(), k != 0);
  }
  // A badge of a topping the player has not got shows as hidden.
  int locked = -1;
  for (int b = 0; b < 100 && locked < 0; ++b)
    if (badges.shouldLockBadge(b)) locked = b;
  // Without a locked badge the index would stay at -1 and give a panel that does not exist.
  ASSERT_GE(locked, 0);
  // The page is set directly and filled at once, which skips the slide. Badge 37, for example,
  // would be on page 3 in panel8.
  m.badges->medalsPage = locked / 10;
  m.badges->fillPage();
  auto p = panel->childAs<rt::MovieClip>("panel" + std::to_string(locked % 10 + 1));
  EXPECT_EQ(text(*p, "title_txt"), "Hidden Badge");
  EXPECT_EQ(text(*p, "description_txt"), "You don't have this topping yet!");
  EXPECT_EQ(text(*p, "reward_txt"), "");
  EXPECT_EQ(p->childAs<rt::MovieClip>("thumb")->currentFrame(), MenuBadgePages::HIDDEN_BADGE_FRAME);
  // A hidden badge has neither the grey cover nor a ticket, although it is not earned.
  EXPECT_FALSE(p->child("graybox")->visible());
  EXPECT_FALSE(p->child("ticketicon")->visible());
}

TEST_F(MenuTest, BadgePagesSlideAndIgnorePressesMeanwhile) {
  MainMenuScreen& m = open();
  MenuBadgePages& b = *m.badges;
  // Opening the menu already starts a slide, so presses are ignored until it has run out.
  EXPECT_TRUE(b.medalsTransitioning);
  b.clickNext();  // the first page is still sliding in
  EXPECT_EQ(b.medalsPage, 0);
  h.step(20);
  EXPECT_FALSE(b.medalsTransitioning);
  b.clickNext();
  // Were this press taken, the page would be 2 and the slide would start over halfway.
  b.clickNext();  // during the slide: only the click
  EXPECT_EQ(b.medalsPage, 1);
  EXPECT_EQ(b.panel->currentLabel(), "outnext");
  h.step(20);
  EXPECT_FALSE(b.medalsTransitioning);
  EXPECT_EQ(text(*m.clip, "medals.page_txt"), "2 / 10");
  // Page 1 begins with badge 10, since pages are counted from 0 while the text shows them from 1.
  EXPECT_EQ(text(*b.panel, "panel1.title_txt"), data->badges->getChallengeTitle(10));
  EXPECT_TRUE(m.clip->child("medals.prev_btn")->visible());
  b.clickPrev();
  h.step(20);
  EXPECT_EQ(b.medalsPage, 0);
  EXPECT_EQ(b.medalsDirection, "prev");
  // The panel rests on this label once it has slid in from the previous side.
  EXPECT_EQ(b.panel->currentLabel(), "inprevframe");
  // A press that cannot change the page must not start a slide either, or the same page would
  // slide out and in again.
  b.clickPrev();  // clamped at the first page
  EXPECT_EQ(b.medalsPage, 0);
  EXPECT_FALSE(b.medalsTransitioning);
  // The last page: next is hidden, and a press there goes nowhere.
  b.medalsPage = 9;
  b.fillPage();
  h.step(20);
  EXPECT_FALSE(m.clip->child("medals.next_btn")->visible());
  // The button is hidden, but the method can still be called, so it keeps its own limit at page 9.
  b.clickNext();
  EXPECT_EQ(b.medalsPage, 9);
  // Separators go in every three digits from the right, and a number below a thousand stays as it
  // is.
  EXPECT_EQ(MenuBadgePages::withThousands(1234567), "1,234,567");
  EXPECT_EQ(MenuBadgePages::withThousands(50), "50");
}

TEST_F(MenuTest, HelpPagesWrapAroundAndTopicsOpenTheirPage) {
  MainMenuScreen& m = open();
  m.clickHelp();
  auto& pages = *m.helpPages;
  EXPECT_EQ(pages.currentLabel(), "menu");
  EXPECT_EQ(pages.totalFrames(), 19);
  // Each topic's name is also the label of its frame and the start of its button's name, so a new
  // topic needs all three to agree.
  for (const std::string& topic : MainMenuScreen::helpTopics()) {
    EXPECT_TRUE(pages.child(topic + "_btn")->visible());
    h.pressCentreOf(*pages.child(topic + "_btn"));
    EXPECT_EQ(pages.currentLabel(), topic);
    // The topic buttons belong to the menu page alone. Hence the return to the menu before the
    // next topic is pressed.
    EXPECT_FALSE(pages.child("orders_btn")->visible());
    m.helpMenu();
  }
  // The first of the 19 frames is the menu and the last is the parade, so a step back from the
  // first wraps round to the last.
  m.helpPrev();  // from the first page to the last
  EXPECT_EQ(pages.currentLabel(), "parade");
  m.helpNext();  // from the last to the first
  EXPECT_EQ(pages.currentLabel(), "menu");
  m.helpNext();
  EXPECT_EQ(pages.currentLabel(), "orders");
}

TEST_F(MenuTest, QuitAsksFirstNoLeavesEverythingYesEndsTheShift) {
  MainMenuScreen& m = open();
  EXPECT_EQ(m.confirmYesButton->x(), 203);
  EXPECT_EQ(m.confirmNoButton->x(), 356);
  size_t mark = host->calls.size();
  // Sent from the container because that is where the menu listens, as it would for an event
  // bubbling up from one of its buttons.
  container->dispatch("clickQuit", true);
  EXPECT_TRUE(m.clip->child("confirmquit")->visible());
  // The screen's buttons are switched off while the question is open, and the answer "no" has to
  // switch them on again.
  EXPECT_EQ(since(mark), (std::vector<std::string>{"sound:buttonclick.wav", "disableButtons"}));
  mark = host->calls.size();
  m.confirmNoButton->dispatch("clickNoQuit", true);
  EXPECT_FALSE(m.clip->child("confirmquit")->visible());
  EXPECT_EQ(since(mark), (std::vector<std::string>{"sound:buttonclick.wav", "enableButtons"}));
  EXPECT_EQ(m.currentSection, "info");
  container->dispatch("clickQuit", true);
  // Marked after the second question, so that only the calls made by "yes" are compared.
  mark = host->calls.size();
  m.confirmYesButton->dispatch("clickYesQuit", true);
  // The game is removed before the title screen is shown. The buttons are not enabled again, since
  // the menu goes away with the game.
  EXPECT_EQ(since(mark), (std::vector<std::string>{"sound:buttonclick.wav", "removeGame", "showSplashScreen"}));
}

TEST_F(MenuTest, BackToGameBringsBackTheMusicOfTheStationOnScreen) {
  // The station's name is not always the key of its music: "mix" brings back "grill" and
  // "takeorder" shares the music of "order". Only "order" also starts the furniture music, and no
  // station means no music at all.
  const struct {
    const char* station;
    std::vector<std::string> music;
  } cases[] = {{"order", {"music:order", "furniMusic"}},
               {"takeorder", {"music:order"}},
               {"mix", {"music:grill"}},
               {"build", {"music:build"}},
               {"topping", {"music:topping"}},
               {"", {}}};
  for (const auto& c : cases) {
    host->station = c.station;
    MainMenuScreen& m = open();
    // Marked after opening, because opening has already added the editor's music and the silence
    // to the list.
    const size_t mark = host->calls.size();
    container->dispatch("clickBackToGame", true);
    std::vector<std::string> expected = {"sound:buttonclick.wav"};
    expected.insert(expected.end(), c.music.begin(), c.music.end());
    // The menu is removed last, after the music has been chosen.
    expected.push_back("removeMenuScreen");
    EXPECT_EQ(since(mark), expected) << c.station;
    m.destroy();
    const size_t after = host->calls.size();
    // A menu that went on listening after destroy() would add calls here, and each round of the
    // loop would add one more listener.
    container->dispatch("clickBackToGame", true);  // no longer listening
    EXPECT_EQ(host->calls.size(), after);
    // Lets go of the destroyed menu before open() builds the next one.
    menu.reset();
  }
}

TEST_F(MenuTest, TheCreditsButtonsOpenTheMakersPages) {
  MainMenuScreen& m = open();
  m.clickCredits();
  h.step(10);
  const size_t mark = host->calls.size();
  h.pressCentreOf(*m.clip->child("credits.facebook_btn"));
  h.pressCentreOf(*m.clip->child("credits.twitter_btn"));
  // Each press gives the click first and then its link, with a metric name of its own in the same
  // category.
  EXPECT_EQ(since(mark), (std::vector<std::string>{
                             "sound:buttonclick.wav",
                             std::string("link:") + MainMenuScreen::FACEBOOK_URL + "|CreditsDovetackFacebook|Links",
                             "sound:buttonclick.wav",
                             std::string("link:") + MainMenuScreen::TWITTER_URL + "|CreditsDovetackTwitter|Links"}));
}

TEST_F(MenuTest, TheLobbysHelpOpensOnHelpAndKeepsItsMusic) {
  MainMenuScreen& m = open(rt::Value::object({{"useSection", "help"}}));
  EXPECT_EQ(m.currentSection, "help");
  // The lobby's help builds no editor. Nothing asks for the counter's music, so there is nothing
  // to silence and nothing to bring back.
  EXPECT_FALSE(m.editor);
  const size_t mark = host->calls.size();
  container->dispatch("clickBackToGame", true);
  // No music call comes before the removal, although the host's station is "order".
  EXPECT_EQ(since(mark), (std::vector<std::string>{"sound:buttonclick.wav", "removeMenuScreen"}));
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "music:none"), 0);
}

TEST_F(MenuTest, TeardownDestroysTheEditorFirstAndTakesTheClipOff) {
  MainMenuScreen& m = open();
  m.destroy();
  // The second call has to find nothing left to do. If it reached the editor again, the count
  // below would be 2.
  m.destroy();
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "editor.destroy"), 1);
  EXPECT_EQ(container->numChildren(), 0);
  EXPECT_TRUE(m.gallery->customerThumbClips.empty());
}

// --- the gallery -------------------------------------------------------------------

TEST_F(MenuTest, TheStripPutsTheServedFirstInFallingOrder) {
  // Served out of order on purpose, so that the falling order in the strip can only come from
  // sorting.
  serve(8);
  serve(12);
  serve(10, 3);
  MainMenuScreen& m = open();
  const auto order = stripOrder();
  ASSERT_EQ(order.size(), 80u);
  // The served come first, highest number first, and the rest follow in rising order from 1. A
  // seal does not change the place: 10 has gold and still comes after 12.
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{12, 10, 8, 1, 2}));
  CustomerGallery& g = *m.gallery;
  // 80 customers at 16 a page make 5 pages.
  EXPECT_EQ(g.totalCustomerPages, 5);
  // The first served customer's details, the gold one's star, the others' silhouettes.
  EXPECT_EQ(g.shownCustomer, 12);
  // Place 1 in the strip holds customer 10. The thumbnails are indexed by place, not by customer
  // number.
  auto thumb10 = g.customerThumbClips[1].clip;
  EXPECT_TRUE(thumb10->child("star")->visible());
  // The star's frame is the seal number itself, so gold, 3, shows frame 3.
  EXPECT_EQ(thumb10->childAs<rt::MovieClip>("star")->currentFrame(), 3);
  EXPECT_TRUE(thumb10->child("btn")->visible());
  EXPECT_EQ(thumb10->childAs<rt::MovieClip>("bg")->currentLabel(), data->roster.getCustomerColor(10));
  // Place 3 is the first customer not served. It has no button to press and its background shows
  // "disabled" in place of a colour.
  auto unserved = g.customerThumbClips[3].clip;
  EXPECT_FALSE(unserved->child("btn")->visible());
  EXPECT_EQ(unserved->childAs<rt::MovieClip>("bg")->currentLabel(), "disabled");
  // Places: two rows of eight a page, pages 328 apart.
  const struct {
    int p;
    double x, y;
  } places[] = {{0, 0, 0}, {7, 287, 0}, {8, 0, 55}, {15, 287, 55}, {16, 328, 0}, {79, 287 + 4 * 328, 55}};
  // Place 79 is the last on page 4, counting from 0: the eighth column at 287, plus 4 * 328, on
  // the second row at 55.
  for (const auto& pl : places) {
    EXPECT_EQ(CustomerGallery::thumbPosition(pl.p), (rt::Point{pl.x, pl.y})) << pl.p;
    EXPECT_DOUBLE_EQ(g.customerThumbClips[static_cast<size_t>(pl.p)].clip->x(), pl.x);
  }
  // Page 1 leaves the holder at its starting x of 155, from which the paging test measures its
  // slides.
  EXPECT_DOUBLE_EQ(g.thumbholder->x(), 155);
}

TEST_F(MenuTest, DetailsShowTheCustomerWithSealStarsLabelAndPose) {
  serve(1, 0);   // the food critic
  serve(3, 2);   // a closer with silver
  serve(20, 3);  // gold
  // Stars and seal are separate values in the profile. Both are 3 here, but the star row reads
  // this one.
  user().customerStars[20] = 3;
  user().customerFirstVisit[20] = 4;
  MainMenuScreen& m = open();
  CustomerGallery& g = *m.gallery;
  auto& s = *g.section;
  g.showCustomerDetails(20);
  EXPECT_EQ(text(s, "name_txt"), data->roster.getCustomerName(20));
  EXPECT_EQ(text(s, "firstvisit_txt"), "Day 4");
  // One visit, from the single call to serve().
  EXPECT_EQ(text(s, "orders_txt"), "1");
  EXPECT_EQ(text(s, "favorites_txt"), data->roster.getCustomerToppingString(20));
  EXPECT_TRUE(s.child("sealMC")->visible());
  EXPECT_EQ(s.childAs<rt::MovieClip>("sealMC")->currentFrame(), 3);
  // Frame 2 is a filled star and frame 1 an empty one, so three stars fill the first three of
  // five.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(s.childAs<rt::MovieClip>("star_" + std::to_string(n))->currentFrame(), n <= 3 ? 2 : 1);
  EXPECT_FALSE(s.child("typelabel")->visible());
  EXPECT_EQ(g.customerClip->currentLabel(), "overjoyedposter");
  EXPECT_DOUBLE_EQ(g.customerClip->x(), 20);
  EXPECT_EQ(s.childAs<rt::MovieClip>("holder")->currentLabel(), data->roster.getCustomerColor(20));

  // Holding the old portrait keeps it alive after it is replaced, so its parent can still be
  // checked.
  auto old = g.customerClip;
  g.showCustomerDetails(1);
  EXPECT_FALSE(old->parent());  // the last portrait went
  EXPECT_EQ(g.customerClip->currentLabel(), "portrait");
  // The same clips are used again for every customer, so a seal of 0 has to hide what the gold
  // customer left showing.
  EXPECT_FALSE(s.child("sealMC")->visible());
  EXPECT_TRUE(s.child("typelabel")->visible());
  EXPECT_EQ(s.childAs<rt::MovieClip>("typelabel")->currentFrame(), 2);
  g.showCustomerDetails(3);
  // Frame 1 is the closers' label and frame 2 the food critic's. Customer 20 is neither and shows
  // none.
  EXPECT_EQ(s.childAs<rt::MovieClip>("typelabel")->currentFrame(), 1);
  // A press on a served thumbnail clicks and shows it.
  m.clickCustomers();
  h.step(10);
  const size_t mark = host->calls.size();
  // The first thumbnail is the highest served, customer 20, while customer 3 is on show, so the
  // press has to change the details.
  h.pressCentreOf(*g.customerThumbClips.front().clip->child("btn"));
  EXPECT_EQ(since(mark), std::vector<std::string>{"sound:buttonclick.wav"});
  EXPECT_EQ(g.shownCustomer, g.customerThumbClips.front().customer);
}

TEST_F(MenuTest, NobodyServedShowsCustomerNineAndOnlySilhouettes) {
  MainMenuScreen& m = open();
  CustomerGallery& g = *m.gallery;
  // With nobody served there is no first served customer to show, so the details fall back to a
  // fixed one. That does not make the customer served: its thumbnail stays disabled like the
  // others.
  EXPECT_EQ(g.shownCustomer, CustomerGallery::FALLBACK_CUSTOMER);
  EXPECT_EQ(stripOrder().front(), 1);
  for (const auto& t : g.customerThumbClips) {
    EXPECT_EQ(t.clip->childAs<rt::MovieClip>("bg")->currentLabel(), "disabled");
    EXPECT_FALSE(t.clip->child("btn")->visible());
  }
}

TEST_F(MenuTest, PagingSlidesTheStripAndClampsThePage) {
  MainMenuScreen& m = open();
  CustomerGallery& g = *m.gallery;
  auto& s = *g.section;
  EXPECT_FALSE(s.child("left_btn")->visible());
  EXPECT_TRUE(s.child("right_btn")->visible());
  // Unlike the badge pages, presses are taken during a slide. The page number moves at once, and
  // the strip slides on to wherever it then points.
  g.clickCustomerNext();
  g.clickCustomerNext();  // twice quickly: one slide on to page 3
  EXPECT_EQ(g.currentCustomerPage, 3);
  double last = g.thumbholder->x();
  h.step(1);
  // Going to a later page moves the holder to the left, so its x falls.
  EXPECT_LT(g.thumbholder->x(), last);
  ASSERT_TRUE([&] {
    // At most 100 steps, so a slide that never ends fails the test and does not hang it.
    for (int i = 0; i < 100 && g.isSliding(); ++i) h.step();
    return !g.isSliding();
  }());
  // Page 3 lies two pages along: 155 - 656 = -501. The slide has to end exactly there, or small
  // errors would add up from page to page.
  EXPECT_DOUBLE_EQ(g.thumbholder->x(), 155 - 2 * 328);
  g.clickCustomerNext();
  g.clickCustomerNext();
  EXPECT_EQ(g.currentCustomerPage, 5);
  EXPECT_FALSE(s.child("right_btn")->visible());
  g.clickCustomerNext();  // a press the hidden button should not have taken
  EXPECT_EQ(g.currentCustomerPage, 5);
  // Six presses from page 5 are two more than needed, so the page has to stop at 1.
  for (int i = 0; i < 6; ++i) g.clickCustomerPrev();
  EXPECT_EQ(g.currentCustomerPage, 1);
  EXPECT_FALSE(s.child("left_btn")->visible());
}

TEST_F(MenuTest, ShortProfileListsGiveAShortStripAndZeroes) {
  // A damaged save whose lists are shorter than the roster.
  for (auto* list : {&user().customersUnlocked, &user().customerVisits, &user().customerSeals, &user().customerStars,
                     &user().customerFirstVisit})
    list->resize(6);
  // With six entries in each list, 5 is the highest customer that can still be set.
  serve(5, 2);
  MainMenuScreen& m = open();
  // The strip ends where the lists end and not at the roster's 80. Entry 0 is no customer, so six
  // entries give five thumbnails.
  EXPECT_EQ(stripOrder(), (std::vector<int>{5, 1, 2, 3, 4}));
  // Customer 40 is in the roster but beyond the end of every list. The details read such values as
  // zero and never index past the end.
  m.gallery->showCustomerDetails(40);
  EXPECT_EQ(text(*m.gallery->section, "orders_txt"), "0");
  EXPECT_FALSE(m.gallery->section->child("sealMC")->visible());
}

}  // namespace
}  // namespace slush::test
