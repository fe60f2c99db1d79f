/*
 * Runs the two sliding panels of one clip, the slot list and the character choice, and turns a
 * press into a loaded, erased or new save. setupScreen wires the buttons and shows the slot list;
 * a press on an empty slot only stores its number and brings in the character panel. A final
 * choice does not leave at once: it plays the current panel's "hide" and sets isClosing, and
 * animateScreen closes the screen when that panel reaches its last frame. currentMode names the
 * panel to wait for, while isNewSlot and selectedCharacter decide which screen comes next.
 */
#include "screens/SlotSelectScreen.h"

#include <cmath>
#include <exception>

#include "api/utils/APIUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/GameTitleHost.h"
#include "screens/TitleHost.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

constexpr const char* CATEGORY_SLOTS = "Slots";

// Where the rank number goes inside a slot's textclip: centred on x 72, at y 16.
constexpr double RANK_TEXT_CENTRE_X = 72;
constexpr double RANK_TEXT_Y = 16;

}  // namespace

// gameObj is bound to *ownedHost_, so ownedHost_ must stay declared before it in the class:
// members are initialised in declaration order, whatever order is written here.
SlotSelectScreen::SlotSelectScreen(GameModule* gameModule, std::shared_ptr<rt::MovieClip> container_,
                                   const rt::Value& params)
    : ownedHost_(std::make_unique<GameTitleHost>(*gameModule)), gameObj(*ownedHost_), container(std::move(container_)) {
  setupScreen();
}

// Here ownedHost_ stays null and the caller's host is only referred to, so it has to live as long
// as the screen uses it.
SlotSelectScreen::SlotSelectScreen(TitleHost& gameObj_, std::shared_ptr<rt::MovieClip> container_, const rt::Value&)
    : gameObj(gameObj_), container(std::move(container_)) {
  setupScreen();
}

// The listeners capture this, so they must be gone before the members are. After an earlier
// destroy() the call returns at once.
SlotSelectScreen::~SlotSelectScreen() {
  destroy();
}

void SlotSelectScreen::registerHostedClass() {
  APIUtility::registerHostedScreen<SlotSelectScreen>(APIHelper::CLASS_SLOT_SELECT);
}

void SlotSelectScreen::registerHostedClass(std::function<TitleHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<SlotSelectScreen, TitleHost>(APIHelper::CLASS_SLOT_SELECT, std::move(hostFor));
}

// Slot 2 gives the path "slots.slot2MC". Callers use the result without a null check, so the art
// has to hold a clip for each slot number.
std::shared_ptr<rt::MovieClip> SlotSelectScreen::slotClip(int slot) const {
  return clip->childAs<rt::MovieClip>("slots.slot" + std::to_string(slot) + "MC");
}

// The handle goes into buttonListeners_, which destroy() empties; fn usually captures this, so the
// listener must not outlive the screen.
void SlotSelectScreen::listenOnPress(const std::shared_ptr<rt::DisplayObject>& button, std::function<void()> fn) {
  button->setTabEnabled(false);
  buttonListeners_ += button->listen(rt::EventType::POINTER_DOWN, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void SlotSelectScreen::setupScreen() {
  clip = rt::Library::global()->createClip("slotSelectMC");

  for (int n = 1; n <= NUMBER_OF_SLOTS; ++n) {
    auto slot = slotClip(n);
    // n is captured by value, so each button keeps its own slot number after the loop has moved
    // on.
    listenOnPress(slot->child("new_btn"), [this, n] { clickNewSlot(n); });
    listenOnPress(slot->child("select_btn"), [this, n] { clickExistingSlot(n); });
    listenOnPress(slot->child("delete_btn"), [this, n] { clickDeleteSlot(n); });
    listenOnPress(slot->child("confirmMC.yes_btn"), [this, n] { clickDeleteYes(n); });
    listenOnPress(slot->child("confirmMC.no_btn"), [this] { clickDeleteNo(); });
    slot->child("confirmMC")->setVisible(false);
  }

  auto character = clip->childAs<rt::MovieClip>("character");
  listenOnPress(character->child("dizer_panel.select_btn"), [this] { clickDizer(); });
  listenOnPress(character->child("zizu_panel.select_btn"), [this] { clickZizu(); });
  listenOnPress(character->child("custom_panel.select_btn"), [this] { clickCustom(); });
  // The two names here are also the worker names that clickDizer and clickZizu pass on, so a
  // change belongs in both places.
  const struct {
    const char* panel;
    const char* name;
    bool custom;
  } panels[] = {{"dizer_panel", "Vazuzav", false}, {"zizu_panel", "Roziz", false}, {"custom_panel", "Custom", true}};
  for (const auto& p : panels) {
    auto panel = character->childAs<rt::Container>(p.panel);
    auto name = panel->childAs<rt::TextField>("name_txt");
    name->setText(p.name);
    name->setVisible(!p.custom);
    // The custom panel shows its own call from the art instead of a name.
    panel->child("custom_txt")->setVisible(p.custom);
  }

  // This listener sits on the container, which the screen was handed and does not take down, so
  // removing the clip would not end it; destroy() does that separately.
  backListener_ = container->listen("clickBack", [this](rt::Event&) { clickBack(); });

  container->addChild(clip);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateScreen(); });

  // Frame 1 counts as away, so showSlots below finds no character panel to play out. That panel is
  // hidden here at once rather than at the first frame event.
  clip->childAs<rt::MovieClip>("slots")->gotoAndStop(1);
  character->gotoAndStop(1);
  keepAwayOutOfSight(*character);

  showSlots();
}

// --------------------------------------------------------------- the slot list

void SlotSelectScreen::hideConfirmations() {
  for (int n = 1; n <= NUMBER_OF_SLOTS; ++n) slotClip(n)->child("confirmMC")->setVisible(false);
}

// Both the first and the last frame are resting places out of view; playing "hide" from either
// would show the panel sliding away a second time.
void SlotSelectScreen::hideIfShowing(rt::MovieClip& panel) {
  if (panel.currentFrame() > 1 && panel.currentFrame() < panel.totalFrames()) panel.gotoAndPlay("hide");
}

// Also called after an erase, to read the labels again, close the confirmation and slide the list
// in afresh.
void SlotSelectScreen::showSlots() {
  currentMode = "slots";
  hideConfirmations();
  getSlotData();
  hideIfShowing(*clip->childAs<rt::MovieClip>("character"));
  gameObj.playSound("trayslide.wav");
  clip->childAs<rt::MovieClip>("slots")->gotoAndPlay("show");
}

void SlotSelectScreen::getSlotData() {
  // The rank numbers of an earlier showing go first, so they never pile up.
  removeRankText();
  // Notices are gathered over all slots first, so damage in two slots gives one message of two
  // sentences instead of two messages.
  std::string notice;
  for (int n = 1; n <= NUMBER_OF_SLOTS; ++n) {
    const std::string aside = gameObj.takeKeptAsideSave(n);
    if (aside.empty()) continue;
    if (!notice.empty()) notice += " ";
    notice += "The save of slot " + std::to_string(n) + " was damaged and kept aside as " + aside + ".";
  }
  if (!notice.empty()) gameObj.showMessage(notice);
  for (int n = 1; n <= NUMBER_OF_SLOTS; ++n) {
    auto slot = slotClip(n);
    auto textclip = slot->childAs<rt::Container>("textclip");
    const std::optional<TitleHost::SlotLabels> labels = gameObj.loadLabelsForSlot(n);
    // Three cases follow: no labels means an empty slot with only "new" showing, usable labels
    // show "select" and "delete", and unavailable ones show the name without buttons. labels may
    // be read only when used is true.
    const bool used = labels.has_value();
    const bool blocked = used && labels->unavailable;
    slot->child("new_btn")->setVisible(!used);
    slot->child("select_btn")->setVisible(used && !blocked);
    slot->child("delete_btn")->setVisible(used && !blocked);
    textclip->setVisible(used && !blocked);
    auto name = slot->childAs<rt::TextField>("name_txt");
    if (blocked) {
      // Left alone this run: a save that could not be opened just now may be
      // a good one, so it is neither played, erased nor started over.
      name->setText(labels->name);
      continue;
    }
    if (!used) {
      name->setText("Empty Slot");
      continue;
    }
    name->setText(labels->name);
    // Converting NaN or infinity to an integer is undefined, so such a score counts as 0. A score
    // of 1234.9 is floored to 1234 and shown as "1,234 POINTS".
    const double score = std::isfinite(labels->score) ? std::floor(labels->score) : 0;
    textclip->childAs<rt::TextField>("points_txt")
        ->setText(StringUtility::addCommasToNumber(static_cast<std::int64_t>(score)) + " POINTS");
    textclip->childAs<rt::TextField>("rank_title")->setText(labels->title);
    // The drawn digits take the place of this text field, so it is hidden even when the drawing
    // below gives nothing.
    textclip->child("rank_txt")->setVisible(false);
    // The catch is inside the loop, so a rank that cannot be drawn leaves only its own slot
    // without digits and the later slots are still filled.
    try {
      auto digits = gameObj.rankText(labels->rank);
      if (!digits) continue;
      // Half the width is taken off to centre the digits: a picture 30 wide starts at 72 - 15 =
      // 57.
      digits->setX(RANK_TEXT_CENTRE_X - digits->width() / 2);
      digits->setY(RANK_TEXT_Y);
      textclip->addChild(digits);
      // Kept so that removeRankText can find it again. The move comes after addChild because it
      // leaves digits empty.
      rankText[n - 1] = std::move(digits);
    } catch (const std::exception& e) {
      Tracer::error("Could not draw the rank of slot " + std::to_string(n) + ": " + e.what());
    }
  }
}

// Entries are reset once handled, so a second call finds nothing to do. It runs before each refill
// of the list and at teardown.
void SlotSelectScreen::removeRankText() {
  for (auto& bitmap : rankText) {
    if (!bitmap) continue;
    try {
      if (auto parent = bitmap->parent()) parent->removeChild(*bitmap);
    } catch (const std::exception&) {
      // Taking it out may fail; its pixels are freed all the same.
    }
    if (const auto& data = bitmap->bitmapData()) data->dispose();
    bitmap.reset();
  }
}

// The save is loaded at the press, not when the panel is gone, so it is in place when
// closeSlotSelectScreen calls setupGame. Clearing isNewSlot is what leads there.
void SlotSelectScreen::clickExistingSlot(int slot) {
  if (isClosing) return;
  gameObj.loadData(slot);
  isNewSlot = false;
  gameObj.playSound("dropticket.wav");
  clip->childAs<rt::MovieClip>("slots")->gotoAndPlay("hide");
  startClosingScreen();
}

// Nothing is created yet: until a character is chosen the slot stays empty, and BACK leaves it so.
void SlotSelectScreen::clickNewSlot(int slot) {
  if (isClosing) return;
  gameObj.playSound("buttonclick.wav");
  selectedSlot = slot;
  isNewSlot = true;
  showCharacter();
}

void SlotSelectScreen::clickDeleteSlot(int slot) {
  if (isClosing) return;
  slotClip(slot)->child("confirmMC")->setVisible(true);
}

// The erase has to come before showSlots, which reads the labels again and would otherwise still
// list the old save.
void SlotSelectScreen::clickDeleteYes(int slot) {
  if (isClosing) return;
  gameObj.playSound("droptopping.wav");
  gameObj.eraseSlot(slot);
  showSlots();
}

void SlotSelectScreen::clickDeleteNo() {
  if (isClosing) return;
  hideConfirmations();
  gameObj.playSound("buttonclick.wav");
}

// --------------------------------------------------------------- the character choice

void SlotSelectScreen::buildPreviews() {
  // The old figures go first because they refer to the look members that are rewritten below.
  destroyPreviews();
  auto character = clip->childAs<rt::Container>("character");
  const Worker::Services services = gameObj.workerServices();

  lookRuruv_.setupPremadeMale();
  lookRavov_.setupPremadeFemale();

  // setupDefaults comes before the single settings, since it would overwrite them; what is not set
  // below keeps its default.
  lookCustom1_.setupDefaults();
  lookCustom1_.setGender(WorkerData::GENDER_MALE);
  lookCustom1_.skinTone = 0xCE9255;
  lookCustom1_.eyeStyle = 2;
  lookCustom1_.eyeDefaultExpression = 1;
  lookCustom1_.mouthDefaultExpression = 12;
  lookCustom1_.hairColor = 0x57422D;
  lookCustom1_.hair = "hair_wedge_1";
  lookCustom1_.facialhair = "soulpatch";
  lookCustom1_.accd = "glasses05";
  lookCustom1_.eyeHeight = 2;
  lookCustom1_.eyeSpacing = 0;
  lookCustom1_.mouthHeight = -2;
  lookCustom1_.headHeight = -3;
  lookCustom1_.headForward = 6;

  lookCustom2_.setupDefaults();
  lookCustom2_.setGender(WorkerData::GENDER_FEMALE);
  lookCustom2_.skinTone = 0xECB17D;
  lookCustom2_.eyeStyle = 7;
  lookCustom2_.eyeDefaultExpression = 13;
  lookCustom2_.mouthDefaultExpression = 1;
  lookCustom2_.hairColor = 0xF4D371;
  lookCustom2_.hair = "hair_wavy_1";
  lookCustom2_.eyeHeight = 4;
  lookCustom2_.mouthHeight = 3;

  // A card that shows two figures gives each a stand of its own, so that the
  // pair, placed nine units apart, stand side by side rather than one over
  // the other.
  auto make = [&](const char* panel, WorkerData& look, double x, bool mirrored, const char* stand = nullptr) {
    // When the art has no stand of the given name, the figure is placed on the card itself.
    auto holder = character->childAs<rt::Container>(panel);
    if (stand)
      if (auto own = holder->findChildAs<rt::Container>(stand)) holder = own;
    auto figure = std::make_unique<Worker>(services, holder, look, x, 70, PREVIEW_SCALE, false, mirrored);
    // Worker has no stop of its own: the preview holds its first standing frame.
    if (figure->clip()) figure->clip()->gotoAndStop("stand");
    return figure;
  };
  workerRuruv = make("dizer_panel", lookRuruv_, 134, true);
  workerRavov = make("zizu_panel", lookRavov_, 42, false);
  workerCustom1 = make("custom_panel", lookCustom1_, 92, true, "sample1_stand");
  workerCustom2 = make("custom_panel", lookCustom2_, 83, false, "sample2_stand");
}

void SlotSelectScreen::destroyPreviews() {
  // A figure that was never built is skipped, so this is safe before the first showing and when
  // called again.
  for (auto* figure : {&workerRuruv, &workerRavov, &workerCustom1, &workerCustom2}) {
    if (*figure) (*figure)->destroy();
    figure->reset();
  }
}

// currentMode must change here, because animateScreen waits for the panel it names. The figures
// are built before the panel starts to slide in.
void SlotSelectScreen::showCharacter() {
  currentMode = "character";
  buildPreviews();
  hideIfShowing(*clip->childAs<rt::MovieClip>("slots"));
  clip->childAs<rt::MovieClip>("character")->gotoAndPlay("show");
  gameObj.setScreenTitle(CHARACTER_TITLE);
}

// Uses the slot number left by clickNewSlot. The slot is created before the panel slides out,
// since closeSlotSelectScreen asks for the current day to choose between the intro and the game.
void SlotSelectScreen::choosePremade(const std::string& character, const std::string& workerName,
                                     const std::string& metric) {
  if (isClosing) return;
  gameObj.playSound("buttonclick.wav");
  selectedCharacter = character;
  gameObj.trackCustomMetric(metric, CATEGORY_SLOTS);
  gameObj.trackCustomMetric("New_Game", CATEGORY_SLOTS);
  // The player is named after the worker; the slot gets its ready-made look.
  gameObj.createNewSlot(selectedSlot, workerName, character);
  clip->childAs<rt::MovieClip>("character")->gotoAndPlay("hide");
  startClosingScreen();
}

void SlotSelectScreen::clickDizer() {
  choosePremade("dizer", "Vazuzav", "Choose_Vazuzav");
}

void SlotSelectScreen::clickZizu() {
  choosePremade("zizu", "Roziz", "Choose_Direv");
}

void SlotSelectScreen::clickCustom() {
  if (isClosing) return;
  gameObj.playSound("buttonclick.wav");
  // closeSlotSelectScreen compares with this exact word and then hands selectedSlot to the editor.
  selectedCharacter = "custom";
  gameObj.trackCustomMetric("Choose_Custom", CATEGORY_SLOTS);
  gameObj.trackCustomMetric("New_Game", CATEGORY_SLOTS);
  // The editor starts from the default look; it creates the slot itself.
  gameObj.workerData().setupDefaults();
  clip->childAs<rt::MovieClip>("character")->gotoAndPlay("hide");
  startClosingScreen();
}

// --------------------------------------------------------------- leaving

void SlotSelectScreen::clickBack() {
  if (isClosing) return;
  gameObj.showSplashScreen(true);
  gameObj.removeScreen(SCREEN_LABEL);
}

// Only marks the start of leaving; the caller has already sent the current panel to "hide", and
// animateScreen finishes the job.
void SlotSelectScreen::startClosingScreen() {
  isClosing = true;
  gameObj.transitionScreenOut();
}

void SlotSelectScreen::keepAwayOutOfSight(rt::MovieClip& panel) {
  // Say a panel has 30 frames with "hide" at 20: on 1 and 30 it is hidden, on 5 it shows and takes
  // presses, on 22 it shows but ignores them. Without a "hide" label it keeps taking presses.
  const int frame = panel.currentFrame();
  // Away (before "show" and after "hide" has run out) the panel rests just
  // below or beside the picture, which a tall or wide window still shows.
  panel.setVisible(frame > 1 && frame < panel.totalFrames());
  // Sliding away, its buttons take no more presses.
  panel.setMouseChildren(!panel.hasLabel("hide") || frame < panel.labelFrame("hide"));
}

void SlotSelectScreen::animateScreen() {
  if (!clip) return;
  for (const char* name : {"slots", "character"}) keepAwayOutOfSight(*clip->childAs<rt::MovieClip>(name));
  if (!isClosing) return;
  // Only the panel in use is watched, as the other one may already rest on its last frame and
  // would end the screen too early.
  auto panel = clip->childAs<rt::MovieClip>(currentMode == "character" ? "character" : "slots");
  if (panel->currentFrame() == panel->totalFrames()) closeSlotSelectScreen();
}

void SlotSelectScreen::closeSlotSelectScreen() {
  // Removed first, so no further frame event can close the screen a second time.
  frameListener_.remove();
  // isNewSlot is tested first, so an earlier custom choice cannot send a continued slot to the
  // editor. A continued slot goes to setupGame even on day 1.
  if (isNewSlot && selectedCharacter == "custom") {
    gameObj.showCharacterEditorScreen(selectedSlot);
  } else if (isNewSlot && gameObj.currentDay() == 1) {
    gameObj.showIntroScreen();
  } else {
    gameObj.setupGame();
  }
  // The menu library destroys this screen here: nothing may follow.
  gameObj.removeScreen(SCREEN_LABEL);
}

// --------------------------------------------------------------- teardown

void SlotSelectScreen::destroy() {
  if (destroyed_) return;
  // Set before the work starts, so a call that comes back in during teardown returns at once. Rank
  // pictures and figures are taken down while the clip they sit in still exists.
  destroyed_ = true;
  removeRankText();
  destroyPreviews();
  frameListener_.remove();
  backListener_.remove();
  buttonListeners_.removeAll();
  if (clip) {
    if (auto parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
}

}  // namespace slush
