/*
 * Makes a clip from the global library and sets its pointer flags before handing it out, always
 * outside the tab order.
 */
#include "api/utils/ClipUtility.h"

#include "rt/library.h"

namespace slush {

std::shared_ptr<rt::MovieClip> ClipUtility::getNewClip(std::string_view className, bool mouseEnabled,
                                                       bool mouseChildren) {
  auto clip = rt::Library::global()->createClip(className);
  clip->setTabEnabled(false);
  clip->setMouseEnabled(mouseEnabled);
  clip->setMouseChildren(mouseChildren);
  return clip;
}

}  // namespace slush
