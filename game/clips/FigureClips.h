// The figure family's clip classes, registered with the library before any
// figure is made: the three rigs and the comic cover.
#pragma once

namespace rt {
class Library;
}

namespace slush {

struct FigureClips {
  static void registerClasses(rt::Library& library);
};

}  // namespace slush
