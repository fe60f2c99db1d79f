// The lobby of the order station: the grids, the saved layout turned into
// posters and furniture on their layers, furniture drawn at the display's
// scale, the backdrop picture in every variant with the window holes, the
// trim tint, and the music furniture.
#include "floor/OrderFixture.h"

#include <cmath>
#include <stdexcept>

#include "models/FurnitureItem.h"
#include "models/LobbyBackdrop.h"
#include "models/LobbyGrid.h"
#include "rt/bitmap.h"
#include "rt/movieclip.h"

namespace slush::test {
namespace {

// Pixels are 32-bit with alpha in the top byte: 0 is a hole in the picture, 255 is fully drawn.
// The coordinates are pixels of the bitmap, so callers multiply stage units by the display scale
// first.
uint8_t alphaAt(const rt::BitmapData& b, double x, double y) {
  return static_cast<uint8_t>(b.getPixel32(x, y) >> 24);
}

TEST(LobbyGrid, CellsStandWhereTheGridsPutThemAndPointsFindThem) {
  EXPECT_EQ(LobbyGrid::wallCell(0, 0), rt::Point(117, 13));
  // Wall cells are 32 units square. Column 15 and row 6 are the last, as the grid has 16 columns
  // and 7 rows.
  EXPECT_EQ(LobbyGrid::wallCell(15, 6), rt::Point(117 + 32 * 15, 13 + 32 * 6));
  EXPECT_EQ(LobbyGrid::floorCell(0, 0), rt::Point(140, 290));
  // Each floor row has its own left edge (140, 121, 102) and base line (290, 358, 425), so a floor
  // cell cannot be worked out from one origin. Column 3 of row 1 is 121 + 3 * 32 = 217.
  EXPECT_EQ(LobbyGrid::floorCell(3, 1), rt::Point(121 + 96, 358));
  EXPECT_EQ(LobbyGrid::floorCell(15, 2), rt::Point(102 + 480, 425));

  using Cell = LobbyGrid::Cell;
  struct Case {
    double x, y;
    std::optional<Cell> cell;
  };
  // Floor rows by the 32 units above each base line, both ends included.
  for (const Case& c : {Case{140, 290, Cell{0, 0}}, Case{140, 258, Cell{0, 0}}, Case{150, 300, std::nullopt},
                        Case{121 + 40, 326, Cell{1, 1}}, Case{102, 425, Cell{0, 2}}, Case{139, 290, std::nullopt},
                        Case{140 + 32 * 16, 290, std::nullopt}}) {
    // Row 0 takes y from 258 to 290 and row 1 from 326 to 358, so y = 300 falls in the gap between
    // them. In row 1, x = 161 is 40 units from the left edge, which is column 1. Row 0 ends before
    // x = 140 + 512 = 652.
    EXPECT_EQ(LobbyGrid::floorCellAt({c.x, c.y}), c.cell) << c.x << "," << c.y;
  }
  EXPECT_EQ(LobbyGrid::wallCellAt({117, 13}), (Cell{0, 0}));
  EXPECT_EQ(LobbyGrid::wallCellAt({116.9, 13}), std::nullopt);
  // Wall cells include their left and top edges but not the far ones: a tenth of a unit inside the
  // corner is still the last cell, while y = 237 exactly is already outside.
  EXPECT_EQ(LobbyGrid::wallCellAt({117 + 32 * 16 - 0.1, 13 + 32 * 7 - 0.1}), (Cell{15, 6}));
  EXPECT_EQ(LobbyGrid::wallCellAt({117, 13 + 32 * 7}), std::nullopt);
}

TEST_F(OrderTest, TheSavedLayoutStandsOnItsLayersInOrder) {
  // Each row is a tag, a column and a row. Furniture goes to the floor layer numbered after its
  // row, and posters go to the wall layer whatever their row.
  host.layout = {{"furni_jukebox", 0, 0},   {"poster_coconuts", 4, 1}, {"furni_surfboard", 3, 1},
                 {"furni_bookshelf", 6, 2}, {"furni_surfboard", 9, 1}, {"poster_window4", 12, 3}};
  OrderScreen& s = shift();
  ASSERT_EQ(s.furniItems.size(), 6u);
  const char* layers[] = {"floor0_layer", "wall_layer", "floor1_layer", "floor2_layer", "floor1_layer", "wall_layer"};
  for (size_t i = 0; i < 6; ++i) {
    const auto& item = *s.furniItems[i];
    SCOPED_TRACE(item.data.tag);
    EXPECT_EQ(item.clip->parent(), part(layers[i]).get());
    EXPECT_TRUE(item.isLobby);
    EXPECT_FALSE(item.isDragging);
    EXPECT_TRUE(item.hasBeenPlacedOnce);
    const bool poster = item.data.type == FurniData::TYPE_POSTER;
    const rt::Point at =
        poster ? LobbyGrid::wallCell(item.xtile, item.ytile) : LobbyGrid::floorCell(item.xtile, item.ytile);
    EXPECT_EQ(item.clip->x(), at.x);
    EXPECT_EQ(item.clip->y(), at.y);
    EXPECT_EQ(item.bitmap != nullptr, !poster) << "posters stay vector art";
  }
  // The later of two pieces on one layer draws above the earlier.
  auto floor1 = screen->clip->childAs<rt::Container>("floor1_layer");
  // Items 2 and 4 are the two surfboards, both in floor row 1, so only their order in the layout
  // decides which is in front.
  EXPECT_LT(floor1->childIndex(*s.furniItems[2]->clip), floor1->childIndex(*s.furniItems[4]->clip));
  // A rebuild has to remove the old pieces first; otherwise this layer would hold four children
  // instead of two.
  s.initStationUpgrades();  // built again: the same lobby, not two
  EXPECT_EQ(s.furniItems.size(), 6u);
  EXPECT_EQ(floor1->numChildren(), 2);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(OrderTest, FurnitureIsDrawnOnceAtTheDisplayScaleAndKeepsItsRegistrationPoint) {
  host.upscale = 2.25;
  host.layout = {{"furni_jukebox", 2, 0}};
  OrderScreen& s = shift();
  const FurnitureItem& item = *s.furniItems.front();
  auto art = rt::Library::global()->create("furni_jukebox");
  const rt::Rect b = art->localBounds();
  // Sizes round to the nearest whole pixel with halves going up: a width of 50 would give 112.5
  // and so 113 pixels.
  EXPECT_EQ(item.bitmap->width(), static_cast<int>(std::floor(b.width * 2.25 + 0.5)));
  EXPECT_EQ(item.bitmap->height(), static_cast<int>(std::floor(b.height * 2.25 + 0.5)));
  auto picture = item.clip->childAt(0);
  // The picture is drawn 2.25 times larger and shrunk by the same factor, so it keeps its size in
  // stage units and matches the display's pixels.
  EXPECT_DOUBLE_EQ(picture->scaleX(), 1 / 2.25);
  // The picture starts at the corner of the art's bounds and not at 0, 0. That keeps the clip's
  // origin where the art had it, which is the point that is set on the floor cell.
  EXPECT_EQ(picture->x(), b.x);
  EXPECT_EQ(picture->y(), b.y);
  // Its picture covers what the art covers, on the clip's own origin.
  const rt::Rect shown = item.clip->localBounds();
  // Rounding to whole pixels shifts an edge by at most half a pixel, about 0.22 units at this
  // scale, so the match is near and not exact.
  EXPECT_NEAR(shown.x, b.x, 0.5);
  EXPECT_NEAR(shown.width, b.width, 0.5);
  EXPECT_NEAR(shown.y + shown.height, b.y + b.height, 0.5);
}

TEST_F(OrderTest, LayoutRowsTheLobbyCannotShowAreSkippedAndKept) {
  // Each of the first five rows fails for one reason: an unknown tag, a poster too wide for column
  // 14, a row past the last floor row, a column that is not whole, and a tag that belongs on
  // neither grid. The surfboard still fits at column 14.
  host.layout = {{"furni_nosuchthing", 0, 0},
                 {"poster_coconuts", 14, 0},
                 {"furni_jukebox", 0, 3},
                 {"furni_jukebox", 1.5, 0},
                 {"wall3", 0, 0},
                 {"furni_surfboard", 14, 2}};
  // A copy taken before the shift is built, to show that skipping a row does not delete it from
  // the player's layout.
  const auto saved = host.layout;
  OrderScreen& s = shift();
  ASSERT_EQ(s.furniItems.size(), 1u) << "only the surfboard fits";
  EXPECT_EQ(s.furniItems[0]->data.tag, "furni_surfboard");
  EXPECT_EQ(host.layout, saved) << "the profile's layout is left as it was";
  // A tag without a catalogue row gets its own message; the other four rows share the one about
  // the grid.
  EXPECT_TRUE(trace.contains("The lobby's furni_nosuchthing has no catalogue row"));
  EXPECT_TRUE(trace.contains("The lobby's poster_coconuts at 14, 0 does not fit its grid"));
  EXPECT_TRUE(trace.contains("The lobby's furni_jukebox at 0, 3 does not fit its grid"));
  EXPECT_TRUE(trace.contains("The lobby's furni_jukebox at 1.5, 0 does not fit its grid"));
  EXPECT_TRUE(trace.contains("The lobby's wall3 at 0, 0 does not fit its grid"));
}

TEST_F(OrderTest, WindowsCutTheirFootprintOutOfTheBackdropAndTakeTheTrimColour) {
  host.upscale = 1.5;
  host.trim = 0x336699;
  host.layout = {{"poster_window", 2, 1}, {"poster_coconuts", 8, 1}, {"poster_window2", 12, 5}};
  OrderScreen& s = shift();
  const rt::BitmapData& back = *s.backdropBitmap;
  // 915 * 1.5 is 1372.5, which rounds up to 1373 pixels.
  EXPECT_EQ(back.width(), static_cast<int>(915 * 1.5 + 0.5));
  EXPECT_EQ(back.height(), 720);
  const double u = 1.5;
  // The large window: 3 by 3 cells from (117 + 64, 13 + 32).
  const double wx = 181, wy = 45;
  EXPECT_EQ(alphaAt(back, (wx + 1) * u, (wy + 1) * u), 0);
  EXPECT_EQ(alphaAt(back, (wx + 95) * u, (wy + 95) * u), 0);
  EXPECT_EQ(alphaAt(back, (wx - 2) * u, (wy + 40) * u), 255) << "the wall beside it stays";
  EXPECT_EQ(alphaAt(back, (wx + 40) * u, (wy + 98) * u), 255) << "and below it";
  EXPECT_EQ(alphaAt(back, (117 + 8 * 32 + 40) * u, (45 + 40) * u), 255) << "a plain poster cuts nothing";
  // The second window starts at 501, 173. The probe 50 units in falls in its second column, so the
  // hole must be wider than one cell.
  EXPECT_EQ(alphaAt(back, (117 + 12 * 32 + 50) * u, (13 + 5 * 32 + 16) * u), 0);
  // Trim takes the colour as multipliers.
  auto trim = s.furniItems[0]->clip->child("trim");
  // The colour 0x336699 has red 51 and blue 153, giving multipliers of 0.2 and 0.6.
  EXPECT_DOUBLE_EQ(trim->colorTransform().redMultiplier, 0x33 / 255.0);
  EXPECT_DOUBLE_EQ(trim->colorTransform().blueMultiplier, 0x99 / 255.0);
  // Compared with a fresh copy of the art, so a pane added as an extra child would show up as a
  // higher count.
  EXPECT_EQ(s.furniItems[0]->clip->numChildren(), rt::Library::global()->createClip("poster_window")->numChildren())
      << "the lobby draws no pane: the sky shows through";
}

TEST_F(OrderTest, TheMusicFurniturePlaysItsKindsTrackUntilTouched) {
  host.layout = {
      {"furni_jukebox", 0, 0}, {"furni_jukebox", 5, 0}, {"furni_phonograph", 2, 1}, {"furni_surfboard", 8, 2}};
  OrderScreen& s = shift();
  s.activateScreen();
  EXPECT_EQ(host.volume("jukebox"), 1);
  EXPECT_EQ(host.volume("phonograph"), 1);
  EXPECT_EQ(host.volume("boombox"), 0) << "no boombox table in the lobby";

  // Two jukeboxes share one track: touching either toggles it.
  auto first = s.furniItems[0]->clip, second = s.furniItems[1]->clip;
  EXPECT_TRUE(first->buttonMode());
  // Both points are taken before anything is touched, so the later tap on the second jukebox uses
  // the position it had at the start.
  const rt::Point a = h.centreOf(*first), b = h.centreOf(*second);
  h.press(a.x, a.y);
  EXPECT_EQ(host.volume("jukebox"), 1) << "a press alone does nothing";
  // The toggle happens on release, which is why the volume was still 1 after the press.
  h.release(a.x, a.y);
  EXPECT_EQ(host.volume("jukebox"), 0);
  EXPECT_TRUE(s.muted_jukebox);
  EXPECT_EQ(host.volume("phonograph"), 1);

  // It stays silent through leaving, coming back and the menu closing over it.
  s.deactivateScreen();
  s.activateScreen();
  s.playFurniMusic();
  EXPECT_EQ(host.volume("jukebox"), 0);
  // The second jukebox undoes what the first one did: muting belongs to the kind of furniture and
  // not to the single piece.
  h.tap(b.x, b.y);
  EXPECT_EQ(host.volume("jukebox"), 1);
  EXPECT_FALSE(s.muted_jukebox);

  // Stopping sets the volumes to 0 without touching the mute flags, so that playing again can tell
  // what the player silenced from what the menu did.
  s.stopFurniMusic();  // the menu opening
  EXPECT_EQ(host.volume("jukebox"), 0);
  EXPECT_EQ(host.volume("phonograph"), 0);
  EXPECT_FALSE(s.muted_phonograph) << "the flags stay as they are";
  s.toggleMusicMute("furni_surfboard");  // any other tag does nothing
  // Naming a kind restarts that track alone; the jukebox stays at 0 although it is not muted.
  s.playFurniMusic("phonograph");
  EXPECT_EQ(host.volume("phonograph"), 1);
  EXPECT_EQ(host.volume("jukebox"), 0);

  // With the channel gone, the toggle, play and stop calls below must each get past the empty
  // pointer without failing.
  host.tracks["jukebox"].reset();  // a missing channel is passed over
  s.toggleMusicMute("furni_jukebox");
  s.playFurniMusic();
  s.stopFurniMusic();
  EXPECT_FALSE(s.furniItems[3]->clip->buttonMode()) << "only the music kinds react in the lobby";
  EXPECT_FALSE(s.furniItems[3]->clip->mouseEnabled());
}

// Adds nothing to the order station's fixture; it only groups the backdrop tests under their own
// name.
class BackdropTest : public OrderTest {};

TEST_F(BackdropTest, EachScreenGetsItsVariantSizedAndPlaced) {
  const LobbyLook look{3, 5, 0x112233, 0x445566};
  struct Case {
    LobbyBackdrop::Variant variant;
    const char* symbol;
    double width, height, x, y;
  };
  const Case cases[] = {
      {LobbyBackdrop::Variant::OrderStation, "lobbyBackdropMC", 915, 480, 0, 0},
      {LobbyBackdrop::Variant::LobbyEditor, "lobbyBackdropMC", 915, 480, 0, 0},
      {LobbyBackdrop::Variant::CounterStation, "orderBackdropMC", 942, 530, 320 - 471, -40},
      {LobbyBackdrop::Variant::EndOfDay, "nowindowBackdropMC", 942, 530, 320 - 471, -40},
      {LobbyBackdrop::Variant::WorkerEditor, "nowindowBackdropMC", 942, 530, 320 - 471, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_STREQ(LobbyBackdrop::symbolOf(c.variant), c.symbol);
    const LobbyBackdrop::Picture p = LobbyBackdrop::build(c.variant, look, 2);
    // At a scale of 2 the bitmap has twice the pixels in each direction and is shown at 0.5, so it
    // covers the same stage area.
    EXPECT_EQ(p.pixels->width(), c.width * 2);
    EXPECT_EQ(p.pixels->height(), c.height * 2);
    EXPECT_EQ(p.bitmap->scaleX(), 0.5);
    EXPECT_EQ(p.bitmap->x(), c.x);
    EXPECT_EQ(p.bitmap->y(), c.y);
    EXPECT_TRUE(p.bitmap->smoothing());
    EXPECT_EQ(alphaAt(*p.pixels, 300, 100), 255) << "the wall is drawn";
    EXPECT_EQ(alphaAt(*p.pixels, 300, c.height * 2 - 4), 255) << "the floor is drawn";

    // The finished picture is flat pixels, so frames, masks and tints are checked on the art it is
    // drawn from.
    auto art = LobbyBackdrop::createArt(c.variant, look);
    auto holder = art->childAs<rt::Container>("holder");
    // The wall is made of 12 clips and the floor of 9. Each one must stand on the frame of the
    // chosen number, or the room would show a patchwork of patterns.
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(holder->childAs<rt::MovieClip>("wallparts.wall" + std::to_string(n))->currentFrame(), 3);
    for (int n = 1; n <= 9; ++n)
      EXPECT_EQ(holder->childAs<rt::MovieClip>("floorparts.floor" + std::to_string(n))->currentFrame(), 5);
    EXPECT_EQ(holder->child("wallparts")->mask(), holder->child("wallmask"));
    EXPECT_EQ(holder->child("floorparts")->mask(), holder->child("floormask"));
    EXPECT_DOUBLE_EQ(holder->child("trim")->colorTransform().redMultiplier, 0x11 / 255.0);
    // Looked up with findChild because a variant may have no countertop; the tint is checked only
    // where there is one.
    if (auto top = holder->findChild("countertop")) {
      EXPECT_DOUBLE_EQ(top->colorTransform().greenMultiplier, 0x55 / 255.0);
    }
  }
  // The worker editor shows the first wallpaper and flooring while a new worker is made.
  auto fresh = LobbyBackdrop::createArt(LobbyBackdrop::Variant::WorkerEditor, look, true);
  EXPECT_EQ(fresh->childAs<rt::MovieClip>("holder.wallparts.wall1")->currentFrame(), 1);
  EXPECT_EQ(fresh->childAs<rt::MovieClip>("holder.floorparts.floor9")->currentFrame(), 1);
  auto counter = LobbyBackdrop::createCountertop(0x445566);
  EXPECT_DOUBLE_EQ(counter->colorTransform().blueMultiplier, 0x66 / 255.0);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(BackdropTest, AWallpaperOrFlooringWithoutArtShowsTheFirstAndABadScaleAPixel) {
  struct Case {
    double number;
    int frame;
  };
  // With 38 frames only whole numbers from 1 to 38 are used as they are. Anything else falls back
  // to 1, including 2.5, which is not rounded, and NaN.
  for (const Case& c :
       {Case{1, 1}, Case{38, 38}, Case{39, 1}, Case{0, 1}, Case{-3, 1}, Case{2.5, 1}, Case{std::nan(""), 1}})
    EXPECT_EQ(LobbyBackdrop::partFrame(c.number, 38), c.frame) << c.number;
  auto art = LobbyBackdrop::createArt(LobbyBackdrop::Variant::OrderStation, {99, 77, 0, 0});
  EXPECT_EQ(art->childAs<rt::MovieClip>("holder.wallparts.wall4")->currentFrame(), 1);
  EXPECT_EQ(art->childAs<rt::MovieClip>("holder.floorparts.floor2")->currentFrame(), 1);
  EXPECT_TRUE(trace.contains("The lobby has no wallpaper 99; it shows wallpaper 1."));
  EXPECT_TRUE(trace.contains("The lobby has no flooring 77; it shows flooring 1."));

  // 942 * 0.0001 is about 0.09 and rounds to no pixels at all, so the build falls back to one
  // pixel and logs it.
  const LobbyBackdrop::Picture tiny = LobbyBackdrop::build(LobbyBackdrop::Variant::EndOfDay, {}, 0.0001);
  EXPECT_EQ(tiny.pixels->width(), 1);
  EXPECT_TRUE(trace.contains("The lobby backdrop has no size"));
}

// A host with no lobby behind it. Its toggle throws, to show that a furniture item catches the
// error and logs it.
class BlankFurnitureHost : public FurnitureHost {
 public:
  double upscaleAmount() const override { return 2; }
  uint32_t lobbyTrim() const override { return 0xFFFFFF; }
  void toggleMusicMute(const std::string&) override { throw std::runtime_error("no lobby"); }
};

TEST_F(BackdropTest, FurnitureWithoutAPictureShowsAPixelAndAMusicPieceWithoutALobbyIsLogged) {
  // The symbol has a name and no content, so its bounds are empty and even a display scale of 2
  // leaves nothing to draw.
  rt::AssetSet extra = rt::loadAssets({rt::EmbeddedFile{"blank.json", R"({"symbols": [{"name": "furni_blank"}]})"}});
  ASSERT_TRUE(rt::registerAssets(h.library(), extra).empty());
  BlankFurnitureHost blank;
  const FurniData row("g", "furni_blank", "Nothing", 100, "Waiting", "", "furni", 2);
  FurnitureItem item(blank, nullptr, row, 1, 0, false, true);
  EXPECT_EQ(item.bitmap->width(), 1);
  EXPECT_EQ(item.bitmap->height(), 1);
  EXPECT_TRUE(trace.contains("The furniture furni_blank has no picture to draw; it shows a blank pixel."));

  const FurniData* jukebox = host.catalogue.getFurniFromTag("furni_jukebox");
  FurnitureItem music(blank, nullptr, *jukebox, 0, 0, false, true);
  // The host's exception must not leave this call: if it did, the test would fail here before
  // reaching the log check.
  music.toggleMusicVolume();
  EXPECT_TRUE(trace.contains("Error with toggling volume on furni."));
  // The second call finds the clip already released and must do nothing.
  item.destroy();
  item.destroy();
  EXPECT_FALSE(item.clip);
}

}  // namespace
}  // namespace slush::test
