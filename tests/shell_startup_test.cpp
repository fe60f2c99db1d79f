// Start-up: the entry clip and its splash, Main, and what the game module
// builds in initGame, in its order.
#include "support/ShellFixture.h"

#include "api/DovetackAPI.h"
#include "core/Main.h"
#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "rt/bitmap.h"
#include "rt/stage.h"
#include "screens/SplashScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class StartUpTest : public ShellTest {
 protected:
  StartUpTest() : ShellTest({800, 480}) {}
  Main* main() const { return entry ? dynamic_cast<Main*>(entry->main.get()) : nullptr; }
};

TEST_F(StartUpTest, TheSplashFillsTheShortSideWhileTheEntryClipWaitsAndPlays) {
  startEntry();
  ASSERT_TRUE(entry->splashScreen);
  EXPECT_EQ(h.stage().align(), "TL");
  EXPECT_EQ(h.stage().scaleMode(), "noScale");
  EXPECT_EQ(h.stage().orientation(), "landscape");
  // The natural size is the picture's own, measured.
  const double w = entry->splashScreen->bitmapData()->width(), ht = entry->splashScreen->bitmapData()->height();
  EXPECT_EQ(entry->splashScreenNormalWidth, w);
  EXPECT_EQ(entry->splashScreenNormalHeight, ht);
  auto expectFit = [&](double longSide, double shortSide) {
    const double scale = shortSide / ht;
    EXPECT_DOUBLE_EQ(entry->splashScreen->scaleX(), scale);
    EXPECT_DOUBLE_EQ(entry->splashScreen->scaleY(), scale);
    EXPECT_DOUBLE_EQ(entry->splashScreen->x(), (longSide - w * scale) / 2);
    EXPECT_DOUBLE_EQ(entry->splashScreen->y(), (shortSide - ht * scale) / 2);
  };
  expectFit(800, 480);
  EXPECT_TRUE(entry->splashScreen->smoothing());
  h.resize(480, 800);  // portrait numbers: the long side is taken as the width
  expectFit(800, 480);
  h.resize(1024, 768);
  expectFit(1024, 768);

  // Stopped for the first 100 ms, then played to the last frame.
  h.step(2);
  EXPECT_EQ(entry->currentFrame(), 1);
  ASSERT_TRUE(stepUntil([&] { return main() != nullptr; }, 60));
  EXPECT_EQ(entry->currentFrame(), entry->totalFrames());
  EXPECT_FALSE(entry->isPlaying());
}

TEST_F(StartUpTest, TheSplashGoesOnTheFourthFrameOfTheGame) {
  startEntry();
  ASSERT_TRUE(stepUntil([&] { return main() != nullptr; }, 60));
  ASSERT_TRUE(main()->gameModule);
  EXPECT_EQ(main()->gameModule->parent(), main());
  auto pixels = entry->splashScreen->bitmapData();
  for (int frame = 1; frame <= 3; ++frame) {
    h.step();
    EXPECT_TRUE(entry->splashScreen) << "frame " << frame;
  }
  h.step();
  EXPECT_FALSE(entry->splashScreen);
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(entry->numChildren(), 1);  // only Main
  EXPECT_TRUE(entry->splashScreenImage.empty());
}

TEST_F(StartUpTest, InitGameBuildsEverythingInItsOrderAndEndsOnTheTitle) {
  GameModule& g = startGame();
  // Stage settings and the layers.
  EXPECT_FALSE(h.stage().stageFocusRect());
  ASSERT_EQ(g.numChildren(), 1);
  EXPECT_EQ(g.childAt(0), g.resizerClip);
  ASSERT_EQ(g.resizerClip->numChildren(), 4);
  EXPECT_EQ(g.resizerClip->childAt(0), g.gameStage);
  EXPECT_EQ(g.resizerClip->childAt(1), g.gameOverlay);
  EXPECT_EQ(g.resizerClip->childAt(2), g.badgeOverlay);
  EXPECT_EQ(g.resizerClip->childAt(3), g.borderClip);
  EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(g.borderClip)->symbolName(), "border_overlay");
  for (const auto& layer : {g.resizerClip, g.gameStage, g.gameOverlay, g.badgeOverlay}) {
    EXPECT_FALSE(layer->mouseEnabled());
    EXPECT_TRUE(layer->mouseChildren());
  }
  EXPECT_DOUBLE_EQ(g.resizerClip->scaleX(), 1);
  EXPECT_EQ(g.resizerClip->x(), 80);

  // The data objects, the profile built from the catalogue, the glue.
  for (bool made : {bool(g.customerData), bool(g.gameData), bool(g.userData), bool(g.clothingData), bool(g.workerData),
                    bool(g.toppingData), bool(g.challengeManager), bool(g.apiHelper)})
    EXPECT_TRUE(made);
  EXPECT_EQ(g.userData->toppingIndexes.size(), 53u);
  EXPECT_EQ(g.workerData->getDataToSave(), WorkerData().getDataToSave());
  ASSERT_TRUE(g.apiHelper->api);
  EXPECT_EQ(g.apiHelper->api->container, g.gameOverlay);
  EXPECT_EQ(g.apiHelper->api->gameModule, &g);
  EXPECT_EQ(g.apiHelper->api->screenDataFiles.size(), 8u);
  EXPECT_EQ(g.apiHelper->api->offscreenLeft(), -80);
  EXPECT_EQ(g.apiHelper->api->offscreenRight(), 720);

  // The sound manager came after the facade and the two hear each other.
  ASSERT_TRUE(g.soundManager);
  EXPECT_TRUE(g.apiHelper->api->hasListener(DovetackAPI::MUTE_SOUND));
  EXPECT_TRUE(g.soundManager->hasListener(SoundManager::SOUND_IS_MUTED));
  ASSERT_TRUE(g.apiHelper->promoLoader);  // the extensions came after the mute relay
  ASSERT_TRUE(g.apiHelper->promoHooks.isAppActive);
  EXPECT_TRUE(g.apiHelper->promoHooks.isAppActive());
  h.deactivate();
  EXPECT_FALSE(g.apiHelper->promoHooks.isAppActive());
  h.activate();

  // Last, the title without its iris, with its music fading in.
  ASSERT_TRUE(g.splashScreen);
  EXPECT_FALSE(g.splashScreen->useIris);
  EXPECT_EQ(g.splashScreen->clip->parent(), g.gameStage.get());
  EXPECT_EQ(g.soundManager->fadingWhichTrack, "title");
  EXPECT_EQ(g.getLoggingPrefix(), "???   ");
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(StartUpTest, TheGameModuleReleasesARemovedScreenOnTheNextFrame) {
  GameModule& g = startGame();
  std::weak_ptr<SplashScreen> title = g.splashScreen;
  g.removeSplashScreen();
  EXPECT_FALSE(g.splashScreen);
  EXPECT_FALSE(title.expired());  // a handler of its own may still be running
  h.step();
  EXPECT_TRUE(title.expired());
}

}  // namespace
}  // namespace slush::test
