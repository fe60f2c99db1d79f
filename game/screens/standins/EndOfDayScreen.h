// Stand-in for the end-of-day results (a later subsystem): the hosted
// screen of "EndOfDay". It adds up the day and saves the slot when built,
// retitles its screen "DAY n COMPLETE!", enables its buttons once the tips
// are shown, and leads on to the mini-game show (Continue) or the title
// (QUIT) when its closing has played.
#pragma once

#include <memory>
#include <string>

#include "screens/standins/StandInHostedScreen.h"

namespace slush {

class EndOfDayScreen : public StandInHostedScreen {
 public:
  static constexpr int REVEAL_FRAMES = 15;
  static constexpr int CLOSE_FRAMES = 8;

  EndOfDayScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);

  std::string chosen;

 private:
  void choose(const std::string& button);
};

}  // namespace slush
