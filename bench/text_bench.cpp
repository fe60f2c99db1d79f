// Text: laying out a button caption, parsing and laying out a ticket's HTML,
// drawing a laid-out field, and typing into a name box.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "rt/text.h"

using namespace rt;

namespace {

TextFormat captionFormat() {
  TextFormat f("Archivo Black Regular", 24, 0x6E3B0A);
  f.align = TextAlign::Center;
  f.kerning = true;
  f.letterSpacing = -0.5;
  return f;
}

const char* kTicket =
    "<b>#12</b><br>Large<br><font color='#B63FFF'>Smooth</font><br>Cookie Dough<br>Chocolate Syrup<br>"
    "Whipped Cream &amp; Sprinkles";

}  // namespace

// A caption's text width, as a button asks for it when it is built.
static void BM_CaptionTextWidth(benchmark::State& state) {
  TextField f;
  f.setDefaultTextFormat(captionFormat());
  int i = 0;
  for (auto _ : state) {
    f.setText(i++ % 2 ? "Continue >" : "Visit Shop");
    benchmark::DoNotOptimize(f.textWidth());
  }
}
BENCHMARK(BM_CaptionTextWidth);

static void BM_TicketHtmlLayout(benchmark::State& state) {
  TextField f;
  f.setBoxSize(120, 140);
  f.setWordWrap(true);
  f.setMultiline(true);
  for (auto _ : state) {
    f.setHtmlText(kTicket);
    benchmark::DoNotOptimize(f.numLines());
  }
}
BENCHMARK(BM_TicketHtmlLayout);

// Drawing an unchanged field (the per-frame cost of a text on screen), at 1x and 2x.
static void BM_PaintTicket(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  TextField f;
  f.setBoxSize(120, 140);
  f.setWordWrap(true);
  f.setHtmlText(kTicket);
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(120 * scale), static_cast<int>(140 * scale));
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  PaintContext ctx;
  ctx.cr = cr;
  for (auto _ : state) {
    f.paintContent(ctx);
    cairo_surface_flush(s);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}
BENCHMARK(BM_PaintTicket)->Arg(1)->Arg(2);

// Code filling a sixteen-character name box one character at a time.
static void BM_FillNameBox(benchmark::State& state) {
  TextField f;
  TextFormat fmt("Liberation Sans", 24, 0, true);
  fmt.align = TextAlign::Center;
  f.setDefaultTextFormat(fmt);
  f.setBoxSize(294, 39);
  for (auto _ : state) {
    f.setText("");
    for (char c : std::string("Penelope Frost-y")) {
      f.appendText(std::string(1, c));
      benchmark::DoNotOptimize(f.textWidth());
    }
  }
}
BENCHMARK(BM_FillNameBox);

BENCHMARK_MAIN();
