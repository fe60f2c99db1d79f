// The title screen and the slot choice on a headless stage with the game's
// own art, around a stand-in game that records what the screens ask of it
// and keeps three save slots in memory. Where the art library has no worker
// figure yet, a small stand-in figure (tests/support/WorkerArt.h) is used.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/DovetackAPI.h"
#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "embedded_assets.h"
#include "models/Worker.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/net.h"
#include "rt/text.h"
#include "screens/TitleHost.h"
#include "support/MenuFixture.h"
#include "support/WorkerArt.h"

namespace slush::test {

// Sets up title screen tests: the art goes into the harness's library, a recording host takes the
// place of the game, and the fixture puts the host's stage on the harness's stage. A screen's
// request to the host becomes a text line in a log, and its questions are answered from public
// fields that a test can set beforehand. Setters write to the same fields, so later answers follow
// earlier requests. The real art must be registered before the check for the worker figure, or the
// small figure would be added every time.
inline void installGameArt(rt::Library& library, const ClothingData& clothing) {
  rt::installBitmapSymbols(library);
  rt::registerTextFields(library);
  ASSERT_TRUE(gameArt().ok()) << gameArt().errorText();
  const auto refused = rt::registerAssets(library, gameArt());
  ASSERT_TRUE(refused.empty()) << refused.front();
  if (!library.hasSymbol("workerModel")) {
    StandInArt art(library);
    art.workerModel();
    art.wornParts(clothing);
  }
}

// Records every request as one line ("showScreen SlotSelect") and answers
// from its own fields.
class TitleHostStandIn : public TitleHost {
 public:
  // The stage exists from construction on, so the fixture can add it at once. The library is held
  // by reference and must outlive this host.
  explicit TitleHostStandIn(rt::Library& library) : library_(library) { stage = std::make_shared<rt::Sprite>(); }

  // In order of arrival, arguments joined by single spaces. A line starts with the method's name,
  // except for the shorter message, metric and open. Plain questions such as isMute or
  // loadLabelsForSlot leave no line.
  std::vector<std::string> calls;
  std::shared_ptr<rt::Sprite> stage;
  // A slot is taken when its number has an entry here; a missing entry is an empty slot.
  std::map<int, SlotLabels> slots;
  std::string quality = "medium";
  bool cheat = false;
  bool muted = false;
  bool achievements = false;
  bool iconsReady = false;
  double day = 1;
  double upscale = 1.5;
  double leftOffset = 40;
  ClothingData clothing;
  WorkerData look;
  rt::EventDispatcher events;
  std::vector<std::string> allowedHosts = {"www.dovetack.example", "play.google.com"};
  // Rank bitmaps handed out, to check that each is disposed.
  std::vector<std::shared_ptr<rt::Bitmap>> rankBitmaps;
  // Run by removeScreen / removeSplashScreen (the owners destroy the screens there).
  std::function<void(const std::string&)> onRemoveScreen;
  std::function<void()> onRemoveSplash;
  std::function<void(bool)> onShowSplash;
  // When set, the menu-library calls also go to this facade.
  std::shared_ptr<DovetackAPI> api;

  // Compares whole lines, so "showScreen" alone does not count "showScreen SlotSelect"; use
  // callsStarting for that.
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  bool called(const std::string& call) const { return count(call) > 0; }
  // Calls starting with a prefix, in order.
  std::vector<std::string> callsStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    // Ten is the length of "playSound " with its space, which leaves just the sound's name.
    for (const auto& c : callsStarting("playSound ")) out.push_back(c.substr(10));
    return out;
  }

  std::shared_ptr<rt::Container> gameStage() override { return stage; }
  double upscaleAmount() const override { return upscale; }
  double appLeftOffset() const override { return leftOffset; }
  std::string defaultQuality() const override { return quality; }
  void setDefaultStageQuality(const std::string& q) override {
    calls.push_back("setDefaultStageQuality " + q);
    quality = q;
  }
  bool isCheatMode() const override { return cheat; }
  void setCheatMode(bool on) override {
    calls.push_back(std::string("setCheatMode ") + (on ? "on" : "off"));
    cheat = on;
  }

  void showSplashScreen(bool useIris) override {
    calls.push_back(std::string("showSplashScreen ") + (useIris ? "iris" : "open"));
    if (onShowSplash) onShowSplash(useIris);
  }
  void removeSplashScreen() override {
    calls.push_back("removeSplashScreen");
    if (onRemoveSplash) onRemoveSplash();
  }
  void setupGame() override { calls.push_back("setupGame"); }
  void showIntroScreen() override { calls.push_back("showIntroScreen"); }
  void showCharacterEditorScreen(int slot) override {
    calls.push_back("showCharacterEditorScreen " + std::to_string(slot));
  }

  void closeSaveSlot() override { calls.push_back("closeSaveSlot"); }
  std::map<int, std::string> keptAside;  // answered once each
  std::string takeKeptAsideSave(int slot) override {
    // For a slot without an entry the brackets create an empty one, which the erase removes again,
    // so the answer is an empty name. The name is copied out before its entry goes.
    std::string name = keptAside[slot];
    keptAside.erase(slot);
    return name;
  }
  void showMessage(const std::string& text) override { calls.push_back("message " + text); }
  std::optional<SlotLabels> loadLabelsForSlot(int slot) override {
    auto it = slots.find(slot);
    if (it == slots.end()) return std::nullopt;
    return it->second;
  }
  void loadData(int slot) override {
    calls.push_back("loadData " + std::to_string(slot));
    // The request is logged even for an empty slot, but the day then stays as it was.
    if (auto it = slots.find(slot); it != slots.end()) day = it->second.day;
  }
  void createNewSlot(int slot, const std::string& name, const std::string& character) override {
    calls.push_back("createNewSlot " + std::to_string(slot) + " " + name + " " + character);
    // Replaces whatever the slot held. The character appears only in the log line, not in the
    // slot's labels.
    slots[slot] = SlotLabels{name, 0, 2000, 1, "Trainee", 1};
    day = 1;
  }
  void eraseSlot(int slot) override {
    calls.push_back("eraseSlot " + std::to_string(slot));
    slots.erase(slot);
  }
  double currentDay() const override { return day; }

  WorkerData& workerData() override { return look; }
  // Passes the address of a member, valid only as long as this host lives.
  Worker::Services workerServices() override { return {library_, clothing, &events}; }
  std::shared_ptr<rt::Bitmap> rankText(double rank) override {
    // Wider for more digits, like the digit sheet.
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(rank)).size());
    // Rank 7 gives a bitmap 14 wide and rank 120 one 42 wide; the scale of 0.625 shows them at
    // 8.75 and 26.25. A fraction is cut off before the digits are counted.
    auto bitmap = std::make_shared<rt::Bitmap>(rt::BitmapData::create(14 * digits, 20, true, 0xFF6B3E2E));
    bitmap->setScale(0.625);
    // This second owner keeps the bitmap object alive after a screen lets go of it, so a test can
    // still look at it.
    rankBitmaps.push_back(bitmap);
    return bitmap;
  }

  void playSound(const std::string& name) override { calls.push_back("playSound " + name); }
  void switchMusic(const std::string& key) override { calls.push_back("switchMusic " + key); }
  void muteSound() override {
    calls.push_back("muteSound");
    muted = true;
  }
  void unmuteSound() override {
    calls.push_back("unmuteSound");
    muted = false;
  }
  bool isMute() const override { return muted; }

  void showScreen(const std::string& label) override {
    calls.push_back("showScreen " + label);
    if (api) api->showScreen(label);
  }
  void removeScreen(const std::string& label) override {
    calls.push_back("removeScreen " + label);
    // The hook runs before the facade is told, so it still finds the facade as it was before the
    // removal.
    if (onRemoveScreen) onRemoveScreen(label);
    if (api) api->removeScreen(label);
  }
  void setScreenTitle(const std::string& title) override {
    calls.push_back("setScreenTitle " + title);
    if (api) api->setScreenTitle(title);
  }
  void transitionScreenOut() override {
    calls.push_back("transitionScreenOut");
    if (api) api->transitionScreenOut();
  }
  void trackCustomMetric(const std::string& name, const std::string& category) override {
    calls.push_back("metric " + name + " " + category);
  }

  std::string gameVersion() const override { return "Version 1.2.5"; }
  bool hasAchievements() const override { return achievements; }
  void showAchievements() override { calls.push_back("showAchievements"); }
  void showLeaderboard() override { calls.push_back("showLeaderboard"); }
  void showAppStoreProduct(const std::string& address) override { calls.push_back("open " + address); }
  bool isAllowedLink(const std::string& address) const override { return rt::isAllowedLink(address, allowedHosts); }

  void setDefaultPromoURL(int icon, const std::string& address) override {
    calls.push_back("setDefaultPromoURL " + std::to_string(icon) + " " + address);
  }
  void loadPromoButtonImages() override { calls.push_back("loadPromoButtonImages"); }
  bool areAllIconsAvailable() override { return iconsReady; }
  void showPromoButton(int icon, const std::shared_ptr<rt::Container>& holder, double x, double y,
                       double scale) override {
    // The holder's name goes into the line, so the holder must not be null.
    calls.push_back("showPromoButton " + std::to_string(icon) + " " + holder->name() + " " + fmt(x) + " " + fmt(y) +
                    " " + fmt(scale));
  }
  void removePromoButtons() override { calls.push_back("removePromoButtons"); }

 private:
  static std::string fmt(double v) {
    std::string s = std::to_string(v);
    // to_string writes six decimals; the trim stops at the point, so zeros of the whole part
    // survive: 1.500000 becomes 1.5, and 40.000000 becomes "40." and then 40.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  rt::Library& library_;
};

// A harness with the game's art and the stand-in game, its game stage on
// the stage.
class TitleTest : public ::testing::Test {
 protected:
  TitleTest() : host(h.library()) {
    // A failed assertion in there returns from that function only, and this constructor carries
    // on; gtest then skips the test's body.
    installGameArt(h.library(), host.clothing);
    h.stage().addChild(host.stage);
  }
  // Runs while the harness is still alive, as members are destroyed after this body. The message
  // is built only on failure, so front() is not reached on an empty list.
  ~TitleTest() override { EXPECT_TRUE(h.misses().empty()) << h.misses().front(); }

  // Runs ticks until `done` answers true, at most `limit` of them; answers
  // how many ran.
  int stepUntil(const std::function<bool()>& done, int limit = 200) {
    // The condition is tested before the first tick, so one that already holds answers 0. An
    // answer equal to the limit can mean success on the last tick or none at all, so check the
    // condition itself afterwards.
    int n = 0;
    while (!done() && n < limit) h.step(), ++n;
    return n;
  }

  // Must stay above the host: members are built in this order and the host takes the harness's
  // library, then they are destroyed in reverse.
  rt::Harness h;
  TitleHostStandIn host;
};

}  // namespace slush::test
