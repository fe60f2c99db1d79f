// Fitting the design area to the display, the display-quality setting and
// the app going into and coming back from the background.
#include "core/GameSoundHost.h"
#include "support/ShellFixture.h"

#include <cmath>

#include "managers/SoundManager.h"
#include "rt/stage.h"

namespace slush::test {
namespace {

using DisplayTest = ShellTest;

// Resizes a test window and sends it to and from the background, then checks how the game module's
// fit, stored quality, frame rate and volume follow. Most checks go through fittedModule(), which
// yields a module already fitted to the current window, so a test that needs another size resizes
// first. The quality setting is read and written through a store entry that outlives a module,
// which lets a test drop the module and start again on the same data. The background tests add a
// sound manager where the master volume matters.
struct FitRow {
  int width, height;
  // The offset is in window pixels, while left and right are the visible edges in design units.
  // For 1280 by 800 the scale is 800 / 480 = 1.6667 and the offset (1280 - 1066.7) / 2, rounded to
  // 107; 107 / 1.6667 = 64.2 goes outward to -65 and 705. At 2160 by 1080 the edges stop at -137
  // and 777, although 360 / 2.25 would give 160.
  double upscale, offset, left, right;
  const char* quality;
};

TEST_F(DisplayTest, EveryDisplayOfTheTableFitsAsListedInEitherOrientation) {
  const FitRow rows[] = {
      {640, 480, 1, 0, 0, 640, "LOW"},
      {800, 480, 1, 80, -80, 720, "LOW"},
      {1024, 600, 1.25, 112, -90, 730, "LOW"},
      {1024, 768, 1.6, 0, 0, 640, "MEDIUM"},
      {1280, 800, 1.6667, 107, -65, 705, "MEDIUM"},
      {1920, 1080, 2.25, 240, -107, 747, "MEDIUM"},
      {2160, 1080, 2.25, 360, -137, 777, "MEDIUM"},
      {1280, 1024, 2.1333, -43, 20, 620, "MEDIUM"},
  };
  GameModule& g = fittedModule();
  for (const FitRow& row : rows) {
    for (bool portrait : {false, true}) {
      SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) + (portrait ? " portrait" : ""));
      // Without this the quality stored in the previous round would win over the new display's
      // default.
      qualityEntry()->data.set(GameModule::QUALITY_KEY, "");  // each display chooses its own default
      if (portrait)
        h.resize(row.height, row.width);
      else
        h.resize(row.width, row.height);
      g.handleResize();  // also when the size did not change, so no resize event came
      // A portrait window shows the whole design width, centred from top to bottom.
      const double upscale = portrait ? row.height / 640.0 : row.upscale;
      const double offset = portrait ? 0 : row.offset;
      // 1024 by 768 turned upright is 768 wide: the scale is 768 / 640 = 1.2, the design is 576
      // high and the top offset is (1024 - 576) / 2 = 224.
      const double top = portrait ? std::floor((row.width - 480 * upscale) / 2 + 0.5) : 0;
      EXPECT_NEAR(g.upscaleAmount, upscale, 0.0001);
      EXPECT_EQ(g.appLeftOffset, offset);
      EXPECT_EQ(g.appTopOffset, top);
      EXPECT_EQ(g.OFFSCREEN_LEFT, portrait ? 0 : row.left);
      EXPECT_EQ(g.OFFSCREEN_RIGHT, portrait ? 640 : row.right);
      EXPECT_EQ(g.defaultQuality, row.quality);
      EXPECT_EQ(qualityEntry()->data.get(GameModule::QUALITY_KEY).asString(), row.quality);
      EXPECT_DOUBLE_EQ(g.resizerClip->scaleX(), g.upscaleAmount);
      EXPECT_DOUBLE_EQ(g.resizerClip->scaleY(), g.upscaleAmount);
      EXPECT_EQ(g.resizerClip->x(), offset);
      EXPECT_EQ(g.resizerClip->y(), top);
      // The projection centre is the same for each row, so it must not be scaled or shifted with
      // the fit.
      EXPECT_EQ(h.stage().projectionCenter().x, 440);
      EXPECT_EQ(h.stage().projectionCenter().y, 320);
    }
  }
}

TEST_F(DisplayTest, AFoldedAwayDisplayKeepsTheLastGoodFit) {
  GameModule& g = fittedModule();
  h.resize(1920, 1080);
  // Both sides zero, then each side alone. A zero height taken at face value would give a scale of
  // 0, so the fit of 1920 by 1080 has to stay.
  for (auto [w, hgt] : {std::pair{0, 0}, std::pair{1280, 0}, std::pair{0, 900}}) {
    h.resize(w, hgt);
    EXPECT_DOUBLE_EQ(g.upscaleAmount, 2.25);
    EXPECT_EQ(g.appLeftOffset, 240);
    EXPECT_EQ(g.OFFSCREEN_LEFT, -107);
    EXPECT_DOUBLE_EQ(g.resizerClip->scaleX(), 2.25);
  }
}

TEST_F(DisplayTest, TheFirstRunStoresTheDefaultAndLaterRunsUseWhatIsStored) {
  {
    GameModule& g = fittedModule();  // 640 by 480: a small screen
    EXPECT_EQ(g.defaultQuality, "LOW");
    EXPECT_EQ(h.stage().quality(), "LOW");
    EXPECT_TRUE(store->files().count(rt::LocalStore::fileNameFor(GameModule::QUALITY_ENTRY)));
  }
  // A stored "low" stays in force on a large screen, also across a new start.
  game.reset();
  // Module and store are both reset, so the second start has to take its quality from what was
  // saved. A display of this size would choose MEDIUM by itself, so LOW can only be the stored
  // value.
  rt::LocalStore::instance().reset();
  h.resize(1920, 1080);
  GameModule& g = fittedModule();
  EXPECT_EQ(g.defaultQuality, "LOW");
  EXPECT_EQ(h.stage().quality(), "LOW");
  EXPECT_TRUE(trace.contains("Setting stage quality from settings: LOW"));
}

// An accepted value keeps its spelling, so "High" is not turned into "HIGH". Empty, absent,
// unknown and non-string values give way to this display's default, which is also written back to
// the entry.
TEST_F(DisplayTest, AStoredQualityIsReadInAnyLetterCaseAndABadOneIsReplaced) {
  struct Case {
    rt::Value stored;
    const char* expected;
  };
  const Case cases[] = {
      {rt::Value("medium"), "medium"}, {rt::Value("High"), "High"}, {rt::Value("LOW"), "LOW"},
      {rt::Value(""), "MEDIUM"},       {rt::Value(), "MEDIUM"},     {rt::Value("ultra"), "MEDIUM"},
      {rt::Value("best"), "MEDIUM"},   {rt::Value(3), "MEDIUM"},
  };
  h.resize(1024, 768);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toJson());
    game.reset();
    rt::LocalStore::instance().reset();
    auto stored = qualityEntry();
    stored->data = rt::Value::object();
    // The undefined case leaves the key out altogether, which is not the same as storing an empty
    // string.
    if (!c.stored.isUndefined()) stored->data.set(GameModule::QUALITY_KEY, c.stored);
    // The entry is filled before the module starts, because the module picks its quality while it
    // is being set up.
    stored->flush();
    GameModule& g = fittedModule();
    EXPECT_EQ(g.defaultQuality, c.expected);
    EXPECT_EQ(qualityEntry()->data.get(GameModule::QUALITY_KEY).asString(), c.expected);
  }
}

TEST_F(DisplayTest, TheTitleQualityButtonsStoreTheirChoiceAndAFailedSaveIsLogged) {
  auto faulty = std::make_shared<rt::FaultyStoreBackend>();
  // The backend goes in before the module starts, so that the later failure can be armed on the
  // one the module saves through.
  rt::LocalStore::instance().setBackend(faulty);
  GameModule& g = fittedModule();
  g.setDefaultStageQuality("medium");
  EXPECT_EQ(g.defaultQuality, "medium");
  EXPECT_EQ(h.stage().quality(), "MEDIUM");
  EXPECT_EQ(qualityEntry()->data.get(GameModule::QUALITY_KEY).asString(), "medium");
  EXPECT_TRUE(trace.contains("Set Default Stage Quality: medium"));

  // Armed only after the first choice has been saved, since it makes just the next flush fail.
  faulty->failNextFlush("disk says no");
  g.setDefaultStageQuality("low");
  EXPECT_EQ(h.stage().quality(), "LOW");  // applied all the same
  EXPECT_TRUE(trace.contains("Error saving quality: disk says no"));
}

class BackgroundTest : public ShellTest {
 protected:
  // On this size the default quality is MEDIUM, which differs from both HIGH and LOW, the values
  // seen in the background.
  BackgroundTest() : ShellTest({1024, 768}) {}
  GameModule& withSound() {
    GameModule& g = fittedModule();
    g.soundManager = std::make_shared<SoundManager>(&g.soundHost(), &library);
    return g;
  }
  rt::EventDispatcher library;
};

// The quality moves on with each deactivation, from MEDIUM to HIGH to LOW. Deactivations are not
// counted: a single activation ends the pause and goes back to the default quality, not to the one
// before the last step.
TEST_F(BackgroundTest, TheBackgroundRunsSlowSilentAndAtAnotherQuality) {
  GameModule& g = withSound();
  EXPECT_EQ(g.defaultQuality, "MEDIUM");
  h.deactivate();
  EXPECT_TRUE(g.isDeactivated);
  EXPECT_TRUE(g.isGamePaused());
  EXPECT_EQ(h.stage().frameRate(), 1);
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0);
  EXPECT_EQ(h.stage().quality(), "HIGH");
  h.deactivate();  // twice without coming back
  EXPECT_EQ(h.stage().quality(), "LOW");

  h.activate();
  EXPECT_FALSE(g.isDeactivated);
  EXPECT_FALSE(g.isGamePaused());
  EXPECT_EQ(h.stage().frameRate(), 30);
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 1);
  EXPECT_EQ(h.stage().quality(), "MEDIUM");
}

// Coming back must respect the mute instead of simply setting the volume to 1; only unmuting
// brings the sound back.
TEST_F(BackgroundTest, AMutedGameStaysSilentWhenItComesBack) {
  GameModule& g = withSound();
  g.soundManager->muteSound();
  h.deactivate();
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0);
  h.activate();
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0);
  EXPECT_TRUE(g.soundManager->isMute);
  g.soundManager->unmuteSound();
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 1);
}

TEST_F(BackgroundTest, LifecycleEventsBeforeTheSoundManagerSkipOnlyTheVolume) {
  GameModule& g = fittedModule();
  // Half volume differs from both the silent 0 and the restored 1, so a write in either direction
  // would show.
  rt::SoundMixer::instance().setMasterVolume(0.5);
  h.deactivate();
  EXPECT_EQ(h.stage().frameRate(), 1);
  EXPECT_EQ(h.stage().quality(), "HIGH");
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0.5);
  h.activate();
  EXPECT_EQ(h.stage().quality(), "MEDIUM");
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0.5);
  EXPECT_FALSE(g.isDeactivated);
}

}  // namespace
}  // namespace slush::test
