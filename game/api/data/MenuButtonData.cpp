#include "api/data/MenuButtonData.h"

namespace slush {

MenuButtonData::MenuButtonData(std::string label, std::string size, bool isRed, bool isRaised, std::string clickType,
                               std::string eventLabel, std::string linkURL, rt::Listener customClickHandler,
                               bool disabledAtStart, bool isTopButton, double fixedWidth, bool isFlashing)
    : label(std::move(label)),
      size(std::move(size)),
      isRed(isRed),
      isRaised(isRaised),
      clickType(std::move(clickType)),
      eventLabel(std::move(eventLabel)),
      linkURL(std::move(linkURL)),
      customClickHandler(std::move(customClickHandler)),
      disabledAtStart(disabledAtStart),
      isTopButton(isTopButton),
      fixedWidth(fixedWidth),
      isFlashing(isFlashing) {}

}  // namespace slush
