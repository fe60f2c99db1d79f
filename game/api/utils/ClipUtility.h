// Library clips made by class name, with their pointer flags set.
#pragma once

#include <memory>
#include <string_view>

#include "rt/movieclip.h"

namespace slush {

class ClipUtility {
 public:
  ClipUtility() = delete;

  // A new clip of the library symbol `className`, out of the tab order, that
  // takes pointer input itself when `mouseEnabled` and lets its children take
  // it when `mouseChildren`. Throws rt::UnknownSymbol for a name the library
  // lacks.
  static std::shared_ptr<rt::MovieClip> getNewClip(std::string_view className, bool mouseEnabled = true,
                                                   bool mouseChildren = true);
};

}  // namespace slush
