// The compiled-in art library: it loads clean, the first art has every
// symbol, child and label the game's code asks for, and clips built from
// the data follow the runtime's timeline rules.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/asset_pack.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/sound.h"
#include "rt/text.h"

using namespace rt;

namespace {

const AssetSet& library() {
  static const AssetSet set = slush::GameAssets::readCompiledIn();
  return set;
}

// A harness whose strict library holds the whole art library.
struct ArtHarness {
  Harness h;
  ArtHarness() {
    registerTextFields(h.library());
    installBitmapSymbols(h.library());
    auto refused = registerAssets(h.library(), library());
    EXPECT_TRUE(refused.empty()) << refused.front();
  }
};

bool hasLabel(const ClipSymbol& c, const std::string& l, int* frame = nullptr) {
  for (auto& [n, f] : c.labels)
    if (n == l) {
      if (frame) *frame = f;
      return true;
    }
  return false;
}

const Placement* childOn(const ClipSymbol& c, const std::string& name, int frame) {
  for (auto& p : c.placements)
    if (p.instanceName == name && p.firstFrame <= frame && p.lastFrame >= frame) return &p;
  return nullptr;
}

}  // namespace

TEST(ArtLibrary, LoadsWithoutErrorsAndTheLibraryTakesEverySymbol) {
  ASSERT_TRUE(library().ok()) << library().errorText();
  ArtHarness art;
  EXPECT_TRUE(art.h.misses().empty());
  for (const char* fam : {"button_skins", "button_overlays", "round_buttons", "logos", "promo_panels"})
    EXPECT_NE(library().family(fam), nullptr) << fam;
  // Sound symbols reach the sound bank, which makes them on first use.
  EXPECT_TRUE(SoundBank::instance().has("buttonclick.wav"));
  EXPECT_TRUE(art.h.library().hasSymbol("buttonclick.wav"));
  EXPECT_EQ(library().family("button_skins")->members, (std::vector<std::string>{"small", "large", "red"}));
  EXPECT_EQ(library().family("button_skins")->symbols[2],
            (std::vector<std::string>{"api_redbutton_left", "api_redbutton_middle", "api_redbutton_right"}));
}

// What the shell, the message bar, the menu screens and the menu buttons rely on.
struct FirstArt {
  const char* symbol;
  SymbolKind kind;
  int frames;                         // 0: not checked
  std::vector<const char*> labels;    // each with its frame: "up@1"
  std::vector<const char*> children;  // on frame 1 unless "name@frame"
};

class FirstArtSymbols : public ::testing::TestWithParam<FirstArt> {};

void PrintTo(const FirstArt& a, std::ostream* os) {
  *os << a.symbol;
}

TEST_P(FirstArtSymbols, ExistWithTheirChildrenAndLabels) {
  const FirstArt& a = GetParam();
  const SymbolDef* d = library().find(a.symbol);
  ASSERT_NE(d, nullptr) << a.symbol;
  EXPECT_EQ(d->kind, a.kind) << a.symbol;
  if (d->kind != SymbolKind::Clip) return;
  const ClipSymbol& c = d->clip();
  if (a.frames) {
    EXPECT_EQ(c.totalFrames, a.frames) << a.symbol;
  }
  for (std::string l : a.labels) {
    size_t at = l.find('@');
    int want = std::stoi(l.substr(at + 1)), got = 0;
    EXPECT_TRUE(hasLabel(c, l.substr(0, at), &got)) << a.symbol << " label " << l;
    EXPECT_EQ(got, want) << a.symbol << " label " << l;
  }
  for (std::string ch : a.children) {
    int frame = 1;
    if (size_t at = ch.find('@'); at != std::string::npos) {
      frame = std::stoi(ch.substr(at + 1));
      ch = ch.substr(0, at);
    }
    EXPECT_NE(childOn(c, ch, frame), nullptr) << a.symbol << " child " << ch << " on frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShellMenusAndButtons, FirstArtSymbols,
    ::testing::Values(
        FirstArt{"splash", SymbolKind::Bitmap, 0, {}, {}}, FirstArt{"border_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"saveBannerMC", SymbolKind::Clip, 1, {}, {"message_txt", "close_btn"}},
        FirstArt{"api_close_btn", SymbolKind::Button, 0, {}, {}},
        FirstArt{"api_menu_top_panel", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_menu_bottom_panel", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_mute_btn", SymbolKind::Button, 0, {}, {}},
        FirstArt{"api_unmute_btn", SymbolKind::Button, 0, {}, {}},
        FirstArt{"startgame_bg", SymbolKind::Clip, 0, {}, {}}, FirstArt{"dove_logo_small", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"dove_logo_large", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"sponsor_logo_small", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"sponsor_logo_large", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"license_logo_small", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"license_logo_large", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"developedby_tag", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"sponsoredby_tag", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"api_getthisgame_button", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"api_getthisgame_bigbutton", SymbolKind::Clip, 0, {}, {}},
        FirstArt{"api_promopanel_license", SymbolKind::Clip, 0, {}, {"facebook_btn", "twitter_btn", "inside"}},
        FirstArt{"api_promopanel_sponsor", SymbolKind::Clip, 0, {}, {"facebook_btn", "twitter_btn", "inside"}},
        FirstArt{"api_promo_games", SymbolKind::Clip, 0, {}, {"gamepanel1", "gamepanel2", "gamepanel3"}},
        FirstArt{"api_smallbutton_left", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_smallbutton_middle", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_smallbutton_right", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_largebutton_left", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_largebutton_middle", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_largebutton_right", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_redbutton_left", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_redbutton_middle", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_redbutton_right", SymbolKind::Clip, 2, {"up@1", "disabled@2"}, {}},
        FirstArt{"api_smallbutton_left_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_smallbutton_middle_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_smallbutton_right_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_largebutton_left_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_largebutton_middle_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_largebutton_right_overlay", SymbolKind::Clip, 1, {}, {}},
        FirstArt{"api_button_flasher", SymbolKind::Clip, 1, {}, {"inside"}},
        FirstArt{"playArrow", SymbolKind::Clip, 2, {}, {}}));

// The game reads its art from the compact form the build made; it must be
// the art files as they stand, checked, with nothing lost on the way.
TEST(ArtLibrary, TheCompactFormIsTheCheckedArtFiles) {
  const AssetSet fromFiles = loadAssets(rt_embedded_assets(), slush::GameAssets::loadOptions());
  ASSERT_TRUE(fromFiles.ok()) << fromFiles.errorText();
  const AssetSet& packed = slush::GameAssets::compiledIn();
  ASSERT_TRUE(packed.ok()) << packed.errorText();
  EXPECT_EQ(packed.symbols.size(), fromFiles.symbols.size());
  EXPECT_EQ(packed.families.size(), fromFiles.families.size());
  EXPECT_EQ(packed.palette, fromFiles.palette);
  EXPECT_TRUE(writeAssetPack(packed) == writeAssetPack(fromFiles)) << "the compact form differs from the files";

  // The game's own load hands the art over whole and takes every symbol.
  Harness h({320, 240, false, 1});
  slush::GameAssets::Report report = slush::GameAssets::load(h.library());
  EXPECT_EQ(report.symbols, fromFiles.symbols.size());
  EXPECT_GT(report.sounds, 0);
  EXPECT_TRUE(h.library().hasSymbol(fromFiles.symbols.back().name));
}

TEST(ArtLibrary, StateClipsRestOnTheFrameTheyAreSentTo) {
  ArtHarness art;
  for (const char* name : {"api_smallbutton_left", "api_largebutton_middle", "api_redbutton_right", "playArrow"}) {
    auto clip = art.h.library().createClip(name);
    art.h.step(3);
    EXPECT_EQ(clip->currentFrame(), 1) << name << ": a new state clip shows its first look and holds it";
    if (clip->hasLabel("up")) {
      clip->gotoAndStop("disabled");
      art.h.step(2);
      EXPECT_EQ(clip->currentFrame(), 2) << name;
      EXPECT_EQ(clip->currentLabel(), "disabled") << name;
      clip->gotoAndStop("up");
      EXPECT_EQ(clip->currentFrame(), 1) << name;
    } else {
      clip->gotoAndStop(2);
      art.h.step(2);
      EXPECT_EQ(clip->currentFrame(), 2) << name;
    }
  }
  EXPECT_TRUE(art.h.misses().empty());
}

TEST(ArtLibrary, ButtonPiecesMeasureWholeSkinUnits) {
  // The menu button stretches the middle piece to n units and puts the right
  // piece at (n + 1) units: pieces must start at 0 and the middle must be
  // exactly one unit wide, or the seams show.
  ArtHarness art;
  const std::pair<const char*, double> units[] = {{"small", 16}, {"large", 23}, {"red", 16}};
  for (auto [kind, u] : units) {
    std::string base = std::string("api_") + kind + "button_";
    auto middle = art.h.library().create(base + "middle");
    Rect mb = middle->localBounds();
    EXPECT_DOUBLE_EQ(mb.x, 0) << kind;
    EXPECT_DOUBLE_EQ(mb.width, u) << kind;
    middle->setWidth(3 * u + 2);
    EXPECT_NEAR(middle->scaleX(), (3 * u + 2) / u, 1e-9) << kind;
    for (const char* end : {"left", "right"}) {
      Rect b = art.h.library().create(base + end)->localBounds();
      EXPECT_LE(b.x, 0) << kind << end;
      EXPECT_GE(b.right(), u) << kind << end;
    }
  }
}

TEST(ArtLibrary, MenuPanelsCoverWhatTheLayoutsShow) {
  ArtHarness art;
  // The top panel rests at t - H and shows its lowest t rows (43 or 73);
  // the bottom panel rests at 480 - b and shows its top b rows (up to 137).
  Rect top = art.h.library().create("api_menu_top_panel")->localBounds();
  EXPECT_GE(top.y, 0) << "nothing above the top panel's origin, or the visible height is off";
  EXPECT_GE(top.height, 73);
  EXPECT_LE(top.x, -137);
  EXPECT_GE(top.right(), 777);
  Rect bottom = art.h.library().create("api_menu_bottom_panel")->localBounds();
  EXPECT_GE(bottom.y, 0);
  EXPECT_GE(bottom.height, 137);
  EXPECT_LE(bottom.x, -137);
  EXPECT_GE(bottom.right(), 777);
  // The border lies over everything but leaves the design area free.
  auto border = art.h.library().create("border_overlay");
  EXPECT_FALSE(border->hitTestPoint(0, 240, true));
  EXPECT_FALSE(border->hitTestPoint(-130, 240, true));
  EXPECT_FALSE(border->hitTestPoint(770, 240, true));
  EXPECT_TRUE(border->hitTestPoint(-150, 240, true));
  EXPECT_TRUE(border->hitTestPoint(790, 240, true));
}

TEST(ArtLibrary, MessageBarPartsAreTheKindsTheCodeUses) {
  ArtHarness art;
  auto bar = art.h.library().createClip("saveBannerMC");
  auto text = bar->findChildAs<TextField>("message_txt");
  ASSERT_NE(text, nullptr);
  text->setHtmlText("Saving <b>failed</b>");
  EXPECT_EQ(text->text(), "Saving failed");
  EXPECT_NE(bar->findChildAs<SimpleButton>("close_btn"), nullptr);
  EXPECT_TRUE(art.h.misses().empty());
}

TEST(ArtLibrary, SplashPictureHasItsPixels) {
  const SymbolDef* d = library().find("splash");
  ASSERT_NE(d, nullptr);
  const auto& b = std::get<BitmapSymbol>(d->body);
  EXPECT_GE(b.width, 640);
  EXPECT_NEAR(double(b.width) / b.height, 4.0 / 3.0, 0.02);
  ASSERT_EQ(b.pixels.size(), size_t(b.width) * size_t(b.height));
  EXPECT_EQ(b.pixels[size_t(b.width) * 20 + 20] >> 24, 0xFFu) << "the picture is opaque";
}

// Timeline data from the format, run by the runtime: loop-backs are never
// drawn, stops hold, poses set first children, named values are written and
// random frames stay in their range.
TEST(ArtTimelines, FrameActionsFollowTheRuntimeRules) {
  const char* doc = R"({"symbols": [
    {"name": "part", "frames": 8, "actions": {"1": ["stop"]}},
    {"name": "slot"},
    {"name": "rig", "frames": 12, "labels": {"walk": 2, "wave": 7, "still": 12},
     "children": [{"name": "mouth", "symbol": "slot"}, {"name": "eyes", "symbol": "slot"}],
     "actions": {
       "2": [{"pose": {"mouth": 3, "eyes": 2}}, {"set": {"eyeFrame": 2}}],
       "5": [{"gotoAndPlay": "walk"}],
       "7": [{"pose": {"mouth": 5, "nose": 1}}],
       "10": [{"set": {"mood": "happy", "startX": 100}, "child": "mouth"}],
       "11": [{"gotoAndStop": "still"}],
       "12": [{"randomFrame": [5, 4], "play": false}]}}
  ]})";
  std::vector<EmbeddedFile> files = {{"t.json", doc}};
  AssetSet set = loadAssets(files);
  // "nose" does not exist: the checker says so, and the runtime ends the pose there.
  ASSERT_EQ(set.errors.size(), 1u) << set.errorText();
  EXPECT_EQ(set.errors[0].field, "actions.7[0].pose.nose");

  Harness h({640, 480, false, 7});
  ASSERT_TRUE(registerAssets(h.library(), set).empty());
  auto rig = h.library().createClip("rig");
  auto mouth = rig->childAs<MovieClip>("mouth");
  auto eyes = rig->childAs<MovieClip>("eyes");
  mouth->addChild(h.library().createClip("part"));
  eyes->addChild(h.library().createClip("part"));
  auto mouthPart = mouth->childAtAs<MovieClip>(0);
  auto eyesPart = eyes->childAtAs<MovieClip>(0);

  rig->gotoAndPlay("walk");
  EXPECT_EQ(mouthPart->currentFrame(), 3) << "a jump runs the pose before it returns";
  EXPECT_EQ(eyesPart->currentFrame(), 2);
  EXPECT_EQ(rig->prop("eyeFrame").asNumber(), 2);
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    h.step();
    seen.push_back(rig->currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 2, 3, 4, 2, 3, 4})) << "frame 5 loops back and is never shown";

  rig->gotoAndPlay("wave");
  EXPECT_EQ(mouthPart->currentFrame(), 5);
  h.step(3);
  EXPECT_EQ(mouth->prop("mood").asString(), "happy");
  EXPECT_EQ(mouth->prop("startX").asNumber(), 100);
  h.step();  // 11 jumps to "still", whose frame picks a random frame 6..9 and stops
  int landed = rig->currentFrame();
  EXPECT_GE(landed, 6);
  EXPECT_LE(landed, 9);
  EXPECT_FALSE(rig->isPlaying());
  h.step(3);
  EXPECT_EQ(rig->currentFrame(), landed);
}
