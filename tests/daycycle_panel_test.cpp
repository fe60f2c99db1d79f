// The between-days panel: its buttons come alive on frame 9 ("Decorate
// Lobby" only with more than the starting two furniture rows), it plays on
// past its advertising stop, each of the five choices leaves its own way and
// only the first counts, and its two news stars, lifted over the buttons.
#include "daycycle_fixture.h"
#include "screens/StartDayPanel.h"

namespace slush::test {
namespace {

class PanelTest : public DayCycleTest {
 protected:
  PanelTest() { user().currentDay = 4; }
  StartDayPanel& open() {
    container = std::make_shared<rt::MovieClip>();
    host->calls.clear();
    panel = std::make_unique<StartDayPanel>(*host, container);
    h.stage().addChild(container);
    return *panel;
  }
  void stepToFrame(int frame) {
    for (int i = 0; i < 40 && panel->clip->currentFrame() < frame; ++i) h.step();
  }
  // Steps until the panel has taken its way on.
  void stepToTheEnd() {
    for (int i = 0; i < 60 && !host->called("removeStartDayPanel") && !host->called("quitToTitle"); ++i) h.step();
  }
  void ownAnotherKindOfLobbyItem() {
    for (const FurniData& row : data->catalogue.furniItems)
      if (row.type == FurniData::TYPE_FURNI) {
        user().earnMinigameFurniture(row.tag);
        return;
      }
  }
  void served(const char* name) {
    const int index = data->roster.getCustomerIndex(name);
    ASSERT_GT(index, 0) << name;
    user().recordCustomerVisit(index);
  }
  std::vector<std::string> enables() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls)
      if (c.rfind("enableButtons", 0) == 0) out.push_back(c);
    return out;
  }

  std::shared_ptr<rt::MovieClip> container;
  std::unique_ptr<StartDayPanel> panel;
};

TEST_F(PanelTest, TheButtonsComeAliveOnFrameNineAndDecorateLobbyOnlyWithMoreFurniture) {
  ASSERT_EQ(user().furniInventory.size(), 2u);
  open();
  stepToFrame(StartDayPanel::stopFrame - 2);
  EXPECT_TRUE(enables().empty());
  h.step();
  EXPECT_EQ(panel->clip->currentFrame(), 9);
  EXPECT_EQ(enables(), std::vector<std::string>{"enableButtons:Continue >|Visit Shop|View Parade"});
  h.step(10);
  EXPECT_EQ(panel->clip->currentFrame(), StartDayPanel::stopFrame);  // it rests there
  EXPECT_EQ(enables().size(), 1u);
  panel->destroy();

  ownAnotherKindOfLobbyItem();
  ASSERT_EQ(user().furniInventory.size(), 3u);
  open();
  stepToFrame(9);
  EXPECT_EQ(enables(), std::vector<std::string>{"enableButtons:Continue >|Visit Shop|View Parade|Decorate Lobby"});
  EXPECT_TRUE(host->editor && host->editor->content->parent());  // the worker editor sits in the panel
}

TEST_F(PanelTest, EachChoiceLeavesItsOwnWayWhenTheClipEnds) {
  const struct {
    const char* event;
    const char* action;
    std::vector<std::string> steps;
  } cases[] = {
      {"clickContinue", "continue", {"showUnlockScreen", "removeStartDayPanel"}},
      {"clickShop", "shop", {"showShopScreen", "removeStartDayPanel"}},
      {"clickEditLobby", "lobbyeditor", {"showLobbyEditorScreen", "removeStartDayPanel"}},
      {"clickParade", "parade", {"showParadeScreen", "removeStartDayPanel"}},
      {"clickQuit", "quit", {"quitToTitle"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    StartDayPanel& p = open();
    stepToFrame(StartDayPanel::stopFrame);
    host->calls.clear();
    container->dispatch(c.event, true);
    EXPECT_EQ(p.action, c.action);
    EXPECT_EQ(p.clip->currentLabel(), "hide");
    EXPECT_EQ(p.clip->childAs<rt::MovieClip>("fader")->currentLabel(), "quickfadeout");
    EXPECT_EQ(host->steps(), (std::vector<std::string>{"disableButtons", "slidePanelOut"}));
    EXPECT_TRUE(host->called("sound:trayslide.wav"));
    EXPECT_EQ(host->called("music:none"), std::string(c.event) == "clickContinue");

    // The advertising stop is passed by itself, and the way on is taken on
    // the last frame, after the music loops come back.
    stepToFrame(StartDayPanel::adFrame);
    h.step();
    EXPECT_GT(p.clip->currentFrame(), StartDayPanel::adFrame);
    stepToTheEnd();
    std::vector<std::string> expected = {"disableButtons", "slidePanelOut", "restoreSoundAfterAd"};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    EXPECT_EQ(host->steps(), expected);
    h.step(5);
    EXPECT_EQ(host->steps().size(), expected.size());  // once
    p.destroy();
  }
}

TEST_F(PanelTest, OnlyTheFirstChoiceCounts) {
  StartDayPanel& p = open();
  stepToFrame(StartDayPanel::stopFrame);
  container->dispatch("clickShop", true);
  container->dispatch("clickEditLobby", true);
  container->dispatch("clickQuit", true);
  stepToTheEnd();
  EXPECT_EQ(p.action, "shop");
  EXPECT_FALSE(host->called("quitToTitle"));
  EXPECT_FALSE(host->called("showLobbyEditorScreen"));
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "disableButtons"), 1);
}

TEST_F(PanelTest, QuitBeforeFrameNineLeavesWithoutTheButtonsEverComingAlive) {
  open();
  h.step(3);
  container->dispatch("clickQuit", true);
  stepToTheEnd();
  EXPECT_TRUE(enables().empty());
  EXPECT_EQ(host->steps().back(), "quitToTitle");
}

TEST_F(PanelTest, TheStarsShowNewFloatsAndNewFurniture) {
  // The parade's own count: the player's float always, the other counted
  // floats once a rider is served; never the founder's or "sprinklow".
  const struct {
    const char* name;
    std::vector<const char*> served;
    double seen;
    bool floatStar;
  } cases[] = {
      {"a new slot has its own float to see", {}, 0, true},
      {"the float seen, nothing new", {}, 1, false},
      {"sprinklow's riders served: no new float", {"Zivar", "Rizeze"}, 1, false},
      {"a new float", {"Zuv"}, 1, true},
      {"that float seen already", {"Zuv"}, 2, false},
      {"one more of the same float changes nothing", {"Dizer", "Zizu"}, 2, false},
      {"a newer count than the parade's: no star", {}, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeDayHost>(*data);
    h.stage().removeChildren();
    h.stage().addChild(host->top);
    for (const char* name : c.served) served(name);
    user().seenFloatsInParade = c.seen;
    StartDayPanel& p = open();
    EXPECT_EQ(p.paradestar->visible(), c.floatStar);
    EXPECT_EQ(p.paradestar->parent() == host->top.get(), c.floatStar);
    EXPECT_FALSE(p.newstar->visible());
    EXPECT_EQ(p.newstar->parent(), p.clip.get());
    panel.reset();
  }
}

TEST_F(PanelTest, TheStarsLieOverTheButtonsAndGoWithThePanel) {
  ownAnotherKindOfLobbyItem();
  ASSERT_TRUE(user().hasNewFurni);
  StartDayPanel& p = open();
  ASSERT_EQ(p.newstar->parent(), host->top.get());
  ASSERT_EQ(p.paradestar->parent(), host->top.get());
  // Where the art puts them on the panel, now on the top layer.
  auto art = rt::Library::global()->createClip(StartDayPanel::SYMBOL);
  EXPECT_EQ(p.newstar->x(), art->child("furnistar")->x());
  EXPECT_EQ(p.newstar->y(), art->child("furnistar")->y());
  EXPECT_EQ(p.paradestar->x(), art->child("paradestar")->x());

  // Decorate Lobby hides them, clears the furniture news and the hint.
  stepToFrame(StartDayPanel::stopFrame);
  container->dispatch("clickEditLobby", true);
  EXPECT_FALSE(p.newstar->visible());
  EXPECT_FALSE(p.paradestar->visible());
  EXPECT_FALSE(user().hasNewFurni);
  EXPECT_TRUE(user().hasTrained("decorate"));
  stepToTheEnd();
  p.destroy();
  EXPECT_EQ(host->top->numChildren(), 0u);
  EXPECT_TRUE(host->called("editor.destroy"));
  EXPECT_EQ(container->numChildren(), 0u);

  // The next panel (after the lobby editor) has no furniture news.
  StartDayPanel& next = open();
  EXPECT_FALSE(next.newstar->visible());
}

}  // namespace
}  // namespace slush::test
