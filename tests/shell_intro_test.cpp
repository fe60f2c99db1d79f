// The story intro: where the worker figures stand, the name on the opening
// card, the casual outfits, the change to the player's own look, the music
// cues, the end of the story and SKIP.
#include "support/ShellFixture.h"

#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/SoundManager.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "rt/text.h"

#include <cstdlib>
#include "screens/GameHUD.h"
#include "screens/IntroScreen.h"

namespace slush::test {
namespace {

// Plays the story intro frame by frame and checks what the screen shows, wears and plays at chosen
// frames. The clip's current frame drives the figures, the clothes and the music, so the tests
// step forward to a frame and then look at the state; they cannot go back. When the clip ends or
// is skipped, the intro screen goes and day one is set up in its place. The wide-window tests
// sample rendered pixels, and the last test builds its own game from art that lacks the worker
// figure.
class IntroTest : public ShellTest {
 protected:
  // The worker art must be in the library before the game starts, and the slot must exist before
  // the intro reads the name and character from it. The returned reference is good only while the
  // intro is showing.
  IntroScreen& intro(const std::string& name = "Sam", const std::string& character = "dizer") {
    addWorkerArt(h.library());
    GameModule& g = startGame();
    g.userData->createNewSlot(1, name, character);
    g.userData->myName = name;  // as typed (a new slot puts a name in for a blank one)
    g.removeSplashScreen();
    g.showIntroScreen();
    return *g.introScreen;
  }
  // Needs a live intro screen, so it must not be called once the story has ended.
  int frame() const { return game->introScreen->clip->currentFrame(); }
  // Goes forward only and returns at once when the clip is already at or past the frame, so
  // callers ask for frames in rising order. A failed assertion here leaves this helper but not the
  // calling test.
  void stepToFrame(int f) {
    ASSERT_TRUE(stepUntil([&] { return frame() >= f; }, 1200));
  }
};

TEST_F(IntroTest, TheFiguresStandWhereEachSceneWantsThem) {
  IntroScreen& screen = intro();
  ASSERT_TRUE(screen.worker && screen.workerFlipped);
  EXPECT_FALSE(screen.worker->clip()->visible());
  EXPECT_FALSE(screen.workerFlipped->clip()->visible());
  for (const IntroScreen::Placement& p : IntroScreen::placements) {
    SCOPED_TRACE(p.label);
    stepToFrame(p.frame);
    // Stepping stops at the first frame at or past the target, so this catches placements that are
    // out of order or closer together than the three extra steps taken below.
    ASSERT_EQ(frame(), p.frame);
    const auto& body = (p.flipped ? screen.workerFlipped : screen.worker)->clip();
    auto holder = screen.clip->childAs<rt::Container>(p.holder);
    // One pair of figures serves all the scenes: the body is moved into the holder of the current
    // scene, so its parent tells whether the move took place.
    EXPECT_EQ(body->parent(), holder.get());
    EXPECT_TRUE(body->visible());
    EXPECT_EQ(body->scaleX(), p.scaleX);
    EXPECT_EQ(body->scaleY(), p.scaleY);
    EXPECT_EQ(body->x(), p.x);
    EXPECT_EQ(body->y(), p.y);
    EXPECT_EQ(body->currentFrameLabel(), p.label);
    EXPECT_FALSE(body->isPlaying());
    h.step(3);
    EXPECT_EQ(body->currentFrameLabel(), p.label);  // it stays on its pose
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(IntroTest, TheOpeningCardNamesThePlayer) {
  // Names are neither trimmed nor compared without regard to case. Nothing, one or two spaces and
  // three spellings of "you" give "Your"; three spaces or "yoU" count as real names and get 's.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Your"},     {" ", "Your"},      {"  ", "Your"},   {"You", "Your"},  {"you", "Your"},    {"YOU", "Your"},
      {"Sam", "Sam's"}, {" Sam", " Sam's"}, {"yoU", "yoU's"}, {"   ", "   's"}, {"Yous", "Yous's"},
  };
  for (auto [name, shown] : cases) EXPECT_EQ(IntroScreen::nameText(name), shown) << '"' << name << '"';
  // The same rule seen on the card itself, with a name of two spaces.
  IntroScreen& screen = intro("  ");
  EXPECT_EQ(screen.clip->childAs<rt::Container>("intro_frame_01")->childAs<rt::TextField>("name_txt")->text(), "Your");
}

TEST_F(IntroTest, TheCasualOutfitsReplaceOnlyTheirSlots) {
  struct Row {
    const char* character;
    const char* gender;
    const char *shirt, *pants, *shoes, *hat, *accc;
  };
  // An empty string means the slot is cleared. The custom rows keep their own shoes, and only zizu
  // gets a new accc; gender picks the ending of the shirt and pants names.
  const Row rows[] = {
      {"dizer", "male", "jacket_vazuzav_male", "pants_vazuzav_male", "shoes18", "", "watch"},
      {"zizu", "female", "shirt_direv_female", "pants_direv_female", "shoes19", "hat27", "charmbracelets"},
      {"custom", "female", "shirt_20_female", "pants_11_female", "mine", "", "watch"},
      {"custom", "male", "shirt_20_male", "pants_11_male", "mine", "", "watch"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.character) + " " + r.gender);
    WorkerData look;
    look.gender = r.gender;
    // Each slot that may be replaced starts as "mine", so a slot left alone can be told from one
    // that was cleared or changed.
    look.shirt = "mine";
    look.pants = "mine";
    look.jacket = "mine";
    look.shoes = "mine";
    look.hat = "mine";
    look.accb = "mine";
    look.accc = "watch";
    look.hair = "hair_long_2";
    IntroScreen::dressCasual(look, r.character);
    EXPECT_EQ(look.shirt, r.shirt);
    EXPECT_EQ(look.pants, r.pants);
    EXPECT_EQ(look.jacket, "");
    EXPECT_EQ(look.shoes, r.shoes);
    EXPECT_EQ(look.hat, r.hat);
    EXPECT_EQ(look.accb, "");
    EXPECT_EQ(look.accc, r.accc);
    EXPECT_EQ(look.hair, "hair_long_2");
  }
}

TEST_F(IntroTest, TheFiguresWearCasualClothesUntilTheWorkerIsHired) {
  IntroScreen& screen = intro("Ana", "zizu");
  GameModule& g = *game;
  // Addresses are compared, not contents: both figures must share one look object, so that they
  // cannot be dressed differently.
  EXPECT_EQ(&screen.worker->workerData(), screen.casualLook.get());
  EXPECT_EQ(&screen.workerFlipped->workerData(), screen.casualLook.get());
  EXPECT_EQ(screen.casualLook->hat, "hat27");
  EXPECT_EQ(screen.casualLook->accc, "charmbracelets");
  EXPECT_NE(g.workerData->shirt, "shirt_direv_female");  // the player's own look is untouched
  // Checks the frame just before the change as well, so that a change one frame early fails.
  stepToFrame(IntroScreen::FRAME_OWN_LOOK - 1);
  EXPECT_FALSE(screen.ownLook);
  stepToFrame(IntroScreen::FRAME_OWN_LOOK);
  ASSERT_TRUE(screen.ownLook);
  EXPECT_EQ(&screen.worker->workerData(), screen.ownLook.get());
  EXPECT_EQ(&screen.workerFlipped->workerData(), screen.ownLook.get());
  // The figures get a copy with equal data, so dressing them cannot alter the look that belongs to
  // the player.
  EXPECT_NE(screen.ownLook.get(), g.workerData.get());  // a copy, not the live look
  EXPECT_EQ(screen.ownLook->shirt, g.workerData->shirt);
  EXPECT_EQ(screen.ownLook->getDataToSave(), g.workerData->getDataToSave());
}

TEST_F(IntroTest, TheMusicFollowsTheScenesAndTheStoryEndsInDayOne) {
  IntroScreen& screen = intro();
  SoundManager& s = *game->soundManager;
  EXPECT_EQ(s.fadingWhichTrack, "build");
  stepToFrame(IntroScreen::FRAME_MUSIC_OTHER);
  EXPECT_EQ(s.fadingWhichTrack, "other");
  stepToFrame(IntroScreen::FRAME_MUSIC_GRILL);
  EXPECT_EQ(s.fadingWhichTrack, "grill");
  // None before this cue and exactly one after it ties the sound to the frame where the music
  // stops.
  EXPECT_EQ(sound().playCount("endofday.wav"), 0);
  stepToFrame(IntroScreen::FRAME_MUSIC_NONE);
  EXPECT_EQ(s.fadingWhichTrack, "none");
  EXPECT_EQ(sound().playCount("endofday.wav"), 1);

  // Read now, because the screen is gone once the story has ended.
  const int last = screen.clip->totalFrames();
  EXPECT_GT(last, 1070);
  ASSERT_TRUE(stepUntil([&] { return !game->introScreen; }, 200));
  EXPECT_TRUE(game->hud);  // day one was set up in the same frame
  EXPECT_TRUE(game->startDayScreen);
  EXPECT_TRUE(game->training);
  h.step(2);
  EXPECT_TRUE(h.misses().empty());
}

// Skipping jumps the clip to its last frame, and the screen closes one step later. The cues and
// placements jumped over must not run late, or their music and sound would spill into the day.
TEST_F(IntroTest, SkipEndsTheStoryOnTheNextFrameWithNothingThatLiesAhead) {
  IntroScreen& screen = intro();
  stepToFrame(150);
  // Held separately because the pose is checked after the intro has gone.
  auto body = screen.worker->clip();
  press("skip_btn");
  EXPECT_TRUE(screen.didSkip);
  EXPECT_EQ(sound().playCount("buttonclick.wav"), 1);
  EXPECT_EQ(screen.clip->currentFrame(), screen.clip->totalFrames());
  EXPECT_TRUE(game->introScreen);  // still there until the next frame
  h.step();
  EXPECT_FALSE(game->introScreen);
  EXPECT_TRUE(game->hud);
  EXPECT_EQ(body->currentFrameLabel(), "intro1");  // placed no further
  EXPECT_EQ(sound().playCount("endofday.wav"), 0);
  // A track may already be playing or still be fading in, so both fields are checked.
  for (const char* key : {"other", "grill"}) {
    EXPECT_NE(game->soundManager->playingWhichTrack, key);
    EXPECT_NE(game->soundManager->fadingWhichTrack, key);
  }
}

// Every placement shows the figure on the screen; the scenes go to
// $SLUSH_SHOTS_DIR as pictures when it is set.
TEST_F(IntroTest, EveryPlacementShowsTheFigureOnScreen) {
  IntroScreen& screen = intro();
  const char* dir = std::getenv("SLUSH_SHOTS_DIR");
  for (const IntroScreen::Placement& p : IntroScreen::placements) {
    SCOPED_TRACE(p.label);
    stepToFrame(p.frame);
    const auto& body = (p.flipped ? screen.workerFlipped : screen.worker)->clip();
    // The box is taken in stage coordinates. The figure may hang over an edge, as only some
    // overlap with the stage is asked for.
    const rt::Rect box = body->bounds(&h.stage());
    // An empty box lying inside the stage would pass the four comparisons below.
    EXPECT_FALSE(box.isEmpty());
    EXPECT_LT(box.x, h.stage().stageWidth());
    EXPECT_GT(box.x + box.width, 0);
    EXPECT_LT(box.y, h.stage().stageHeight());
    EXPECT_GT(box.y + box.height, 0);
    if (dir && *dir)
      rt::writePNG(*rt::renderStageToBitmap(h.stage()),
                   std::string(dir) + "/intro_" + std::to_string(p.frame) + ".png");
  }
}

// On the widest windows the street reaches both edges: after the street's pan
// the pavement, not the sky, lies under the houses at either side, and the
// crowd of the first rush stands on it. The pictures go to $SLUSH_SHOTS_DIR.
class IntroWideTest : public IntroTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Resized before intro() starts the game, so the first fit is already made for this window.
  IntroWideTest() { h.resize(GetParam().first, GetParam().second); }
};

TEST_P(IntroWideTest, ThePavementReachesBothEdgesOfTheWindow) {
  intro();
  const char* dir = std::getenv("SLUSH_SHOTS_DIR");
  const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
  // Frame 199 comes after the street's pan and has its pixels checked; frame 700 is only drawn
  // and, on request, saved.
  for (int f : {199, 700}) {
    SCOPED_TRACE(f);
    stepToFrame(f);
    auto shot = rt::renderStageToBitmap(h.stage());
    if (dir && *dir) rt::writePNG(*shot, std::string(dir) + "/intro_wide_" + std::to_string(f) + "_" + size + ".png");
    if (f != 199) continue;  // the rush comes in through the shop's doors, which cover the street's ends
    const rt::MovieClip& layer = *game->resizerClip;
    // Samples three design units inside each edge, and never beyond the art's -137 to 777. In a
    // 2160 by 1080 window the left sample is at -134, which is pixel 360 - 134 * 2.25 = 58.5.
    for (double x : {std::max(game->OFFSCREEN_LEFT, -137.0) + 3, std::min(game->OFFSCREEN_RIGHT, 777.0) - 3}) {
      const uint32_t p = shot->getPixel(layer.x() + x * layer.scaleX(), layer.y() + 400 * layer.scaleY());
      EXPECT_NE(p & 0xFFFFFF, 0xA7D8F0u) << "sky under the street at x " << x;
      // Only green is compared, and 0xC2 give or take 12 means 182 to 206. The sky's green, 0xD8
      // or 216, lies outside that range.
      EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0xC2, 12) << "not the pavement at x " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, IntroWideTest,
                         ::testing::Values(std::pair{1280, 960}, std::pair{2160, 1080}, std::pair{3440, 1440}),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores, hence the
                           // plain "x" between the sizes.
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

// Does without the fixture because the art has to be changed before it is loaded. The intro must
// run to its end and set up the day with no figures, leaving only a trace line and the recorded
// misses.
TEST(IntroWithoutFigures, TheStoryStillPlaysWithoutTheWorkersArt) {
  // A library of all the art except the worker figure clip.
  rt::AssetSet art = GameAssets::compiledIn();
  // Removes the symbol from this test's own copy of the art set.
  std::erase_if(art.symbols, [](const rt::SymbolDef& d) { return d.name == "workerModel"; });
  rt::Harness h;
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  TraceCapture trace;
  GameAssets::load(h.library(), art);
  auto game = std::make_shared<GameModule>();
  h.stage().addChild(game);
  game->initGame();
  game->userData->createNewSlot(1, "Sam", "dizer");
  game->showIntroScreen();
  ASSERT_TRUE(game->introScreen);
  EXPECT_FALSE(game->introScreen->worker);
  EXPECT_TRUE(trace.contains("The intro's worker figures could not be made"));
  // The step limit keeps a story that never ends from hanging the test; the check after the loop
  // then fails.
  for (int i = 0; i < 1200 && game->introScreen; ++i) h.step();
  EXPECT_FALSE(game->introScreen);
  EXPECT_TRUE(game->hud);
  EXPECT_TRUE(game->orderScreen);  // its worker is missing too, and the day goes on
  // Two misses for the same symbol: one from the intro and one from the order screen, which wants
  // a worker too.
  EXPECT_EQ(h.misses(), (std::vector<std::string>{"symbol 'workerModel'", "symbol 'workerModel'"}));
  h.clearMisses();
  game.reset();
  h.stage().removeChildren();
}

}  // namespace
}  // namespace slush::test
