/*
 * Builds and runs the menu's text button. Both create overloads end in the one that copies a
 * MenuButtonData record into the button and then calls setupButton, which measures the caption,
 * derives the button's width, shrinks the caption if it must and only then lays the skin pieces
 * out to that width. enable and disable change the look together with isEnabled, which
 * onClickButton checks on each press. destroy detaches the pieces, drops the press listener and
 * sets destroyed_, after which presses are ignored.
 */
#include "api/assets/SmartButton.h"

#include <algorithm>
#include <cmath>

#include "api/DovetackAPI.h"
#include "api/events/MenuButtonEvent.h"
#include "api/utils/ClipUtility.h"
#include "api/utils/MenuTextField.h"
#include "api/utils/Tracer.h"
#include "rt/net.h"

namespace slush {

namespace {
constexpr const char* FRAME_UP = "up";
constexpr const char* FRAME_DISABLED = "disabled";
}  // namespace

SmartButton::SmartButton(Key) {}
SmartButton::~SmartButton() {
  // The listener captures a raw this, so it must not outlive the button. After destroy this is a
  // second remove on the same handle.
  pressHandle_.remove();
}

// Key is private, so outside code can't construct a button directly. Being owned by a shared_ptr
// from the start is what lets weak_from_this work in destroy.
std::shared_ptr<SmartButton> SmartButton::create(const MenuButtonData& record) {
  auto b = std::make_shared<SmartButton>(Key{});
  b->label = record.label;
  b->size = record.size;
  b->type = record.clickType;
  b->eventLabel = record.eventLabel;
  b->linkURL = record.linkURL;
  b->isRed = record.isRed;
  b->isRaised = record.isRaised;
  b->isTopButton = record.isTopButton;
  b->customClickHandler = record.customClickHandler;
  b->disabledAtStart = record.disabledAtStart;
  b->fixedWidth = record.fixedWidth;
  b->isFlashing = record.isFlashing;
  // Has to come last, since it reads the fields copied above. Changing label or size afterwards
  // does not rebuild the button.
  b->setupButton();
  return b;
}

std::shared_ptr<SmartButton> SmartButton::create(std::string label, std::string size, std::string type,
                                                 std::string eventLabel, std::string linkURL, bool isRed, bool isRaised,
                                                 bool isTopButton, rt::Listener customClickHandler,
                                                 bool disabledAtStart, double fixedWidth, bool isFlashing) {
  // The record's order differs from this method's: the two colour and shape flags come before the
  // type, and disabledAtStart before isTopButton. Swapped bools would still compile.
  return create(MenuButtonData(std::move(label), std::move(size), isRed, isRaised, std::move(type),
                               std::move(eventLabel), std::move(linkURL), std::move(customClickHandler),
                               disabledAtStart, isTopButton, fixedWidth, isFlashing));
}

double SmartButton::layoutWidth(double textWidth, const std::string& size, double fixedWidth, bool raised) {
  if (raised) fixedWidth = RAISED_WIDTH;
  // Both 0 and -1 mean "no fixed width". A small caption 50 wide needs 50 + 18 = 68, which is 4.25
  // units of 16 and so becomes 80. Being static, this can't read insidePaddingX or the skin width
  // fields, so their defaults are repeated here and must change together.
  double natural = fixedWidth > 0 ? fixedWidth : textWidth + 4 + 2 * 7;
  double unit = size == MenuButtonData::SIZE_SMALL ? 16 : 23;
  return std::ceil(natural / unit) * unit;
}

// The reverse of layoutWidth's natural width: a button 80 wide without an arrow leaves 80 - 14 - 4
// = 62. A button sized by its caption therefore has enough room, and only fixed or raised ones can
// need shrinking.
double SmartButton::captionRoom(double width, double arrowRoom) const {
  return width - 2 * insidePaddingX - 4 - arrowRoom;
}

int SmartButton::middleUnits(double width, double unit) {
  // The two end pieces take one unit each: 80 / 16 gives 5 units, so 3 in the middle. A width of
  // one unit would give -1 and is held at 0.
  return std::max(0, static_cast<int>(std::ceil(width / unit)) - 2);
}

rt::TextFormat SmartButton::getTextFormat(bool disabled) const {
  // Disabled outranks red in the choice of colour, and a size word other than "large" gets the
  // small font.
  rt::TextFormat f(
      DovetackAPI::BUTTON_FONT_FAMILY,
      size == MenuButtonData::SIZE_LARGE ? DovetackAPI::LARGE_BUTTON_FONT_SIZE : DovetackAPI::SMALL_BUTTON_FONT_SIZE,
      disabled ? DovetackAPI::BUTTON_FONT_DISABLED_COLOR
               : (isRed ? DovetackAPI::RED_BUTTON_FONT_COLOR : DovetackAPI::BUTTON_FONT_COLOR),
      DovetackAPI::BUTTON_TEXT_BOLD, false, false, rt::TextAlign::Center);
  f.kerning = true;
  f.letterSpacing = -0.5;
  return f;
}

rt::TextFormat SmartButton::captionFormat(bool disabled) const {
  rt::TextFormat f = getTextFormat(disabled);
  // Keeps a shrunken caption at its size when enable or disable applies a new format. Before
  // setupButton has set captionSize_ it is 0 and the format's own size stands.
  if (captionSize_ > 0) f.size = captionSize_;
  return f;
}

void SmartButton::setupButton() {
  if (isRaised) fixedWidth = RAISED_WIDTH;

  // One press target: the pieces and the caption take no presses of their own.
  setMouseChildren(false);
  setButtonMode(true);
  setUseHandCursor(true);
  setTabEnabled(false);
  pressHandle_ = listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) { onClickButton(e); });

  // A large caption that ends in ">" shows the arrow in the place of that
  // character: the caption keeps the words, and the arrow takes a room of its
  // own after them, so the two never run into each other.
  const bool large = size == MenuButtonData::SIZE_LARGE;
  std::string caption = label;
  // "PLAY >" becomes "PLAY" plus the arrow clip. Only this local copy is cut, so getLabel still
  // returns the text with its ">".
  if (large && !caption.empty() && caption.back() == '>') {
    arrow = ClipUtility::getNewClip(ARROW_NAME);
    caption.pop_back();
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  }
  // Measured before the arrow is scaled, so the positions below multiply these bounds by shrink.
  const rt::Rect arrowArt = arrow ? arrow->localBounds() : rt::Rect();
  const double arrowRoom = arrow ? ARROW_GAP + arrowArt.width : 0;

  captionSize_ = getTextFormat().size.value_or(DovetackAPI::SMALL_BUTTON_FONT_SIZE);
  labelField = MenuTextField::create(captionFormat(disabledAtStart), caption);
  // Taken at full size, before any shrinking, so a smaller caption can be centred in the same row.
  const double rowHeight = labelField->boxHeight();
  buttonWidth = layoutWidth(labelField->textWidth() + arrowRoom, size, fixedWidth, isRaised);
  // A caption too long for a button of fixed width shrinks until it fits
  // between the side margins (and the arrow's room), down to the smallest
  // legible size.
  const double room = captionRoom(buttonWidth, arrowRoom);
  while (labelField->textWidth() > room + 0.01 && captionSize_ > MIN_CAPTION_SIZE) {
    // Steps down by 1 and lands exactly on the minimum, as from 10.5 to 10, so the loop ends even
    // if the caption is still too wide.
    captionSize_ = std::max(MIN_CAPTION_SIZE, captionSize_ - 1);
    labelField->setDefaultTextFormat(captionFormat(disabledAtStart));
    labelField->setTextFormat(captionFormat(disabledAtStart));
  }
  // The caption, and the arrow after it, are centred over the whole button; a
  // smaller caption keeps the row's middle and shrinks its arrow alike.
  const double shrink = captionSize_ / getTextFormat().size.value_or(captionSize_);
  labelField->setBoxSize(buttonWidth, labelField->textHeight() + 4);
  const double shownArrowRoom = arrow ? ARROW_GAP + arrowArt.width * shrink : 0;
  // The box is as wide as the button, so moving it left by half the arrow's room centres words and
  // arrow as one group: a gap of 5 and an arrow 20 wide put it at -12.5.
  labelField->setPosition(-shownArrowRoom / 2, (large ? textPaddingTopLarge : textPaddingTopSmall) +
                                                   (rowHeight - labelField->boxHeight()) / 2);

  skinParts_mc = std::make_shared<rt::MovieClip>();
  overlayParts_mc = std::make_shared<rt::MovieClip>();
  overlayParts_mc->setVisible(false);
  addChild(skinParts_mc);
  addChild(labelField);

  if (isFlashing) {
    flashParts_mc = ClipUtility::getNewClip(FLASHER_NAME);
    flashParts_mc->setAlpha(0.4);
    flashParts_mc->setVisible(false);
    addChild(flashParts_mc);
  }

  const SkinNames& skins = isRed ? redSkins : (large ? largeSkins : smallSkins);
  const SkinNames& overlays = isRed ? redOverlaySkins : (large ? largeOverlaySkins : smallOverlaySkins);
  const double unit = isRed || !large ? smallSkinWidths : largeSkinWidths;
  // One count serves skin, overlay and flasher, so that their pieces line up. A large button 184
  // wide has 8 units, 6 of them in the middle.
  const int n = middleUnits(buttonWidth, unit);
  addSkinPieces(*skinParts_mc, skins, unit, n, true, disabledAtStart ? FRAME_DISABLED : FRAME_UP);
  addSkinPieces(*overlayParts_mc, overlays, unit, n, false, nullptr);
  if (isFlashing && large)
    addSkinPieces(*flashParts_mc->childAs<rt::Container>("inside"), largeOverlaySkins, unit, n, false, nullptr);

  if (arrow) {
    // Right edge of the centred words. With the box at -12.5, a width of 184 and words 100 wide,
    // it is -12.5 + 142 = 129.5.
    const double textRight = labelField->x() + (buttonWidth + labelField->textWidth()) / 2;
    arrow->setScaleX(shrink);
    arrow->setScaleY(shrink);
    // Level with the caption's letters: the art is drawn for a 24-unit row.
    const double rowMiddle = labelField->y() + labelField->boxHeight() / 2;
    // Subtracting the art's own offset puts its visible left edge, not its origin, at the gap.
    arrow->setPosition(textRight + ARROW_GAP - arrowArt.x * shrink,
                       rowMiddle - (arrowArt.y + arrowArt.height / 2) * shrink + ARROW_DROP * shrink);
    arrow->gotoAndStop(disabledAtStart ? 2 : 1);
    // Directly above the caption, which keeps it below the flasher when there is one.
    addChildAt(arrow, childIndex(*labelField) + 1);
  }

  isEnabled = !disabledAtStart;
}

void SmartButton::addSkinPieces(rt::Container& holder, const SkinNames& names, double unit, int n, bool stretchOverlap,
                                const char* frame) {
  auto left = ClipUtility::getNewClip(names[0]);
  auto middle = ClipUtility::getNewClip(names[1]);
  auto right = ClipUtility::getNewClip(names[2]);
  left->setX(0);
  // A skin's middle reaches one unit under each end piece.
  middle->setX(stretchOverlap ? unit - 1 : unit);
  // With a unit of 16 and n = 3 the overlapping middle runs from 15 to 65, while the right piece
  // starts at 64. Without overlap it runs from 16 to 64 and only touches the ends.
  middle->setWidth(n * unit + (stretchOverlap ? 2 : 0));
  right->setX((n + 1) * unit);
  for (auto* piece : {&left, &middle, &right}) {
    // Overlays pass a null frame and stay on the frame they came with.
    if (frame) (*piece)->gotoAndStop(frame);
    holder.addChild(*piece);
  }
}

void SmartButton::setPieceFrames(const char* frame) {
  // destroy resets the skin, so a later enable or disable ends here without touching it.
  if (!skinParts_mc) return;
  for (const auto& child : skinParts_mc->children())
    if (auto piece = std::dynamic_pointer_cast<rt::MovieClip>(child)) piece->gotoAndStop(frame);
}

void SmartButton::enable() {
  isEnabled = true;
  if (labelField) labelField->setTextFormat(captionFormat(false));
  setPieceFrames(FRAME_UP);
  if (arrow) arrow->gotoAndStop(1);
}

void SmartButton::disable() {
  isEnabled = false;
  if (overlayParts_mc) overlayParts_mc->setVisible(false);
  if (labelField) labelField->setTextFormat(captionFormat(true));
  setPieceFrames(FRAME_DISABLED);
  if (arrow) arrow->gotoAndStop(2);
}

void SmartButton::onClickButton(rt::Event&) {
  if (!isEnabled || destroyed_) return;
  if (type == MenuButtonData::CLICK_LINK) {
    try {
      // A refusal arrives as an exception. It is caught here so that it doesn't escape into the
      // event dispatch, and logged before onLinkRefused is told.
      rt::UrlOpener::open(linkURL, "_blank");
    } catch (const std::exception& e) {
      Tracer::error(std::string("SmartButton: could not open ") + linkURL + ": " + e.what());
      if (onLinkRefused) onLinkRefused(linkURL, e.what());
    }
  } else if (type == MenuButtonData::CLICK_BUTTON) {
    MenuButtonEvent event(eventLabel, true, false);
    // Keep this last: a listener may destroy the button. The event is a local, so listeners must
    // not hold on to it.
    dispatch(event);
  }
}

void SmartButton::destroy() {
  if (destroyed_) return;
  // Set before anything is detached, so a call that comes back in during the removals returns at
  // once.
  destroyed_ = true;
  auto keep = weak_from_this().lock();  // the parent may hold the last reference
  if (arrow) {
    if (auto* p = arrow->parent()) p->removeChild(*arrow);
    arrow.reset();
  }
  if (auto* p = parent()) p->removeChild(*this);
  if (skinParts_mc && skinParts_mc->parent() == this) removeChild(*skinParts_mc);
  // The parent check matters here, as the overlay is never added to the button.
  if (overlayParts_mc && overlayParts_mc->parent() == this) removeChild(*overlayParts_mc);
  if (labelField && labelField->parent() == this) removeChild(*labelField);
  if (flashParts_mc) {
    if (flashParts_mc->parent() == this) removeChild(*flashParts_mc);
    flashParts_mc.reset();
  }
  skinParts_mc.reset();
  overlayParts_mc.reset();
  pressHandle_.remove();
}

}  // namespace slush
