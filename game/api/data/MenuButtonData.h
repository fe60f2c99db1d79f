// One button of a menu-screen definition. The menu screen builds a
// SmartButton from it: the top button (isTopButton), the large button (size
// "large") or a small button of the strip on the bottom panel.
#pragma once

#include <string>

#include "rt/events.h"

namespace slush {

class MenuButtonData {
 public:
  // What a press does.
  static constexpr const char* CLICK_BUTTON = "button";  // sends the event eventLabel
  static constexpr const char* CLICK_LINK = "link";      // opens linkURL
  static constexpr const char* CLICK_CUSTOM = "custom";  // nothing
  static constexpr const char* SIZE_SMALL = "small";
  static constexpr const char* SIZE_LARGE = "large";

  MenuButtonData(std::string label, std::string size, bool isRed, bool isRaised, std::string clickType,
                 std::string eventLabel, std::string linkURL, rt::Listener customClickHandler, bool disabledAtStart,
                 bool isTopButton, double fixedWidth = -1, bool isFlashing = false);

  // The caption; strip buttons are enabled and disabled by it.
  std::string label;
  std::string size;
  bool isRed = false;
  bool isRaised = false;
  std::string clickType;
  std::string eventLabel;
  std::string linkURL;
  // Kept with the record; no press calls it.
  rt::Listener customClickHandler;
  bool disabledAtStart = false;
  bool isTopButton = false;
  // -1: the caption decides the width.
  double fixedWidth = -1;
  bool isFlashing = false;
};

}  // namespace slush
