// Stand-in for the shop (a later subsystem): the hosted screen of
// "ShopScreen"; "Leave Shop >" goes back to the between-days panel.
#pragma once

#include <memory>

#include "screens/standins/StandInHostedScreen.h"

namespace slush {

class ShopScreen : public StandInHostedScreen {
 public:
  ShopScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);
};

}  // namespace slush
