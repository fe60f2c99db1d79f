// The worker editor shown inside another screen: the information menu's INFO
// section and the between-days panel. Whichever editor the menu library
// builds under "CharacterEditor" is made into the holder the screen gives;
// the screen closes it when it goes.
#pragma once

#include <memory>
#include <string>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/value.h"

namespace slush {

class GameModule;

class EmbeddedEditor {
 public:
  // The editor built into the holder with those parameters; null, with an
  // error naming `where` in the log, when the menu library has no editor.
  static std::shared_ptr<HostedScreen> create(GameModule* game, const std::shared_ptr<rt::MovieClip>& holder,
                                              const rt::Value& params, const std::string& where);
  // Destroys the editor and lets go of it; an error while it closes is
  // logged, not passed on. Nothing happens for none, or a second time.
  static void close(std::shared_ptr<HostedScreen>& editor);
  // Keeps the editor's panel (x 4, its lobby window, to 636, its controls
  // card; shrunk about y 210 where needed) whole between the window's visible edges,
  // left and right, and again after every resize; as placed where it fits.
  static void keepWhole(const std::shared_ptr<rt::MovieClip>& holder, double left, double right);
  static constexpr double PANEL_LEFT = 4, PANEL_RIGHT = 636, PANEL_CENTRE_Y = 210, PANEL_MARGIN = 4;
};

}  // namespace slush
