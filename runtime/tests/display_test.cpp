// Display objects: placement values, sizes and bounds, coordinate spaces,
// child management and its errors, events on the tree, and lifetimes.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/headless.h"
#include "rt/log.h"
#include "symbol_builders.h"

using namespace rt;

namespace {

// The rectangle's offset is part of the drawing, not of the placement, so the sprite's own
// position stays at (0, 0) and its bounds start at (x, y).
std::shared_ptr<Sprite> box(double x, double y, double w, double h, const std::string& name = {}) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  s->setName(name);
  return s;
}

// The tolerance absorbs rounding from matrix arithmetic, and the label tells apart several calls
// in one test.
void expectRect(const Rect& r, double x, double y, double w, double h, const char* what) {
  EXPECT_NEAR(r.x, x, 1e-9) << what;
  EXPECT_NEAR(r.y, y, 1e-9) << what;
  EXPECT_NEAR(r.width, w, 1e-9) << what;
  EXPECT_NEAR(r.height, h, 1e-9) << what;
}

}  // namespace

TEST(Display, PlacementValuesReadBackAsSet) {
  auto s = std::make_shared<Sprite>();
  // Exact doubles: no sub-unit rounding of positions or alpha.
  s->setX(101.0 * 0.75 * 0.75 * 0.75);
  // In doubles this sum is slightly more than 0.6, so the exact comparison below would catch a
  // value that was rounded or stored with less precision.
  s->setAlpha(0.2 + 0.2 + 0.2);
  s->setScaleX(-0.45);
  EXPECT_EQ(s->x(), 101.0 * 0.75 * 0.75 * 0.75);
  EXPECT_EQ(s->alpha(), 0.2 + 0.2 + 0.2);
  EXPECT_EQ(s->scaleX(), -0.45);
  // Fades written as repeated additions depend on double arithmetic: five steps of 0.2 must reach
  // 1, with no sixth step needed.
  double a = 0;
  int frames = 0;
  while (a < 1) a += 0.2, ++frames;
  EXPECT_EQ(frames, 5);
  // Rotation reads back in the range above -180 up to and including 180. So 190 becomes 190 - 360
  // = -170, and -180 becomes 180.
  const std::pair<double, double> rotations[] = {{190, -170}, {180, 180},  {-180, 180},
                                                 {540, 180},  {-190, 170}, {359, -1}};
  for (auto [set, read] : rotations) {
    s->setRotation(set);
    EXPECT_DOUBLE_EQ(s->rotation(), read) << set;
  }
  // Turning back to 0 and setting a new scale must leave no trace of the earlier rotations or of
  // the -0.45 scale, hence the exact matrix comparison.
  s->setRotation(0);
  s->setScaleX(2);
  EXPECT_EQ(s->matrix(), Matrix(2, 0, 0, 1, s->x(), 0));
}

// A matrix can hold a skew that x, y, scale and rotation cannot express on their own. It must be
// returned exactly as set, and later changes to single placement values must keep the skew.
TEST(Display, MatrixWithSkewCoexistsWithPlacementValues) {
  auto s = box(0, 0, 10, 10);
  Matrix skew(1, 0.25, 0, 1, -20, 25);
  s->setMatrix(skew);
  EXPECT_EQ(s->matrix(), skew) << "kept exactly";
  EXPECT_EQ(s->x(), -20);
  EXPECT_EQ(s->y(), 25);
  s->setX(5);
  EXPECT_EQ(s->matrix().tx, 5);
  EXPECT_NEAR(s->matrix().b, 0.25, 1e-12) << "the skew survives a move";
  // The vertical scale stretches only the second axis, from (0, 1) to (0, 2). The first axis (1,
  // 0.25) carries the skew and must stay as it is.
  s->setScaleY(2);
  EXPECT_NEAR(s->matrix().b, 0.25, 1e-12);
  EXPECT_NEAR(s->matrix().d, 2, 1e-12);
  // A mirroring matrix reads back as a negative horizontal scale.
  auto m = std::make_shared<Sprite>();
  // The same matrix could also be read as a turn by 180 degrees with a negative vertical scale.
  // The rule fixed here is a negative horizontal scale and no rotation.
  m->setMatrix(Matrix(-1.5, 0, 0, 1, 0, 0));
  EXPECT_DOUBLE_EQ(m->scaleX(), -1.5);
  EXPECT_DOUBLE_EQ(m->rotation(), 0);
}

// Width and height are measured on the bounds in the parent, and setting them changes the scale.
// The drawing is 20 wide, so a width of 64 needs a scale of 3.2, and the negative sign from before
// is carried over.
TEST(Display, WidthAndHeightGetAndSetInParentSpace) {
  auto s = box(-5, 0, 20, 10);
  s->setScaleX(-2);
  EXPECT_DOUBLE_EQ(s->width(), 40);
  s->setWidth(64);
  EXPECT_DOUBLE_EQ(s->width(), 64);
  EXPECT_DOUBLE_EQ(s->scaleX(), -3.2) << "the mirroring is kept";
  s->setHeight(25);
  EXPECT_DOUBLE_EQ(s->scaleY(), 2.5);
  // A quarter turn swaps the two measures: the 64 by 25 box becomes 25 wide and 64 high.
  s->setRotation(90);
  EXPECT_NEAR(s->width(), 25, 1e-9) << "rotated: the bounds in the parent turn with it";
  EXPECT_NEAR(s->height(), 64, 1e-9);
  auto empty = std::make_shared<Sprite>();
  // An empty sprite has zero width, so no scale could reach 100 and the request leaves the scale
  // alone.
  empty->setWidth(100);
  EXPECT_EQ(empty->scaleX(), 1) << "nothing to stretch";
}

TEST(Display, BoundsIncludeChildrenAndFollowTargetSpaces) {
  auto root = std::make_shared<Sprite>();
  root->setPosition(100, 50);
  root->setScale(2);
  auto a = box(0, 0, 10, 10, "a");
  auto b = box(0, 0, 10, 10, "b");
  b->setPosition(20, 5);
  b->setVisible(false);  // hidden children still count
  root->addChild(a);
  root->addChild(b);
  // The union of a at 0 to 10 and b at (20, 5) to (30, 15) is 30 by 15. In the parent it is
  // doubled and moved by (100, 50).
  expectRect(root->localBounds(), 0, 0, 30, 15, "own space");
  expectRect(root->boundsInParent(), 100, 50, 60, 30, "parent space");
  // Not on the display tree: "global" is the top-most ancestor's space
  // with its own transform applied.
  expectRect(b->bounds(nullptr), 0, 0, 10, 10, "own");
  expectRect(b->bounds(root.get()), 20, 5, 10, 10, "in the root");
  // Seen from b, which sits at (20, 5), its sibling a starts at (-20, -5).
  expectRect(a->bounds(b.get()), -20, -5, 10, 10, "in a sibling");
  Harness h;
  // The corner of b is at 100 + 2 * 20 = 140 and 50 + 2 * 5 = 60. The answer must be the same
  // before and after the root joins the stage, so callers may measure first and add later.
  expectRect(b->bounds(&h.stage()), 140, 60, 20, 20, "stage space off the list");
  h.stage().addChild(root);
  expectRect(b->bounds(&h.stage()), 140, 60, 20, 20, "stage space on the list");
}

TEST(Display, LocalAndGlobalPointsRoundTrip) {
  auto outer = std::make_shared<Sprite>();
  outer->setPosition(10, 20);
  outer->setRotation(90);
  auto inner = std::make_shared<Sprite>();
  inner->setScale(2);
  inner->setX(5);
  outer->addChild(inner);
  // Inner turns (1, 0) into (1 * 2 + 5, 0) = (7, 0). Outer's quarter turn makes that (0, 7), and
  // its position moves it to (10, 27).
  Point g = inner->localToGlobal({1, 0});
  EXPECT_NEAR(g.x, 10, 1e-9);
  EXPECT_NEAR(g.y, 27, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // Converting into outer's own space stops before outer's transform, which leaves (7, 0).
  Point o = inner->localToLocal({1, 0}, *outer);
  EXPECT_NEAR(o.x, 7, 1e-9);
  EXPECT_NEAR(o.y, 0, 1e-9);
}

TEST(Display, PointerPositionInAnyObjectsSpace) {
  Harness h;
  auto s = std::make_shared<Sprite>();
  s->setPosition(100, 100);
  s->setScale(2);
  h.stage().addChild(s);
  h.move(140, 120);
  // The stage pointer is taken back through the object's transform: (140 - 100) / 2 = 20 and (120
  // - 100) / 2 = 10.
  EXPECT_DOUBLE_EQ(s->mouseX(), 20);
  EXPECT_DOUBLE_EQ(s->mouseY(), 10);
  EXPECT_EQ(h.stage().pointer(), Point(140, 120));
  auto off = std::make_shared<Sprite>();  // off the list: the stage pointer through its own space
  off->setX(40);
  EXPECT_DOUBLE_EQ(off->mouseX(), 100);
}

TEST(Display, HitTestPointAndObject) {
  auto ring = std::make_shared<Sprite>();
  // Two circles in one fill cut a hole where they overlap, so the ring is solid only between 20
  // and 40 units from its centre. The point (50, 15) is 35 away and hits.
  ring->graphics().beginFill(0);
  ring->graphics().drawCircle(50, 50, 40);
  ring->graphics().drawCircle(50, 50, 20);
  ring->graphics().endFill();
  EXPECT_TRUE(ring->hitTestPoint(50, 15));
  EXPECT_FALSE(ring->hitTestPoint(50, 50)) << "the hole";
  EXPECT_TRUE(ring->hitTestPoint(50, 50, false)) << "the bounding box has no hole";
  // The ring's bounds end at 90, so they overlap this box, although its nearest corner is about 49
  // units from the centre and outside the circle. Objects are therefore tested by their bounds,
  // not by their shapes.
  auto other = box(85, 85, 10, 10);
  EXPECT_TRUE(ring->hitTestObject(*other));
  // Moving it by 20 puts the box at 105 to 115, clear of the bounds.
  other->setX(20);
  EXPECT_FALSE(ring->hitTestObject(*other));
}

// The order of the children changes step by step: a b, then c a b after the insertion at 0, a b c
// after the index change, and b c a once a is added again.
TEST(Display, ChildManagement) {
  auto p = std::make_shared<Sprite>();
  auto a = box(0, 0, 1, 1, "a"), b = box(0, 0, 1, 1, "b"), c = box(0, 0, 1, 1, "c");
  p->addChild(a);
  p->addChild(b);
  p->addChildAt(c, 0);
  EXPECT_EQ(p->childIndex(*c), 0);
  EXPECT_EQ(p->childAt(2), b);
  p->setChildIndex(*c, 2);
  EXPECT_EQ(p->childAt(2), c);
  p->addChild(a);  // already a child: goes to the top
  EXPECT_EQ(p->childAt(2), a);
  auto q = std::make_shared<Sprite>();
  q->addChild(a);  // moves from its old parent
  EXPECT_EQ(a->parent(), q.get());
  EXPECT_EQ(p->numChildren(), 2);
  // An object counts as contained in itself, while a has left for another parent.
  EXPECT_TRUE(p->contains(p.get()));
  EXPECT_FALSE(p->contains(a.get()));
  // At this point q is the parent of a, so adding q to a would close a loop.
  EXPECT_THROW(a->addChild(q), DisplayError) << "no cycles";
  EXPECT_THROW(q->addChild(q), DisplayError);
}

TEST(Display, ChildErrorsAndLookups) {
  auto p = std::make_shared<Sprite>();
  auto stranger = box(0, 0, 1, 1, "x");
  EXPECT_THROW(p->removeChild(*stranger), NotAChild);
  EXPECT_THROW(p->childIndex(*stranger), NotAChild);
  EXPECT_THROW(p->removeChildAt(0), IndexOutOfRange) << "empty holder";
  EXPECT_THROW(p->childAt(0), IndexOutOfRange);
  // An insertion index may run from 0 up to the number of children. The holder is empty, so 2 is
  // already too far.
  EXPECT_THROW(p->addChildAt(stranger, 2), IndexOutOfRange);
  // Dotted paths: opensign.sign.opensign.bar
  auto sign = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>(), outer = std::make_shared<Sprite>();
  outer->setName("opensign");
  sign->setName("sign");
  inner->setName("opensign");
  auto bar = box(0, 0, 1, 1, "bar");
  p->addChild(outer);
  outer->addChild(sign);
  sign->addChild(inner);
  inner->addChild(bar);
  // Each part of a dotted path is looked up among the children of the object found before it, so
  // the repeated name "opensign" is no problem. A path that breaks off anywhere gives null instead
  // of an error.
  EXPECT_EQ(p->findChild("opensign.sign.opensign.bar"), bar);
  EXPECT_EQ(p->findChild("opensign.sign.nothing.bar"), nullptr);
  EXPECT_EQ(p->findChild("opensign.sign.opensign.bar.deeper"), nullptr);
  EXPECT_EQ(p->findChild("nothing"), nullptr);
  // Strict mode and its list of misses are shared by the whole process. They are cleared before
  // and after, and the mode is switched off at the end, so that other tests are not affected.
  strict::enable();
  strict::clearMisses();
  EXPECT_THROW(p->child("opensign.nothing"), ChildNotFound);
  EXPECT_THROW(p->childAs<MovieClip>("opensign"), ChildNotFound) << "wrong kind";
  // A child of the wrong kind is recorded as a miss just like an absent one.
  EXPECT_EQ(strict::misses().size(), 2u);
  strict::clearMisses();
  strict::enable(false);
}

// Two kinds of stopping are compared. An ordinary stop lets the remaining listeners of the current
// object run and only keeps the event from its ancestors; an immediate stop also cuts off later
// listeners on the same object.
TEST(Display, EventsBubbleThroughTheTreeWithBothStopForms) {
  auto top = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>(), leaf = std::make_shared<Sprite>();
  top->addChild(mid);
  mid->addChild(leaf);
  std::vector<std::string> log;
  // Each listener logs its name with "@" when the event is at its target and "^" when it has
  // bubbled up. The name is captured by value because the parameter is gone by the time the
  // listener runs.
  auto record = [&](std::string who) {
    return [&log, who](Event& e) { log.push_back(who + (e.phase == EventPhase::AtTarget ? "@" : "^")); };
  };
  leaf->listen("ping", record("leaf1"));
  leaf->listen("ping", record("leaf2"));
  mid->listen("ping", record("mid1"));
  auto stopper = mid->listen("ping", [](Event& e) { e.stopPropagation(); });
  mid->listen("ping", record("mid2"));
  top->listen("ping", record("top"));
  Event e("ping", true);
  leaf->dispatch(e);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf1@", "leaf2@", "mid1^", "mid2^"})) << "stop: this object finishes";
  EXPECT_EQ(e.target, leaf.get());

  log.clear();
  stopper.remove();
  mid->listen("ping", [](Event& ev) { ev.stopImmediatePropagation(); });
  // A new event is used because the first one has already been stopped.
  Event e2("ping", true);
  leaf->dispatch(e2);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf1@", "leaf2@", "mid1^", "mid2^"}))
      << "the immediate stop is the last listener here, so top is skipped";
  log.clear();
  Event quiet("ping", false);
  leaf->dispatch(quiet);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf1@", "leaf2@"})) << "a non-bubbling event stays at its target";
}

TEST(Display, AddedAndRemovedEvents) {
  Harness h;
  auto holder = std::make_shared<Sprite>();
  auto kid = std::make_shared<Sprite>();
  std::vector<std::string> log;
  kid->listen(EventType::ADDED_TO_STAGE, [&](Event&) { log.push_back("kid on stage"); });
  kid->listen(EventType::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("kid off stage"); });
  holder->listen(EventType::ADDED,
                 [&](Event& e) { log.push_back(e.target == kid.get() ? "added kid" : "added other"); });
  // The added event bubbles, so the holder hears of its kid with the kid as target. When the
  // holder itself joins the stage, the target is the holder, and the kid learns of the stage
  // although it was not the object added.
  holder->addChild(kid);
  h.stage().addChild(holder);
  h.stage().removeChild(*holder);
  EXPECT_EQ(log, (std::vector<std::string>{"added kid", "added other", "kid on stage", "kid off stage"}));
}

TEST(Display, AnObjectMayBeDestroyedInsideItsOwnHandler) {
  Harness h;
  auto holder = std::make_shared<Sprite>();
  h.stage().addChild(holder);
  std::weak_ptr<Sprite> watch;
  {
    // The handlers take the object from the event instead of capturing the shared pointer. A
    // captured pointer would make the object own itself through its listener, and it could not
    // expire.
    auto victim = box(0, 0, 50, 50);
    watch = victim;
    holder->addChild(victim);
    victim->listen(EventType::POINTER_DOWN, [&holder](Event& e) {
      auto* self = e.currentTargetAs<DisplayObject>();
      holder->removeChild(*self);  // the last owner lets go
      // Listening for frames also keeps an object alive, so the frame listener has to go as well
      // before the object can be freed.
      self->removeAllListeners();
      self->setX(1);  // still alive until dispatch returns
    });
    victim->listen(EventType::ENTER_FRAME, [](Event& e) {
      auto* self = e.currentTargetAs<DisplayObject>();
      self->removeAllListeners();
    });
  }
  h.press(10, 10);
  h.step();
  EXPECT_TRUE(watch.expired()) << "gone once nothing holds it";
}

// A pass over the frame listeners works on the set it began with, but a listener removed meanwhile
// is skipped. In the first tick a removes b and adds two listeners, so only a is logged; in the
// second tick both additions run.
TEST(Display, EnterFrameRunsOnASnapshotOfListeners) {
  Harness h;
  std::vector<std::string> log;
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
  ListenerHandle hb, hlate;
  a->listen(EventType::ENTER_FRAME, [&](Event&) {
    log.push_back("a");
    hb.remove();  // removed before it is reached: skipped
    // The check keeps a second "late" from being added on the next tick. The "a2" listener has no
    // such check, so each tick adds one more, which first runs a tick later.
    if (!hlate.active()) hlate = c->listen(EventType::ENTER_FRAME, [&](Event&) { log.push_back("late"); });
    a->listen(EventType::ENTER_FRAME, [&](Event&) { log.push_back("a2"); });
  });
  // This listener is registered after the one on a, so a runs first and can remove it in time.
  hb = b->listen(EventType::ENTER_FRAME, [&](Event&) { log.push_back("b"); });
  h.step();
  EXPECT_EQ(log, std::vector<std::string>{"a"}) << "listeners added during the pass wait a tick";
  log.clear();
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a2", "late"}));
  EXPECT_TRUE(a->hasListener(EventType::ENTER_FRAME));
}

// An object further along the pass that already listens keeps to the
// listeners it had when the pass began: one added to it meanwhile, by an
// earlier object, first runs on the next tick.
TEST(Display, AListenerAddedToALaterObjectDuringThePassWaitsATick) {
  Harness h;
  std::vector<std::string> log;
  auto first = std::make_shared<Sprite>(), later = std::make_shared<Sprite>();
  ListenerHandle added;
  auto a = first->listen(EventType::ENTER_FRAME, [&](Event&) {
    log.push_back("first");
    // The captured handle outlives the lambda call, and its active state makes sure that just one
    // listener is added.
    if (!added.active()) added = later->listen(EventType::ENTER_FRAME, [&](Event&) { log.push_back("added"); });
  });
  auto b = later->listen(EventType::ENTER_FRAME, [&](Event&) { log.push_back("later"); });
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
  log.clear();
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later", "added"}));
}

TEST(Display, ListeningKeepsAnObjectAliveUntilItStops) {
  Harness h;
  std::weak_ptr<Sprite> watch;
  int frames = 0;
  {
    // The only shared pointer in the test goes out of scope at the end of this block, so from
    // there on the frame listener alone decides how long the panel lives.
    auto panel = std::make_shared<Sprite>();
    watch = panel;
    ListenerHandle* self = new ListenerHandle;  // freed by the handler
    *self = panel->listen(EventType::ENTER_FRAME, [&frames, self](Event&) {
      if (++frames == 3) {
        // Removing the listener on the third frame ends the hold. The five steps below therefore
        // count three frames, not five.
        self->remove();
        delete self;
      }
    });
  }
  EXPECT_FALSE(watch.expired()) << "the per-frame broadcast holds it";
  h.step(5);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(watch.expired()) << "released once it stopped listening";
}

// Each symbol kind goes through create, which builds the matching display object or throws. The
// misses list must hold only names that the library does not know, not symbols that exist but
// cannot be built as asked.
TEST(Display, LibraryBuildsEveryDisplayKind) {
  Harness h;
  rt::testing::addRectShape(h.library(), "sq", 0, 0, 8, 8);
  SymbolDef btn;
  btn.name = "ok_btn";
  btn.kind = SymbolKind::Button;
  btn.body = ButtonSymbol{"sq", "", "", "sq"};
  h.library().addSymbol(btn);
  SymbolDef txt;
  txt.name = "label_txt";
  txt.kind = SymbolKind::Text;
  txt.body = TextSymbol{};
  h.library().addSymbol(txt);
  SymbolDef snd;
  snd.name = "buttonclick.wav";
  snd.kind = SymbolKind::Sound;
  snd.body = SoundSymbol{};
  h.library().addSymbol(snd);

  EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(h.library().create("sq")));
  auto b = std::dynamic_pointer_cast<SimpleButton>(h.library().create("ok_btn"));
  ASSERT_TRUE(b);
  // (4, 4) is the middle of the 8 by 8 square that the button symbol refers to.
  EXPECT_TRUE(b->hitTestContent(4, 4));
  // Setting a null factory takes the kind's builder away. The next call installs one, and the same
  // symbol can then be created.
  h.library().setKindFactory(SymbolKind::Text, nullptr);
  EXPECT_THROW(h.library().create("label_txt"), DisplayError) << "no text factory";
  h.library().setKindFactory(SymbolKind::Text, [](const SymbolDef&, Library&) { return std::make_shared<Sprite>(); });
  EXPECT_TRUE(h.library().create("label_txt"));
  // A sound is a known symbol with no display object to create, and "sq" is a shape and not a
  // clip, so both calls throw without recording a miss.
  EXPECT_THROW(h.library().create("buttonclick.wav"), DisplayError);
  EXPECT_THROW(h.library().createClip("sq"), DisplayError);
  EXPECT_TRUE(h.misses().empty());
  // Asking whether a symbol exists is a harmless question and records nothing, unlike trying to
  // create it.
  EXPECT_FALSE(h.library().hasSymbol("customer_x_hair"));
  EXPECT_TRUE(h.misses().empty());
  EXPECT_THROW(h.library().create("customer_x_hair"), UnknownSymbol);
  EXPECT_EQ(h.misses(), std::vector<std::string>{"symbol 'customer_x_hair'"});
}

TEST(Display, CodeClassesByName) {
  struct Screen {
    std::string title;
    double param;
  };
  Harness h;
  // The factory reads its arguments by position and type. The first is required, while the second
  // falls back to -1 when it is left out.
  h.library().registerClass<Screen>("frostPlay.screens.EndOfDayScreen", [](const ClassArgs& a) {
    return std::make_shared<Screen>(Screen{a.get<std::string>(0), a.getOr<double>(1, -1)});
  });
  auto s = h.library().createInstance<Screen>("frostPlay.screens.EndOfDayScreen", std::string("day"), 2.5);
  EXPECT_EQ(s->title, "day");
  EXPECT_EQ(s->param, 2.5);
  EXPECT_EQ(h.library().createInstance<Screen>("frostPlay.screens.EndOfDayScreen", std::string("x"))->param, -1);
  // An int is given where the factory reads a string. Types must match, which is why the calls
  // above wrap their literals in std::string.
  EXPECT_THROW(h.library().createInstance<Screen>("frostPlay.screens.EndOfDayScreen", 3), DisplayError)
      << "wrong argument type";
  EXPECT_THROW(h.library().createInstance<int>("frostPlay.screens.EndOfDayScreen"), DisplayError)
      << "registered as another type";
  EXPECT_THROW(h.library().createInstance<Screen>("Topping_nothing"), UnknownClass);
  EXPECT_FALSE(h.library().hasClass("Topping_nothing"));
  // Only the unknown class name counts as a miss; the type mismatches and the hasClass question do
  // not.
  EXPECT_EQ(h.misses().size(), 1u);
}
