// The lobby editor at 1920 by 1080 on the whole game: a lobby furnished
// with a piece of every kind, one piece carried across the floor rows (it
// snaps, floats and changes layer as the pointer moves every frame, with the
// info bubble, the put-away tray and the cell overlay showing), and the
// inventory tray open while its panel strip pages. Measures one whole frame:
// the update and the drawing of the screen.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cairo.h>

#include <memory>

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Preloader.h"
#include "data/UserData.h"
#include "embedded_assets.h"
#include "models/FurnitureItem.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/storage.h"
#include "screens/LobbyEditorScreen.h"

namespace {

struct Editor : slush::bench::BenchGame {
  Editor() {
    slush::UserData& u = *game->userData;
    u.createNewSlot(1, "Sam", "dizer");
    u.hasVisitedLobbyEditor = true;
    for (const char* tag :
         {"poster_coconuts", "poster_surfshack", "furni_jukebox", "furni_bookshelf", "furni_surfboard",
          "furni_phonograph", "furni_comicbooks", "furni_newspapers", "poster_window3"})
      u.earnMinigameFurniture(tag);
    u.lobbyPlacement = {
        {"poster_window", 0, 1},         {"poster_coconuts", 4, 1},     {"poster_surfshack", 7, 4},
        {"poster_window3", 14, 1},       {"furni_arcade_pellow", 0, 0}, {"furni_jukebox", 6, 0},
        {"furni_bookshelf", 10, 0},      {"furni_gumball_mint", 4, 1},  {"furni_newspapers", 8, 1},
        {"furni_phonograph", 12, 1},     {"furni_comicbooks", 3, 2},    {"furni_wurstbay_table_medium", 7, 2},
        {"furni_wurstbay_peanuts", 0, 2}};
    game->showLobbyEditorScreen();
    for (int i = 0; i < 10; ++i) h.step();
  }
  slush::LobbyEditorScreen& screen() { return *game->lobbyEditorScreen; }
  rt::Point onScreen(rt::Point p) { return screen().clip->localToGlobal(p); }
};

void BM_LobbyEditor_CarryFrame(benchmark::State& state) {
  Editor editor;
  slush::FurnitureItem& piece = *editor.screen().furniItems.back();
  const rt::Rect b = piece.clip->bounds(&editor.h.stage());
  editor.h.press(b.x + b.width / 2, b.y + b.height / 2);
  editor.h.step();
  editor.frames(state, [&](int frame) {
    // Back and forth across the three floor rows and the gaps between them.
    const double x = 150 + (frame * 7) % 420, y = 260 + (frame * 5) % 170;
    const rt::Point p = editor.onScreen({x, y});
    editor.h.move(p.x, p.y);
  });
  state.counters["pieces"] = static_cast<double>(editor.screen().furniItems.size());
}
BENCHMARK(BM_LobbyEditor_CarryFrame)->Unit(benchmark::kMillisecond);

void BM_LobbyEditor_PagingFrame(benchmark::State& state) {
  Editor editor;
  editor.screen().selectMode("poster");
  editor.screen().openInventory();
  for (int i = 0; i < 40; ++i) editor.h.step();
  editor.frames(state, [&](int frame) {
    // A tab change every 24 frames keeps the strip sliding and refilling.
    if (frame % 24 == 0) editor.screen().selectMode(frame % 48 == 0 ? "furni" : "poster");
  });
}
BENCHMARK(BM_LobbyEditor_PagingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
