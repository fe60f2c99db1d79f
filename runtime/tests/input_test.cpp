// Pointer routing, over/out, releases, dragging, focus and keys.
#include <gtest/gtest.h>

#include "rt/headless.h"
#include "rt/input.h"
#include "symbol_builders.h"

using namespace rt;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

std::shared_ptr<Shape> shapeBox(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// A filled ring: a disc of radius 50 at (100, 100) with a hole of radius 25.
std::shared_ptr<Sprite> ring() {
  auto r = std::make_shared<Sprite>();
  r->setName("ring");
  r->graphics().beginFill(0);
  r->graphics().drawCircle(100, 100, 50);
  r->graphics().drawCircle(100, 100, 25);
  r->graphics().endFill();
  return r;
}

// "art" (0, 0, 200, 200) masked by "m" (0, 0, 50, 50), over "under".
void maskedArt(Stage& s, bool hiddenMask, bool maskOnTop) {
  s.addChild(box("under", 0, 0, 200, 200));
  auto art = box("art", 0, 0, 200, 200);
  auto m = box("m", 0, 0, 50, 50);
  m->setVisible(!hiddenMask);
  s.addChild(maskOnTop ? art : m);
  s.addChild(maskOnTop ? m : art);
  art->setMask(m);
}

// "bin" (0, 0, 20, 20) whose hit area is its child "hitclip" at (100, 100).
void binWithHitArea(Stage& s) {
  s.addChild(box("under", 0, 0, 200, 200));
  auto bin = box("bin", 0, 0, 20, 20);
  auto area = box("hitclip", 100, 100, 50, 50);
  area->setVisible(false);
  bin->addChild(area);
  bin->setHitArea(area);
  s.addChild(bin);
}

// "button" (0, 0, 100, 40) with a wider "label" (10, 10, 200, 20) whose
// mouse input is off, over "under".
void buttonWithWideLabel(Stage& s, bool labelShown) {
  s.addChild(box("under", 0, 0, 400, 400));
  auto button = box("button", 0, 0, 100, 40);
  auto label = box("label", 10, 10, 200, 20);
  label->setMouseEnabled(false);
  label->setVisible(labelShown);
  button->addChild(label);
  s.addChild(button);
}

// "keyboard" holding a "key" (0, 0, 40, 40) under a strip of "labels"
// (0, 0, 200, 40) with mouse input off, over "under".
void keyboardWithLabels(Stage& s) {
  s.addChild(box("under", 0, 0, 400, 400));
  auto keyboard = std::make_shared<Sprite>();
  keyboard->setName("keyboard");
  keyboard->addChild(box("key", 0, 0, 40, 40));
  auto labels = box("labels", 0, 0, 200, 40);
  labels->setMouseEnabled(false);
  keyboard->addChild(labels);
  s.addChild(keyboard);
}

std::string targetName(Harness& h, double x, double y) {
  auto t = h.stage().input().targetAt({x, y});
  return t.get() == &h.stage() ? "stage" : t->name();
}

}  // namespace

TEST(Input, PointerTargetRules) {
  struct Case {
    const char* what;
    std::function<void(Stage&)> build;
    double x, y;
    const char* target;
  };
  const Case cases[] = {
      {"nothing under the point", [](Stage&) {}, 5, 5, "stage"},
      {"topmost wins",
       [](Stage& s) {
         s.addChild(box("low", 0, 0, 100, 100));
         s.addChild(box("high", 50, 50, 100, 100));
       },
       60, 60, "high"},
      {"a listener-less cover blocks what lies beneath",
       [](Stage& s) {
         auto btn = box("btn", 0, 0, 100, 100);
         btn->listen(EventType::POINTER_DOWN, [](Event&) {});
         s.addChild(btn);
         s.addChild(box("pausedBG", 0, 0, 640, 480));
       },
       10, 10, "pausedBG"},
      {"hidden objects take no hits",
       [](Stage& s) {
         s.addChild(box("btn", 0, 0, 100, 100));
         auto cover = box("cover", 0, 0, 640, 480);
         cover->setVisible(false);
         s.addChild(cover);
       },
       10, 10, "btn"},
      {"mouseEnabled off passes the press through",
       [](Stage& s) {
         s.addChild(box("btn", 0, 0, 100, 100));
         auto overlay = box("training", 0, 0, 640, 480);
         overlay->setMouseEnabled(false);
         overlay->setMouseChildren(false);
         s.addChild(overlay);
       },
       10, 10, "btn"},
      {"mouseEnabled off: the children still take presses",
       [](Stage& s) {
         auto layer = box("layer", 0, 0, 640, 480);
         layer->setMouseEnabled(false);
         layer->addChild(box("inner", 10, 10, 20, 20));
         s.addChild(layer);
       },
       15, 15, "inner"},
      {"mouseChildren off makes the parent the target",
       [](Stage& s) {
         auto enemy = std::make_shared<Sprite>();
         enemy->setName("enemy");
         enemy->setMouseChildren(false);
         enemy->addChild(box("arm", 0, 0, 30, 30));
         s.addChild(enemy);
       },
       5, 5, "enemy"},
      {"a shape's hit goes to its parent",
       [](Stage& s) {
         auto holder = std::make_shared<Sprite>();
         holder->setName("holder");
         holder->addChild(shapeBox(40, 40));
         s.addChild(holder);
       },
       5, 5, "holder"},
      {"a label with mouse input off is part of its button", [](Stage& s) { buttonWithWideLabel(s, true); }, 150, 15,
       "button"},
      {"so is an icon whose own children take no input",
       [](Stage& s) {
         auto button = box("button", 0, 0, 100, 40);
         auto icon = std::make_shared<Sprite>();
         icon->setName("icon");
         icon->setMouseEnabled(false);
         auto glyph = std::make_shared<Sprite>();
         glyph->setMouseEnabled(false);
         glyph->addChild(shapeBox(30, 30));
         glyph->setPosition(120, 0);
         icon->addChild(glyph);
         button->addChild(icon);
         s.addChild(button);
       },
       130, 10, "button"},
      {"a child taking input of its own stays the target inside such a label",
       [](Stage& s) {
         auto button = box("button", 0, 0, 100, 40);
         auto label = box("label", 0, 0, 100, 40);
         label->setMouseEnabled(false);
         label->addChild(box("link", 50, 0, 20, 20));
         button->addChild(label);
         s.addChild(button);
       },
       55, 5, "link"},
      {"a layer of labels with mouse input off lets presses reach the keys beneath it", keyboardWithLabels, 20, 20,
       "key"},
      {"and between the keys the press goes to the keyboard", keyboardWithLabels, 100, 20, "keyboard"},
      {"under a parent that takes no input, such a child lets the press through",
       [](Stage& s) {
         s.addChild(box("under", 0, 0, 400, 400));
         auto layer = std::make_shared<Sprite>();
         layer->setName("layer");
         layer->setMouseEnabled(false);
         auto label = box("label", 10, 10, 200, 20);
         label->setMouseEnabled(false);
         layer->addChild(label);
         s.addChild(layer);
       },
       50, 15, "under"},
      {"a hidden child with mouse input off is no part of the hit area",
       [](Stage& s) { buttonWithWideLabel(s, false); }, 150, 15, "under"},
      {"a ring misses in its hole",
       [](Stage& s) {
         s.addChild(box("under", 0, 0, 200, 200));
         s.addChild(ring());
       },
       100, 100, "under"},
      {"a ring hits on its band", [](Stage& s) { s.addChild(ring()); }, 100, 60, "ring"},
      {"content cut away by a hidden mask does not hit", [](Stage& s) { maskedArt(s, true, false); }, 100, 100,
       "under"},
      {"inside the mask it hits", [](Stage& s) { maskedArt(s, false, false); }, 10, 10, "art"},
      {"a mask object on top takes no hits", [](Stage& s) { maskedArt(s, false, true); }, 10, 10, "art"},
      {"a hidden hit area replaces the shape", binWithHitArea, 110, 110, "bin"},
      {"outside the hit area the own shape does not count", binWithHitArea, 5, 5, "under"},
      {"transformed objects hit in their own space",
       [](Stage& s) {
         auto b = box("turned", 0, 0, 100, 10);
         b->setPosition(200, 200);
         b->setRotation(90);
         s.addChild(b);
       },
       195, 250, "turned"},
  };
  for (const auto& c : cases) {
    Harness h;
    c.build(h.stage());
    EXPECT_EQ(targetName(h, c.x, c.y), c.target) << c.what;
  }
}

TEST(Input, PressesBubbleToTheStageAndReleasesGoToWhatIsUnderThePoint) {
  Harness h;
  auto game = std::make_shared<Sprite>();
  game->setName("game");
  auto a = box("a", 0, 0, 50, 50), b = box("b", 100, 0, 50, 50);
  game->addChild(a);
  game->addChild(b);
  h.stage().addChild(game);
  std::vector<std::string> log;
  auto rec = [&](DisplayObject& o, const char* type) {
    o.listen(type, [&log, &o, type](Event& e) {
      auto* pe = dynamic_cast<PointerEvent*>(&e);
      log.push_back(std::string(type) + ":" + (o.name().empty() ? "?" : o.name()) + "<" +
                    static_cast<DisplayObject*>(e.target)->name() + "@" + std::to_string(static_cast<int>(pe->localX)));
    });
  };
  for (auto* o : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(game.get()),
                  static_cast<DisplayObject*>(&h.stage())}) {
    rec(*o, EventType::POINTER_DOWN);
    rec(*o, EventType::POINTER_UP);
  }
  h.press(10, 10);
  h.release(120, 10);   // released over b
  h.release(400, 400);  // over nothing: the stage alone
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown:a<a@10", "mouseDown:game<a@10", "mouseDown:stage<a@10",
                                           "mouseUp:game<b@20", "mouseUp:stage<b@20", "mouseUp:stage<stage@400"}));
}

// A handler may take an ancestor of the target off the stage while the
// press bubbles: the press still reaches every object that was on its way
// when it started, each alive until the press is done, and nothing after.
TEST(Input, AnAncestorRemovedWhileAPressBubblesThroughIt) {
  Harness h;
  auto outer = box("outer", 0, 0, 200, 200);
  std::weak_ptr<Sprite> midWatch, btnWatch;
  std::vector<std::string> log;
  auto note = [&](DisplayObject& o) {
    o.listen(EventType::POINTER_DOWN, [&log, &o](Event&) { log.push_back(o.name() + (o.stage() ? "" : " (off)")); });
  };
  {
    auto mid = box("mid", 0, 0, 100, 100);
    auto btn = box("btn", 10, 10, 40, 40);
    midWatch = mid;
    btnWatch = btn;
    mid->addChild(btn);
    outer->addChild(mid);
    // The button's handler drops the panel it sits in, the panel's only owner.
    btn->listen(EventType::POINTER_DOWN, [&outer](Event& e) {
      auto* self = e.currentTargetAs<DisplayObject>();
      outer->removeChild(*self->parent());
    });
    note(*btn);
    note(*mid);
  }
  note(*outer);
  note(h.stage());
  h.stage().addChild(outer);
  h.press(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"btn (off)", "mid (off)", "outer", "stage"}));
  EXPECT_TRUE(midWatch.expired()) << "released once the press is over";
  EXPECT_TRUE(btnWatch.expired());
  log.clear();
  h.press(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "stage"})) << "the next press finds the panel gone";
}

TEST(Input, RollOverAndOutDoNotBubbleAndButtonsFollowThePointer) {
  Harness h;
  auto panel = box("panel", 0, 0, 200, 200);
  auto up = box("up", 0, 0, 40, 40), over = box("over", 0, 0, 40, 40), down = box("down", 0, 0, 40, 40);
  auto btn = std::make_shared<SimpleButton>(up, over, down, box("hit", 0, 0, 40, 40));
  btn->setName("btn");
  btn->setPosition(10, 10);
  panel->addChild(btn);
  h.stage().addChild(panel);
  std::vector<std::string> log;
  for (auto* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(btn.get())}) {
    o->listen(EventType::ROLL_OVER, [&log, o](Event&) { log.push_back("over:" + o->name()); });
    o->listen(EventType::ROLL_OUT, [&log, o](Event&) { log.push_back("out:" + o->name()); });
  }
  h.move(20, 20);
  EXPECT_EQ(btn->state(), SimpleButton::State::Over);
  EXPECT_EQ(btn->displayChildren()[0], over);
  h.press(20, 20);
  EXPECT_EQ(btn->state(), SimpleButton::State::Down);
  h.move(150, 150);
  EXPECT_EQ(btn->state(), SimpleButton::State::Up);
  h.release(150, 150);
  h.move(500, 400);
  EXPECT_EQ(log, (std::vector<std::string>{"over:panel", "over:btn", "out:btn", "out:panel"}));
  int leaves = 0;
  h.stage().listen(EventType::MOUSE_LEAVE, [&](Event&) { ++leaves; });
  h.move(20, 20);
  h.pointerLeave();
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(btn->state(), SimpleButton::State::Up);
  EXPECT_TRUE(h.stage().input().hovered().empty());
  btn->setEnabled(false);
  EXPECT_EQ(h.stage().input().targetAt({20, 20}), panel) << "a disabled button takes no input";
}

TEST(Input, DragFollowsThePointerEachTick) {
  Harness h;
  auto layer = std::make_shared<Sprite>();
  layer->setScale(2);  // drag positions are in the parent's space
  h.stage().addChild(layer);
  auto ticket = box("ticket", 10, 10, 20, 20);
  layer->addChild(ticket);

  // Kept offset, no bounds.
  h.press(30, 30);  // local (15, 15): grabbed 5 units into the ticket
  ticket->startDrag();
  EXPECT_EQ(ticket->x(), 10);
  h.platform().push(PlatformEvent::pointer(PlatformEvent::Kind::PointerMove, 100, 60));
  h.step();
  EXPECT_DOUBLE_EQ(ticket->x(), 45);
  EXPECT_DOUBLE_EQ(ticket->y(), 25);
  ticket->stopDrag();
  h.move(0, 0);
  h.step();
  EXPECT_DOUBLE_EQ(ticket->x(), 45) << "stopped";

  // Locked centre within bounds.
  ticket->startDrag(true, Rect(0, 0, 100, 50));
  EXPECT_DOUBLE_EQ(ticket->x(), 0);
  h.move(400, 20);
  EXPECT_DOUBLE_EQ(ticket->x(), 100) << "kept within the drag area";
  EXPECT_DOUBLE_EQ(ticket->y(), 10);
  EXPECT_EQ(h.stage().input().dragTarget(), ticket);
  auto other = box("other", 0, 0, 5, 5);
  layer->addChild(other);
  other->startDrag();  // one drag at a time
  EXPECT_EQ(h.stage().input().dragTarget(), other);
  ticket->stopDrag();  // not the dragged one: nothing happens
  EXPECT_EQ(h.stage().input().dragTarget(), other);
}

namespace {
struct Field : Sprite {
  bool acceptsFocus() const override { return true; }
};
}  // namespace

TEST(Input, KeysGoToTheFocusThenBubble) {
  Harness h;
  auto form = std::make_shared<Sprite>();
  form->setName("form");
  auto field = std::make_shared<Field>();
  field->setName("name_txt");
  field->graphics().beginFill(0);
  field->graphics().drawRect(0, 0, 100, 20);
  form->addChild(field);
  h.stage().addChild(form);
  std::vector<std::string> log;
  for (auto* o : {static_cast<DisplayObject*>(field.get()), static_cast<DisplayObject*>(form.get()),
                  static_cast<DisplayObject*>(&h.stage())}) {
    o->listen(EventType::TEXT_INPUT, [&log, o](Event& e) {
      log.push_back(o->name() + ":" + std::string(1, static_cast<char>(static_cast<KeyEvent&>(e).charCode)));
    });
  }
  int focusIns = 0;
  field->listen(EventType::FOCUS_IN, [&](Event&) { ++focusIns; });
  h.typeText("a");
  EXPECT_EQ(log, std::vector<std::string>{"stage:a"}) << "without focus keys go to the stage";
  log.clear();
  h.press(5, 5);  // pressing a focusable object focuses it
  EXPECT_EQ(h.stage().focus(), field);
  EXPECT_EQ(focusIns, 1);
  EXPECT_TRUE(h.platform().textInputActive());
  h.typeText("Z");
  EXPECT_EQ(log, (std::vector<std::string>{"name_txt:Z", "form:Z", "stage:Z"}));
  log.clear();
  form->removeChild(*field);
  h.typeText("q");
  EXPECT_EQ(log, std::vector<std::string>{"stage:q"}) << "a focus off the stage does not get keys";
  h.stage().setFocus(nullptr);
  EXPECT_FALSE(h.platform().textInputActive());
  int downs = 0;
  h.stage().listen(EventType::KEY_DOWN, [&](Event& e) {
    EXPECT_EQ(static_cast<KeyEvent&>(e).keyCode, Key::BACKSPACE);
    ++downs;
  });
  h.keyDown(Key::BACKSPACE);
  EXPECT_EQ(downs, 1);
}

TEST(Input, HarnessPressesTheCentreOfANamedObject) {
  Harness h;
  auto layer = std::make_shared<Sprite>();
  layer->setName("gameOverlay");
  layer->setPosition(100, 40);
  auto ok = box("ok_btn", 20, 10, 60, 20);
  layer->addChild(ok);
  h.stage().addChild(layer);
  int presses = 0;
  ok->listen(EventType::POINTER_DOWN, [&](Event& e) {
    auto& pe = static_cast<PointerEvent&>(e);
    EXPECT_DOUBLE_EQ(pe.stageX, 150);
    EXPECT_DOUBLE_EQ(pe.stageY, 60);
    ++presses;
  });
  h.pressCentreOf("gameOverlay.ok_btn");
  EXPECT_EQ(presses, 1);
  EXPECT_THROW(h.pressCentreOf("gameOverlay.missing_btn"), ChildNotFound);
  EXPECT_EQ(h.misses().size(), 1u) << "and strict mode records the miss";
  // Focus given to the stage itself: keys go to the stage.
  h.stage().setFocus(h.stage().self());
  int keys = 0;
  h.stage().listen(EventType::KEY_UP, [&](Event&) { ++keys; });
  h.keyUp(Key::ENTER);
  EXPECT_EQ(keys, 1);
}
