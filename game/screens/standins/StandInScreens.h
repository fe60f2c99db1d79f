// Registers the stand-in menu screens' classes with the menu library under
// the class paths of the screen definitions, each only while no real class
// is registered under its path.
#pragma once

namespace slush {

class StandInScreens {
 public:
  StandInScreens() = delete;
  static void registerHostedScreens();
};

}  // namespace slush
