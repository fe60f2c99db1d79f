// The lobby editor over a real profile and catalogue on a 640 by 480
// headless stage (the editor's clip at the design screen's left edge, so
// stage points are points of the editor's clip): the first free spots, the
// grids, placing, carrying, snapping and floating across the layers, the
// glide back, putting away, the theme starburst and the points, the
// inventory's tabs and pages, the colours across a save, the music
// furniture, and saved layouts the editor cannot show.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/FurniData.h"
#include "data/UserData.h"
#include "models/FurnitureItem.h"
#include "models/FurnitureThumbnail.h"
#include "models/LobbyGrid.h"
#include "profile_fixture.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/LobbyEditorHost.h"
#include "screens/LobbyEditorScreen.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {
namespace {

// Stands between the editor and the real profile and catalogue. Data requests pass through to the
// StandInHost, while sounds, music changes, metrics, badges and screen changes are appended to one
// list in the order they come, each as a plain string, so a test can count a call or check which
// came last.
class FakeEditorHost : public LobbyEditorHost {
 public:
  explicit FakeEditorHost(StandInHost& d) : data(d) {
    // Each kind has its own channel, so a test can tell which instrument is playing. Only these
    // three names may be passed to volume(), which uses the channel without a check.
    for (const char* kind : {"jukebox", "phonograph", "boombox"})
      tracks[kind] = std::make_shared<rt::SoundChannel>(nullptr, 0, 2147483647, 0, 0);
  }
  std::shared_ptr<rt::Container> gameOverlay() override { return overlay; }
  double offscreenLeft() const override { return 0; }
  double offscreenRight() const override { return 640; }
  double upscaleAmount() const override { return 1; }
  UserData& profile() override { return *data.user; }
  const FurniData* furniFromTag(const std::string& tag) const override { return data.catalogue.getFurniFromTag(tag); }
  std::string musicTag(const std::string& kind) const override {
    if (kind == "jukebox") return data.catalogue.jukeboxTag;
    if (kind == "phonograph") return data.catalogue.phonographTag;
    if (kind == "boombox") return data.catalogue.boomboxTag;
    return "";
  }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }
  rt::SoundChannelPtr musicTrack(const std::string& kind) override { return tracks[kind]; }
  bool isMuted() const override { return muted; }
  void muteSound() override { muted = true; }
  void unmuteSound() override { muted = false; }
  void trackCustomMetric(const std::string& name, const std::string&, bool) override {
    // Only the metric's name is kept; its other two arguments are dropped, so tests can check that
    // it was sent but not with what value.
    calls.push_back("metric:" + name);
  }
  void recordTagged(const std::string& tag) override { calls.push_back("badge:" + tag); }
  void showStartDayPanel() override { calls.push_back("showStartDayPanel"); }
  void removeLobbyEditorScreen() override { calls.push_back("removeLobbyEditorScreen"); }

  // Matches the whole string including its prefix: a sound is counted as "sound:droptopping.wav",
  // not by its file name alone.
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  double volume(const char* kind) { return tracks[kind]->volume(); }

  StandInHost& data;
  std::shared_ptr<rt::Sprite> overlay = std::make_shared<rt::Sprite>();
  std::map<std::string, rt::SoundChannelPtr> tracks;
  std::vector<std::string> calls;
  bool muted = false;
};

// Builds a profile in slot 1, a host over it and an empty stage, but no editor: each test first
// arranges stock and layout and then calls open(), because the editor rebuilds the saved layout in
// its first frame. Tests then drive it through its own click methods or through pointer events on
// the harness.
class LobbyEditorTest : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"lobby/", "training.json"});
    return set;
  }
  LobbyEditorTest() {
    // The empty memory store goes in before the profile is created, so that nothing saved by an
    // earlier test can be read back and saves stay off the disk.
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    registerArt(h.library(), art());
    data = std::make_unique<StandInHost>();
    user().createNewSlot(1, "Sam", "dizer");
    // These two marks make the visit look like a later one, which keeps the first-visit inventory
    // hint out of the other tests. The hints test undoes both.
    user().hasVisitedLobbyEditor = true;
    user().setTrained("inventory");
    host = std::make_unique<FakeEditorHost>(*data);
    h.stage().addChild(host->overlay);
  }
  ~LobbyEditorTest() override {
    // The editor is destroyed by hand while its host, its profile and the stage still exist, and
    // before the stage is emptied under it. The fresh store then drops what the test saved.
    screen.reset();
    h.stage().removeChildren();
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }

  UserData& user() { return *data->user; }
  const FurniData& row(const std::string& tag) { return *data->catalogue.getFurniFromTag(tag); }
  void stock(const std::string& tag, int copies = 1) {
    for (int i = 0; i < copies; ++i) user().earnMinigameFurniture(tag);
  }
  // The editor after its first frame (the saved layout rebuilt).
  LobbyEditorScreen& open() {
    // The new editor is constructed before the assignment releases an old one. Tests that open a
    // second time therefore reset the screen first, so that two editors never share the overlay.
    screen = std::make_unique<LobbyEditorScreen>(*host);
    h.step();
    return *screen;
  }
  void openTray() {
    screen->openInventory();
    // The tray slides open over several frames, so this waits up to 60 of them; with the tray
    // already open the loop does not run. The fatal check below leaves only this helper, not the
    // test that called it.
    for (int i = 0; i < 60 && !screen->inventoryIsOpen; ++i) h.step();
    ASSERT_TRUE(screen->inventoryIsOpen);
  }
  // Takes a tag from the tray on its tab.
  FurnitureItem* take(const std::string& tag) {
    const FurniData& r = row(tag);
    // The row's type doubles as the name of its tab, so a poster row selects the "poster" tab.
    const std::string tab = r.type;
    if (screen->mode != tab) screen->selectMode(tab);
    // Stock may have been added after the editor opened, as with the seventh poster below, so the
    // lists are rebuilt before the tag is looked up.
    screen->refreshInventory();
    openTray();
    screen->populatePanels();
    const auto& list = screen->workingArray;
    const auto at = std::find(list.begin(), list.end(), tag);
    EXPECT_NE(at, list.end()) << tag;
    const size_t before = screen->furniItems.size();
    // The list counts from 0 and the panels from 1, so the first entry is taken as panel 1.
    screen->grabFurniFromInventory(static_cast<int>(at - list.begin()) + 1);
    // A new piece is expected at the end of the list. Null means that none was added, which is how
    // the full-wall test sees the refusal.
    return screen->furniItems.size() > before ? screen->furniItems.back().get() : nullptr;
  }
  FurnitureItem* piece(const std::string& tag) {
    for (const auto& i : screen->furniItems)
      if (i->data.tag == tag) return i.get();
    return nullptr;
  }
  // x and y are a column and a row, not stage units: (6, 2) is column 6 of floor row 2. The row
  // must match in tag and in both numbers.
  bool inLayout(const std::string& tag, double x, double y) {
    const auto& layout = user().lobbyPlacement;
    return std::find(layout.begin(), layout.end(), LobbyRow{tag, x, y}) != layout.end();
  }
  // Picks a piece up by pressing on it, then moves the pointer.
  void pickUp(FurnitureItem& item) {
    // Presses the middle of the piece as it stands on the stage, so nothing may cover it there.
    // After a take() the tests let 20 or more frames pass first, because the tray is still
    // closing.
    const rt::Rect b = item.clip->bounds(&h.stage());
    h.press(b.x + b.width / 2, b.y + b.height / 2);
    h.step();
    ASSERT_EQ(screen->activeFurni(), &item);
  }
  void moveTo(rt::Point p) {
    h.move(p.x, p.y);
    h.step();
  }
  // Sums the occupied cells of both grids. A 3 by 3 poster counts 9 and the surfboard 2, so a
  // total that is too high reveals cells left marked after a move or a removal.
  int takenCells() {
    int n = 0;
    for (const auto& r : screen->wallGrid) n += static_cast<int>(std::count(r.begin(), r.end(), 1));
    for (const auto& r : screen->floorGrid) n += static_cast<int>(std::count(r.begin(), r.end(), 1));
    return n;
  }
  std::shared_ptr<rt::DisplayObject> part(const char* path) { return screen->clip->child(path); }
  std::string text(const char* path) { return screen->clip->childAs<rt::TextField>(path)->text(); }

  TraceCapture trace;
  rt::Harness h;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeEditorHost> host;
  std::unique_ptr<LobbyEditorScreen> screen;
};

// Marks a footprint on a grid the way the editor does.
template <size_t W, size_t H>
void mark(std::array<std::array<int, W>, H>& grid, LobbyGrid::Cell at, int width, int depth) {
  // A 3 by 3 footprint at {3, 0} marks columns 3 to 5 of rows 0 to 2. The indexes are not checked,
  // so the footprint must lie inside the grid; the callers pass spots that fit.
  for (int r = at.row; r < at.row + depth; ++r)
    for (int c = at.column; c < at.column + width; ++c) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
}

TEST_F(LobbyEditorTest, FreeSpotsFillTheWallRowByRowAndTheFloorColumnByColumn) {
  LobbyEditorScreen& s = open();
  const FurniData poster("F", "p", "P", 0, "", "", "poster", 3, 3);
  using Cell = LobbyGrid::Cell;
  // The wall is 16 columns wide. Five posters take columns 0 to 14, the one column left is too
  // narrow for a sixth, and rows 1 and 2 are covered by the same posters, so the search ends at
  // row 3.
  for (Cell want : {Cell{0, 0}, Cell{3, 0}, Cell{6, 0}, Cell{9, 0}, Cell{12, 0}, Cell{0, 3}}) {
    const auto spot = s.getAvailableSpotForFurni(poster);
    ASSERT_TRUE(spot);
    EXPECT_EQ(*spot, want);
    mark(s.wallGrid, *spot, 3, 3);
  }
  const FurniData pair("F", "f", "F", 0, "", "", "furni", 2, 1);
  // On the floor the three rows of a column are tried before the next column. Each pair also
  // covers column 1, so after (0, 2) the next free spot is column 2.
  for (Cell want : {Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{2, 0}, Cell{2, 1}, Cell{2, 2}}) {
    const auto spot = s.getAvailableSpotForFurni(pair);
    ASSERT_TRUE(spot);
    EXPECT_EQ(*spot, want);
    mark(s.floorGrid, *spot, 2, 1);
  }
  s.createGrids();
  mark(s.floorGrid, {0, 0}, 2, 1);
  // With columns 0 and 1 of row 0 taken, a piece 5 wide would fit in row 0 from column 2, but row
  // 1 of column 0 is tried earlier and wins.
  EXPECT_EQ(s.getAvailableSpotForFurni(FurniData("F", "w", "W", 0, "", "", "furni", 5, 1)), (Cell{0, 1}));

  // A full wall refuses posters but not floor items; wallpaper always fits.
  for (auto& r : s.wallGrid) r.fill(1);
  EXPECT_FALSE(s.roomForFurni(FurniData("F", "q", "Q", 0, "", "", "poster", 1, 1)));
  EXPECT_TRUE(s.roomForFurni(pair));
  // Wallpaper takes no cells, so the full wall does not matter to it.
  EXPECT_TRUE(s.roomForFurni(row("wall3")));

  // The grid tests stop at every edge.
  s.createGrids();
  // On empty grids only the edges can refuse. Column 13 plus 3 is exactly 16 and row 4 plus 3
  // exactly 7, the size of the wall; one more either way, or a negative column, fails.
  EXPECT_TRUE(s.isWallGridFree(13, 4, 3, 3));
  EXPECT_FALSE(s.isWallGridFree(14, 4, 3, 3));
  EXPECT_FALSE(s.isWallGridFree(0, 5, 1, 3));
  EXPECT_FALSE(s.isWallGridFree(-1, 0, 1, 1));
  // The floor has 16 columns and 3 rows: 11 plus 5 just fits, 12 plus 5 does not, and row 3 does
  // not exist.
  EXPECT_TRUE(s.isFloorGridFree(11, 2, 5));
  EXPECT_FALSE(s.isFloorGridFree(12, 2, 5));
  EXPECT_FALSE(s.isFloorGridFree(0, 3, 1));
}

TEST_F(LobbyEditorTest, TakenPiecesPlaceThemselvesAndWarnWhenTheWallIsFull) {
  stock("poster_coconuts", 6);
  stock("furni_surfboard");
  LobbyEditorScreen& s = open();
  // A floor item is in stock, so the editor opens on the furniture tab; without one it opens on
  // posters, as the paging test shows.
  EXPECT_EQ(s.mode, "furni");
  FurnitureItem* poster = take("poster_coconuts");
  ASSERT_TRUE(poster);
  EXPECT_TRUE(inLayout("poster_coconuts", 0, 0));
  EXPECT_EQ(poster->clip->parent(), part("wall_layer").get());
  // The wall's column 0 starts at x 117, and each further column adds 32.
  EXPECT_EQ(poster->clip->x(), 117);
  EXPECT_FALSE(s.activeFurni());
  EXPECT_TRUE(s.isInvClosing) << "taking a piece closes the tray";
  EXPECT_EQ(s.whichContextTraining, "poster");
  EXPECT_EQ(host->count("sound:droptopping.wav"), 1);
  EXPECT_EQ(host->count("metric:Placed_Furniture"), 1);

  // Four more fill the top row, the sixth goes below; on a full wall the
  // panel warns and nothing changes.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(take("poster_coconuts"));
  EXPECT_TRUE(inLayout("poster_coconuts", 0, 3));
  EXPECT_EQ(host->count("metric:Placed_Furniture"), 1) << "reported once per slot";
  // The grid is filled by hand, without pieces to match, so that the refusal can only come from
  // the grid. All six posters are placed by now, hence the extra copy, without which the tray
  // would have none to offer.
  for (auto& r : s.wallGrid) r.fill(1);
  stock("poster_coconuts");
  const size_t before = user().lobbyPlacement.size();
  EXPECT_FALSE(take("poster_coconuts"));
  EXPECT_EQ(user().lobbyPlacement.size(), before);
  bool warned = false;
  for (int i = 1; i <= 12; ++i) {
    auto panel = s.clip->childAs<rt::MovieClip>("inventory.panels.panel" + std::to_string(i));
    // The poster's panel number is not assumed, so the twelve panels of the page are searched.
    // Hidden panels are passed over, since a warning inside one would not be seen.
    if (panel->visible() && panel->child("warning")->visible()) warned = true;
  }
  EXPECT_TRUE(warned);
  EXPECT_TRUE(take("furni_surfboard")) << "the floor still has room";
  EXPECT_TRUE(inLayout("furni_surfboard", 0, 0));
}

TEST_F(LobbyEditorTest, ACarriedPieceSnapsFloatsSwitchesLayersAndDropsOnAFreeCell) {
  stock("poster_coconuts", 2);
  stock("furni_surfboard");
  LobbyEditorScreen& s = open();
  FurnitureItem* first = take("poster_coconuts");
  FurnitureItem* second = take("poster_coconuts");
  FurnitureItem* board = take("furni_surfboard");
  ASSERT_TRUE(first && second && board);
  h.step(20);

  pickUp(*board);
  EXPECT_FALSE(inLayout("furni_surfboard", 0, 0)) << "a held piece is out of the layout";
  EXPECT_EQ(user().getFurniAmount("furni_surfboard"), 1);
  EXPECT_TRUE(s.shouldShowPutAway());
  // Calls the selection directly on another piece while the board is held; the held piece has to
  // win, and the other must not start dragging.
  first->selectFurni();
  EXPECT_EQ(s.activeFurni(), board) << "one piece at a time";
  EXPECT_FALSE(first->isDragging);
  // Over a free cell of floor row 1 it snaps there, half see-through.
  moveTo({121 + 32 * 5 + 8, 358 - 4});
  EXPECT_EQ(board->clip->parent(), part("floor1_layer").get());
  // Floor row 1 starts at x 121 and stands on y 358. The pointer is 8 units into column 5 and 4
  // above the line, so the piece lands on 121 + 160 = 281, not at the pointer.
  EXPECT_EQ(board->clip->x(), 121 + 32 * 5);
  EXPECT_EQ(board->clip->y(), 358);
  EXPECT_DOUBLE_EQ(board->clip->alpha(), 0.9);
  EXPECT_TRUE(part("grid")->visible());
  // Between two rows it floats at the pointer on the moving layer.
  moveTo({300, 300});
  EXPECT_EQ(board->clip->parent(), part("moving_layer").get());
  // When floating, the registration point is kept half a cell, 16 units, to the left of and below
  // the pointer.
  EXPECT_EQ(board->clip->x(), 300 - 16);
  EXPECT_EQ(board->clip->y(), 300 + 16);
  EXPECT_DOUBLE_EQ(board->clip->alpha(), 0.5);
  // Where it does not fit (the last column of row 0) it floats in that row.
  moveTo({140 + 32 * 15 + 4, 280});
  // The board is 2 cells wide and would need a column 16. It still joins the row's layer, so the
  // layer alone does not tell that a drop is allowed; the alpha does.
  EXPECT_EQ(board->clip->parent(), part("floor0_layer").get());
  EXPECT_DOUBLE_EQ(board->clip->alpha(), 0.5);
  // Dropped on row 2, column 6.
  moveTo({102 + 32 * 6 + 2, 410});
  h.release(102 + 32 * 6 + 2, 410);
  h.step();
  // Floor row 2 starts at x 102, so the pointer at 102 + 192 + 2 is in column 6.
  EXPECT_TRUE(inLayout("furni_surfboard", 6, 2));
  EXPECT_EQ(board->xtile, 6);
  EXPECT_EQ(board->ytile, 2);
  EXPECT_EQ(board->clip->parent(), part("floor2_layer").get());
  EXPECT_DOUBLE_EQ(board->clip->alpha(), 1);
  EXPECT_FALSE(s.activeFurni());
  EXPECT_FALSE(s.shouldShowPutAway());

  // A poster over the other poster floats and, released there, glides back
  // to its last cell, placed again at once.
  pickUp(*second);
  moveTo({117 + 8, 13 + 8});
  // The pointer is in cell (0, 0), which the first poster covers, so the second joins the wall
  // layer but stays at the alpha of a piece that cannot drop.
  EXPECT_DOUBLE_EQ(second->clip->alpha(), 0.5);
  EXPECT_EQ(second->clip->parent(), part("wall_layer").get());
  h.release(117 + 8, 13 + 8);
  EXPECT_TRUE(second->isTweeningBack);
  // The layout and the grid have the old cell, column 3, back on release, while the clip is still
  // on its way. Saving or placing during the glide therefore sees the cell as taken.
  EXPECT_TRUE(inLayout("poster_coconuts", 3, 0));
  EXPECT_FALSE(s.isWallGridFree(3, 0, 1, 1));
  // From 300 units away: 250, 41.7, 6.9 and 1.2 units, then the snap.
  second->clip->setPosition(117 + 96 + 300, 13);
  std::vector<double> gaps;
  for (int i = 0; i < 5; ++i) {
    h.step();
    gaps.push_back(second->clip->x() - (117 + 96));
  }
  // Each frame covers five sixths of what is left, so the gap divides by six: 300, 50, 8.33, 1.39,
  // 0.23. The fifth frame closes the rest outright, because division alone would never reach zero.
  EXPECT_NEAR(gaps[0], 50, 1e-9);
  EXPECT_NEAR(gaps[1], 50 / 6.0, 1e-9);
  EXPECT_NEAR(gaps[2], 50 / 36.0, 1e-9);
  EXPECT_NEAR(gaps[3], 50 / 216.0, 1e-9);
  EXPECT_EQ(gaps[4], 0);
  EXPECT_FALSE(second->isTweeningBack);
  EXPECT_DOUBLE_EQ(second->clip->alpha(), 1);

  // A quick tap drops a piece with its corner at the tapped cell.
  h.press(117 + 10, 13 + 32 + 10);  // cell (0, 1) of the wall
  h.release(117 + 10, 13 + 32 + 10);
  h.step();
  // The press landed in the poster's second row of cells. Its corner goes to that cell although
  // the pointer never moved, so the poster ends one row lower.
  EXPECT_TRUE(inLayout("poster_coconuts", 0, 1));
  EXPECT_EQ(first->clip->y(), 13 + 32);
  // Two posters and the board. The first poster's new place overlaps its old one, so a row left
  // marked from before the move would show as 3 cells too many.
  EXPECT_EQ(takenCells(), 9 + 9 + 2);
}

TEST_F(LobbyEditorTest, PuttingAwayReturnsTheCopyAndOnlyTheLastJukeboxFallsSilent) {
  stock("furni_jukebox", 2);
  stock("poster_coconuts");
  user().lobbyPlacement = {};
  LobbyEditorScreen& s = open();
  FurnitureItem* one = take("furni_jukebox");
  FurnitureItem* two = take("furni_jukebox");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(host->volume("jukebox"), 1);
  h.step(20);

  // Over the open put-away tray.
  pickUp(*two);
  // Gives the put-away tray time to slide in; the drop only counts as putting away over the open
  // tray.
  h.step(12);
  moveTo({20, 200});
  h.release(20, 200);
  h.step();
  EXPECT_TRUE(piece("furni_jukebox"));
  EXPECT_EQ(s.furniItems.size(), 1u);
  EXPECT_EQ(user().getFurniAmount("furni_jukebox"), 1);
  // The volume depends on whether another jukebox still stands in the lobby, not on the removal
  // itself; it falls to 0 only with the second one.
  EXPECT_EQ(host->volume("jukebox"), 1) << "one jukebox still plays";
  EXPECT_EQ(host->count("sound:set_empty_cup.wav"), 1);

  // The put-away button takes the last one.
  pickUp(*one);
  s.clickPutAway();
  h.step();
  EXPECT_TRUE(s.furniItems.empty());
  EXPECT_EQ(user().getFurniAmount("furni_jukebox"), 2);
  EXPECT_EQ(host->volume("jukebox"), 0);
  EXPECT_EQ(takenCells(), 0);

  // Opening the tray while holding puts the held piece away first.
  FurnitureItem* poster = take("poster_coconuts");
  ASSERT_TRUE(poster);
  h.step(20);
  pickUp(*poster);
  // The held piece is already out of the layout, so it has to go back into stock here or it would
  // be lost.
  s.clickOpenInventory();
  EXPECT_TRUE(s.furniItems.empty());
  EXPECT_EQ(user().getFurniAmount("poster_coconuts"), 1);
  EXPECT_TRUE(user().lobbyPlacement.empty());
}

TEST_F(LobbyEditorTest, TheRemovePanelPutsAwayEveryPosterOrEveryPieceOfFurniture) {
  stock("poster_coconuts", 2);
  stock("furni_surfboard");
  LobbyEditorScreen& s = open();
  auto panel = part("removepanel");
  EXPECT_EQ(panel->y(), 436) << "lowered while the lobby is empty";
  take("poster_coconuts");
  take("poster_coconuts");
  FurnitureItem* board = take("furni_surfboard");
  h.step(20);
  EXPECT_NEAR(panel->y(), 400, 1e-3);

  // Not while a piece is held; the panel goes down then.
  pickUp(*board);
  s.clickRemoveAll();
  // The click is refused while a piece is held, and the panel returns to its lowered place at y
  // 436. Its other two rests are 400 with pieces in the lobby and 331 when expanded.
  EXPECT_FALSE(s.removePanelExpanded);
  h.step(12);
  EXPECT_EQ(panel->y(), 436);
  s.clickPutAway();
  stock("furni_surfboard");
  take("furni_surfboard");
  h.step(20);

  s.clickRemoveAll();
  EXPECT_TRUE(s.removePanelExpanded);
  // Expanding swaps the single button for separate ones, so posters and furniture are removed by
  // different clicks.
  EXPECT_FALSE(part("removepanel.removeall_btn")->visible());
  EXPECT_TRUE(part("removepanel.removeposters_btn")->visible());
  h.step(20);
  EXPECT_NEAR(panel->y(), 331, 1e-3);
  s.clickRemoveAllPosters();
  EXPECT_FALSE(s.removePanelExpanded);
  ASSERT_EQ(s.furniItems.size(), 1u);
  EXPECT_EQ(s.furniItems[0]->data.tag, "furni_surfboard");
  EXPECT_EQ(user().getFurniAmount("poster_coconuts"), 2);
  EXPECT_EQ(user().lobbyPlacement.size(), 1u);
  // Asks for the whole 16 by 7 wall at once, so one cell left marked by either poster would fail
  // it.
  EXPECT_TRUE(s.isWallGridFree(0, 0, 16, 7));
  // Removing the posters folded the panel, so it is expanded again before the furniture button is
  // used.
  s.clickRemoveAll();
  s.clickRemoveAllFurni();
  EXPECT_TRUE(s.furniItems.empty());
  EXPECT_TRUE(user().lobbyPlacement.empty());
  EXPECT_EQ(takenCells(), 0);
}

TEST_F(LobbyEditorTest, PointsShowOutOfTheMaximumAndTheStarburstMarksAMatchingTheme) {
  stock("poster_coconuts");
  stock("furni_surfboard");
  stock("furni_jukebox");
  LobbyEditorScreen& s = open();
  auto star = s.clip->childAs<rt::MovieClip>("matchstar");
  const auto points = [&] {
    // Adding 0.5 and taking the floor rounds to the nearest whole point: 12.5 becomes 13 and 12.4
    // becomes 12.
    return rt::numberToString(std::floor(user().getLobbyPercent() * user().getLobbyMaxPoints() + 0.5)) + "/" +
           rt::numberToString(user().getLobbyMaxPoints()) + " Points";
  };
  EXPECT_EQ(text("points_txt"), points());

  take("furni_jukebox");
  EXPECT_EQ(star->currentFrame(), 1) << "the only piece of its theme";
  take("poster_coconuts");
  EXPECT_EQ(star->currentFrame(), 1);
  FurnitureItem* board = take("furni_surfboard");
  EXPECT_EQ(star->currentLabel(), "show");
  EXPECT_EQ(text("matchstar.inside.num_txt"), "2");
  // At the middle of the top of the board's art.
  EXPECT_NEAR(star->x(), board->clip->x() + board->clip->width() / 2, 1e-9);
  // The burst sits at the top of the piece but no higher than half its own height, which keeps it
  // from being cut off at the stage's upper edge.
  EXPECT_NEAR(star->y(), std::max(board->clip->y() - board->clip->height(), star->height() / 2), 1e-9);
  EXPECT_EQ(text("points_txt"), points());
  // The bar follows the rounded points, not the raw percentage, so it agrees with the number
  // shown. It runs from x -20 at no points to 83 at the maximum.
  const double share =
      std::floor(user().getLobbyPercent() * user().getLobbyMaxPoints() + 0.5) / user().getLobbyMaxPoints();
  EXPECT_NEAR(part("pointbar")->x(), -20 + share * 103, 1e-9);

  // Moving a piece placed once shows no burst.
  h.step(40);
  // The 40 frames let the burst play out, so the frame noted is at rest and a burst started by the
  // move would change it.
  const int frame = star->currentFrame();
  pickUp(*board);
  moveTo({102 + 32 * 10 + 2, 410});
  h.release(102 + 32 * 10 + 2, 410);
  h.step();
  EXPECT_TRUE(inLayout("furni_surfboard", 10, 2));
  EXPECT_EQ(star->currentFrame(), frame);
}

TEST_F(LobbyEditorTest, ALobbyWithoutAMaximumShowsNoPointsRatherThanARatioOfNothing) {
  // Numbers no catalogue row carries: nothing in the lobby counts.
  user().lobbyWallpaper = 99;
  user().lobbyFlooring = 99;
  // A maximum of 0 is the divisor of the share of points, so the bar has to stay at its start and
  // the text must read 0/0. No points out of none must not earn the points badge either.
  ASSERT_EQ(user().getLobbyMaxPoints(), 0);
  LobbyEditorScreen& s = open();
  EXPECT_EQ(text("points_txt"), "0/0 Points");
  EXPECT_EQ(part("pointbar")->x(), s.pointbarStartX);
  s.checkForBadges();
  EXPECT_EQ(host->count("badge:lobbypoints"), 0);
}

TEST_F(LobbyEditorTest, TheInventoryPagesByTwelveAndMarksTheWallpaperThatIsUp) {
  // No floor items in stock: the tray opens on posters, empty as well.
  LobbyEditorScreen& s = open();
  EXPECT_EQ(s.mode, "poster");
  s.populatePanels();
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(part(("inventory.panels.panel" + std::to_string(i)).c_str())->visible());
  screen.reset();

  int posters = 0;
  // Thirteen posters are one more than a page holds, so the second page has just its first panel
  // in use.
  for (const FurniData& r : data->catalogue.furniItems)
    if (r.type == FurniData::TYPE_POSTER && posters < 13) {
      stock(r.tag);
      ++posters;
    }
  stock("wall3");
  open();
  screen->selectMode("poster");
  openTray();
  h.step(30);
  // Frame 6 is one of the strip's resting frames; the arrows are checked only after the slide has
  // ended.
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("inventory.panels")->currentFrame(), 6);
  EXPECT_TRUE(part("inventory.next_btn")->visible());
  EXPECT_FALSE(part("inventory.prev_btn")->visible());
  screen->clickNext();
  h.step(30);
  EXPECT_EQ(screen->whichSet, 2);
  EXPECT_TRUE(part("inventory.panels.panel1")->visible());
  EXPECT_FALSE(part("inventory.panels.panel2")->visible());
  EXPECT_FALSE(part("inventory.next_btn")->visible());
  EXPECT_TRUE(part("inventory.prev_btn")->visible());

  // Wallpaper: every owned row, the one up ticked with an empty tally.
  screen->clickChangeMode("wallpaper_btn");
  h.step(30);
  // The new slot starts with wall1 up, and it stays in the list although it is in use. It comes
  // second here, so the tick belongs on panel 2.
  ASSERT_EQ(screen->workingArray, (std::vector<std::string>{"wall3", "wall1"}));
  EXPECT_FALSE(part("inventory.panels.panel1.checkmark")->visible());
  EXPECT_FALSE(part("inventory.panels.panel1.tally")->visible());
  EXPECT_TRUE(part("inventory.panels.panel2.checkmark")->visible());
  EXPECT_TRUE(part("inventory.panels.panel2.tally")->visible());
  EXPECT_EQ(text("inventory.panels.panel2.tally.amount_txt"), "");
  auto before = screen->backdropBitmap;
  screen->grabFurniFromInventory(1);
  EXPECT_EQ(user().lobbyWallpaper, 3);
  EXPECT_NE(screen->backdropBitmap, before) << "the backdrop is drawn again";
  EXPECT_TRUE(screen->isInvClosing);
}

TEST_F(LobbyEditorTest, ColoursComeFromTheSwatchPixelAndBlackSurvivesASave) {
  stock("poster_window");
  LobbyEditorScreen& s = open();
  FurnitureItem* window = take("poster_window");
  ASSERT_TRUE(window);
  const int w = s.colorBMP->width(), hgt = s.colorBMP->height();
  s.clickTrimButton();
  EXPECT_TRUE(s.showTrimPopup);
  h.step();
  EXPECT_TRUE(part("colorpanel")->visible());
  EXPECT_EQ(part("colorpanel.pointer")->x(), 332);
  // Outside the picture: nothing, and the popup stays.
  s.clickColorPanel({-2, 10});
  // Valid rows run from 0 to hgt - 1, so a y equal to the height is already outside.
  s.clickColorPanel({10, static_cast<double>(hgt)});
  EXPECT_TRUE(s.showTrimPopup);
  EXPECT_EQ(user().lobbyTrim, 0xC580FFu);
  // The darkest swatch is black.
  s.clickColorPanel({w - 0.5, hgt - 0.5});
  // w - 0.5 falls in the last pixel column, w - 1. Black is the number 0, so it must be stored as
  // a real choice and not taken for no colour.
  EXPECT_EQ(user().lobbyTrim, 0u);
  EXPECT_FALSE(s.showTrimPopup);
  // The trim is tinted by multiplying its channels, so black shows as a multiplier of 0.
  EXPECT_DOUBLE_EQ(window->clip->child("trim")->colorTransform().redMultiplier, 0);
  EXPECT_DOUBLE_EQ(part("trim_swatch")->colorTransform().greenMultiplier, 0);

  s.clickTopButton();
  s.clickTrimButton();
  EXPECT_TRUE(s.showTrimPopup);
  EXPECT_FALSE(s.showTopPopup) << "one popup at a time";
  s.clickTopButton();
  // The mask drops the bits above the 24 colour bits, since the profile stores the colour without
  // them.
  const uint32_t pixel = s.colorBMP->getPixel(45, 15) & 0xFFFFFF;
  // Positions are cut to whole pixels, not rounded: 45.7 reads column 45, where rounding would
  // read 46.
  s.clickColorPanel({45.7, 15.2});
  EXPECT_EQ(user().lobbyTop, pixel);

  s.clickTopButton();
  s.clickColorPanel({w - 1.0, hgt - 1.0});
  EXPECT_EQ(user().lobbyTop, 0u);
  s.clickBackToGame();
  // Both colours are overwritten in memory after the save, so the zeros found after loading can
  // only have come from the store.
  user().lobbyTrim = user().lobbyTop = 0x123456;
  user().loadData(1);
  EXPECT_EQ(user().lobbyTrim, 0u);
  EXPECT_EQ(user().lobbyTop, 0u);
  EXPECT_TRUE(user().isFurniInLobby("poster_window"));
}

TEST_F(LobbyEditorTest, LeavingSilencesTheMusicSavesAndKeepsAHeldPieceInStock) {
  stock("furni_jukebox");
  stock("furni_phonograph");
  user().lobbyPlacement = {{"furni_jukebox", 0, 0}};
  // The layout was written directly, so the copy is moved from stock to placed by hand to keep the
  // profile's counts in step with it.
  user().findFurniRow("furni_jukebox")->stock = 0;
  user().findFurniRow("furni_jukebox")->placed = 1;
  LobbyEditorScreen& s = open();
  EXPECT_EQ(host->volume("jukebox"), 1) << "a saved music piece plays from the first frame";
  EXPECT_EQ(host->volume("phonograph"), 0);
  ASSERT_EQ(s.furniItems.size(), 1u);
  pickUp(*s.furniItems[0]);
  s.clickBackToGame();
  EXPECT_EQ(host->volume("jukebox"), 0);
  // The removal has to be the last call the editor makes to its host.
  EXPECT_EQ(host->calls.back(), "removeLobbyEditorScreen");
  EXPECT_EQ(host->count("showStartDayPanel"), 1);
  EXPECT_EQ(host->count("badge:lobbypoints") + host->count("badge:allmatching"), 0) << "a small lobby earns neither";
  user().loadData(1);
  // The piece was held on leaving, so it was in neither the layout nor the stock; the save must
  // record it as one copy in stock.
  EXPECT_FALSE(user().isFurniInLobby("furni_jukebox"));
  EXPECT_EQ(user().getFurniAmount("furni_jukebox"), 1);
  s.destroy();
  // A second destroy must find nothing left to do.
  s.destroy();
  EXPECT_FALSE(s.clip);
  EXPECT_EQ(host->overlay->numChildren(), 0);
}

TEST_F(LobbyEditorTest, SavedRowsTheEditorCannotShowAreSkippedLoggedAndKept) {
  stock("furni_surfboard");
  user().lobbyPlacement = {
      {"furni_nosuchthing", 0, 0}, {"poster_coconuts", 14, 5}, {"furni_surfboard", 15, 2}, {"furni_surfboard", 3, 1}};
  const auto saved = user().lobbyPlacement;
  LobbyEditorScreen& s = open();
  // One of the four rows remains. The poster at column 14 needs 14 + 3 = 17 columns and the
  // surfboard at 15 needs 15 + 2 = 17, both beyond the 16 there are; the first row has no
  // catalogue entry.
  ASSERT_EQ(s.furniItems.size(), 1u);
  EXPECT_EQ(s.furniItems[0]->data.tag, "furni_surfboard");
  EXPECT_EQ(user().lobbyPlacement, saved) << "the profile's layout is left as it was";
  EXPECT_EQ(takenCells(), 2);
  EXPECT_TRUE(trace.contains("The lobby's furni_nosuchthing has no catalogue row"));
  EXPECT_TRUE(trace.contains("The lobby's poster_coconuts at 14, 5 does not fit its grid"));
  EXPECT_TRUE(trace.contains("The lobby's furni_surfboard at 15, 2 does not fit its grid"));
  // The skipped rows must not keep the rebuilding from being marked as finished.
  EXPECT_TRUE(s.existingFurniIsSet);
}

TEST_F(LobbyEditorTest, APlacingTheProfileRefusesPutsTheNewPieceAwayAndLogsIt) {
  LobbyEditorScreen& s = open();
  // Nothing in stock: the profile refuses, nothing looks placed.
  EXPECT_EQ(s.addFurni(row("furni_surfboard"), 2, 1, true), nullptr);
  EXPECT_TRUE(s.furniItems.empty());
  EXPECT_TRUE(user().lobbyPlacement.empty());
  EXPECT_EQ(takenCells(), 0);
  EXPECT_EQ(s.clip->childAs<rt::Container>("floor1_layer")->numChildren(), 0);
  EXPECT_TRUE(trace.contains("The profile has no furni_surfboard in stock"));
}

TEST_F(LobbyEditorTest, HintsBubblesAndTipsPages) {
  // The first visit ever: the inventory hint, marked at once.
  user().hasVisitedLobbyEditor = false;
  // Creating the slot again discards the fixture's mark that the inventory hint was seen.
  data->user->createNewSlot(1, "Sam", "dizer");
  LobbyEditorScreen& s = open();
  EXPECT_TRUE(s.firstVisit);
  EXPECT_EQ(s.whichContextTraining, "inventory");
  EXPECT_TRUE(user().hasTrained("inventory"));
  EXPECT_EQ(s.trainingClip->currentLabel(), "inventory");
  EXPECT_EQ(host->count("metric:NoticedLobbyEditor"), 1);
  screen.reset();
  // Later visits open on the colour hint until a colour button is pressed.
  LobbyEditorScreen& again = open();
  EXPECT_EQ(again.whichContextTraining, "toptrim");
  again.clickTopButton();
  EXPECT_EQ(again.whichContextTraining, "none");
  EXPECT_TRUE(user().hasTrained("toptrim"));

  // The info bubble of a poster stands at y 270; it fades in and out.
  stock("poster_coconuts");
  FurnitureItem* poster = take("poster_coconuts");
  ASSERT_TRUE(poster);
  h.step(20);
  pickUp(*poster);
  h.step(12);
  auto bubble = part("furnihud");
  EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
  EXPECT_EQ(bubble->y(), 270);
  EXPECT_EQ(text("furnihud.name_txt"), row("poster_coconuts").title);
  again.clickPutAway();
  h.step(4);
  EXPECT_DOUBLE_EQ(bubble->alpha(), 0);

  // Tips pages wrap both ways.
  again.clickHelp();
  auto tips = again.clip->childAs<rt::MovieClip>("trainingtips");
  EXPECT_TRUE(tips->visible());
  again.clickTrainingPrevious();
  // Going back from page 1 leads to the last page, and forward from there to page 1.
  EXPECT_EQ(tips->currentFrame(), tips->totalFrames());
  again.clickTrainingNext();
  EXPECT_EQ(tips->currentFrame(), 1);
  again.hideTrainingTips();
  EXPECT_FALSE(tips->visible());
}

}  // namespace
}  // namespace slush::test
