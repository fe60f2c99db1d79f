// The day-cycle screens on a headless stage with the game's own art, over a
// real profile, roster and badge manager (profile_fixture.h's StandInHost)
// and a host of their own that answers what the screens ask and writes down,
// in order, every step they take of the game around them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "daycycle_shots.h"
#include "profile_fixture.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "rt/random.h"
#include "rt/storage.h"
#include "screens/DayAnimationHost.h"
#include "screens/EndOfDayHost.h"
#include "screens/StartDayPanelHost.h"
#include "screens/UnlockHost.h"
#include "support/RealArt.h"

namespace slush::test {

// The worker editor as the panel embeds it: a sprite in its holder.
class FakeEmbeddedEditor : public HostedScreen {
 public:
  // Adds its sprite to the holder at once, so a test can see the embedding. The log is the host's
  // own vector held by reference, which puts the editor's entry in sequence with the host's steps
  // and means the host must outlive the editor's use.
  FakeEmbeddedEditor(std::shared_ptr<rt::MovieClip> holder, std::vector<std::string>& calls)
      : holder_(std::move(holder)), calls_(calls) {
    content = std::make_shared<rt::Sprite>();
    holder_->addChild(content);
  }
  // Logs every call, even a repeated one, so a double destroy is visible to a test. The sprite is
  // detached only while it still has a parent, and content is null afterwards.
  void destroy() override {
    calls_.push_back("editor.destroy");
    if (content && content->parent()) content->parent()->removeChild(*content);
    content.reset();
  }
  std::shared_ptr<rt::Sprite> content;

 private:
  std::shared_ptr<rt::MovieClip> holder_;
  std::vector<std::string>& calls_;
};

// One object stands behind four host interfaces, so a function they share, such as profile() or
// playSound(), is overridden once. Requests to the game are written to the log and otherwise not
// carried out: removeStartDayScreen() destroys nothing, so a test calls destroy() itself. The
// public fields are the answers a test sets before it builds a screen.
class FakeDayHost : public DayAnimationHost, public EndOfDayHost, public StartDayPanelHost, public UnlockHost {
 public:
  explicit FakeDayHost(StandInHost& profileHost) : data(profileHost) {
    overlay = std::make_shared<rt::Sprite>();
    top = std::make_shared<rt::Sprite>();
  }

  // A reference, not owned: the profile host has to live longer than this object.
  StandInHost& data;
  std::shared_ptr<rt::Sprite> overlay, top;
  std::string quality = "MEDIUM";
  double frameRate = 0;
  // The first entry is the crosser of the start-of-day scene and the second the peeker.
  std::vector<int> lineup = {8, 9};
  // Empty means the day brings no new-customer card.
  std::optional<int> newCustomer;
  bool otherResults = false;
  // Every step into the game, in order ("sound:x", "music:x", "startGame", ...).
  std::vector<std::string> calls;
  // Kept apart from calls, so tests that compare the whole log need not list the metrics.
  std::vector<std::string> metrics;
  // The editor made last; holding it here lets a test inspect it after the panel has let go.
  std::shared_ptr<FakeEmbeddedEditor> editor;

  // Matches a whole entry, prefix and argument included: "sound:endofday.wav", not "sound".
  bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // The calls that are not sounds or music.
  std::vector<std::string> steps() const {
    // rfind with position 0 can match only at the start, so it serves as a prefix test. The order
    // of the remaining entries is kept.
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind("sound:", 0) != 0 && c.rfind("music:", 0) != 0) out.push_back(c);
    return out;
  }

  // --- shared
  std::shared_ptr<rt::Container> gameOverlay() override { return overlay; }
  UserData& profile() override { return *data.user; }
  CustomerData& customerData() override { return data.roster; }
  WorkerData& workerData() override { return data.worker; }
  Worker::Services workerServices() override { return {*rt::Library::global(), data.wardrobe, nullptr}; }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }

  // --- the animations
  std::string stageQuality() const override { return quality; }
  // Stores the value as well as logging it, so a screen that reads the quality back gets what was
  // set last.
  void setStageQuality(const std::string& q) override {
    quality = q;
    calls.push_back("quality:" + q);
  }
  // Stored but not logged, so the frame rate never appears in an expected call list.
  void setFrameRate(double fps) override { frameRate = fps; }
  double currentDay() const override { return data.user->currentDay; }
  std::vector<int> customerLineup() override { return lineup; }
  void startGame() override { calls.push_back("startGame"); }
  void removeStartDayScreen() override { calls.push_back("removeStartDayScreen"); }
  void setDayIsOver() override { calls.push_back("dayIsOver"); }
  void startEndOfDay() override { calls.push_back("startEndOfDay"); }
  void removeFinishDayScreen() override { calls.push_back("removeFinishDayScreen"); }

  // --- the results
  void recordServiceQuality(double percent) override {
    calls.push_back("recordServiceQuality:" + rt::numberToString(percent));
  }
  std::shared_ptr<rt::Bitmap> largeRankText(double rank) override { return data.catalogue.getTextSheet("large", rank); }
  bool resultsScreenOpen() const override { return otherResults; }
  void setScreenTitle(const std::string& title) override { calls.push_back("title:" + title); }
  void enableButtons() override { calls.push_back("enableButtons"); }
  void slideResultsOut() override { calls.push_back("slideResultsOut"); }
  // Written as one line, "name level kind value", with single spaces between.
  void trackLevelMetric(const std::string& name, double level, const std::string& kind, double value) override {
    metrics.push_back(name + " " + rt::numberToString(level) + " " + kind + " " + rt::numberToString(value));
  }
  void trackingForceSend() override { metrics.push_back("send"); }
  void submitScore(double points) override { calls.push_back("submitScore:" + rt::numberToString(points)); }
  void closeLeaderboard() override { calls.push_back("closeLeaderboard"); }
  void showMiniGameScreen() override { calls.push_back("showMiniGameScreen"); }
  void showSplashScreen() override { calls.push_back("showSplashScreen"); }

  // --- the panel
  std::shared_ptr<rt::Container> topLayer() override { return top; }
  std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) override {
    editor = std::make_shared<FakeEmbeddedEditor>(holder, calls);
    return editor;
  }
  void restoreSoundAfterAd() override { calls.push_back("restoreSoundAfterAd"); }
  // The panel's overload, told apart from the results' enableButtons() by the colon in its entry.
  // The first caption follows the colon directly and later ones get a bar: {"a", "b"} logs
  // "enableButtons:a|b", and an empty list logs "enableButtons:".
  void enableButtons(const std::vector<std::string>& captions) override {
    std::string line = "enableButtons:";
    for (const auto& c : captions) line += (line.back() == ':' ? "" : "|") + c;
    calls.push_back(line);
  }
  void disableButtons() override { calls.push_back("disableButtons"); }
  void slidePanelOut() override { calls.push_back("slidePanelOut"); }
  void showUnlockScreen() override { calls.push_back("showUnlockScreen"); }
  void showShopScreen() override { calls.push_back("showShopScreen"); }
  void showLobbyEditorScreen() override { calls.push_back("showLobbyEditorScreen"); }
  void showParadeScreen() override { calls.push_back("showParadeScreen"); }
  void removeStartDayPanel() override { calls.push_back("removeStartDayPanel"); }
  void quitToTitle() override { calls.push_back("quitToTitle"); }

  // --- the cards
  std::optional<int> newCustomerToShow() override { return newCustomer; }
  void recordPayDay() override { calls.push_back("recordPayDay"); }
  void recordUnlockTopping() override { calls.push_back("recordUnlockTopping"); }
  void recordUnlockCustomer(const std::string& name) override { calls.push_back("recordUnlockCustomer:" + name); }
  void showStartDayScreen() override { calls.push_back("showStartDayScreen"); }
  void removeUnlockScreen() override { calls.push_back("removeUnlockScreen"); }
};

// Builds the setting in a fixed order: an empty store, the art, the profile host with a new slot
// 1, the day host, then its layers on the stage. Screens are left to the tests, which first set
// the day, lineup or draws they need.
class DayCycleTest : public ::testing::Test {
 protected:
  // On a display of that size the layers are scaled to fit, as the game
  // fits its design area to the screen.
  explicit DayCycleTest(int width = 640, int height = 480) : h(harnessOptions(width, height)) {
    // The store singleton outlives a test, so a fresh backend goes in before the profile is
    // created; the new slot is then written there and not among an earlier test's data.
    store = std::make_shared<rt::MemoryStoreBackend>();
    rt::LocalStore::instance().setBackend(store);
    loadGameArt(h);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeDayHost>(*data);
    h.stage().addChild(host->overlay);
    // Added after the overlay, so the top layer is drawn over it.
    h.stage().addChild(host->top);
    // The height alone sets the scale and leftover width is split between the sides. At 1280 by
    // 960 the scale is 2 and x is (1280 - 640 * 2) / 2 = 0; at 1000 by 480 it would be 1 and 180.
    const double scale = height / 480.0;
    for (auto& layer : {host->overlay, host->top}) {
      layer->setScale(scale);
      layer->setX((width - 640 * scale) / 2);
    }
    // A fixed seed makes tests that set no random source of their own repeat the same draws.
    rt::seedRandom(7);
  }
  // Static because it runs in the constructor's initialiser list to build h, before the fixture is
  // complete.
  static rt::Harness::Options harnessOptions(int width, int height) {
    rt::Harness::Options o;
    o.width = width;
    o.height = height;
    return o;
  }
  void shot(const std::string& what) { writeDayCycleShot(h.stage(), what); }
  // The body runs while the members are still alive, so the stage is emptied before the harness
  // and hosts go. The random source and the store are global: a test's constant draw and its save
  // slot would otherwise carry over into the next test.
  ~DayCycleTest() override {
    h.stage().removeChildren();
    rt::setRandomSource(nullptr);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }

  UserData& user() { return *data->user; }
  // A served customer, as the hand-over station records one.
  void serve(int customer, double points, double tips, double grade = 85) {
    user().addToCustomersToday(customer);
    user().recordCustomerVisit(customer);
    user().addToDailyScore(grade, grade, grade, grade, points, tips);
  }
  // The slot as the store holds it now.
  rt::Value stored() { return rt::LocalStore::instance().open(user().slotEntryName(1))->data; }

  // Members are destroyed in reverse order, so the order here matters: host goes before data,
  // which it refers to, and the trace capture, built first, spans the harness's whole life.
  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MemoryStoreBackend> store;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeDayHost> host;
};

}  // namespace slush::test
