// The menu library on a headless stage: a game root with its overlay layer,
// a facade over them, a recording link launcher and small hosted screens.
// The library holds the game's own art; a test may ask instead for a small
// art set built in memory, with the child names and frame labels the menu
// library relies on, a top panel of any height and symbols left out.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "api/DovetackAPI.h"
#include "api/HostedScreen.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "api/utils/APIUtility.h"
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/net.h"
#include "rt/text.h"
#include "support/TraceCapture.h"

namespace slush::test {

// The rectangle starts at the origin, so a clip's registration point is its top left corner and a
// child's offset is measured from there.
inline rt::Graphics rectArt(double w, double h, uint32_t rgb, double alpha = 1) {
  rt::Graphics g;
  g.beginFill(rgb, alpha);
  g.drawRect(0, 0, w, h);
  g.endFill();
  return g;
}

// Builds the menu library's symbols into a library.
class MenuArt {
 public:
  // `without`: symbols left out, to show what a missing one does.
  explicit MenuArt(rt::Library& lib, double topPanelHeight = 90, std::set<std::string> without = {})
      : lib_(lib), without_(std::move(without)) {
    clip("api_menu_top_panel", rectArt(640, topPanelHeight, 0x3a2a1a));
    clip("api_menu_bottom_panel", rectArt(640, 160, 0x3a2a1a));
    // The small skins are 16 by 24 and the large ones 23 by 40. The overlay skins below use the
    // same two sizes, so an overlay covers its button exactly.
    for (const auto* set : {&SmartButton::smallSkins, &SmartButton::redSkins})
      for (const char* name : *set) skin(name, 16, 24);
    for (const char* name : SmartButton::largeSkins) skin(name, 23, 40);
    for (const char* name : SmartButton::smallOverlaySkins) clip(name, rectArt(16, 24, 0xffffff, 0.3));
    for (const char* name : SmartButton::largeOverlaySkins) clip(name, rectArt(23, 40, 0xffffff, 0.3));
    clip("flasher_inside", {});
    // Neither the flasher nor its child draws anything. Only the child's instance name "inside" is
    // there to be found.
    clipWith(SmartButton::FLASHER_NAME, {}, {place("inside", "flasher_inside")});
    clip(SmartButton::ARROW_NAME, rectArt(12, 16, 0x6e3b0a), 2);
    shape("mute_art", rectArt(30, 28, 0x888888));
    button(MenuScreen::muteClassName, "mute_art");
    button(MenuScreen::unmuteClassName, "mute_art");
    clip(MenuScreen::largeRaisedBGName, rectArt(210, 60, 0x222222));
    text("banner_text", 400, 20);
    shape("close_art", rectArt(20, 20, 0xaa0000));
    button("banner_close", "close_art");
    // The 20-wide close button at x 450 ends at 470, 10 short of the banner's 480. The text runs
    // from 10 to 410, so the two never overlap.
    clipWith("saveBannerMC", rectArt(480, 40, 0xffeeaa),
             {place("message_txt", "banner_text", 10, 10), place("close_btn", "banner_close", 450, 10)});
  }

  // The logos, tags, get-this-game buttons and promotion panels that only
  // the title-screen definition asks for.
  void addBranding() {
    // The constructor does not call this, so a test that opens the title screen with in-memory art
    // has to. Names in the left-out set are skipped here too.
    for (const char* n :
         {MenuScreen::doveLogoClassName, MenuScreen::sponsorLogoClassName, MenuScreen::licenseLogoClassName})
      clip(n, rectArt(60, 30, 0x4466aa));
    for (const char* n : {MenuScreen::doveLogoLargeClassName, MenuScreen::sponsorLogoLargeClassName,
                          MenuScreen::licenseLogoLargeClassName})
      clip(n, rectArt(120, 50, 0x4466aa));
    for (const char* n : {MenuScreen::devTagClassName, MenuScreen::sponsorTagClassName})
      clip(n, rectArt(80, 12, 0xcccccc));
    clip(MenuScreen::getThisGameClassName, rectArt(100, 20, 0x44aa44));
    clip(MenuScreen::getThisGamePromoClassName, rectArt(140, 40, 0x44aa44));
    shape("social_art", rectArt(30, 30, 0x2255cc));
    button("social_btn", "social_art");
    clip("game_tile", rectArt(60, 60, 0x999999));
    std::vector<rt::Placement> tiles;
    // Instance names count from 1 but offsets from 0, so gamepanel1 sits at x 0 and gamepanel5 at
    // 280. With 60-wide tiles this leaves gaps of 10 and ends the row at 340.
    for (int k = 1; k <= 5; ++k) tiles.push_back(place("gamepanel" + std::to_string(k), "game_tile", 70.0 * (k - 1)));
    clipWith("promo_inside", {}, tiles);
    // The row of tiles, moved right by 40, ends at 380 within the 420-wide panel. The social
    // buttons stack at y 0 and 36, so the lower one ends at 66 of 70.
    for (const char* n : {MenuScreen::promoPanelSponsorName, MenuScreen::promoPanelLicenseName})
      clipWith(n, rectArt(420, 70, 0x222222),
               {place("facebook_btn", "social_btn", 0, 0), place("twitter_btn", "social_btn", 0, 36),
                place("inside", "promo_inside", 40, 5)});
  }

  // Makes a placement with a single keyframe, so the child never moves. Its last frame is left for
  // clipWith to set, since only the clip knows its own length.
  static rt::Placement place(std::string name, std::string symbol, double x = 0, double y = 0) {
    rt::Placement p;
    p.instanceName = std::move(name);
    p.symbol = std::move(symbol);
    rt::Keyframe k;
    k.x = x;
    k.y = y;
    p.keys.push_back(k);
    return p;
  }

  void clip(const std::string& name, rt::Graphics art, int frames = 1) { clipWith(name, std::move(art), {}, frames); }

 private:
  void clipWith(const std::string& name, rt::Graphics art, std::vector<rt::Placement> children, int frames = 1) {
    // A left-out symbol is dropped silently, but clips and buttons that refer to it are still
    // added. Leaving out "close_art", for example, keeps "banner_close" with its art missing.
    if (skipped(name)) return;
    rt::SymbolDef d;
    d.name = name;
    d.kind = rt::SymbolKind::Clip;
    rt::ClipSymbol c;
    c.totalFrames = frames;
    c.graphics = std::move(art);
    c.placements = std::move(children);
    // Stretches each child over the whole clip, so it is present on every frame and not just the
    // first ones.
    for (auto& p : c.placements) p.lastFrame = frames;
    d.body = c;
    lib_.addSymbol(d);
  }
  void skin(const char* name, double w, double h) {
    if (skipped(name)) return;
    rt::SymbolDef d;
    d.name = name;
    rt::ClipSymbol c;
    c.totalFrames = 2;
    // Both labels show the same rectangle, so a test tells an enabled button from a disabled one
    // by its frame, not by its look.
    c.labels = {{"up", 1}, {"disabled", 2}};
    c.graphics = rectArt(w, h, 0xe8b060);
    d.body = c;
    lib_.addSymbol(d);
  }
  void shape(const std::string& name, rt::Graphics art) {
    if (skipped(name)) return;
    rt::SymbolDef d;
    d.name = name;
    d.kind = rt::SymbolKind::Shape;
    d.body = rt::ShapeSymbol{std::move(art)};
    lib_.addSymbol(d);
  }
  void button(const std::string& name, const std::string& art) {
    if (skipped(name)) return;
    rt::SymbolDef d;
    d.name = name;
    d.kind = rt::SymbolKind::Button;
    // One shape serves all four button states, so the pressable area does not change with the
    // pointer.
    d.body = rt::ButtonSymbol{art, art, art, art};
    lib_.addSymbol(d);
  }
  void text(const std::string& name, double w, double h) {
    if (skipped(name)) return;
    rt::SymbolDef d;
    d.name = name;
    d.kind = rt::SymbolKind::Text;
    rt::TextSymbol t;
    t.box = {0, 0, w, h};
    d.body = t;
    lib_.addSymbol(d);
  }
  bool skipped(const std::string& name) const { return without_.count(name) != 0; }
  // Held by reference, so the library must outlive this object.
  rt::Library& lib_;
  std::set<std::string> without_;
};

// A hosted screen that records what it hears on its container.
class ProbeScreen : public HostedScreen {
 public:
  using Hook = std::function<void(ProbeScreen&)>;
  ProbeScreen(GameModule* game_, std::shared_ptr<rt::MovieClip> container_, rt::Value params_, const Hook& onBuild,
              std::vector<std::string> listenFor)
      : game(game_), container(std::move(container_)), params(std::move(params_)) {
    content = std::make_shared<rt::MovieClip>();
    this->container->addChild(content);
    // Listening starts before onBuild runs, so events the hook dispatches on the container are
    // already heard.
    for (const auto& type : listenFor)
      listeners += this->container->listen(type, [this](rt::Event& e) {
        // The type is recorded first, so onEvent finds the current event at the end of heard.
        heard.push_back(e.type);
        if (onEvent) onEvent(e);
      });
    if (onBuild) onBuild(*this);
  }
  void destroy() override {
    // The hook runs while the content is still attached, the listeners are live and the count has
    // not yet gone up.
    if (onDestroy) onDestroy();
    // A count rather than a flag, so a test can tell a screen destroyed twice from one destroyed
    // once.
    ++destroyed;
    listeners.removeAll();
    if (content->parent()) content->parent()->removeChild(*content);
  }

  GameModule* game;
  std::shared_ptr<rt::MovieClip> container;
  rt::Value params;
  std::shared_ptr<rt::MovieClip> content;
  rt::ListenerBag listeners;
  std::vector<std::string> heard;
  std::function<void(rt::Event&)> onEvent;
  std::function<void()> onDestroy;
  int destroyed = 0;
};

// Which art a fixture's library holds.
struct MenuArtChoice {
  // inMemory fills these fields by position, so their order must match its braces.
  bool real = true;
  // For the in-memory art:
  double topPanelHeight = 90;
  std::set<std::string> without;
  static MenuArtChoice inMemory(double topPanelHeight = 90, std::set<std::string> without = {}) {
    return {false, topPanelHeight, std::move(without)};
  }
};

inline const rt::AssetSet& gameArt() {
  static const rt::AssetSet set = slush::GameAssets::readCompiledIn();
  return set;
}

class MenuFixture {
 public:
  static constexpr const char* PROBE_CLASS = "test.screens.ProbeScreen";

  explicit MenuFixture(MenuArtChoice choice = {}) {
    rt::registerTextFields(h.library());
    rt::installBitmapSymbols(h.library());
    if (choice.real) {
      auto refused = rt::registerAssets(h.library(), gameArt());
      // A constructor cannot use gtest's ASSERT macros, so a failed load is recorded and setup
      // carries on.
      EXPECT_TRUE(refused.empty() && gameArt().ok()) << gameArt().errorText();
    } else {
      art = std::make_unique<MenuArt>(h.library(), choice.topPanelHeight, std::move(choice.without));
    }
    root = std::make_shared<rt::Sprite>();
    overlay = std::make_shared<rt::Sprite>();
    root->addChild(overlay);
    h.stage().addChild(root);
    api = std::make_shared<DovetackAPI>(nullptr, root, overlay, 640, 480);
    // The edges are read from the fields at each call, so a test can change them after the fixture
    // is built.
    api->setVisibleEdges([this] { return offscreenLeft; }, [this] { return offscreenRight; });
    links = std::make_shared<rt::RecordingLinkLauncher>();
    // The launcher is shared by the whole process, which is why the destructor takes it out again.
    rt::UrlOpener::setLauncher(links);
    APIUtility::registerHostedScreen(
        PROBE_CLASS,
        [this](GameModule* game, const std::shared_ptr<rt::MovieClip>& container, const rt::Value& params) {
          // onBuild and listenFor are read as the screen is built, so a test must set them before
          // opening it.
          auto probe = std::make_shared<ProbeScreen>(game, container, params, onBuild, listenFor);
          // The probe joins the list only after its constructor, so onBuild cannot find it there.
          // The list keeps it alive after its screen closes, so heard and destroyed can still be
          // read.
          probes.push_back(probe);
          return std::static_pointer_cast<HostedScreen>(probe);
        });
  }
  ~MenuFixture() { rt::UrlOpener::setLauncher(nullptr); }

  // A definition hosting a probe screen.
  std::shared_ptr<MenuScreenData> define(const std::string& label, bool slim = false, bool noTop = false,
                                         const std::string& title = "") {
    // The title flag follows from the text: an empty title means no title.
    return api->defineScreen(label, PROBE_CLASS, !title.empty(), title, true, "top right", false, slim, false, noTop);
  }
  // The between-days panel as the game defines it, hosting a probe.
  std::shared_ptr<MenuScreenData> defineStartDayPanel() {
    auto d = define("StartDayPanel");
    d->setupTopButton("QUIT", "clickQuit", true);
    // The three middle buttons share the name "x", which is not in the default listenFor, so a
    // probe does not record it.
    for (const char* text : {"View Parade", "Visit Shop", "Decorate Lobby"}) d->setupNormalButton(text, "x", true, 130);
    d->setupLargeButton("Continue >", "clickContinue", false, true, -1, true);
    return d;
  }
  std::shared_ptr<MenuScreen> open(const std::string& label, const rt::Value& params = rt::Value()) {
    size_t before = api->screenSet.size();
    api->showScreen(label, params);
    // Only a grown screen set counts as opened. Going from one screen to two returns the second;
    // an unchanged size returns null, even if other screens are up.
    return api->screenSet.size() > before ? api->screenSet.back() : nullptr;
  }

  TraceCapture trace;
  // Declared before art and the display objects, so it is destroyed after them and the library
  // reference in art stays valid.
  rt::Harness h;
  std::unique_ptr<MenuArt> art;  // the in-memory art, when chosen
  std::shared_ptr<rt::Sprite> root, overlay;
  std::shared_ptr<DovetackAPI> api;
  std::shared_ptr<rt::RecordingLinkLauncher> links;
  double offscreenLeft = 0, offscreenRight = 640;
  ProbeScreen::Hook onBuild;
  std::vector<std::string> listenFor = {"clickContinue", "clickQuit", "clickBack", "clickShop", "clickParade"};
  std::vector<std::shared_ptr<ProbeScreen>> probes;
};

}  // namespace slush::test
