// Stand-in for the slot and character choice (a later issue): the hosted
// screen of "SlotSelect". Three slot buttons; a saved slot is loaded and
// its day set up, an empty one asks for a worker (DIZER, ZIZU or CUSTOM)
// and, for a ready-made worker, a name, then starts the story intro (or
// the worker editor for a custom worker). BACK returns to the title.
#pragma once

#include <memory>
#include <string>

#include "screens/standins/StandInHostedScreen.h"

namespace rt {
class TextField;
}

namespace slush {

class SlotSelectScreen : public StandInHostedScreen {
 public:
  SlotSelectScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);

  // Shows the slot list afresh from the stored slots.
  void showSlots();
  void chooseSlot(int slot);
  void chooseCharacter(const std::string& character);
  void startCareer();

  int selectedSlot = 0;
  std::string selectedCharacter;
  std::shared_ptr<rt::TextField> nameField;

 private:
  void clearButtons();
  void leave();
};

}  // namespace slush
