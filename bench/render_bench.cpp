// Rasteriser speed.
//
// Scene: a station-like frame at the device's pixel size (the 640 x 480
// design scaled by the short side / 480, centred): a backdrop across the
// whole visible width, 12 customer-like figures of 16 curved, outlined parts,
// 30 text fields (Liberation Sans, as the HUD and tickets use), and one
// 1452 x 1200 bitmap shown at one device pixel per pixel. Every frame half of the figures walk (they move, and
// their limbs swing). Three ways to draw it:
//   Station/DisplayTree  the display tree through the screen renderer
//   Station/PlainCairo   the same paths with plain cairo calls (and the same
//                        text fields painted directly), no tree, no cache:
//                        the floor to compare against
//   PieceIntoBitmap      one small turned piece drawn into a 1452 x 1200
//                        bitmap with BitmapData::draw (the pour bake)
// Targets (reported, not asserted): the tree under 8 ms a frame at
// 1280 x 960 on one core, within 1.5x of plain cairo; the piece under 0.1 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_game.h"
#include "core/GameAssets.h"
#include "core/Preloader.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/paint.h"
#include "rt/render.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "ticking_clips.h"

using namespace rt;

namespace {

struct Lcg {
  uint32_t s = 12345;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1 << 24);
  }
};

// A closed blob of quadratic curves around (0, 0), filled and outlined.
std::shared_ptr<Graphics> blob(Lcg& r, double rx, double ry, uint32_t color) {
  auto g = std::make_shared<Graphics>();
  g->lineStyle(1.5, 0x2A1A10, 1, CapsStyle::Round, JointStyle::Round);
  g->beginFill(color);
  const int n = 7;
  auto pt = [&](double a, double k) { return Point(std::cos(a) * rx * k, std::sin(a) * ry * k); };
  Point start = pt(0, 1);
  g->moveTo(start.x, start.y);
  for (int i = 1; i <= n; ++i) {
    double a0 = 2 * kPi * (i - 0.5) / n, a1 = 2 * kPi * i / n;
    Point c = pt(a0, 1.15 + 0.2 * r.next()), e = pt(a1, 0.9 + 0.1 * r.next());
    if (i == n) e = start;
    g->curveTo(c.x, c.y, e.x, e.y);
  }
  g->endFill();
  return g;
}

std::shared_ptr<Graphics> backdrop(Lcg& r) {
  auto g = std::make_shared<Graphics>();
  g->beginFill(0xF4E3C1);
  g->drawRect(-137, 0, 915, 300);
  g->beginFill(0xB98A5E);
  g->drawRect(-137, 300, 915, 180);
  for (int i = 0; i < 24; ++i) {
    g->beginFill(i % 2 ? 0xEBD3A8 : 0xF8EDD5);
    g->drawRect(-137 + i * 38.2, 0, 19, 300);
  }
  for (int i = 0; i < 6; ++i) {
    g->beginFill(0xCDE6FF);
    g->lineStyle(4, 0x7A5230);
    g->drawRoundRect(-100 + i * 150, 40, 110, 140, 20);
    g->lineStyleNone();
  }
  g->beginFill(0x8C5A35);
  g->moveTo(-137, 330);
  g->curveTo(320, 290 + 20 * r.next(), 777, 330);
  g->lineTo(777, 380);
  g->curveTo(320, 350, -137, 380);
  g->endFill();
  return g;
}

std::shared_ptr<TextField> label(int i) {
  static const char* texts[] = {"$12.50", "Rank 4", "Day 17", "Tips: $3.25", "Chunky", "Order #12"};
  auto t = std::make_shared<TextField>();
  t->setDefaultTextFormat(TextFormat("Liberation Sans", 14, 0x3A2A1A, i % 2 == 0));
  t->setBoxSize(110, 20);
  t->setText(texts[i % 6]);
  return t;
}

// Where the 16 parts of a figure sit (x, y, rx, ry), roughly a person.
struct PartSpec {
  double x, y, rx, ry;
  uint32_t color;
};
const PartSpec kParts[16] = {
    {0, -60, 22, 32, 0x5E8FD6},  {0, -112, 20, 22, 0xF1C9A5}, {-7, -115, 3, 4, 0x222222},  {7, -115, 3, 4, 0x222222},
    {0, -102, 7, 3, 0xB5524A},   {0, -88, 7, 6, 0xF1C9A5},    {0, -128, 22, 10, 0x6B3E1F}, {0, -118, 24, 16, 0x7B4A2A},
    {-9, -8, 8, 5, 0x33302E},    {9, -8, 8, 5, 0x33302E},     {-30, -40, 6, 6, 0xF1C9A5},  {30, -40, 6, 6, 0xF1C9A5},
    {-26, -72, 6, 12, 0x5E8FD6}, {26, -72, 6, 12, 0x5E8FD6},  {-29, -54, 5, 11, 0xF1C9A5}, {29, -54, 5, 11, 0xF1C9A5},
};

struct Scene {
  int width, height;
  double u, left;
  std::shared_ptr<Graphics> back;
  std::vector<std::vector<std::shared_ptr<Graphics>>> figures;  // 12 x 16
  std::vector<std::shared_ptr<TextField>> labels;               // 30
  std::shared_ptr<BitmapData> baked;
  // Display tree
  std::shared_ptr<Stage> stage;
  std::vector<std::shared_ptr<Sprite>> figureSprites;
  int frame = 0;

  Scene(int w, int h) : width(w), height(h) {
    u = std::min(w, h) / 480.0;
    left = std::round((std::max(w, h) - 640 * u) / 2);
    Lcg r;
    back = backdrop(r);
    for (int f = 0; f < 12; ++f) {
      std::vector<std::shared_ptr<Graphics>> parts;
      for (auto& p : kParts) parts.push_back(blob(r, p.rx, p.ry, p.color));
      figures.push_back(parts);
    }
    for (int i = 0; i < 30; ++i) labels.push_back(label(i));
    baked = BitmapData::create(1452, 1200, true, 0);
    for (int i = 0; i < 60; ++i)
      baked->fillRect({400 + 10.0 * i, 560 + 3.0 * (i % 7), 40, 300}, 0xFF000000u | (0x402010u * (i % 4 + 1)));
    buildTree();
  }

  static double figureX(int f) { return 40 + f * 48.0; }
  static double figureY(int f) { return 330 + (f % 3) * 40.0; }
  // Walking figures move and swing their limbs; the others stand still.
  double walkX(int f) const { return f % 2 ? figureX(f) + std::fmod(frame * 1.7, 60.0) : figureX(f); }
  double swing(int f, int part) const { return (f % 2 && part >= 10) ? 12 * std::sin(frame * 0.3 + part) : 0; }
  static double labelX(int i) { return -100 + (i % 6) * 150.0; }
  static double labelY(int i) { return 20 + (i / 6) * 60.0; }

  void buildTree() {
    stage = std::make_shared<Stage>(width, height);
    auto resizer = std::make_shared<Sprite>();
    resizer->setScale(u);
    resizer->setX(left);
    stage->addChild(resizer);
    auto bg = std::make_shared<Shape>();
    bg->shareGraphics(back);
    resizer->addChild(bg);
    for (int f = 0; f < 12; ++f) {
      auto fig = std::make_shared<Sprite>();
      for (int p = 0; p < 16; ++p) {
        auto part = std::make_shared<Shape>();
        part->shareGraphics(figures[f][p]);
        part->setPosition(kParts[p].x, kParts[p].y);
        fig->addChild(part);
      }
      figureSprites.push_back(fig);
      resizer->addChild(fig);
    }
    for (int i = 0; i < 30; ++i) {
      labels[i]->setPosition(labelX(i), labelY(i));
      resizer->addChild(labels[i]);
    }
    // The baked bitmap, made at device scale and shown at 1 / u.
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(78, 40);
    holder->setScale(1 / u);
    holder->addChild(std::make_shared<Bitmap>(baked, PixelSnapping::Auto, true));
    resizer->addChild(holder);
    pose();
  }

  void pose() {
    for (int f = 0; f < 12; ++f) {
      auto& fig = figureSprites[f];
      fig->setPosition(walkX(f), figureY(f));
      for (int p = 10; p < 16; ++p) fig->childAt(p)->setRotation(swing(f, p));
    }
  }

  // The same frame with plain cairo calls.
  void drawPlain(cairo_t* cr) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Matrix root = Matrix::scaling(u, u).then(Matrix::translation(left, 0));
    PaintContext ctx;
    ctx.cr = cr;
    auto paint = [&](const Graphics& g, const Matrix& m) {
      cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
      cairo_set_matrix(cr, &cm);
      ctx.matrix = m;
      paintGraphicsDirect(ctx, g);
    };
    paint(*back, root);
    for (int f = 0; f < 12; ++f) {
      Matrix fm = Matrix::translation(walkX(f), figureY(f)).then(root);
      for (int p = 0; p < 16; ++p) {
        Matrix pm =
            Matrix::rotation(degToRad(swing(f, p))).then(Matrix::translation(kParts[p].x, kParts[p].y)).then(fm);
        paint(*figures[f][p], pm);
      }
    }
    for (int i = 0; i < 30; ++i) {
      Matrix m = Matrix::translation(labelX(i), labelY(i)).then(root);
      cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
      cairo_set_matrix(cr, &cm);
      ctx.matrix = m;
      labels[i]->paintContent(ctx);
    }
    Matrix bm = Matrix::translation(78, 40).then(root);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, baked->surface(), std::round(bm.tx), std::round(bm.ty));
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, std::round(bm.tx), std::round(bm.ty), 1452, 1200);
    cairo_fill(cr);
  }
};

void BM_Station_DisplayTree(benchmark::State& state) {
  Scene scene(int(state.range(0)), int(state.range(1)));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.width, scene.height);
  Renderer renderer;
  renderer.setIncremental(state.range(2) != 0);
  for (int i = 0; i < 3; ++i) renderer.renderStage(*scene.stage, target);  // warm the cache
  auto before = renderer.cache().stats();
  for (auto _ : state) {
    ++scene.frame;
    scene.pose();
    renderer.renderStage(*scene.stage, target);
  }
  auto st = renderer.cache().stats();
  double frames = double(state.iterations());
  state.counters["cache_MB"] = double(st.bytes) / (1 << 20);
  state.counters["hits/frame"] = double(st.hits - before.hits) / frames;
  state.counters["direct/frame"] = double(st.direct - before.direct) / frames;
  state.counters["new/frame"] = double(st.rasterised - before.rasterised) / frames;
  cairo_surface_destroy(target);
}

void BM_Station_PlainCairo(benchmark::State& state) {
  Scene scene(int(state.range(0)), int(state.range(1)));
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.width, scene.height);
  cairo_t* cr = cairo_create(target);
  for (auto _ : state) {
    ++scene.frame;
    scene.drawPlain(cr);
    cairo_surface_flush(target);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

void BM_PieceIntoBitmap(benchmark::State& state) {
  auto baked = BitmapData::create(1452, 1200, true, 0);
  Lcg r;
  auto piece = std::make_shared<Sprite>();
  piece->graphics().beginFill(0xC98B4B);
  piece->graphics().drawCircle(0, 0, 6);
  for (int i = 0; i < 4; ++i) {
    auto chip = std::make_shared<Shape>();
    chip->graphics().beginFill(0x3B2210);
    chip->graphics().drawEllipse(-1.5, -1, 3, 2);
    chip->setPosition(3 * std::cos(i * 1.7), 3 * std::sin(i * 1.7));
    piece->addChild(chip);
  }
  const double u = 3;
  int i = 0;
  for (auto _ : state) {
    double angle = (i * 37) % 360;
    Matrix m = Matrix::rotation(degToRad(angle))
                   .then(Matrix::scaling(u, u))
                   .then(Matrix::translation(100 + (i * 13) % 1200, 200 + (i * 7) % 900));
    baked->draw(*piece, m);
    ++i;
  }
}

}  // namespace

// Third argument: 0 repaints the whole screen every frame, 1 only what changed.
BENCHMARK(BM_Station_DisplayTree)
    ->Args({1280, 960, 0})
    ->Args({1280, 960, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Station_PlainCairo)->Args({1280, 960})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieceIntoBitmap)->Unit(benchmark::kMicrosecond);

// 1,000 small outlined pieces at 1920 x 1080, each moving and turning a
// little every frame (pours, sprinkles), over a still backdrop.
void BM_MovingPieces(benchmark::State& state) {
  const int w = 1920, h = 1080;
  auto stage = std::make_shared<Stage>(w, h);
  Lcg r;
  auto back = std::make_shared<Shape>();
  back->graphics().beginFill(0xF4E2C8);
  back->graphics().drawRect(0, 0, w, h);
  stage->addChild(back);
  std::vector<std::shared_ptr<Shape>> pieces;
  for (int i = 0; i < 1000; ++i) {
    auto piece = std::make_shared<Shape>();
    piece->shareGraphics(blob(r, 6 + 4 * r.next(), 4 + 3 * r.next(), 0xCC3355 + (i % 7) * 0x1020));
    piece->setPosition(r.next() * w, r.next() * h);
    stage->addChild(piece);
    pieces.push_back(piece);
  }
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  Renderer renderer;
  renderer.setIncremental(state.range(0) != 0);
  renderer.setThreads(int(state.range(1)));
  int frame = 0;
  auto step = [&] {
    ++frame;
    for (size_t i = 0; i < pieces.size(); ++i) {
      auto& p = pieces[i];
      p->setY(std::fmod(p->y() + 1.7 + 0.1 * (i % 5), double(h)));
      p->setRotation(frame * 3.0 + double(i));
    }
    renderer.renderStage(*stage, target);
  };
  for (int i = 0; i < 5; ++i) step();  // every piece seen and cached
  auto before = renderer.cache().stats();
  for (auto _ : state) step();
  auto st = renderer.cache().stats();
  double frames = double(std::max<int64_t>(1, state.iterations()));
  state.counters["hits/frame"] = double(st.hits - before.hits) / frames;
  state.counters["direct/frame"] = double(st.direct - before.direct) / frames;
  state.counters["new/frame"] = double(st.rasterised - before.rasterised) / frames;
  state.counters["deferred/frame"] = double(st.deferred - before.deferred) / frames;
  cairo_surface_destroy(target);
}
// Arguments: repaint only what changed (1) or everything (0); painting
// threads (0: the machine's cores).
BENCHMARK(BM_MovingPieces)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// One 135-pixel bitmap turning on a still 1920 x 1080 screen.
void BM_TurnedBitmap(benchmark::State& state) {
  const int w = 1920, h = 1080;
  auto stage = std::make_shared<Stage>(w, h);
  auto back = std::make_shared<Shape>();
  back->graphics().beginFill(0x9AD0E8);
  back->graphics().drawRect(0, 0, w, h);
  stage->addChild(back);
  auto pixels = BitmapData::create(135, 135, true, 0);
  for (int y = 0; y < 135; ++y)
    for (int x = 0; x < 135; ++x)
      if ((x - 67) * (x - 67) + (y - 67) * (y - 67) < 60 * 60)
        pixels->setPixel32(x, y, 0xFF000000u | uint32_t(x * 0x10203 + y * 0x30201));
  auto holder = std::make_shared<Sprite>();
  auto bitmap = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);
  bitmap->setPosition(-67.5, -67.5);
  holder->addChild(bitmap);
  holder->setPosition(900, 500);
  stage->addChild(holder);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  Renderer renderer;
  renderer.setIncremental(state.range(0) != 0);
  renderer.setThreads(int(state.range(1)));
  renderer.renderStage(*stage, target);
  int frame = 0;
  double repainted = 0;
  for (auto _ : state) {
    holder->setRotation(++frame * 7.0);
    renderer.renderStage(*stage, target);
    for (const Rect& r : renderer.repainted()) repainted += r.width * r.height;
  }
  state.counters["repainted_px"] = repainted / double(std::max<int64_t>(1, state.iterations()));
  cairo_surface_destroy(target);
}
BENCHMARK(BM_TurnedBitmap)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond);

// The idle title as the window shows it. Each frame is one tick of the game
// and one drawn frame; Tick is the tick alone, so the difference is the
// drawing. Full repaints everything every frame, Changed what changed.
// CloudsOnly is Changed with every timeline of the title held still, so
// nothing moves but the cloud band the title code drifts: the frame the
// title's goal is set for. At rest the real title animates nothing else
// (its iris stands open, its buttons wait), so Changed and CloudsOnly
// repaint the same areas; both are reported, side by side.
enum class TitleMode { Tick, Full, Changed, CloudsOnly };

void holdTimelinesStill(DisplayObject& o) {
  if (auto* clip = dynamic_cast<MovieClip*>(&o)) clip->stop();
  for (const auto& child : o.displayChildren())
    if (child) holdTimelinesStill(*child);
}

void idleTitle(benchmark::State& state, TitleMode mode) {
  LocalStore::instance().setBackend(std::make_shared<MemoryStoreBackend>());
  const Harness::Options options = slush::bench::headlessOptions(int(state.range(0)), int(state.range(1)));
  Harness h(options);
  slush::bench::startEntry(h);
  h.step(120);  // through the splash to the title
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height);
  Renderer renderer;
  renderer.setIncremental(mode != TitleMode::Full);
  if (mode == TitleMode::CloudsOnly) holdTimelinesStill(h.stage());
  for (int i = 0; i < 3; ++i) renderer.renderStage(h.stage(), target);
  auto before = renderer.cache().stats();
  double share = 0;
  for (auto _ : state) {
    h.step();
    if (mode == TitleMode::Tick) continue;
    renderer.renderStage(h.stage(), target);
    double area = 0;
    for (const Rect& r : renderer.repainted()) area += r.width * r.height;
    share += area / (double(options.width) * options.height);
  }
  state.counters["repainted_%"] = 100 * share / double(std::max<int64_t>(1, state.iterations()));
  auto st = renderer.cache().stats();
  double frames = double(std::max<int64_t>(1, state.iterations()));
  state.counters["cache_MB"] = double(st.bytes) / (1 << 20);
  state.counters["hits/frame"] = double(st.hits - before.hits) / frames;
  state.counters["direct/frame"] = double(st.direct - before.direct) / frames;
  // Pictures made for one frame only, when the frame's own fill the budget.
  state.counters["transient/frame"] = double(st.transient - before.transient) / frames;
  cairo_surface_destroy(target);
  h.stage().removeChildren();
}

void BM_IdleTitle_Tick(benchmark::State& state) {
  idleTitle(state, TitleMode::Tick);
}
void BM_IdleTitle_Full(benchmark::State& state) {
  idleTitle(state, TitleMode::Full);
}
void BM_IdleTitle_Changed(benchmark::State& state) {
  idleTitle(state, TitleMode::Changed);
}
void BM_IdleTitle_CloudsOnly(benchmark::State& state) {
  idleTitle(state, TitleMode::CloudsOnly);
}
BENCHMARK(BM_IdleTitle_Tick)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTitle_Full)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTitle_Changed)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTitle_CloudsOnly)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);

// A busy scene at 1920 x 1080: 2,000 live clips ticking (tweened children,
// frame actions, loop-backs), 400 outlined shapes of which a quarter turn
// and drift every frame, and 40 bitmaps of which a quarter turn. One frame
// is a tick and a drawn frame; the argument is the number of painting
// threads (0: the machine's cores, at most 8).
void BM_BusyScene(benchmark::State& state) {
  const int w = 1920, h = 1080;
  Harness::Options o;
  o.width = w;
  o.height = h;
  o.strict = false;
  Harness harness(o);
  bench::addTickingClips(harness.library());
  Stage& stage = harness.stage();
  Lcg r;
  auto back = std::make_shared<Shape>();
  back->shareGraphics(backdrop(r));
  back->setScale(h / 480.0);
  back->setX(137 * h / 480.0);
  stage.addChild(back);
  for (int n = 0; n < 500; ++n) stage.addChild(harness.library().createClip("node"));  // 4 clips each
  std::vector<std::shared_ptr<Shape>> turning;
  for (int i = 0; i < 400; ++i) {
    auto s = std::make_shared<Shape>();
    s->shareGraphics(blob(r, 8 + 14 * r.next(), 6 + 10 * r.next(), 0x3366CC + (i % 9) * 0x101010));
    s->setPosition(r.next() * w, r.next() * h);
    stage.addChild(s);
    if (i % 4 == 0) turning.push_back(s);
  }
  auto pixels = BitmapData::create(135, 135, true, 0);
  for (int y = 0; y < 135; ++y)
    for (int x = 0; x < 135; ++x)
      if ((x - 67) * (x - 67) + (y - 67) * (y - 67) < 60 * 60)
        pixels->setPixel32(x, y, 0xFF000000u | uint32_t(x * 0x10203 + y * 0x30201));
  std::vector<std::shared_ptr<Sprite>> turningBitmaps;
  for (int i = 0; i < 40; ++i) {
    auto holder = std::make_shared<Sprite>();
    auto bitmap = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);
    bitmap->setPosition(-67.5, -67.5);
    holder->addChild(bitmap);
    holder->setPosition(r.next() * w, r.next() * h);
    holder->setScale(0.5 + r.next() * 0.5);
    stage.addChild(holder);
    if (i % 4 == 0) turningBitmaps.push_back(holder);
  }
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  Renderer renderer;
  renderer.setThreads(int(state.range(0)));
  harness.app().setRenderer([&](Stage& st) { renderer.renderStage(st, target); });
  int frame = 0;
  auto step = [&] {
    ++frame;
    for (size_t i = 0; i < turning.size(); ++i) {
      turning[i]->setRotation(frame * 4.0 + double(i));
      turning[i]->setX(std::fmod(turning[i]->x() + 0.7, double(w)));
    }
    for (auto& b : turningBitmaps) b->setRotation(frame * 3.0);
    harness.step();
  };
  for (int i = 0; i < 5; ++i) step();  // every piece seen and cached
  double share = 0;
  for (auto _ : state) {
    step();
    double area = 0;
    for (const Rect& rr : renderer.repainted()) area += rr.width * rr.height;
    share += area / (double(w) * h);
  }
  state.counters["threads"] = renderer.threads();
  state.counters["clips"] = static_cast<double>(FrameDriver::instance().liveClipCount());
  state.counters["repainted_%"] = 100 * share / double(std::max<int64_t>(1, state.iterations()));
  cairo_surface_destroy(target);
  harness.app().setRenderer(nullptr);
  stage.removeChildren();
}
BENCHMARK(BM_BusyScene)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
