/*
 * Moves a button definition's values into a record without checking them. A click type that
 * matches no known word is kept as it is, and SmartButton then ignores the press.
 */
#include "api/data/MenuButtonData.h"

namespace slush {

// The trailing underscores keep the parameters apart from the members they fill.
MenuButtonData::MenuButtonData(std::string label_, std::string size_, bool isRed_, bool isRaised_,
                               std::string clickType_, std::string eventLabel_, std::string linkURL_,
                               rt::Listener customClickHandler_, bool disabledAtStart_, bool isTopButton_,
                               double fixedWidth_, bool isFlashing_)
    : label(std::move(label_)),
      size(std::move(size_)),
      isRed(isRed_),
      isRaised(isRaised_),
      clickType(std::move(clickType_)),
      eventLabel(std::move(eventLabel_)),
      linkURL(std::move(linkURL_)),
      customClickHandler(std::move(customClickHandler_)),
      disabledAtStart(disabledAtStart_),
      isTopButton(isTopButton_),
      fixedWidth(fixedWidth_),
      isFlashing(isFlashing_) {}

}  // namespace slush
