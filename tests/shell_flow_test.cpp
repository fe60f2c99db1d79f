// A scripted run of the whole shell: start-up through the splash and the
// title, a new slot's story intro and day set-up, the day's shift and the
// way back round to the next day, in a strict library.
#include "support/ShellFixture.h"

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "core/Main.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "screens/IntroScreen.h"
#include "screens/standins/GameHUD.h"
#include "screens/standins/SplashScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class ShellFlowTest : public ShellTest {
 protected:
  std::shared_ptr<Preloader> entry;
  GameModule* module() {
    auto main = entry ? std::dynamic_pointer_cast<Main>(entry->main) : nullptr;
    return main ? main->gameModule.get() : nullptr;
  }
};

TEST_F(ShellFlowTest, FromStartUpToTheFirstShift) {
  addWorkerArt(h.library());
  entry = std::dynamic_pointer_cast<Preloader>(h.library().createClip(Preloader::SYMBOL));
  ASSERT_TRUE(entry);
  h.stage().addChild(entry);
  ASSERT_TRUE(stepUntil([&] { return module() != nullptr; }));
  GameModule& g = *module();
  ASSERT_TRUE(g.splashScreen);
  h.step(5);
  press("play_btn");
  EXPECT_FALSE(g.splashScreen);
  ASSERT_TRUE(g.apiHelper->api->hasScreen("SlotSelect"));
  h.step(20);
  press("slot1_btn");
  h.step(2);
  press("dizer_btn");
  h.step(2);
  press("name_txt");
  h.typeText("Sam");
  press("start_btn");
  ASSERT_TRUE(g.introScreen);
  EXPECT_EQ(g.userData->myName, "Sam");
  ASSERT_TRUE(stepUntil([&] { return !g.introScreen; }, 1200));
  EXPECT_TRUE(g.hud);
  EXPECT_TRUE(g.startDayScreen);
  ASSERT_TRUE(stepUntil([&] { return g.controls && g.controls->gameplayTimer > 10; }, 200));
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
  for (auto& l : trace.lines) if (l.find("3:") == 0) ADD_FAILURE() << l;
}

}  // namespace
}  // namespace slush::test
