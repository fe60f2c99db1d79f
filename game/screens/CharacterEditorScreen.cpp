/*
 * Lets the player shape the worker's face, colours and clothes, either for a new career
 * (firsttime) or for the open slot's worker, and shows the result on a front figure and a mirrored
 * one. A press changes the shared WorkerData, has the figures redraw the part concerned, rewrites
 * the panel's counter and sets didChange; destroy turns that flag into a broadcast and, for an
 * existing worker, a save. The lists and positions from getAvailableClothing must exist before the
 * controls are set up, because the counters read them. Slider drags, the first focus and the end
 * of the closing fade are handled frame by frame in updateScreen.
 */
#include "screens/CharacterEditorScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/APIUtility.h"
#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameCharacterEditorHost.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/LobbyBackdrop.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "screens/CharacterEditorHost.h"
#include "screens/KeyboardScreen.h"
#include "screens/WorkerStatsPanel.h"
#include "utils/APIHelper.h"

namespace slush {

// The first text plus "_panel" names the panel in the menu section, and the third is the face
// value that faceField looks up. A field name unknown to faceField would give setupSliders a null
// pointer to read. The last flag marks sliders that move in whole steps.
const std::vector<CharacterEditorScreen::SliderSpec> CharacterEditorScreen::SLIDERS = {
    {"eyeheight", "Eye Position", "eyeHeight", WorkerData::EYE_HEIGHT_MIN, WorkerData::EYE_HEIGHT_MAX, true},
    {"eyespacing", "Eye Spacing", "eyeSpacing", WorkerData::EYE_SPACING_MIN, WorkerData::EYE_SPACING_MAX, true},
    {"mouthheight", "Mouth Position", "mouthHeight", WorkerData::MOUTH_HEIGHT_MIN, WorkerData::MOUTH_HEIGHT_MAX, true},
    {"headforward", "Head Position", "headForward", WorkerData::HEAD_FORWARD_MIN, WorkerData::HEAD_FORWARD_MAX, true},
    {"headscale", "Head Size", "headScale", WorkerData::HEAD_SCALE_MIN, WorkerData::HEAD_SCALE_MAX, false},
    {"headheight", "Neck Length", "headHeight", WorkerData::HEAD_HEIGHT_MIN, WorkerData::HEAD_HEIGHT_MAX, true},
};

// The first text is both the WorkerData slot and the panel's name stem, and the last is the
// animation played after a change. A slot also needs a row in getAvailableClothing, or its list
// stays empty and presses do nothing but click.
const std::vector<CharacterEditorScreen::ClothingSpec> CharacterEditorScreen::CLOTHING = {
    {"shirt", "Shirt", false, "react1"},  {"pants", "Pants", false, "react1"}, {"shoes", "Shoes", false, "react1"},
    {"jacket", "Jacket", true, "react1"}, {"hat", "Hat", true, "react2"},      {"acca", "Extra A", true, "react2"},
    {"accb", "Extra B", true, "react1"},  {"accc", "Extra C", true, "react1"}, {"accd", "Extra D", true, "react2"},
};

namespace {

constexpr const char* CLICK = "buttonclick.wav";

// Empty text counts as blank too, since the search for a non-space finds nothing. With maxSpaces
// 2, "" and two spaces are blank, while "A" is not.
bool isBlankName(const std::string& text, size_t maxSpaces) {
  return text.size() <= maxSpaces && text.find_first_not_of(' ') == std::string::npos;
}

// Compares as doubles so that one function serves lists of colours and of plain numbers. A 32-bit
// colour fits a double exactly, so the equality test is reliable for it. A value not in the list
// gives -1.
template <class Options>
int positionOf(const Options& options, double value) {
  for (size_t i = 0; i < options.size(); ++i)
    if (static_cast<double>(options[i]) == value) return static_cast<int>(i);
  return -1;
}

int positionOf(const std::vector<std::string>& list, const std::string& tag) {
  auto it = std::find(list.begin(), list.end(), tag);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// One step from `index` in a list of `count`: a place off the list steps to
// the first entry forwards and to the last backwards.
int stepIndex(int index, int direction, size_t count) {
  // Works in int because the index may be -1 and the direction negative, which would wrap round in
  // size_t.
  const int n = static_cast<int>(count);
  if (index < 0 || index >= n) return direction < 0 ? n - 1 : 0;
  // Adding n before the second remainder keeps a backward step from going negative: with 5
  // entries, index 0 and direction -1, -1 % 5 is -1, then 4, then 4, the last entry. The wardrobe
  // steppers turn back on an empty list before they come here.
  return ((index + direction) % n + n) % n;
}

// Gives the place of a slider's value inside the look, or null for an unknown name. The sliders
// use it to read; writing goes through WorkerData::adjustValue.
double* faceField(WorkerData& look, std::string_view field) {
  if (field == "eyeHeight") return &look.eyeHeight;
  if (field == "eyeSpacing") return &look.eyeSpacing;
  if (field == "mouthHeight") return &look.mouthHeight;
  if (field == "headForward") return &look.headForward;
  if (field == "headScale") return &look.headScale;
  if (field == "headHeight") return &look.headHeight;
  return nullptr;
}

// Accepts null and objects without a parent, so clean-up can call it whatever stage set-up
// reached.
void takeOff(const std::shared_ptr<rt::DisplayObject>& object) {
  if (object && object->parent()) object->parent()->removeChild(*object);
}

// Frees the pixels and detaches the picture, then empties the caller's pointer even if one of
// those steps threw. A second call therefore returns at once, which lets the set-up methods call
// it before making a new picture.
void disposeBitmap(std::shared_ptr<rt::Bitmap>& bitmap) {
  if (!bitmap) return;
  try {
    if (auto data = bitmap->bitmapData()) data->dispose();
    takeOff(bitmap);
  } catch (const std::exception& e) {
    Tracer::warn(std::string("Could not take a picture off the worker editor: ") + e.what());
  }
  bitmap.reset();
}

}  // namespace

CharacterEditorScreen::CharacterEditorScreen(CharacterEditorHost& host, std::shared_ptr<rt::MovieClip> holder,
                                             const rt::Value& parameters)
    : gameObj(host), container(std::move(holder)), params(parameters) {
  // Missing parameters fall back to slot -1 and to false, so an editor opened without them edits
  // the existing worker.
  selectedSlot = static_cast<int>(params.get("selectedSlot").numberOr(-1));
  firsttime = params.get("firsttime").boolOr(false);
  inMenu = params.get("inMenu").boolOr(false);
  setupScreen();
}

CharacterEditorScreen::CharacterEditorScreen(GameModule* game, std::shared_ptr<rt::MovieClip> holder,
                                             const rt::Value& parameters)
    : CharacterEditorScreen(game->characterEditorHost(), std::move(holder), parameters) {}

CharacterEditorScreen::~CharacterEditorScreen() {
  // Covers an editor dropped without an explicit destroy; after an earlier one, destroyed_ makes
  // this return at once.
  destroy();
}

// hostFor supplies the host for a given game module, so the registered screen class can be made
// from the module alone.
void CharacterEditorScreen::registerHostedClass(std::function<CharacterEditorHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<CharacterEditorScreen, CharacterEditorHost>(APIHelper::CLASS_CHARACTER_EDITOR,
                                                                               std::move(hostFor));
}

// ------------------------------------------------------------------ set-up

void CharacterEditorScreen::setupScreen() {
  // 1. The clip and the keyboard laid over it, hidden.
  clip = gameObj.library().createClip(SYMBOL);
  keyboardScreen = std::make_unique<KeyboardScreen>(gameObj, clip, true);

  // Embedded, the host's own room shows behind the editor.
  clip->child("bg")->setVisible(firsttime);

  // 2. The customize section's place and the name box.
  auto menu = section("menu");
  auto nameBox = menu->childAs<rt::Container>("custom_input");
  // A new career gets the name box and the menu section moved to its own height. An existing
  // worker has the box, the gender choice and the accd panel of this section hidden; accd is then
  // changed in the clothes section.
  if (firsttime) {
    menu->setY(21);
    nameBox->setVisible(true);
    auto field = nameBoxField();
    rt::TextFormat format("Liberation Sans", 24, std::nullopt, true);
    format.align = rt::TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setType(rt::TextFieldType::Input);
    field->setMaxChars(NAME_LIMIT);
    field->setRestrict(std::string(NAME_RESTRICT));
    field->setText(STARTING_NAME);
    fitText(*field, NAME_BOX_SIZE);
    nameBox->childAs<rt::MovieClip>("noname")->gotoAndStop(1);
    // The clip joins the container only at the end of set-up, so the focus is left to the first
    // frame on which updateScreen finds a stage.
    focusPending_ = true;
  } else {
    nameBox->setVisible(false);
    menu->child("gender_panel")->setVisible(false);
    menu->child("accd_panel")->setVisible(false);
  }

  // 3. The look, bare-headed while a new worker is made.
  workerData = &gameObj.workerData();
  if (firsttime) workerData->hat = "";

  // 4. The two figures.
  const Worker::Services services = gameObj.workerServices();
  // A figure that cannot be drawn must not keep the editor from opening. If the first one throws,
  // the second is not made either, which is why bothFigures, react and updateScreen test the
  // pointers.
  try {
    worker = std::make_unique<Worker>(services, clip->childAs<rt::Container>("holder"), *workerData, workerX, workerY,
                                      workerScale, false, true);
    workerReverse = std::make_unique<Worker>(services, clip->childAs<rt::Container>("mirror_holder"), *workerData,
                                             workerReverseX, workerReverseY, workerScale, true, true);
  } catch (const std::exception& e) {
    Tracer::error(std::string("The worker editor could not draw the worker: ") + e.what());
  }

  // 5.-7. Choices, stats, the backdrop and the mirror.
  getAvailableClothing();
  if (!firsttime) setupStats();
  createBackdrop();

  // 8.-10. Controls, the per-frame handler, the library's buttons.
  setupInterface(true);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });
  if (firsttime) {
    // The container outlives the clip's own controls, so these handlers sit in a separate bag that
    // setupInterface does not clear; destroy removes them.
    containerListeners_ += container->listen("clickBack", [this](rt::Event&) { clickBack(); });
    containerListeners_ += container->listen("clickContinue", [this](rt::Event&) { clickContinue(); });
  }

  // 11.-12.
  container->addChild(clip);
  gameObj.switchMusic("order");
}

std::shared_ptr<rt::Container> CharacterEditorScreen::section(const char* name) const {
  return clip->childAs<rt::Container>(name);
}
std::shared_ptr<rt::Container> CharacterEditorScreen::menuPanel(const std::string& key) const {
  return section("menu")->childAs<rt::Container>(key + "_panel");
}
std::shared_ptr<rt::Container> CharacterEditorScreen::clothingPanel(const std::string& slot) const {
  return section("clothes")->childAs<rt::Container>(slot + "_panel");
}
std::shared_ptr<rt::TextField> CharacterEditorScreen::nameBoxField() const {
  return section("menu")->childAs<rt::TextField>("custom_input.input_txt");
}

void CharacterEditorScreen::listenPress(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> fn) {
  interfaceListeners_ += target->listen(rt::EventType::POINTER_DOWN, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void CharacterEditorScreen::setupInterface(bool on) {
  // Clearing first means a repeated call cannot leave two handlers on one button. With `on` false
  // this is all that happens, and destroy relies on that.
  interfaceListeners_.removeAll();
  if (!on) return;
  auto tabs = clip->childAs<rt::MovieClip>("tabs");
  auto nameText = clip->child("name_txt");
  auto rename = clip->child("namerollover_btn");
  if (firsttime) {
    section("menu")->setVisible(true);
    for (const char* hidden : {"clothes", "stats"}) section(hidden)->setVisible(false);
    tabs->setVisible(false);
    nameText->setVisible(false);
    rename->setVisible(false);
  } else {
    section("menu")->setVisible(false);
    section("clothes")->setVisible(false);
    section("stats")->setVisible(true);
    tabs->setVisible(true);
    tabs->gotoAndStop("stats");
    auto star = tabs->child("newstar");
    star->setVisible(!gameObj.profile().hasNewClothingTypes.empty());
    // The star lies over the tab as decoration. Without this, it or its children could take the
    // press meant for the button beneath.
    star->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<rt::Container>(star)) c->setMouseChildren(false);
    nameText->setVisible(true);
    rename->setVisible(true);
    const std::string& character = gameObj.profile().whichCharacter;
    // For these two characters the way to the customize section and the rename button are hidden.
    // Their handlers are still attached below, but a hidden button receives no press.
    if (character == "dizer" || character == "zizu") {
      tabs->child("customize_btn")->setVisible(false);
      // Its back goes with it: no empty tab is left beside CLOTHES.
      if (auto back = tabs->findChild("customize_tab")) back->setVisible(false);
      rename->setVisible(false);
    }
    // Plain text: a saved name is never read as markup.
    auto plate = clip->childAs<rt::TextField>("name_txt");
    plate->setText(gameObj.profile().myName);
    fitText(*plate, NAME_PLATE_SIZE);
    // This field is never shown here, as its clip is hidden just below. It holds the name that
    // destroy reads back, so it starts with the saved one: opening the keyboard without finishing
    // then writes the same name again.
    clip->childAs<rt::TextField>("changeNameMC.input_txt")->setText(gameObj.profile().myName);
  }
  clip->child("changeNameMC")->setVisible(false);
  // Keeps the name text from catching presses meant for the rename button.
  nameText->setMouseEnabled(false);

  listenPress(tabs->child("stats_btn"), [this] { clickSectionStats(); });
  listenPress(tabs->child("clothes_btn"), [this] { clickSectionClothes(); });
  listenPress(tabs->child("customize_btn"), [this] { clickSectionCustomize(); });

  setupSliders();
  setupCycles();
  if (firsttime) setupGenderPanel();
  if (!firsttime) setupClothingPanels();

  listenPress(section("menu")->child("custom_input.changename_btn"), [this] { clickChangeStarterName(); });
  if (firsttime) {
    // Hardware typing changes the text without passing through finishChangeStarterName, so the
    // size is fitted again on each change.
    interfaceListeners_ += nameBoxField()->listen(rt::EventType::CHANGE, [this](rt::Event&) {
      if (!destroyed_) fitText(*nameBoxField(), NAME_BOX_SIZE);
    });
  }
  interfaceListeners_ += rename->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) {
    // Ends the press here, so that no later listener on the button and nothing above it in the
    // display tree reacts to it too.
    e.stopImmediatePropagation();
    clickChangeName();
  });
}

// ------------------------------------------------------------------ per frame

void CharacterEditorScreen::updateScreen() {
  if (destroyed_) return;
  // The drag is polled here, not driven by move events, so the knob follows the pointer at most
  // once per frame.
  if (!draggingWhichSlider.empty()) updateSlider();

  // The fade of a new career ends in the story; from the panel or the menu
  // the fader never leads anywhere.
  auto fader = clip->childAs<rt::MovieClip>("fader");
  // clickContinue sets endaction and starts the fader; only when its last frame is reached does
  // the game move on, so the screen is dark before it is swapped.
  if (firsttime && endaction == "continue" && fader->currentFrame() == fader->totalFrames()) {
    // Removing the screen can drop the last outside reference to this editor while its own method
    // is running. The extra reference keeps it alive until the return, and the local host
    // reference does not depend on the editor.
    auto keep = weak_from_this().lock();
    CharacterEditorHost& host = gameObj;
    host.showIntroScreen();
    host.removeCharacterEditorScreen();
    return;  // the editor is gone
  }

  if (focusPending_ && clip->stage()) {
    focusPending_ = false;
    focusNameBox();
  }
  if (worker) worker->animateModel();
}

// ------------------------------------------------------------------ tabs

void CharacterEditorScreen::showTab(const char* label, const char* shown) {
  gameObj.playSound(CLICK);
  clip->childAs<rt::MovieClip>("tabs")->gotoAndStop(label);
  // The string_view makes this a comparison of text; two const char pointers would be compared by
  // address. Exactly the section named by `shown` stays visible.
  for (const char* name : {"stats", "clothes", "menu"}) section(name)->setVisible(std::string_view(name) == shown);
}

void CharacterEditorScreen::clickSectionStats() {
  showTab("stats", "stats");
}

void CharacterEditorScreen::clickSectionClothes() {
  showTab("clothes", "clothes");
  // Opening the section counts as having seen the news, so the tab's star goes. The stars on the
  // single panels stay until clickChangeClothing steps that slot.
  clip->child("tabs.newstar")->setVisible(false);
  gameObj.profile().hasNewClothing = false;
}

// The tab's frame label is "customize" while the section it opens is named "menu", hence the two
// different names.
void CharacterEditorScreen::clickSectionCustomize() {
  showTab("customize", "menu");
}

// ------------------------------------------------------------------ Continue and Back

void CharacterEditorScreen::clickContinue() {
  if (destroyed_) return;
  gameObj.playSound(CLICK);
  const WorkerData& look = *workerData;
  Tracer::debug("Worker face: eyeHeight ", look.eyeHeight, ", eyeSpacing ", look.eyeSpacing, ", mouthHeight ",
                look.mouthHeight, ", headForward ", look.headForward, ", headHeight ", look.headHeight, ", headScale ",
                look.headScale, ", eyeDefault ", look.eyeDefaultExpression, ", mouthDefault ",
                look.mouthDefaultExpression);
  // A further press during the fade would otherwise create the slot a second time.
  if (endaction != "none") return;  // fading out already

  // The visor goes on now; the previews show it at the next head rebuild.
  workerData->hat = "visor_workers";
  const std::string text = nameBoxField()->text();
  // Text with no name in it, up to two spaces, is refused: the hint clip plays on from its resting
  // frame 1, and the focus returns to the box so the player can type at once. endaction stays
  // "none", so Continue can be pressed again.
  if (isBlankName(text, 2)) {
    section("menu")->childAs<rt::MovieClip>("custom_input.noname")->gotoAndPlay(2);
    focusNameBox();
    return;
  }
  // From here on the career goes ahead. The slot is created with the chosen name, input to the
  // clip is cut so that nothing can be changed during the fade, and updateScreen takes over when
  // the fader has run out.
  endaction = "continue";
  gameObj.profile().createNewSlot(selectedSlot, text, "custom");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  clip->childAs<rt::MovieClip>("fader")->gotoAndPlay("quickfadeout");
}

void CharacterEditorScreen::clickBack() {
  if (destroyed_) return;
  // The removal below destroys this editor from inside its own handler. The extra reference and
  // the local host let the last call run safely after that.
  auto keep = weak_from_this().lock();
  CharacterEditorHost& host = gameObj;
  host.showScreen("SlotSelect");
  host.removeScreen(SCREEN_LABEL);  // destroys this editor
  host.playSound(CLICK);
}

// ------------------------------------------------------------------ close

void CharacterEditorScreen::destroy() {
  if (destroyed_) return;
  // Set before anything else, so that a call coming back in through the broadcast or the
  // destructor returns at once, and late keyboard callbacks do nothing.
  destroyed_ = true;
  // Keeps the editor alive through the calls out to the game. Within the destructor there is
  // nothing left to lock, and the pointer is simply empty.
  auto keep = weak_from_this().lock();

  if (keyboardScreen) keyboardScreen->destroy();
  disposeBitmap(rankText);
  disposeBitmap(backdropBitmap);
  disposeBitmap(mirrorBitmap);

  UserData& profile = gameObj.profile();
  // The new name reaches the profile here and not when the keyboard closes. This must come before
  // the clip and its fields are let go.
  if (!firsttime && didClickChangeName && clip) {
    const std::string name = clip->childAs<rt::TextField>("changeNameMC.input_txt")->text();
    if (!isBlankName(name, 3)) {
      profile.myName = name;
      // When the look changed as well, the save below writes the name along with it, so the
      // profile is saved once and not twice.
      if (!didChange) profile.saveCharacterData();
    }
  }
  if (didChange) {
    gameObj.broadcastEvent(Worker::WORKER_CHANGE);
    // For a new career, changes are broadcast but not saved from here; the slot is made in
    // clickContinue.
    if (!firsttime) profile.saveCharacterData();
  }

  for (auto& [slot, thumb] : thumbs) takeOff(thumb);
  thumbs.clear();

  containerListeners_.removeAll();
  frameListener_.remove();
  setupInterface(false);
  // These handlers sit on game-wide objects that outlive the editor. If it closes in the middle of
  // a drag, a later release would otherwise call into an object that is gone.
  sliderListeners_.removeAll();
  draggingWhichSlider.clear();

  if (worker) worker->destroy();
  if (workerReverse) workerReverse->destroy();
  worker.reset();
  workerReverse.reset();
  keyboardScreen.reset();
  takeOff(clip);
}

// ------------------------------------------------------------------ choices

void CharacterEditorScreen::getAvailableClothing() {
  const ClothingData& clothing = gameObj.clothingData();
  const std::string& gender = workerData->gender;
  struct List {
    const char* slot;
    // The slot may be left bare: an empty tag is put first in its list, so "nothing" is a choice
    // like the others.
    bool none;
    // Whether the wardrobe is asked for this slot while a new worker is made. Otherwise the list
    // is empty, or holds just the bare choice.
    bool onNewCharacter;
  };
  const List lists[] = {{"hair", false, true},   {"accd", true, true},    {"facialhair", true, true},
                        {"pants", false, false}, {"shirt", false, false}, {"jacket", true, false},
                        {"shoes", false, false}, {"acca", true, false},   {"accb", true, false},
                        {"accc", true, false},   {"hat", true, false}};
  for (const auto& l : lists) {
    std::vector<std::string> tags;
    if (!firsttime || l.onNewCharacter) tags = clothing.getAvailableClothingTags(l.slot, gender, false, firsttime);
    // Must come before the worn item is looked up, since it moves the other positions up by one. A
    // bare slot is then found at position 0 and counted as 1.
    if (l.none) tags.insert(tags.begin(), "");
    const std::string* worn = workerData->slot(l.slot);
    // A worn item that is not in the list gives -1. The counter then shows 0, and the next press
    // goes to the first or last entry.
    which[l.slot] = worn ? positionOf(tags, *worn) : -1;
    available[l.slot] = std::move(tags);
  }
}

std::string CharacterEditorScreen::amountText(int index, size_t count) {
  // Positions count from 0 and the display from 1: position 2 of 7 reads "3/7", and an item not on
  // the list (-1) reads "0/7".
  return std::to_string(index + 1 < 0 ? 0 : index + 1) + "/" + std::to_string(count);
}

void CharacterEditorScreen::setAmount(const std::shared_ptr<rt::Container>& panel, const std::string& text) {
  panel->childAs<rt::TextField>("amount_txt")->setText(text);
}

int CharacterEditorScreen::directionOf(const std::string& instanceName) {
  // Takes the part before the underscore: "prev_btn" gives -1, and any name that does not start
  // with "prev_" or equal "prev" gives 1.
  return instanceName.substr(0, instanceName.find('_')) == "prev" ? -1 : 1;
}

void CharacterEditorScreen::bothFigures(const std::function<void(Worker&)>& fn) {
  for (Worker* w : {worker.get(), workerReverse.get()})
    if (w) fn(*w);
}

void CharacterEditorScreen::react(const char* label) {
  // Null means the change has no reaction, as with facial hair.
  if (!label) return;
  if (worker) worker->playAnimation(label);
  // The mirrored figure has its own labels: "react1" on the front figure goes with "react1_mirror"
  // here.
  if (workerReverse) workerReverse->playAnimation(std::string(label) + "_mirror");
}

void CharacterEditorScreen::setupSliders() {
  for (const auto& s : SLIDERS) {
    auto panel = menuPanel(s.key);
    panel->childAs<rt::TextField>("label_txt")->setText(s.label);
    auto knob = panel->child("slider");
    const double value = *faceField(*workerData, s.field);
    // Turns the value into a share of the track, the reverse of updateSlider. With a range of 2 to
    // 10, a value of 4 gives 0.25, a quarter of the way along. The clamp keeps the knob on its
    // track when a value lies outside the range.
    const double t = std::clamp((value - s.min) / (s.max - s.min), 0.0, 1.0);
    knob->setX(sliderStartX + t * sliderRange);
    const std::string key = s.key;
    listenPress(knob, [this, key] { clickSlider(key); });
  }
}

void CharacterEditorScreen::clickSlider(const std::string& key) {
  if (destroyed_) return;
  // Drops what an earlier drag may have left, so that one release is not heard twice.
  sliderListeners_.removeAll();
  draggingWhichSlider = key;
  // The release is listened for across the whole game and not on the knob, because the pointer may
  // have left the knob by then. Leaving the window also ends the drag, as a release out there
  // might not be heard. Either source may be null.
  if (auto* releases = gameObj.pointerReleases())
    sliderListeners_ += releases->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { releaseSlider(); });
  if (auto* leaves = gameObj.pointerLeaves())
    sliderListeners_ += leaves->listen(rt::EventType::MOUSE_LEAVE, [this](rt::Event&) { releaseSlider(); });
  // Counted as a change from the press on, even if the knob ends up where it was; closing then
  // broadcasts and, for an existing worker, saves.
  didChange = true;
  gameObj.playSound(CLICK);
}

void CharacterEditorScreen::releaseSlider() {
  // An empty key means no drag is under way, so a second end signal neither clicks nor clears
  // anything.
  if (draggingWhichSlider.empty()) return;
  sliderListeners_.removeAll();
  draggingWhichSlider.clear();
  gameObj.playSound(CLICK);
}

void CharacterEditorScreen::updateSlider() {
  auto spec = std::find_if(SLIDERS.begin(), SLIDERS.end(), [&](const auto& s) { return s.key == draggingWhichSlider; });
  if (spec == SLIDERS.end()) return;
  auto panel = menuPanel(spec->key);
  auto knob = panel->child("slider");
  // The pointer is read in the panel's own coordinates, the same ones the knob is placed in, and
  // held to the track's two ends.
  const double x = std::clamp(panel->mouseX(), sliderStartX, sliderStartX + sliderRange);
  knob->setX(x);
  const double share = (x - sliderStartX) / sliderRange;
  // The knob glides freely while a whole-step value snaps. With a range of -5 to 5 and a share of
  // 0.33, 3.3 rounds to 3 and gives -2. Rounding before adding the minimum keeps the steps counted
  // from that minimum.
  const double value = spec->whole ? MathUtility::roundHalfUp(share * (spec->max - spec->min)) + spec->min
                                   : share * (spec->max - spec->min) + spec->min;
  // Polling goes on while the pointer rests, so the faces are laid out again only when the value
  // really differs.
  if (value != *faceField(*workerData, spec->field)) {
    workerData->adjustValue(spec->field, value);
    bothFigures([](Worker& w) { w.updateFacialLayout(); });
  }
}

void CharacterEditorScreen::wireCycle(const std::string& key, const char* label) {
  auto panel = menuPanel(key);
  panel->childAs<rt::TextField>("label_txt")->setText(label);
  for (const char* button : {"prev_btn", "next_btn"}) {
    const int direction = directionOf(button);
    listenPress(panel->child(button), [this, key, direction] { clickChangeCycle(key, direction); });
  }
}

void CharacterEditorScreen::setupCycles() {
  const WorkerData& look = *workerData;
  wireCycle("skin", "Skin Color");
  setAmount(menuPanel("skin"),
            amountText(positionOf(WorkerData::skinToneOptions, look.skinTone), WorkerData::skinToneOptions.size()));
  wireCycle("haircolor", "Hair Color");
  setAmount(menuPanel("haircolor"),
            amountText(positionOf(WorkerData::hairColorOptions, look.hairColor), WorkerData::hairColorOptions.size()));
  wireCycle("eyetype", "Eye Type");
  // Eye style and mouth look are numbers that start at 1 and are shown as they are, unlike the
  // list positions, which amountText raises by one.
  setAmount(menuPanel("eyetype"), rt::numberToString(look.eyeStyle) + "/" + std::to_string(WorkerData::EYE_STYLE_MAX));
  wireCycle("eyedefault", "Eye Look");
  setAmount(menuPanel("eyedefault"), amountText(positionOf(WorkerData::eyeDefaultOptions, look.eyeDefaultExpression),
                                                WorkerData::eyeDefaultOptions.size()));
  wireCycle("mouthdefault", "Mouth Look");
  setAmount(menuPanel("mouthdefault"),
            rt::numberToString(look.mouthDefaultExpression) + "/" + std::to_string(WorkerData::MOUTH_DEFAULT_MAX));
  const std::pair<const char*, const char*> items[] = {
      {"hair", "Hair"}, {"facialhair", "Facial Hair"}, {"accd", "Extras"}};
  // These slots take their counts from the lists made by getAvailableClothing, which must have run
  // before.
  for (const auto& [slot, label] : items) {
    wireCycle(slot, label);
    setAmount(menuPanel(slot), amountText(which[slot], available[slot].size()));
  }
  if (firsttime && look.gender == WorkerData::GENDER_FEMALE) menuPanel("facialhair")->setVisible(false);
}

void CharacterEditorScreen::clickChangeCycle(const std::string& key, int direction) {
  if (destroyed_) return;
  gameObj.playSound(CLICK);
  WorkerData& look = *workerData;
  auto panel = menuPanel(key);
  // Shared by the two colour cycles. `value` refers straight into the look, so assigning it
  // changes the worker. The counter is written before the early return, so it is right even when
  // the step lands on the same colour, as in a list of one.
  auto colourCycle = [&](auto& options, uint32_t& value, auto redraw) {
    const int next = stepIndex(positionOf(options, value), direction, options.size());
    setAmount(panel, amountText(next, options.size()));
    const uint32_t chosen = options[static_cast<size_t>(next)];
    if (chosen == value) return;
    value = chosen;
    bothFigures(redraw);
    didChange = true;
  };
  if (key == "skin") {
    colourCycle(WorkerData::skinToneOptions, look.skinTone, [](Worker& w) { w.updateSkinTone(); });
  } else if (key == "haircolor") {
    colourCycle(WorkerData::hairColorOptions, look.hairColor, [](Worker& w) { w.updateHairColor(); });
  } else if (key == "eyetype" || key == "mouthdefault") {
    const bool eyes = key == "eyetype";
    const int max = eyes ? WorkerData::EYE_STYLE_MAX : WorkerData::MOUTH_DEFAULT_MAX;
    const double current = eyes ? look.eyeStyle : look.mouthDefaultExpression;
    int v = static_cast<int>(current) + direction;
    // Wraps within 1 to max: a step forward from max gives max + 1 and becomes 1, and a step back
    // from 1 gives 0 and becomes max.
    if (v > max) v = 1;
    if (v < 1) v = max;
    setAmount(panel, std::to_string(v) + "/" + std::to_string(max));
    // With a single choice the step comes back to where it was, so nothing is redrawn or marked as
    // changed.
    if (v == current) return;
    look.adjustValue(eyes ? "eyeStyle" : "mouthDefault", v);
    if (eyes)
      bothFigures([](Worker& w) { w.redoClothing("hair"); });
    else
      bothFigures([](Worker& w) { w.updateFacialLayout(); });
    didChange = true;
  } else if (key == "eyedefault") {
    const auto& options = WorkerData::eyeDefaultOptions;
    const int next = stepIndex(positionOf(options, look.eyeDefaultExpression), direction, options.size());
    setAmount(panel, amountText(next, options.size()));
    if (options[static_cast<size_t>(next)] == look.eyeDefaultExpression) return;
    look.adjustValue("eyeDefault", next);
    bothFigures([](Worker& w) { w.updateFacialLayout(); });
    didChange = true;
  } else if (key == "hair") {
    stepHeadItem("hair", direction, "react2");
  } else if (key == "facialhair") {
    stepHeadItem("facialhair", direction, nullptr);
  } else if (key == "accd") {
    stepHeadItem("accd", direction, "react2");
  }
}

void CharacterEditorScreen::stepHeadItem(const std::string& slot, int direction, const char* reaction) {
  const auto& list = available[slot];
  if (list.empty()) return;  // nothing to wear: only the click
  const int next = stepIndex(which[slot], direction, list.size());
  // The stored position and the look's tag change together; the next step starts from the
  // position, not from the tag.
  which[slot] = next;
  *workerData->slot(slot) = list[static_cast<size_t>(next)];
  // Rebuilds just the slot that changed on the figures, not the whole worker.
  bothFigures([&](Worker& w) { w.redoClothing(slot); });
  didChange = true;
  setAmount(menuPanel(slot), amountText(next, list.size()));
  react(reaction);
}

// ------------------------------------------------------------------ gender

void CharacterEditorScreen::setupGenderPanel() {
  auto panel = menuPanel("gender");
  for (const char* g : {"male", "female"}) {
    auto button = panel->childAs<rt::MovieClip>(std::string(g) + "_btn");
    button->setButtonMode(true);
    button->setUseHandCursor(true);
    // Makes the button itself the target of the press, whichever part of its picture is hit.
    button->setMouseChildren(false);
    const std::string gender = g;
    listenPress(button, [this, gender] { clickGender(gender); });
  }
  showGender();
}

void CharacterEditorScreen::showGender() {
  auto panel = menuPanel("gender");
  const bool male = workerData->gender == WorkerData::GENDER_MALE;
  // Frame 2 is the chosen state and frame 1 the other, so exactly one of the two buttons is lit.
  panel->childAs<rt::MovieClip>("male_btn")->gotoAndStop(male ? 2 : 1);
  panel->childAs<rt::MovieClip>("female_btn")->gotoAndStop(male ? 1 : 2);
}

void CharacterEditorScreen::clickGender(const std::string& gender) {
  if (destroyed_) return;
  gameObj.playSound(CLICK);
  // Pressing the current gender, or passing an unknown one, changes nothing in the look; the
  // buttons are just set to match it again.
  if (gender == workerData->gender || (gender != WorkerData::GENDER_MALE && gender != WorkerData::GENDER_FEMALE)) {
    showGender();
    return;
  }
  workerData->setGender(gender);
  auto facial = menuPanel("facialhair");
  if (gender == WorkerData::GENDER_FEMALE) {
    workerData->facialhair = "";
    // With the tag cleared, the slot is at the bare choice, which getAvailableClothing puts first
    // in this list, hence the fixed 1.
    setAmount(facial, "1/" + std::to_string(available["facialhair"].size()));
    facial->setVisible(false);
  } else {
    facial->setVisible(true);
  }
  // Read back from the look once setGender has run, so that the counter and the next step start
  // from the hair the worker has now.
  which["hair"] = positionOf(available["hair"], workerData->hair);
  setAmount(menuPanel("hair"), amountText(which["hair"], available["hair"].size()));
  which["facialhair"] = positionOf(available["facialhair"], workerData->facialhair);
  // The whole figure is redrawn here, where a single item would need just redoClothing.
  bothFigures([](Worker& w) { w.updateModelLook(); });
  didChange = true;
  react("react1");
  showGender();
}

// ------------------------------------------------------------------ clothing panels

void CharacterEditorScreen::setupClothingPanels() {
  UserData& profile = gameObj.profile();
  for (const auto& c : CLOTHING) {
    auto panel = clothingPanel(c.slot);
    panel->childAs<rt::TextField>("label_txt")->setText(c.label);
    const std::string slot = c.slot;
    for (const char* button : {"prev_btn", "next_btn"}) {
      const int direction = directionOf(button);
      listenPress(panel->child(button), [this, slot, direction] { clickChangeClothing(slot, direction); });
    }
    setAmount(panel, amountText(which[slot], available[slot].size()));
    auto star = panel->child("newstar");
    star->setVisible(profile.hasNewClothingFlag(slot));
    star->setMouseEnabled(false);
    if (auto sc = std::dynamic_pointer_cast<rt::Container>(star)) sc->setMouseChildren(false);
    // A thumbnail that already exists is kept; after that, clickChangeClothing replaces it.
    if (!thumbs.count(slot)) replaceThumb(slot);
  }
}

void CharacterEditorScreen::replaceThumb(const std::string& slot) {
  auto panel = clothingPanel(slot);
  // Looking up a slot without a thumbnail adds an empty entry to the map. The erase below removes
  // it again, so if the new picture fails, the slot has no entry at all instead of a null or
  // outdated one.
  if (auto old = thumbs[slot]) takeOff(old);
  thumbs.erase(slot);
  // An item whose picture cannot be made costs the panel its thumbnail and nothing more; the
  // clothing change itself stands.
  try {
    auto thumb = generateClothingThumb(*workerData->slot(slot));
    panel->addChild(thumb);
    thumbs[slot] = thumb;
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error regenerating thumb: ") + e.what());
  }
}

void CharacterEditorScreen::clickChangeClothing(const std::string& slot, int direction) {
  if (destroyed_) return;
  const auto spec = std::find_if(CLOTHING.begin(), CLOTHING.end(), [&](const auto& c) { return c.slot == slot; });
  const auto& list = available[slot];
  // The slot is checked against the table as well as the list, because the reaction is read from
  // the table entry further down.
  if (spec == CLOTHING.end() || list.empty()) {
    gameObj.playSound(CLICK);  // nothing to wear: only the click
    return;
  }
  const int next = stepIndex(which[slot], direction, list.size());
  which[slot] = next;
  *workerData->slot(slot) = list[static_cast<size_t>(next)];
  bothFigures([&](Worker& w) { w.redoClothing(slot); });
  auto panel = clothingPanel(slot);
  setAmount(panel, amountText(next, list.size()));
  didChange = true;
  react(spec->reaction);
  replaceThumb(slot);
  // Judges the look as it is after the change, so it must follow the assignment to the slot above.
  checkClothingBadge();
  // Trying on one item clears the "new" mark for the whole slot, not just for the item reached.
  gameObj.profile().removeNewClothingFlag(slot);
  panel->child("newstar")->setVisible(false);
  gameObj.playSound(CLICK);
}

// The badge needs shirt, pants, hat and shoes all away from the listed work clothes at the same
// moment. A bare head does not count as a new hat. With the starting shoes "shoes17" still on, for
// example, nothing is reported however the rest looks.
void CharacterEditorScreen::checkClothingBadge() {
  const WorkerData& l = *workerData;
  const bool newShirt = l.shirt != "jacket_uniform_male" && l.shirt != "jacket_uniform_female";
  const bool newPants = l.pants != "pants_vazuzav_male" && l.pants != "pants_vazuzav_female";
  const bool newHat = !l.hat.empty() && l.hat != "visor_workers" && l.hat != "visor_vazuzav" && l.hat != "hat27";
  const bool newShoes = l.shoes != "shoes17";
  if (newShirt && newPants && newHat && newShoes) gameObj.recordTagged("changeclothes");
}

// ------------------------------------------------------------------ names

void CharacterEditorScreen::focusNameBox() {
  auto field = nameBoxField();
  // Does nothing while the box is not on a stage, which is why the first focus waits for
  // updateScreen.
  if (rt::Stage* stage = field->stage()) stage->setFocus(field);
}

void CharacterEditorScreen::clickChangeStarterName() {
  if (destroyed_) return;
  gameObj.playSound(CLICK);
  keyboardScreen->showKeyboard(nameBoxField()->text(), [this](const std::string& t) { finishChangeStarterName(t); });
}

void CharacterEditorScreen::finishChangeStarterName(const std::string& text) {
  if (destroyed_) return;
  // The size is fitted directly after setting the text, without counting on a change event from
  // the field.
  nameBoxField()->setText(text);
  fitText(*nameBoxField(), NAME_BOX_SIZE);
  focusNameBox();  // hardware typing goes on in the box
}

void CharacterEditorScreen::clickChangeName() {
  if (destroyed_) return;
  // Tells destroy that the name field is worth reading; without it the profile's name is left
  // alone.
  didClickChangeName = true;
  gameObj.playSound(CLICK);
  keyboardScreen->showKeyboard(clip->childAs<rt::TextField>("name_txt")->text(),
                               [this](const std::string& t) { finishChangeCurrentName(t); });
}

void CharacterEditorScreen::finishChangeCurrentName(const std::string& text) {
  if (destroyed_) return;
  // Written to the hidden field for destroy to store, and to the visible plate below for the
  // player. The profile itself is not touched until the editor closes.
  clip->childAs<rt::TextField>("changeNameMC.input_txt")->setText(text);
  auto plate = clip->childAs<rt::TextField>("name_txt");
  plate->setText(text);
  fitText(*plate, NAME_PLATE_SIZE);
}

void CharacterEditorScreen::fitText(rt::TextField& field, double largest, double smallest) {
  const double room = field.boxWidth() - 4;  // the field's gutters
  double size = largest;
  for (;;) {
    rt::TextFormat format;
    format.size = size;
    // Sets the size on the text already there, so that it can be measured, and just below as the
    // default, so that later text gets the same size.
    field.setTextFormat(format);
    field.setDefaultTextFormat(format);
    if (field.textWidth() <= room || size <= smallest) break;
    // Shrinks one point at a time and stops exactly at the smallest size: from 12 with a smallest
    // of 10.5 it tries 12, 11 and 10.5. Text still too wide at that size stays as it is, so the
    // loop always ends.
    size = std::max(smallest, size - 1);
  }
}

// ------------------------------------------------------------------ stats, backdrop, thumbnails

void CharacterEditorScreen::setupStats() {
  auto stats = section("stats");
  UserData& profile = gameObj.profile();
  WorkerStatsPanel::fill(*stats, profile);
  // The rank picture belongs to the editor, which must free its pixels before asking for a new
  // one.
  disposeBitmap(rankText);
  rankText = gameObj.smallRankText(profile.getRank());
  if (!rankText) return;
  rankText->setScaleX(rankText->scaleX() * WorkerStatsPanel::RANK_SCALE);
  // Copies the x scale after it was multiplied, so the digits keep one scale in both directions.
  rankText->setScaleY(rankText->scaleX());
  stats->addChild(rankText);
  // Must follow the scaling, since the width read here is the scaled one. A picture 30 wide starts
  // 15 to the left of the centre.
  rankText->setPosition(WorkerStatsPanel::RANK_CENTRE_X - rankText->width() / 2, WorkerStatsPanel::RANK_Y);
}

void CharacterEditorScreen::createBackdrop() {
  disposeBitmap(backdropBitmap);
  disposeBitmap(mirrorBitmap);
  const UserData& profile = gameObj.profile();
  const LobbyLook look{profile.lobbyWallpaper, profile.lobbyFlooring, profile.lobbyTrim, profile.lobbyTop};
  // Falls back to one pixel per design unit, because the mirror's matrix below divides by this
  // number.
  const double u = gameObj.upscaleAmount() > 0 ? gameObj.upscaleAmount() : 1;
  LobbyBackdrop::Picture picture = LobbyBackdrop::build(LobbyBackdrop::Variant::WorkerEditor, look, u, firsttime);
  backdropBitmap = picture.bitmap;
  auto bgholder = section("bgholder");
  bgholder->addChild(backdropBitmap);
  // Trims the backdrop to the shape of the "bgmask" clip.
  bgholder->setMask(clip->child("bgmask"));

  // The mirror: a brightened copy of a piece of the lobby, slanted.
  const double w = MathUtility::roundHalfUp(120 * u), h = MathUtility::roundHalfUp(270 * u);
  // Sized in screen pixels: at 2 pixels per unit the mirror's piece is 240 by 540, taken from (66,
  // 160) of the lobby picture.
  auto mirror = rt::BitmapData::create(w, h, false, 0xFFFFFFFF);
  mirror->copyPixels(*picture.pixels,
                     rt::Rect(MathUtility::roundHalfUp(33 * u), MathUtility::roundHalfUp(80 * u), w, h),
                     rt::Point(0, 0));
  // Adds 100 to red, green and blue with 255 as the limit, so 60 becomes 160 and 200 becomes 255.
  mirror->colorTransform(rt::Rect(0, 0, w, h), rt::ColorTransform(1, 1, 1, 1, 100, 100, 100, 0));
  mirrorBitmap = std::make_shared<rt::Bitmap>(mirror, rt::PixelSnapping::Auto, true);
  // Scales the pixels back to design units and slants them: each unit to the right lowers the
  // picture by a quarter, so its right edge, 120 units across, sits 30 lower than its left. The
  // last two numbers place it in its holder.
  mirrorBitmap->setMatrix(rt::Matrix(1 / u, 0.25 / u, 0, 1 / u, -20, 25));
  section("mirrorbgholder")->addChild(mirrorBitmap);
}

std::shared_ptr<rt::MovieClip> CharacterEditorScreen::generateClothingThumb(const std::string& tag) {
  // Takes the current look along with the tag, so a thumbnail reflects the worker at the time it
  // is made; replaceThumb makes a new one after a change.
  return ClothingThumbnail::generateClothingThumb(gameObj.library(), gameObj.clothingData(), tag, *workerData);
}

}  // namespace slush
