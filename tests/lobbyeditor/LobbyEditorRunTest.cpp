// A scripted run of the lobby editor on the whole game: from the between-days
// panel's "Decorate Lobby" into the editor, where a poster, a table and a
// jukebox come out of the inventory, the jukebox is carried to another cell,
// the poster is put away again, a wallpaper and a flooring go up and both
// colours are picked; back at the panel the lobby is saved, and the next
// day's order station shows it. Pictures go to $SLUSH_SHOTS_DIR when it is
// set, else to the test's temporary folder.
#include "api/DovetackAPI.h"
#include "api/HostedScreen.h"
#include "api/assets/MenuScreen.h"
#include "data/FurniData.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "models/FurnitureItem.h"
#include "models/LobbyGrid.h"
#include "screens/GameHUD.h"
#include "screens/LobbyEditorScreen.h"
#include "screens/OrderScreen.h"
#include "support/StationRun.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class LobbyEditorRun : public StationRun {
 protected:
  void shot(const std::string& what) { StationRun::shot("lobbyeditor_" + what); }
  DovetackAPI& api() { return *game->apiHelper->api; }

  LobbyEditorScreen& editor() { return *game->lobbyEditorScreen; }
  std::shared_ptr<rt::DisplayObject> part(const std::string& path) { return editor().clip->child(path); }
  // A point of the editor clip's space on the screen.
  rt::Point onScreen(rt::Point local) { return editor().clip->localToGlobal(local); }
  void tapAt(rt::Point global) {
    h.press(global.x, global.y);
    h.release(global.x, global.y);
    h.step();
  }
  void tap(const std::string& path) {
    auto target = part(path);
    ASSERT_TRUE(target->visible()) << path << " is hidden";
    const rt::Rect b = target->bounds(&h.stage());
    tapAt({b.x + b.width / 2, b.y + b.height / 2});
  }
  bool stripAtRest() {
    const int frame = editor().clip->childAs<rt::MovieClip>("inventory.panels")->currentFrame();
    return editor().inventoryIsOpen && (frame == 6 || frame == 17);
  }
  // Opens the tray on a tab and takes the row of that tag from its panel.
  void takeFromInventory(const std::string& tab, const std::string& tag, const std::string& picture = "") {
    if (!editor().inventoryIsOpen) {
      tap("inventory_open_btn");
      ASSERT_TRUE(editor().isInvOpening || editor().inventoryIsOpen) << "the tray did not open";
      ASSERT_TRUE(stepUntil([&] { return stripAtRest(); }, 120));
    }
    if (editor().mode != tab) {
      tap("inventory." + tab + "_btn");
      h.step();
      ASSERT_TRUE(stepUntil([&] { return stripAtRest(); }, 120));
    }
    const auto& list = editor().workingArray;
    const auto at = std::find(list.begin(), list.end(), tag);
    ASSERT_NE(at, list.end()) << tag << " is not offered on " << tab;
    if (!picture.empty()) shot(picture);
    tap("inventory.panels.panel" + std::to_string(at - list.begin() + 1));
    h.step(20);
  }
  FurnitureItem* item(const std::string& tag) {
    for (const auto& i : editor().furniItems)
      if (i->data.tag == tag) return i.get();
    return nullptr;
  }
  bool inLayout(const std::string& tag, double x, double y) {
    const auto& layout = game->userData->lobbyPlacement;
    return std::find(layout.begin(), layout.end(), LobbyRow{tag, x, y}) != layout.end();
  }
};

TEST_P(LobbyEditorRun, ThePanelsDecorateLobbyPlacesPiecesColoursTheLobbyAndTheNextDayShowsIt) {
  GameModule& g = newCareer(2, [](UserData& user) {
    for (const char* tag : {"poster_coconuts", "furni_slushmont_table_medium", "furni_jukebox", "wall3", "floor2"})
      user.earnMinigameFurniture(tag);
    user.setTrained("inventory");  // a later visit: the colour hint shows
    user.hasVisitedLobbyEditor = true;
  });
  UserData& user = *g.userData;
  ASSERT_TRUE(stepUntil([&] { return api().hasScreen("StartDayPanel"); }, 60));
  h.step(14);
  api().getScreen("StartDayPanel")->clip->dispatch("clickEditLobby", true);
  ASSERT_TRUE(stepUntil([&] { return g.lobbyEditorScreen != nullptr; }, 120));
  h.step(3);
  EXPECT_EQ(editor().whichContextTraining, "toptrim");
  shot("1_opened");

  // A poster, a table and the jukebox out of the inventory, each on its
  // first free spot.
  tap("inventory_open_btn");
  ASSERT_TRUE(stepUntil([&] { return stripAtRest(); }, 120));
  shot("1_inventory");
  takeFromInventory("poster", "poster_coconuts");
  takeFromInventory("furni", "furni_slushmont_table_medium");
  takeFromInventory("furni", "furni_jukebox");
  ASSERT_TRUE(item("poster_coconuts") && item("furni_slushmont_table_medium") && item("furni_jukebox"));
  EXPECT_TRUE(inLayout("poster_coconuts", 0, 0));
  EXPECT_TRUE(inLayout("furni_slushmont_table_medium", 0, 0));
  EXPECT_TRUE(inLayout("furni_jukebox", 0, 1));
  EXPECT_EQ(g.soundManager->track_jukebox->volume(), 1) << "a music piece plays from its placing";
  shot("2_placed");

  // The jukebox is carried to the front row, column 8.
  FurnitureItem* jukebox = item("furni_jukebox");
  const rt::Rect jb = jukebox->clip->bounds(&h.stage());
  h.press(jb.x + jb.width / 2, jb.y + jb.height / 2);
  h.step();
  EXPECT_EQ(editor().activeFurni(), jukebox);
  const rt::Point target = onScreen({LobbyGrid::FLOOR_X[2] + 32 * 8 + 10, LobbyGrid::FLOOR_Y[2] - 10});
  h.move(target.x, target.y);
  h.step(8);
  EXPECT_TRUE(editor().shouldShowPutAway());
  EXPECT_TRUE(part("grid")->visible());
  shot("3_carrying");
  h.release(target.x, target.y);
  h.step(3);
  EXPECT_TRUE(inLayout("furni_jukebox", 8, 2));
  EXPECT_FALSE(inLayout("furni_jukebox", 0, 1));
  EXPECT_EQ(jukebox->clip->parent(), part("floor2_layer").get());

  // The poster goes back into the inventory over the put-away tray.
  FurnitureItem* poster = item("poster_coconuts");
  const rt::Rect pb = poster->clip->bounds(&h.stage());
  h.press(pb.x + pb.width / 2, pb.y + pb.height / 2);
  h.step(10);
  const rt::Point tray = onScreen({30, 200});
  h.move(tray.x, tray.y);
  h.step(3);
  h.release(tray.x, tray.y);
  h.step(3);
  EXPECT_FALSE(item("poster_coconuts"));
  EXPECT_FALSE(user.isFurniInLobby("poster_coconuts"));
  EXPECT_EQ(user.getFurniAmount("poster_coconuts"), 1);

  // A wallpaper and a flooring go up.
  takeFromInventory("wallpaper", "wall3", "4_wallpaper_tab");
  takeFromInventory("flooring", "floor2");
  EXPECT_EQ(user.lobbyWallpaper, 3);
  EXPECT_EQ(user.lobbyFlooring, 2);

  // The trim and the countertop take colours of the swatch picture.
  tap("trim_btn");
  h.step();
  ASSERT_TRUE(part("colorpanel")->visible());
  EXPECT_EQ(editor().whichContextTraining, "none");
  shot("5_colours");
  auto panel = part("colorpanel");
  const uint32_t trimPick = editor().colorBMP->getPixel(8 * 30 + 15, 2 * 30 + 15) & 0xFFFFFF;
  tapAt(panel->localToGlobal({8 * 30 + 15, 2 * 30 + 15}));
  EXPECT_EQ(user.lobbyTrim, trimPick);
  tap("top_btn");
  h.step();
  const uint32_t topPick = editor().colorBMP->getPixel(1 * 30 + 15, 1 * 30 + 15) & 0xFFFFFF;
  tapAt(panel->localToGlobal({1 * 30 + 15, 1 * 30 + 15}));
  EXPECT_EQ(user.lobbyTop, topPick);
  h.step(10);
  shot("6_decorated");

  // The tips pages open over everything and close again.
  tap("help_btn");
  h.step();
  EXPECT_TRUE(part("trainingtips")->visible());
  shot("7_tips");
  tap("trainingtips.close_btn");
  EXPECT_FALSE(part("trainingtips")->visible());

  // Back at the panel the lobby is saved.
  tap("backtogame_btn");
  h.step(2);
  EXPECT_FALSE(g.lobbyEditorScreen);
  EXPECT_TRUE(api().hasScreen("StartDayPanel"));
  EXPECT_EQ(g.soundManager->track_jukebox->volume(), 0) << "leaving silences the music furniture";
  user.lobbyTrim = 0;  // read back from the save
  user.lobbyPlacement.clear();
  user.loadData(1);
  EXPECT_TRUE(user.isFurniInLobby("furni_jukebox"));
  EXPECT_EQ(user.lobbyTrim, trimPick);
  EXPECT_EQ(user.lobbyWallpaper, 3);

  // The next day's order station shows the lobby.
  h.step(14);
  api().getScreen("StartDayPanel")->clip->dispatch("clickContinue", true);
  ASSERT_TRUE(stepUntil([&] { return g.hud && g.hud->currentStation == "order"; }, 1500));
  h.step(30);
  ASSERT_TRUE(g.orderScreen);
  std::vector<std::string> tags;
  for (const auto& piece : g.orderScreen->furniItems) tags.push_back(piece->data.tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"furni_slushmont_table_medium", "furni_jukebox"}));
  shot("8_order_station");
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyEditorRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test
