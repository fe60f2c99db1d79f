// The skinned button: widths in whole skin units, skin pieces, caption
// colours, the arrow, enabling and disabling, and what a press does.
#include <gtest/gtest.h>

#include "api/assets/SmartButton.h"
#include "api/events/MenuButtonEvent.h"
#include "rt/render.h"
#include "support/MenuFixture.h"

namespace slush {
namespace {

using test::MenuFixture;

// A width is counted in skin units, 16 for "small" and 23 for "large", and a part unit rounds up.
// A fixed 130 on a small button is 8.125 units, so it becomes 9 units, or 144. A fixed 140 on a
// large one is 6.09 units, so it becomes 7, or 161.
TEST(SmartButtonWidth, SnapsToWholeSkinUnits) {
  struct Case {
    const char* size;
    // A fixedWidth of zero or less leaves the width to the caption, so textWidth counts only in
    // those rows. A positive fixedWidth overrides it.
    double textWidth, fixedWidth;
    bool raised;
    double width;
    // The units left between the two end pieces: 80 / 16 is 5 units, less one at each end, gives
    // 3.
    int middle;
  };
  const Case cases[] = {
      {"small", 50, -1, false, 80, 3},  // natural 68
      {"small", 0, 80, false, 80, 3},   {"small", 0, 112, false, 112, 5},  {"small", 0, 130, false, 144, 7},
      {"small", 0, 140, false, 144, 7}, {"small", 0, 180, false, 192, 10}, {"large", 0, 140, false, 161, 5},
      {"large", 0, 100, true, 184, 6},                                   // raised: 184 whatever was given
      {"large", 300, -1, true, 184, 6}, {"large", 20, 0, false, 46, 0},  // fixed 0 lets the caption decide
  };
  for (const Case& c : cases) {
    double w = SmartButton::layoutWidth(c.textWidth, c.size, c.fixedWidth, c.raised);
    EXPECT_EQ(w, c.width) << c.size << " text " << c.textWidth << " fixed " << c.fixedWidth;
    // The unit has to match the size that produced the width. Wrapping the size in std::string
    // compares the letters, where a bare == would compare pointers.
    EXPECT_EQ(SmartButton::middleUnits(w, std::string(c.size) == "small" ? 16 : 23), c.middle) << w;
  }
}

// The two end pieces use up two units, so any width up to 46 leaves no middle at unit 23. 47 is
// just over two units, counts as three, and gives a middle of 1.
TEST(SmartButtonWidth, NarrowButtonsGetNoNegativeMiddle) {
  for (double w : {1.0, 16.0, 23.0}) EXPECT_EQ(SmartButton::middleUnits(w, 23), 0) << w;
  EXPECT_EQ(SmartButton::middleUnits(24, 23), 0);
  EXPECT_EQ(SmartButton::middleUnits(47, 23), 1);

  MenuFixture f;
  // The fixed width of 10 is less than one unit and rounds up to a single one, 23, which leaves
  // fewer units than the two ends need.
  auto tiny = SmartButton::create("", "large", "button", "x", "", false, false, false, nullptr, false, 10);
  EXPECT_EQ(tiny->buttonWidth, 23);
  auto middle = tiny->skinParts_mc->childAt(1);
  // The middle starts one pixel before the end of the left piece, at 23 - 1.
  EXPECT_EQ(middle->x(), 22);
  EXPECT_DOUBLE_EQ(middle->width(), 2);  // never stretched to a negative width
  // The right piece stands at (middle units + 1) * unit, which is 23 when there are no middle
  // units.
  EXPECT_EQ(tiny->skinParts_mc->childAt(2)->x(), 23);
}

// The in-memory skins are exactly one unit wide, so the pieces' edges show.
TEST(SmartButton, PiecesSitInWholeUnitsUnderTheCaption) {
  MenuFixture f(test::MenuArtChoice::inMemory());
  auto b = SmartButton::create("", "small", "button", "x", "", false, false, false, nullptr, false, 80);
  ASSERT_EQ(b->skinParts_mc->numChildren(), 3);
  EXPECT_EQ(b->skinParts_mc->childAt(0)->x(), 0);
  // The middle overlaps each neighbour by one pixel: it runs from 15 to 65, while the left piece
  // ends at 16 and the right one begins at 64. Without the overlap a scaled button could show a
  // gap at the joints.
  EXPECT_EQ(b->skinParts_mc->childAt(1)->x(), 15);
  EXPECT_DOUBLE_EQ(b->skinParts_mc->childAt(1)->width(), 3 * 16 + 2);
  EXPECT_EQ(b->skinParts_mc->childAt(2)->x(), 64);
  EXPECT_DOUBLE_EQ(b->width(), 80);  // the right piece ends at the button width
  // Overlays: built hidden, never attached.
  EXPECT_FALSE(b->overlayParts_mc->visible());
  // With no parent the overlay adds nothing to the button's children or to its measured width.
  EXPECT_EQ(b->overlayParts_mc->parent(), nullptr);
  // The overlay pieces meet edge to edge, unlike the skin: the middle runs from exactly 16 to 64,
  // with no extra pixel at either side.
  EXPECT_EQ(b->overlayParts_mc->childAt(1)->x(), 16);
  EXPECT_DOUBLE_EQ(b->overlayParts_mc->childAt(1)->width(), 48);
  // The caption spans the whole button on row 3.
  EXPECT_EQ(b->labelField->x(), 0);
  EXPECT_EQ(b->labelField->y(), 3);
  EXPECT_EQ(b->labelField->boxWidth(), 80);
  EXPECT_EQ(b->labelField->boxHeight(), b->labelField->textHeight() + 4);
  // A built button's width follows its caption's measured width.
  auto fitted = SmartButton::create("VISIT THE SHOP");
  // The width is worked out again from the field's own measurement, so the check holds whatever
  // font metrics are in use. Passing 0 here matches the default of create, which lets the caption
  // decide.
  EXPECT_EQ(fitted->buttonWidth, SmartButton::layoutWidth(fitted->labelField->textWidth(), "small", 0, false));
  EXPECT_TRUE(f.h.misses().empty());
}

// Where the caption's letters are drawn, in the button's space.
rt::Rect captionInk(const SmartButton& b) {
  const rt::TextField& field = *b.labelField;
  rt::Rect first = field.getCharBoundaries(0).value();
  rt::Rect last = field.getCharBoundaries(field.length() - 1).value();
  return {field.x() + first.x, field.y() + first.y, last.right() - first.x, first.height};
}

// Both conditions are needed: a small button keeps its ">" as plain text, and a large one without
// it gets a null arrow, so callers have to test the pointer.
TEST(SmartButton, ArrowOnlyOnLargeCaptionsEndingInGreaterThan) {
  MenuFixture f;
  EXPECT_EQ(SmartButton::create("CONTINUE >", "small")->arrow, nullptr);
  EXPECT_EQ(SmartButton::create("Continue", "large")->arrow, nullptr);
  auto b = SmartButton::create("Continue >", "large", "button", "clickContinue");
  ASSERT_NE(b->arrow, nullptr);
  EXPECT_EQ(b->getLabel(), "Continue >");  // the menu still finds it by its whole caption
  // The field loses the ">" and the space before it, because the arrow clip now stands in for
  // them. Code that looks a button up by caption must therefore use getLabel() and not the field's
  // text.
  EXPECT_EQ(b->labelField->text(), "Continue");
  EXPECT_EQ(b->arrow->currentFrame(), 1);
  // Child order: skin, caption, arrow.
  EXPECT_EQ(b->childAt(0), b->skinParts_mc);
  EXPECT_EQ(b->childAt(1), b->labelField);
  EXPECT_EQ(b->childAt(2), b->arrow);
}

// The caption's room leaves out the arrow: the words end before the arrow
// begins, both lie inside the side margins, the pair is centred, and a
// caption too long for a fixed width shrinks (never below 10) rather than
// running into the arrow or off the button.
TEST(SmartButton, TheCaptionsRoomLeavesOutTheArrow) {
  MenuFixture f;
  struct Case {
    const char* label;
    double fixedWidth;
    bool raised;
    // Whether the caption has to go below 24, the full size of a large button's caption.
    bool shrinks;
  };
  const Case cases[] = {
      {"Continue >", -1, false, false},          {"Back to Game >", -1, false, false},
      {"Leave Shop >", -1, false, false},        {"Continue >", -1, true, false},
      {"Open the Shop Today >", -1, true, true}, {"Back to the Game Now >", 161, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto b =
        SmartButton::create(c.label, "large", "button", "go", "", false, c.raised, false, nullptr, false, c.fixedWidth);
    ASSERT_NE(b->arrow, nullptr);
    const rt::Rect words = captionInk(*b);
    // The arrow is measured in the button's space, the same space captionInk uses, so the two
    // boxes can be compared directly.
    const rt::Rect arrow = b->arrow->bounds(b.get());
    // One pixel less than ARROW_GAP is let through, to allow for rounding when the pair is placed.
    EXPECT_GE(arrow.left() - words.right(), SmartButton::ARROW_GAP - 1) << "the words run into the arrow";
    EXPECT_GE(words.left(), b->insidePaddingX);
    EXPECT_LE(arrow.right(), b->buttonWidth - b->insidePaddingX);
    // The free space left of the words should equal the free space right of the arrow, give or
    // take 4.
    EXPECT_NEAR(words.left(), b->buttonWidth - arrow.right(), 4) << "the caption and arrow are centred";
    EXPECT_EQ(b->captionSize() < 24, c.shrinks) << b->captionSize();
    EXPECT_GE(b->captionSize(), SmartButton::MIN_CAPTION_SIZE);
    // The arrow stands level with the letters.
    EXPECT_NEAR(arrow.y + arrow.height / 2, words.y + words.height / 2, words.height * 0.2);
  }
}

TEST(SmartButton, ALongCaptionShrinksToItsFixedWidthAndKeepsItsSize) {
  MenuFixture f;
  // 96 is exactly six units of 16, so the width is not rounded up and the caption has to fit 96
  // itself.
  auto b = SmartButton::create("LONG CAPTION", "small", "button", "go", "", false, false, false, nullptr, false, 96);
  EXPECT_LT(b->captionSize(), 12);
  // The small margin only forgives floating-point error in the measured text width.
  EXPECT_LE(b->labelField->textWidth(), b->captionRoom(96, 0) + 0.01);
  const rt::Rect words = captionInk(*b);
  EXPECT_GE(words.left(), b->insidePaddingX);
  EXPECT_LE(words.right(), 96 - b->insidePaddingX);
  for (int i = 0; i < 2; ++i) {
    // The first pass disables and the second enables. Each change of look sets the caption's
    // format again, and taking the size from the button's kind there would bring back 12 and
    // overflow the button.
    i ? b->enable() : b->disable();
    EXPECT_EQ(b->labelField->getTextFormat().size, b->captionSize()) << "a new look keeps the shrunk size";
  }
  // A caption that fits keeps the size of its kind.
  EXPECT_EQ(
      SmartButton::create("GO", "small", "button", "go", "", false, false, false, nullptr, false, 80)->captionSize(),
      12);
}

// Drawn at the scales of common windows and at uneven offsets, the columns
// where the skin pieces overlap show the colours of the middle beside them:
// no seam.
TEST(SmartButton, SkinPiecesMeetWithoutASeamAtAnyScale) {
  MenuFixture f;
  for (double scale : {1.0, 1.6, 2.0, 2.25, 2.7, 3.0}) {
    SCOPED_TRACE(scale);
    auto holder = std::make_shared<rt::Sprite>();
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    // The fractions put the edges of the pieces between whole pixels, where a gap or a doubled
    // edge would show.
    holder->setPosition(10.37, 7.71);
    // The caption is empty so that no letters cover the joints, and 161 is seven whole units.
    auto b = SmartButton::create("", "large", "button", "go", "", false, false, false, nullptr, false, 161);
    holder->addChild(b);
    f.h.stage().addChild(holder);
    auto shot = rt::renderStageToBitmap(f.h.stage());
    // The bitmap is already taken, so the holder can go. If it stayed, the next scale would be
    // drawn on top of this one.
    f.h.stage().removeChild(*holder);
    const double u = b->largeSkinWidths, h = 42;
    const int n = SmartButton::middleUnits(b->buttonWidth, u);
    // Turns an x in the button's space into a stage column.
    auto px = [&](double ux) { return holder->x() + ux * scale; };
    // A seam is a column that differs all the way down; a lone pixel where
    // two bands of colour meet is not.
    double worst = 0;
    int where = 0;
    // The joints lie at the end of the left piece and the start of the right one. With 7 units the
    // middle has 5, so they are at 23 and 6 * 23 = 138.
    for (double joint : {u, (n + 1) * u}) {
      // The reference column lies three units into the middle from either joint, at 26 and at 135,
      // clear of the overlap.
      const double inside = joint == u ? joint + 3 : joint - 3;  // in the middle piece alone
      for (int x = static_cast<int>(px(joint - 2)); x <= static_cast<int>(px(joint + 2)); ++x) {
        double sum = 0;
        int rows = 0;
        // Three units are left out at the top and bottom, so the button's outer edge and what lies
        // behind it do not count as a difference.
        for (int y = static_cast<int>(holder->y() + 3 * scale); y < holder->y() + (h - 3) * scale; ++y, ++rows) {
          const uint32_t p = shot->getPixel(x, y), q = shot->getPixel(px(inside), y);
          // Red, green and blue are compared and alpha is left out. The casts to int matter, since
          // unsigned channels would wrap round when the second is brighter.
          for (int shift : {16, 8, 0})
            sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        }
        // Dividing by the rows gives the mean difference of a column, so one figure serves for all
        // scales. The comma keeps both assignments under the if.
        if (sum / rows > worst) worst = sum / rows, where = x;
      }
    }
    EXPECT_LE(worst, 2) << "seam in column " << where;
  }
}

TEST(SmartButton, FlasherStaysHiddenAboveTheCaption) {
  MenuFixture f;
  // The last argument asks for the flasher. The -1 before it leaves the width to the caption.
  auto b = SmartButton::create("Continue >", "large", "button", "clickContinue", "", false, false, false, nullptr,
                               false, -1, true);
  ASSERT_NE(b->flashParts_mc, nullptr);
  // The last child is drawn on top, so the flasher has to be added after the caption and the
  // arrow.
  EXPECT_EQ(b->childAt(b->numChildren() - 1), b->flashParts_mc);
  EXPECT_FALSE(b->flashParts_mc->visible());
  EXPECT_DOUBLE_EQ(b->flashParts_mc->alpha(), 0.4);
  EXPECT_EQ(b->flashParts_mc->childAs<rt::Container>("inside")->numChildren(), 3);
  auto small = SmartButton::create("GO", "small", "button", "go", "", false, false, false, nullptr, false, 0, true);
  // A small button still gets its flasher clip, but with nothing inside, so code that walks the
  // pieces must not count on three.
  EXPECT_EQ(small->flashParts_mc->childAs<rt::Container>("inside")->numChildren(), 0);
}

// Index 0 is the left piece, 1 the middle and 2 the right. The button must not have been
// destroyed, because destroy() sets skinParts_mc to null.
rt::MovieClip& piece(SmartButton& b, int i) {
  return *b.skinParts_mc->childAtAs<rt::MovieClip>(i);
}

TEST(SmartButton, EnableAndDisableSwitchCaptionPiecesAndArrow) {
  MenuFixture f;
  auto b =
      SmartButton::create("Continue >", "large", "button", "clickContinue", "", false, false, false, nullptr, true);
  EXPECT_FALSE(b->isEnabled);
  EXPECT_EQ(b->labelField->getTextFormat().color, 0x333333u);
  EXPECT_EQ(b->labelField->getTextFormat().size, 24);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(piece(*b, i).currentLabel(), "disabled");
  EXPECT_EQ(b->arrow->currentFrame(), 2);

  // Each call is made twice because screens may enable a button that is already enabled: the
  // second call must change nothing.
  for (int twice = 0; twice < 2; ++twice) {
    b->enable();
    EXPECT_TRUE(b->isEnabled);
    EXPECT_EQ(b->labelField->getTextFormat().color, 0x6E3B0Au);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(piece(*b, i).currentLabel(), "up");
    EXPECT_EQ(b->arrow->currentFrame(), 1);
  }
  for (int twice = 0; twice < 2; ++twice) {
    b->disable();
    EXPECT_EQ(b->labelField->getTextFormat().color, 0x333333u);
    EXPECT_EQ(piece(*b, 0).currentLabel(), "disabled");
    EXPECT_EQ(b->arrow->currentFrame(), 2);
  }

  // The red flag changes only the enabled colour. Once disabled, a red button takes the same grey
  // as any other.
  auto red = SmartButton::create("BACK", "small", "button", "clickBack", "", true);
  EXPECT_EQ(red->labelField->getTextFormat().color, 0x972121u);
  EXPECT_EQ(red->labelField->getTextFormat().size, 12);
  EXPECT_EQ(red->labelField->getTextFormat().font, "Archivo Black Regular");
  red->disable();
  EXPECT_EQ(red->labelField->getTextFormat().color, 0x333333u);
  EXPECT_TRUE(f.h.misses().empty());
}

// Puts a button on the overlay and counts the "clickGo" events that reach it. The listener
// captures this, so a Pressed has to stay where it was built and must not be copied or moved.
struct Pressed {
  explicit Pressed(MenuFixture& f, std::shared_ptr<SmartButton> b) : button(std::move(b)) {
    f.overlay->addChild(button);
    button->setPosition(100, 100);
    // Heard above the button, as a screen hears it on its container.
    handle = f.overlay->listen("clickGo", [this](rt::Event& e) {
      ++count;
      auto* mb = dynamic_cast<MenuButtonEvent*>(&e);
      // True only for a MenuButtonEvent that bubbles and cannot be cancelled. The cast gives null
      // for a plain event with the same name, and the flag then stays false.
      bubbled = mb && e.bubbles && !e.cancelable;
    });
  }
  std::shared_ptr<SmartButton> button;
  rt::ListenerHandle handle;
  int count = 0;
  bool bubbled = false;
};

TEST(SmartButton, PressesActOnlyWhileEnabledAndByType) {
  MenuFixture f;
  Pressed go(f, SmartButton::create("GO", "small", "button", "clickGo"));
  f.h.pressCentreOf(*go.button);
  EXPECT_EQ(go.count, 1);
  EXPECT_TRUE(go.bubbled);

  // Something pressable under the button.
  auto beneath = std::make_shared<rt::Sprite>();
  beneath->graphics().beginFill(0x00ff00);
  beneath->graphics().drawRect(0, 0, 640, 480);
  beneath->graphics().endFill();
  // At index 0 it lies behind every button and covers the whole 640 by 480 area, so a press that
  // fell through would land on it.
  f.overlay->addChildAt(beneath, 0);
  int beneathPresses = 0;
  auto onBeneath = beneath->listen(rt::EventType::POINTER_DOWN, [&](rt::Event&) { ++beneathPresses; });

  go.button->disable();
  f.h.pressCentreOf(*go.button);
  // The disabled button still takes the press itself: its own count stays at 1 and the sprite
  // beneath hears nothing.
  EXPECT_EQ(go.count, 1) << "a disabled button swallows presses";
  EXPECT_EQ(beneathPresses, 0);
  go.button->enable();
  f.h.pressCentreOf(*go.button);
  EXPECT_EQ(go.count, 2);

  bool handlerCalled = false;
  // A "custom" button neither sends its event nor calls the handler on a press. It listens on the
  // same overlay as the first button, so its zero count also shows that the earlier button did not
  // answer.
  Pressed custom(f, SmartButton::create("X", "small", "custom", "clickGo", "", false, false, false,
                                        [&](rt::Event&) { handlerCalled = true; }));
  f.h.pressCentreOf(*custom.button);
  EXPECT_EQ(custom.count, 0);
  EXPECT_FALSE(handlerCalled);

  // A "link" button opens its address in place of sending its event, even though an event label
  // was given.
  Pressed link(f, SmartButton::create("SITE", "small", "link", "clickGo", "https://www.dovetack.example/"));
  f.h.pressCentreOf(*link.button);
  EXPECT_EQ(link.count, 0);
  // An ASSERT, because the next lines index the list.
  ASSERT_EQ(f.links->requests.size(), 1u);
  EXPECT_EQ(f.links->requests[0].url, "https://www.dovetack.example/");
  EXPECT_EQ(f.links->requests[0].target, "_blank");
}

TEST(SmartButton, RefusedLinkIsLoggedAndReportedNeverThrown) {
  MenuFixture f;
  Pressed link(f, SmartButton::create("SITE", "small", "link", "", "javascript:alert(1)"));
  std::string refused;
  // The refused address goes both to this callback and to the trace, while the link opener gets no
  // request.
  link.button->onLinkRefused = [&](const std::string& url, const std::string&) { refused = url; };
  EXPECT_NO_THROW(f.h.pressCentreOf(*link.button));
  EXPECT_EQ(refused, "javascript:alert(1)");
  EXPECT_TRUE(f.links->requests.empty());
  EXPECT_TRUE(f.trace.contains("could not open javascript:alert(1)"));
}

TEST(SmartButton, DestroyReleasesEverythingAndMayRunTwice) {
  MenuFixture f;
  Pressed go(f, SmartButton::create("Continue >", "large", "button", "clickGo", "", false, false, false, nullptr, false,
                                    -1, true));
  auto b = go.button;
  // The button leaves its parent here, but b and go.button still hold it, so its members can be
  // read afterwards.
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0);
  EXPECT_EQ(b->arrow, nullptr);
  EXPECT_EQ(b->flashParts_mc, nullptr);
  EXPECT_EQ(b->skinParts_mc, nullptr);
  EXPECT_FALSE(b->hasListener(rt::EventType::POINTER_DOWN));
  // Every part is null by now, so these three calls pass only if each method tests its parts
  // before using them.
  EXPECT_NO_THROW(b->destroy());
  EXPECT_NO_THROW(b->enable());
  EXPECT_NO_THROW(b->disable());
}

TEST(SmartButton, MissingSkinStopsTheBuild) {
  MenuFixture f;
  // With the library empty the first skin symbol cannot be found. The exception leaves create(),
  // so the caller never holds a half-built button.
  f.h.library().clear();
  EXPECT_THROW(SmartButton::create("GO"), rt::UnknownSymbol);
  f.h.clearMisses();
}

TEST(MenuButtonEvent, ClonesAndPrintsItsValues) {
  MenuButtonEvent e("clickContinue", true);
  auto copy = e.clone();
  // The copy has to keep its own type, since listeners tell a menu button's event by a
  // dynamic_cast; a clone made as the base class would fail there.
  ASSERT_NE(dynamic_cast<MenuButtonEvent*>(copy.get()), nullptr);
  EXPECT_EQ(copy->type, "clickContinue");
  EXPECT_TRUE(copy->bubbles);
  EXPECT_FALSE(copy->cancelable);
  // The phase is 0 because this event was never dispatched.
  EXPECT_EQ(e.toString(), "[MenuButtonEvent type=\"clickContinue\" bubbles=true cancelable=false eventPhase=0]");
}

}  // namespace
}  // namespace slush
