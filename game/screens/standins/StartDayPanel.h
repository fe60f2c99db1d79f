// Stand-in for the between-days panel (a later subsystem): the hosted
// screen of "StartDayPanel". It enables its buttons on its ninth frame; a
// press disables them, slides the panel out and, when the hide has played,
// restores the music loops and opens the chosen screen (the unlock cards,
// the shop, the lobby editor, the parade) before removing the panel, or
// quits to the title.
#pragma once

#include <memory>
#include <string>

#include "screens/standins/StandInHostedScreen.h"

namespace slush {

class StartDayPanel : public StandInHostedScreen {
 public:
  static constexpr int ENABLE_FRAME = 9;
  static constexpr int HIDE_FRAMES = 8;

  StartDayPanel(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);

  bool showAd = false;
  bool showClickaway = false;
  std::string chosen;

 private:
  void choose(const std::string& button);
  void closed();
};

}  // namespace slush
