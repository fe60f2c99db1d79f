// The worker editor: the player's worker shown twice, as a front preview and
// as a back view in a mirror, beside the controls that change its look and
// its name. It edits the game's one shared look record in place, and serves
// three places:
//
//   - the new-character screen (the menu screen "CharacterEditor", opened
//     for an empty slot with { selectedSlot, firsttime: true }): only the
//     customize section, the gender choice and a name box; "Continue >"
//     creates the slot with the typed name and fades out into the story,
//     "BACK" returns to the slot choice;
//   - the between-days panel (embedded with no parameters) and
//   - the information menu (embedded with { inMenu: true }): the stats,
//     clothes and customize tabs (the ready-made workers get no customize tab
//     and keep their names) and the rename control.
//
// At close a changed look is announced with "workerChange", so every live
// worker figure rebuilds, and outside the new-character screen the look and
// a new name are saved (once).
//
// Made by class name through the menu library's factory, embedded by any
// screen the same way: APIUtility().getClassInstance(
// APIHelper::CLASS_CHARACTER_EDITOR, game, holder, params).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class TextField;
}

namespace slush {

class CharacterEditorHost;
class GameModule;
class KeyboardScreen;
class WorkerData;

class CharacterEditorScreen : public HostedScreen, public std::enable_shared_from_this<CharacterEditorScreen> {
 public:
  static constexpr const char* SYMBOL = "characterEditorMC";
  static constexpr const char* SCREEN_LABEL = "CharacterEditor";
  static constexpr int NAME_LIMIT = 16;
  static constexpr const char* NAME_RESTRICT = "0-9A-Za-z '\\-";
  static constexpr const char* STARTING_NAME = "You";

  // One slider of the customize section.
  struct SliderSpec {
    const char* key;    // "eyeheight", ...: the panel is key + "_panel"
    const char* label;  // "Eye Position"
    const char* field;  // the look's field name for WorkerData::adjustValue
    double min, max;
    bool whole;  // rounded to whole numbers (all but the head size)
  };
  static const std::vector<SliderSpec> SLIDERS;
  // The clothing panels of the clothes section, in their set-up order.
  struct ClothingSpec {
    const char* slot;
    const char* label;
    bool none;             // "" is offered first
    const char* reaction;  // "react1" or "react2"
  };
  static const std::vector<ClothingSpec> CLOTHING;

  CharacterEditorScreen(CharacterEditorHost& host, std::shared_ptr<rt::MovieClip> container,
                        const rt::Value& params = rt::Value());
  // Embedded straight from a screen that holds the game module: the same
  // editor over the module's own editor host.
  CharacterEditorScreen(GameModule* game, std::shared_ptr<rt::MovieClip> container,
                        const rt::Value& params = rt::Value());
  ~CharacterEditorScreen() override;
  CharacterEditorScreen(const CharacterEditorScreen&) = delete;
  CharacterEditorScreen& operator=(const CharacterEditorScreen&) = delete;

  // Registers the editor with the menu library under the "CharacterEditor"
  // definition's class path, over the host that `hostFor` gives.
  static void registerHostedClass(std::function<CharacterEditorHost&(GameModule*)> hostFor);

  void setupScreen();
  void setupInterface(bool on = true);
  void updateScreen();
  void destroy() override;

  // --- tabs, Continue and Back
  void clickSectionStats();
  void clickSectionClothes();
  void clickSectionCustomize();
  void clickBack();
  void clickContinue();

  // --- choices
  void getAvailableClothing();
  void clickSlider(const std::string& key);
  void releaseSlider();
  void updateSlider();
  // Steps a colour or face cycle ("skin", "haircolor", "eyetype",
  // "eyedefault", "mouthdefault") or a head item ("hair", "facialhair",
  // "accd") by -1 or +1.
  void clickChangeCycle(const std::string& key, int direction);
  void clickGender(const std::string& gender);
  void clickChangeClothing(const std::string& slot, int direction);
  // +1 or -1 from a button's instance name: "prev..." is -1.
  static int directionOf(const std::string& instanceName);

  // --- names
  void clickChangeStarterName();
  void finishChangeStarterName(const std::string& text);
  void clickChangeName();
  void finishChangeCurrentName(const std::string& text);

  // --- stats, backdrop, thumbnails
  void setupStats();
  void createBackdrop();
  std::shared_ptr<rt::MovieClip> generateClothingThumb(const std::string& tag);

  // Sets the field's text size to `largest`, or smaller (down to
  // `smallest`) when the text would not fit its box: long names stay whole.
  static void fitText(rt::TextField& field, double largest, double smallest = 10);
  static constexpr double NAME_BOX_SIZE = 24, NAME_PLATE_SIZE = 17;

  // The amount text of a cycle or clothing panel ("3/9"; 0 for not found).
  static std::string amountText(int index, size_t count);

  CharacterEditorHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  rt::Value params;
  int selectedSlot = -1;
  bool firsttime = false;
  bool inMenu = false;
  std::shared_ptr<rt::MovieClip> clip;
  WorkerData* workerData = nullptr;
  std::unique_ptr<Worker> worker;
  std::unique_ptr<Worker> workerReverse;
  double workerScale = 0.7, workerX = 185, workerY = 104;
  double workerReverseX = 104, workerReverseY = 73;
  std::unique_ptr<KeyboardScreen> keyboardScreen;
  std::string endaction = "none";
  bool didChange = false;
  bool didClickChangeName = false;

  double sliderStartX = 8, sliderRange = 162;
  std::string draggingWhichSlider;  // "" while none is held

  // The choice list of each slot ("hair", "shirt", ...) and the worn item's
  // place in it (-1 when it is not there).
  std::map<std::string, std::vector<std::string>> available;
  std::map<std::string, int> which;
  // The thumbnail on each clothing panel, by slot.
  std::map<std::string, std::shared_ptr<rt::MovieClip>> thumbs;

  std::shared_ptr<rt::Bitmap> rankText;
  std::shared_ptr<rt::Bitmap> backdropBitmap;
  std::shared_ptr<rt::Bitmap> mirrorBitmap;
  uint32_t mannequinColor = 0xDDDDDD;

  bool destroyed() const { return destroyed_; }

 private:
  std::shared_ptr<rt::Container> section(const char* name) const;
  std::shared_ptr<rt::Container> menuPanel(const std::string& key) const;
  std::shared_ptr<rt::Container> clothingPanel(const std::string& slot) const;
  std::shared_ptr<rt::TextField> nameBoxField() const;
  void setAmount(const std::shared_ptr<rt::Container>& panel, const std::string& text);
  void showTab(const char* label, const char* shown);
  void wireCycle(const std::string& key, const char* label);
  void setupSliders();
  void setupCycles();
  void setupGenderPanel();
  void setupClothingPanels();
  void showGender();
  void react(const char* label);
  void bothFigures(const std::function<void(Worker&)>& fn);
  void stepHeadItem(const std::string& slot, int direction, const char* reaction);
  void replaceThumb(const std::string& slot);
  void checkClothingBadge();
  void listenPress(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> fn);
  void focusNameBox();

  rt::ListenerBag interfaceListeners_;
  rt::ListenerBag containerListeners_;
  rt::ListenerBag sliderListeners_;
  rt::ListenerHandle frameListener_;
  bool focusPending_ = false;
  bool destroyed_ = false;
};

}  // namespace slush
