// The menu library's text button: a three-piece skin from the art library,
// stretched sideways in whole skin units to fit its caption, with the caption
// over it. A large caption ending in ">" shows an arrow in that character's
// place, in a room of its own after the words; a caption too long for a
// button of fixed width shrinks to fit. A press on an enabled button sends a
// bubbling MenuButtonEvent named by the button ("button"), opens an address
// ("link") or does nothing ("custom"). A disabled button still takes presses
// and ignores them.
//
//   auto ok = SmartButton::create(record);                        // from a definition
//   auto yes = SmartButton::create("YES", "small", "button", "clickYesQuit", "", false, false, false,
//                                  nullptr, false, 80);           // positional form
//   yes->listen("clickYesQuit", ...);
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "api/data/MenuButtonData.h"
#include "rt/movieclip.h"
#include "rt/text.h"

namespace slush {

class SmartButton : public rt::MovieClip {
  struct Key {
    explicit Key() = default;
  };

 public:
  using SkinNames = std::array<const char*, 3>;  // left, middle, right
  static constexpr SkinNames smallSkins{"api_smallbutton_left", "api_smallbutton_middle", "api_smallbutton_right"};
  static constexpr SkinNames largeSkins{"api_largebutton_left", "api_largebutton_middle", "api_largebutton_right"};
  static constexpr SkinNames redSkins{"api_redbutton_left", "api_redbutton_middle", "api_redbutton_right"};
  static constexpr SkinNames smallOverlaySkins{"api_smallbutton_left_overlay", "api_smallbutton_middle_overlay",
                                               "api_smallbutton_right_overlay"};
  static constexpr SkinNames largeOverlaySkins{"api_largebutton_left_overlay", "api_largebutton_middle_overlay",
                                               "api_largebutton_right_overlay"};
  static constexpr SkinNames redOverlaySkins = smallOverlaySkins;
  static constexpr const char* FLASHER_NAME = "api_button_flasher";
  static constexpr const char* ARROW_NAME = "playArrow";
  static constexpr int RAISED_WIDTH = 184;
  // Between a caption's last letter and its arrow.
  static constexpr double ARROW_GAP = 5;
  // The arrow sits this much below the middle of the caption's row, level
  // with the capitals rather than with the descenders' room.
  static constexpr double ARROW_DROP = 1;
  // A caption too long for its button shrinks no further than this.
  static constexpr double MIN_CAPTION_SIZE = 10;

  // The whole button is complete when these return. A skin, overlay, flasher
  // or arrow symbol the library lacks throws.
  static std::shared_ptr<SmartButton> create(const MenuButtonData& record);
  static std::shared_ptr<SmartButton> create(std::string label, std::string size = MenuButtonData::SIZE_SMALL,
                                             std::string type = MenuButtonData::CLICK_BUTTON,
                                             std::string eventLabel = "", std::string linkURL = "", bool isRed = false,
                                             bool isRaised = false, bool isTopButton = false,
                                             rt::Listener customClickHandler = nullptr, bool disabledAtStart = false,
                                             double fixedWidth = 0, bool isFlashing = false);
  explicit SmartButton(Key);
  ~SmartButton() override;

  // The width a button takes: the natural width (caption width + 4 + twice
  // the side margin), or the fixed width when above 0, or 184 when raised,
  // rounded up to whole units (16 for small, 23 for large).
  static double layoutWidth(double textWidth, const std::string& size, double fixedWidth, bool raised);
  // Middle skin units for a button of that width: ceil(width / unit) - 2,
  // and never below 0.
  static int middleUnits(double width, double unit);

  void enable();
  void disable();
  const std::string& getLabel() const { return label; }
  // Releases the skin, caption, arrow, flasher and press handler; a second
  // call does nothing.
  void destroy();
  bool isDestroyed() const { return destroyed_; }

  // The caption format for the enabled or disabled look.
  rt::TextFormat getTextFormat(bool disabled = false) const;
  // The width a caption may take in a button of that width: the button less
  // both side margins, the field's gutters and the arrow's room.
  double captionRoom(double width, double arrowRoom) const;
  // The size the caption is shown at (below the format's when it had to
  // shrink to fit).
  double captionSize() const { return captionSize_; }

  // Told when the platform refuses a "link" button's address (the menu
  // screen shows the message bar); without it the refusal is only logged.
  std::function<void(const std::string& url, const std::string& reason)> onLinkRefused;

  std::string label;
  std::string size;
  std::string type;
  std::string linkURL;
  rt::Listener customClickHandler;
  bool disabledAtStart = false;
  bool isRed = false;
  bool isRaised = false;
  bool isTopButton = false;
  double fixedWidth = 0;
  std::string eventLabel;
  double smallSkinWidths = 16;
  double largeSkinWidths = 23;
  double textPaddingTopSmall = 3;
  double textPaddingTopLarge = 3;
  double insidePaddingX = 7;
  // The width the button takes in a layout (see layoutWidth).
  double buttonWidth = 0;
  std::shared_ptr<rt::MovieClip> skinParts_mc;
  // Built hidden and never attached to the button.
  std::shared_ptr<rt::MovieClip> overlayParts_mc;
  std::shared_ptr<rt::TextField> labelField;
  bool isEnabled = true;
  bool isFlashing = false;
  std::shared_ptr<rt::MovieClip> flashParts_mc;
  // Drawn after a large caption that ends in ">", in that character's place.
  std::shared_ptr<rt::MovieClip> arrow;

 private:
  void setupButton();
  void addSkinPieces(rt::Container& holder, const SkinNames& names, double unit, int n, bool stretchOverlap,
                     const char* frame);
  void setPieceFrames(const char* label);
  // getTextFormat at the size the caption is shown at.
  rt::TextFormat captionFormat(bool disabled) const;
  void onClickButton(rt::Event& e);
  rt::ListenerHandle pressHandle_;
  bool destroyed_ = false;
  double captionSize_ = 0;
};

}  // namespace slush
