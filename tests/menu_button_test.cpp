// The skinned button: widths in whole skin units, skin pieces, caption
// colours, the arrow, enabling and disabling, and what a press does.
#include <gtest/gtest.h>

#include "api/assets/SmartButton.h"
#include "api/events/MenuButtonEvent.h"
#include "support/MenuFixture.h"

namespace slush {
namespace {

using test::MenuFixture;

TEST(SmartButtonWidth, SnapsToWholeSkinUnits) {
  struct Case {
    const char* size;
    double textWidth, fixedWidth;
    bool raised;
    double width;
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
    EXPECT_EQ(SmartButton::middleUnits(w, std::string(c.size) == "small" ? 16 : 23), c.middle) << w;
  }
}

TEST(SmartButtonWidth, NarrowButtonsGetNoNegativeMiddle) {
  for (double w : {1.0, 16.0, 23.0}) EXPECT_EQ(SmartButton::middleUnits(w, 23), 0) << w;
  EXPECT_EQ(SmartButton::middleUnits(24, 23), 0);
  EXPECT_EQ(SmartButton::middleUnits(47, 23), 1);

  MenuFixture f;
  auto tiny = SmartButton::create("", "large", "button", "x", "", false, false, false, nullptr, false, 10);
  EXPECT_EQ(tiny->buttonWidth, 23);
  auto middle = tiny->skinParts_mc->childAt(1);
  EXPECT_EQ(middle->x(), 22);
  EXPECT_DOUBLE_EQ(middle->width(), 2);  // never stretched to a negative width
  EXPECT_EQ(tiny->skinParts_mc->childAt(2)->x(), 23);
}

// The in-memory skins are exactly one unit wide, so the pieces' edges show.
TEST(SmartButton, PiecesSitInWholeUnitsUnderTheCaption) {
  MenuFixture f(test::MenuArtChoice::inMemory());
  auto b = SmartButton::create("", "small", "button", "x", "", false, false, false, nullptr, false, 80);
  ASSERT_EQ(b->skinParts_mc->numChildren(), 3);
  EXPECT_EQ(b->skinParts_mc->childAt(0)->x(), 0);
  EXPECT_EQ(b->skinParts_mc->childAt(1)->x(), 15);
  EXPECT_DOUBLE_EQ(b->skinParts_mc->childAt(1)->width(), 3 * 16 + 2);
  EXPECT_EQ(b->skinParts_mc->childAt(2)->x(), 64);
  EXPECT_DOUBLE_EQ(b->width(), 80);  // the right piece ends at the button width
  // Overlays: built hidden, never attached.
  EXPECT_FALSE(b->overlayParts_mc->visible());
  EXPECT_EQ(b->overlayParts_mc->parent(), nullptr);
  EXPECT_EQ(b->overlayParts_mc->childAt(1)->x(), 16);
  EXPECT_DOUBLE_EQ(b->overlayParts_mc->childAt(1)->width(), 48);
  // The caption spans the whole button on row 3.
  EXPECT_EQ(b->labelField->x(), 0);
  EXPECT_EQ(b->labelField->y(), 3);
  EXPECT_EQ(b->labelField->boxWidth(), 80);
  EXPECT_EQ(b->labelField->boxHeight(), b->labelField->textHeight() + 4);
  // A built button's width follows its caption's measured width.
  auto fitted = SmartButton::create("VISIT THE SHOP");
  EXPECT_EQ(fitted->buttonWidth, SmartButton::layoutWidth(fitted->labelField->textWidth(), "small", 0, false));
  EXPECT_TRUE(f.h.misses().empty());
}

TEST(SmartButton, ArrowOnlyOnLargeCaptionsEndingInGreaterThan) {
  MenuFixture f;
  EXPECT_EQ(SmartButton::create("CONTINUE >", "small")->arrow, nullptr);
  EXPECT_EQ(SmartButton::create("Continue", "large")->arrow, nullptr);
  auto b = SmartButton::create("Continue >", "large", "button", "clickContinue");
  ASSERT_NE(b->arrow, nullptr);
  rt::Rect last = b->labelField->getCharBoundaries(b->labelField->length() - 1).value();
  EXPECT_EQ(b->arrow->x(), b->labelField->x() + last.x);
  EXPECT_EQ(b->arrow->y(), b->labelField->y() + last.y);
  EXPECT_EQ(b->arrow->currentFrame(), 1);
  // Child order: skin, caption, arrow.
  EXPECT_EQ(b->childAt(0), b->skinParts_mc);
  EXPECT_EQ(b->childAt(1), b->labelField);
  EXPECT_EQ(b->childAt(2), b->arrow);
}

TEST(SmartButton, FlasherStaysHiddenAboveTheCaption) {
  MenuFixture f;
  auto b = SmartButton::create("Continue >", "large", "button", "clickContinue", "", false, false, false, nullptr,
                               false, -1, true);
  ASSERT_NE(b->flashParts_mc, nullptr);
  EXPECT_EQ(b->childAt(b->numChildren() - 1), b->flashParts_mc);
  EXPECT_FALSE(b->flashParts_mc->visible());
  EXPECT_DOUBLE_EQ(b->flashParts_mc->alpha(), 0.4);
  EXPECT_EQ(b->flashParts_mc->childAs<rt::Container>("inside")->numChildren(), 3);
  auto small = SmartButton::create("GO", "small", "button", "go", "", false, false, false, nullptr, false, 0, true);
  EXPECT_EQ(small->flashParts_mc->childAs<rt::Container>("inside")->numChildren(), 0);
}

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

  auto red = SmartButton::create("BACK", "small", "button", "clickBack", "", true);
  EXPECT_EQ(red->labelField->getTextFormat().color, 0x972121u);
  EXPECT_EQ(red->labelField->getTextFormat().size, 12);
  EXPECT_EQ(red->labelField->getTextFormat().font, "Archivo Black Regular");
  red->disable();
  EXPECT_EQ(red->labelField->getTextFormat().color, 0x333333u);
  EXPECT_TRUE(f.h.misses().empty());
}

struct Pressed {
  explicit Pressed(MenuFixture& f, std::shared_ptr<SmartButton> b) : button(std::move(b)) {
    f.overlay->addChild(button);
    button->setPosition(100, 100);
    // Heard above the button, as a screen hears it on its container.
    handle = f.overlay->listen("clickGo", [this](rt::Event& e) {
      ++count;
      auto* mb = dynamic_cast<MenuButtonEvent*>(&e);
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
  f.overlay->addChildAt(beneath, 0);
  int beneathPresses = 0;
  auto onBeneath = beneath->listen(rt::EventType::POINTER_DOWN, [&](rt::Event&) { ++beneathPresses; });

  go.button->disable();
  f.h.pressCentreOf(*go.button);
  EXPECT_EQ(go.count, 1) << "a disabled button swallows presses";
  EXPECT_EQ(beneathPresses, 0);
  go.button->enable();
  f.h.pressCentreOf(*go.button);
  EXPECT_EQ(go.count, 2);

  bool handlerCalled = false;
  Pressed custom(f, SmartButton::create("X", "small", "custom", "clickGo", "", false, false, false,
                                        [&](rt::Event&) { handlerCalled = true; }));
  f.h.pressCentreOf(*custom.button);
  EXPECT_EQ(custom.count, 0);
  EXPECT_FALSE(handlerCalled);

  Pressed link(f, SmartButton::create("SITE", "small", "link", "clickGo", "https://www.dovetack.example/"));
  f.h.pressCentreOf(*link.button);
  EXPECT_EQ(link.count, 0);
  ASSERT_EQ(f.links->requests.size(), 1u);
  EXPECT_EQ(f.links->requests[0].url, "https://www.dovetack.example/");
  EXPECT_EQ(f.links->requests[0].target, "_blank");
}

TEST(SmartButton, RefusedLinkIsLoggedAndReportedNeverThrown) {
  MenuFixture f;
  Pressed link(f, SmartButton::create("SITE", "small", "link", "", "javascript:alert(1)"));
  std::string refused;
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
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0);
  EXPECT_EQ(b->arrow, nullptr);
  EXPECT_EQ(b->flashParts_mc, nullptr);
  EXPECT_EQ(b->skinParts_mc, nullptr);
  EXPECT_FALSE(b->hasListener(rt::EventType::POINTER_DOWN));
  EXPECT_NO_THROW(b->destroy());
  EXPECT_NO_THROW(b->enable());
  EXPECT_NO_THROW(b->disable());
}

TEST(SmartButton, MissingSkinStopsTheBuild) {
  MenuFixture f;
  f.h.library().clear();
  EXPECT_THROW(SmartButton::create("GO"), rt::UnknownSymbol);
  f.h.clearMisses();
}

TEST(MenuButtonEvent, ClonesAndPrintsItsValues) {
  MenuButtonEvent e("clickContinue", true);
  auto copy = e.clone();
  ASSERT_NE(dynamic_cast<MenuButtonEvent*>(copy.get()), nullptr);
  EXPECT_EQ(copy->type, "clickContinue");
  EXPECT_TRUE(copy->bubbles);
  EXPECT_FALSE(copy->cancelable);
  EXPECT_EQ(e.toString(), "[MenuButtonEvent type=\"clickContinue\" bubbles=true cancelable=false eventPhase=0]");
}

}  // namespace
}  // namespace slush
