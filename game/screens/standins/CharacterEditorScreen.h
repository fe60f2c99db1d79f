// Stand-in for the worker editor (a later subsystem): the hosted screen of
// "CharacterEditor". The look stays the custom worker's default; the player
// types a name. Continue with a name creates the slot with the character
// "custom" and opens the story intro; with a blank name it asks again. BACK
// returns to the slot choice.
#pragma once

#include <memory>

#include "screens/standins/StandInHostedScreen.h"

namespace rt {
class TextField;
}

namespace slush {

class CharacterEditorScreen : public StandInHostedScreen {
 public:
  CharacterEditorScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);

  void clickContinue();
  void clickBack();

  int selectedSlot = -1;
  bool firsttime = false;
  bool inMenu = false;
  std::shared_ptr<rt::TextField> nameField;
};

}  // namespace slush
