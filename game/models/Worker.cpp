/*
 * Dresses a figure by hanging separate art clips in the named holders of one model clip, following
 * the slots and measures of a shared WorkerData. Creation builds everything once; afterwards a
 * change event rebuilds the whole look, while the update and redo methods rebuild single groups.
 * Within a holder the order of adding is the stacking order, so the sequence of steps in the
 * rebuild methods decides what covers what. Each frame animateModel copies the pose numbers held
 * as properties on the model clip to the face, hands and shoes. A null clip_ means the figure has
 * been destroyed, and the public methods then do nothing.
 */
#include "models/Worker.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/WorkerData.h"
#include "rt/library.h"

namespace slush {

namespace {

using Item = ClothingItem;

// The clip holders that body layers fill, cleared together.
constexpr std::initializer_list<const char*> kBodyHolders = {
    "body", "front_bicep", "front_forearm", "back_bicep", "back_forearm", "neck", "back_acca", "front_acca"};
// The inner holders that move and scale with the head.
constexpr std::initializer_list<const char*> kHeadInsides = {"head.inside", "back_hair.inside", "back_beard.inside",
                                                             "back_hat.inside"};

// A frame number from a look or clip value; the runtime clamps it into the clip.
int frameOf(double v) {
  // Converting a non-finite or out-of-range double to int is undefined in C++, so infinities and
  // NaN become frame 1 and the rest is clamped before the cast. 2.9 gives frame 2.
  if (!std::isfinite(v)) return 1;
  return static_cast<int>(std::clamp(std::floor(v), -1.0, 100000.0));
}

// Accepts null, so callers can pass parts whose art failed to load or that are not worn.
void goTo(const std::shared_ptr<rt::MovieClip>& clip, double frame) {
  if (clip) clip->gotoAndStop(frameOf(frame));
}

std::shared_ptr<rt::MovieClip> childClip(const rt::Container* parent, std::string_view name) {
  return parent ? parent->findChildAs<rt::MovieClip>(name) : nullptr;
}

// An unlisted tone gives -1, which falls to the "light" sets in eyeSet and, for men, in mouthSet.
int skinIndex(uint32_t skinTone) {
  const auto& options = WorkerData::skinToneOptions;
  auto it = std::find(options.begin(), options.end(), skinTone);
  return it == options.end() ? -1 : static_cast<int>(it - options.begin());
}

}  // namespace

// The channels become multipliers: 0xFF8000 gives 1, about 0.502 and 0, so white art takes exactly
// that colour and darker art keeps its shading.
rt::ColorTransform Worker::createColorTransform(uint32_t color) {
  return rt::ColorTransform(((color & 0xFF0000) >> 16) / 255.0, ((color & 0xFF00) >> 8) / 255.0, (color & 0xFF) / 255.0,
                            1);
}

// The cases are positions in WorkerData::skinToneOptions, not colours; reordering that list
// changes which art a tone gets.
std::string Worker::eyeSet(uint32_t skinTone) {
  switch (skinIndex(skinTone)) {
    case 3:
    case 5:
    case 6:
      return "med";
    case 4:
      return "dark";
    default:
      return "light";
  }
}

// Any gender value other than male selects the female set, whatever the skin tone.
std::string Worker::mouthSet(uint32_t skinTone, std::string_view gender) {
  if (gender != WorkerData::GENDER_MALE) return "female";
  return skinIndex(skinTone) == 4 ? "dark" : "light";
}

// Only the address of look is kept, so the WorkerData must outlive the figure. The holder is
// locked at the moment of use, and a vanished one leaves the clip unattached.
Worker::Worker(const Services& services, std::shared_ptr<rt::Container> holder, WorkerData& look, double x, double y,
               double scale, bool backwards, bool flipped)
    : library_(services.library),
      clothing_(services.clothing),
      events_(services.events),
      holder_(holder),
      look_(&look),
      x_(x),
      y_(y),
      scale_(scale),
      backwards_(backwards),
      flipped_(flipped) {
  createModel();
}

Worker::~Worker() {
  destroy();
}

void Worker::createModel() {
  // Repairing comes first because the steps below build symbol names straight from the look's
  // slots.
  look_->repair(clothing_);
  clip_ = library_.createClip("workerModel");
  // The resting x has to be read before adjustNeckWidth moves the skin; it is what that method
  // restores for a neck scale of 1.
  if (auto neckSkin = holder("neck")->findChild("skin")) neckSkinX_ = neckSkin->x();

  applyGenderSkins();
  applySkinTint();
  rebuildBodyLayers();
  rebuildHeadItems();  // eyes, mouth, head items and the hair tint
  rebuildShoes();
  adjustNeckWidth();

  const int bodyFrame = backwards_ ? 2 : 1;
  // Skins are turned by hand here because removeExistingClothing leaves them in place and
  // addClothing sets frames only on new parts.
  for (const char* path : {"body.male_skin", "body.female_skin", "neck.skin"}) goTo(holderClip(path), bodyFrame);
  goTo(holderClip("front_hand.skin"), backwards_ ? 3 : 1);
  goTo(holderClip("back_hand.skin"), backwards_ ? 4 : 1);
  clip_->gotoAndPlay(backwards_ ? "turnaround" : "stand");

  clip_->setPosition(x_, y_);
  // A negative x scale mirrors the figure. This is separate from backwards_, which picks the rear
  // view's art, and both can apply together.
  clip_->setScaleX(flipped_ ? -scale_ : scale_);
  clip_->setScaleY(scale_);
  if (auto h = holder_.lock()) h->addChild(clip_);

  // The properties and the last-seen values start out equal, so the first animateModel call
  // changes nothing until a pose number differs.
  clip_->setProp("eyeFrame", 0);
  clip_->setProp("mouthFrame", 0);
  for (const char* p : {"frontShoeFrame", "backShoeFrame", "frontHandFrame", "backHandFrame"}) clip_->setProp(p, 1);
  lastEyeFrame_ = lastMouthFrame_ = 0;
  lastFrontHandFrame_ = lastBackHandFrame_ = lastFrontShoeFrame_ = lastBackShoeFrame_ = 1;

  if (events_) changeListener_ = events_->listen(WORKER_CHANGE, [this](rt::Event&) { updateModelLook(); });
}

// Runs the same rebuild steps as createModel but leaves the position, scale, current animation and
// pose properties alone, so the figure keeps moving while it changes clothes.
void Worker::updateModelLook() {
  if (!clip_) return;
  look_->repair(clothing_);
  applyGenderSkins();
  applySkinTint();
  rebuildBodyLayers();
  rebuildHeadItems();
  rebuildShoes();
  adjustNeckWidth();
}

void Worker::playAnimation(std::string_view label) {
  if (!clip_) return;
  try {
    // An unknown label is logged and the figure stays in its present animation.
    clip_->gotoAndPlay(label);
  } catch (const rt::UnknownLabel& e) {
    Tracer::error("Worker: the figure has no animation " + std::string(label) + ": " + e.what());
  }
}

// --- skin, hair and face -------------------------------------------------------

void Worker::applyGenderSkins() {
  // Both body skins stay in the model and only their visibility changes, so switching gender needs
  // no new skin clip.
  const bool male = look_->gender == WorkerData::GENDER_MALE;
  if (auto s = holder("body")->findChild("male_skin")) s->setVisible(male);
  if (auto s = holder("body")->findChild("female_skin")) s->setVisible(!male);
}

// The skins survive clothing rebuilds, so the tint has to be renewed only when the tone changes.
// Paths with no skin clip are skipped.
void Worker::applySkinTint() {
  skinToneTransform_ = createColorTransform(look_->skinTone);
  for (const char* path :
       {"head.inside.skin", "neck.skin", "front_bicep.skin", "back_bicep.skin", "front_forearm.skin",
        "back_forearm.skin", "front_hand.skin", "back_hand.skin", "body.male_skin", "body.female_skin"})
    if (auto skin = clip_->findChild(path)) skin->setColorTransform(skinToneTransform_);
}

void Worker::updateSkinTone() {
  if (!clip_) return;
  applySkinTint();
  // The hair type is used because it leads to rebuildHeadItems, which also makes new eyes and
  // mouth.
  redoClothing(Item::TYPE_HAIR);  // the eye and mouth art follow the skin
}

// Has to run after new hair, beard or eye clips are made, since those arrive untinted; the brows
// sit inside the eye clips. In head hair only the "hair" child is coloured, so its "notint" child
// keeps its own colours.
void Worker::updateHairColor() {
  if (!clip_) return;
  hairColorTransform_ = createColorTransform(look_->hairColor);
  for (const auto* part : {&hairClip_, &backHairClip_})
    if (*part)
      if (auto hair = (*part)->findChild("hair")) hair->setColorTransform(hairColorTransform_);
  for (const auto* part : {&facialHairBaseClip_, &facialHairMouthClip_})
    if (*part) (*part)->setColorTransform(hairColorTransform_);
  for (const auto* eye : {&eyeLeftClip_, &eyeRightClip_})
    if (*eye)
      if (auto brows = (*eye)->findChild("hair.inside")) brows->setColorTransform(hairColorTransform_);
}

// For a man whose tone is at index 4, with eye style 3 and mouth style 2, the symbols are
// worker_eyes_dark_L_3, worker_eyes_dark_R_3 and worker_mouth_dark_2. The old clips go first so
// that no second face is left underneath.
void Worker::updateFacialParts() {
  if (!clip_) return;
  const std::string eyes = eyeSet(look_->skinTone);
  const std::string style = rt::numberToString(look_->eyeStyle);
  const std::string mouth =
      "worker_mouth_" + mouthSet(look_->skinTone, look_->gender) + "_" + rt::numberToString(look_->mouthStyle);
  takeOut(eyeLeftClip_);
  takeOut(eyeRightClip_);
  takeOut(mouthClip_);
  auto inside = holder("head.inside");
  eyeLeftClip_ = makePart("worker_eyes_" + eyes + "_L_" + style, 1, "head.inside");
  eyeRightClip_ = makePart("worker_eyes_" + eyes + "_R_" + style, 1, "head.inside");
  mouthClip_ = makePart(mouth, 1, "head.inside");
  for (const auto& part : {eyeLeftClip_, eyeRightClip_, mouthClip_})
    if (part) inside->addChild(part);
  updateFacialLayout();
}

// Places existing parts without creating any, so it is enough for changes of spacing, height or
// head size.
void Worker::updateFacialLayout() {
  if (!clip_) return;
  const WorkerData& w = *look_;
  // The spacing is taken off one side and added to the other, so a value of 5 sets the eyes 10
  // apart around the same centre.
  if (eyeLeftClip_) eyeLeftClip_->setPosition(EYES_OFFSET_X - w.eyeSpacing, EYES_OFFSET_Y + w.eyeHeight);
  if (eyeRightClip_) eyeRightClip_->setPosition(EYES_OFFSET_X + w.eyeSpacing, EYES_OFFSET_Y + w.eyeHeight);
  if (mouthClip_) mouthClip_->setPosition(MOUTH_OFFSET_X, MOUTH_OFFSET_Y + w.mouthHeight);
  // The four holders get the same offset and scale so that hair, beard and hat at the back stay
  // aligned with the head. Seen from behind, forward points the other way and the x offset changes
  // sign.
  for (const char* path : kHeadInsides) {
    auto inner = holder(path);
    inner->setPosition(backwards_ ? -w.headForward : w.headForward, w.headHeight);
    inner->setScale(w.headScale);
  }
  setEyesFrame(w.eyeDefaultExpression);
  goTo(mouthClip_, w.mouthDefaultExpression);
  if (facialHairMouthClip_) {
    goTo(facialHairMouthClip_, backwards_ ? 23 : w.mouthDefaultExpression);
    facialHairMouthClip_->setPosition(MOUTH_OFFSET_X, MOUTH_OFFSET_Y + w.mouthHeight);
  }
  if (has(w.accd, Item::OPTIONS_TRACKEYES))
    for (const auto* part : {&faceAccClip_, &faceAccBackClip_})
      if (*part) (*part)->setY(w.eyeHeight);
  // From behind the face parts are hidden but still exist, so the code that sets their frames
  // needs no special case.
  if (backwards_)
    for (const auto* part : {&eyeLeftClip_, &eyeRightClip_, &mouthClip_})
      if (*part) (*part)->setVisible(false);
}

void Worker::setEyesFrame(double frame) {
  goTo(eyeLeftClip_, frame);
  goTo(eyeRightClip_, frame);
}

// --- clothing --------------------------------------------------------------------

void Worker::redoClothing(std::string_view type) {
  if (!clip_) return;
  // Any type not named here, known or not, rebuilds the body layers.
  if (type == Item::TYPE_FACIALHAIR || type == Item::TYPE_HAIR || type == Item::TYPE_ACC_FACE || type == Item::TYPE_HAT)
    rebuildHeadItems();
  else if (type == Item::TYPE_SHOES)
    rebuildShoes();
  else
    rebuildBodyLayers();
  adjustNeckWidth();
}

void Worker::rebuildHeadItems() {
  const WorkerData& w = *look_;
  const int wornFrame = backwards_ ? 2 : 1;
  // Emptying first makes the method repeatable. Eyes and mouth are not part of this removal;
  // updateFacialParts replaces them itself.
  removeExistingHeadItems();
  auto inside = holder("head.inside");

  if (has(w.facialhair, Item::OPTIONS_HAS_BASE_FACIALHAIR)) {
    facialHairBaseClip_ = makePart("worker_" + w.facialhair + "_base", wornFrame, "head.inside");
    if (facialHairBaseClip_) inside->addChild(facialHairBaseClip_);
  }

  // Placed between the base beard and the later items so that the eyes and mouth cover the first
  // and are covered by the rest.
  updateFacialParts();

  if (has(w.facialhair, Item::OPTIONS_HAS_MOUTH_FACIALHAIR)) {
    const char* where = backwards_ ? "back_beard.inside" : "head.inside";
    // Mouth hair shares its frame number with the mouth so the two move together; from behind it
    // stays on frame 23.
    facialHairMouthClip_ =
        makePart("worker_" + w.facialhair + "_mouth", backwards_ ? 23 : frameOf(w.mouthDefaultExpression), where);
    if (facialHairMouthClip_) {
      holder(where)->addChild(facialHairMouthClip_);
      facialHairMouthClip_->setPosition(MOUTH_OFFSET_X, MOUTH_OFFSET_Y + w.mouthHeight);
    }
  }

  if (!w.accd.empty()) {
    faceAccClip_ = makePart("worker_" + w.accd, wornFrame, "head.inside");
    faceAccBackClip_ = makePart("worker_" + w.accd + "_back", wornFrame, "head.inside");
    if (faceAccClip_) inside->addChild(faceAccClip_);
    // Index 0 puts the back piece beneath everything else in the head holder, while the front
    // piece lies over the face.
    if (faceAccBackClip_) inside->addChildAt(faceAccBackClip_, 0);
    if (has(w.accd, Item::OPTIONS_TRACKEYES))
      for (const auto* part : {&faceAccClip_, &faceAccBackClip_})
        if (*part) (*part)->setY(w.eyeHeight);
  }

  if (!w.hair.empty()) {
    hairClip_ = makePart("worker_" + w.hair, wornFrame, "head.inside");
    if (hairClip_) inside->addChild(hairClip_);
    if (has(w.hair, Item::OPTIONS_HAS_BACK_HAIR)) {
      backHairClip_ = makePart("worker_" + w.hair + "_back", wornFrame, "back_hair.inside");
      if (backHairClip_) holder("back_hair.inside")->addChild(backHairClip_);
    }
    // Frame 1 is the setting for a head without a hat; the hat step below may replace it.
    setHairChildrenFrame(1);
  }

  if (!w.hat.empty()) {
    // The first kind the hat has decides where it goes and how the hair folds under it.
    const bool cap = has(w.hat, Item::OPTIONS_HAT_CAP);
    // Each test excludes the kinds before it, so a hat marked both cap and helmet counts as a cap
    // and sets the hair to frame 2, not 3.
    const bool helmet = !cap && has(w.hat, Item::OPTIONS_HAT_HELMET);
    const bool clip = !cap && !helmet && has(w.hat, Item::OPTIONS_HAT_HAIRCLIP);
    // Seen from behind, every hat goes in the head holder; from the front, hats of none of the
    // three kinds go behind the head.
    const bool onHead = cap || helmet || clip || backwards_;
    const char* where = onHead ? "head.inside" : "back_hat.inside";
    hatClip_ = makePart("worker_" + w.hat, onHead ? wornFrame : 1, where);
    if (hatClip_) holder(where)->addChild(hatClip_);
    if (cap)
      setHairChildrenFrame(2);
    else if (helmet)
      setHairChildrenFrame(3);
    else if (clip)
      setHairChildrenFrame(1);
    else
      setHairChildrenFrame(has(w.hat, Item::OPTIONS_HAT_SOMBRERO) ? 2 : 1);
  }

  // Last, because the hair, beard and brows made above have no colour yet.
  updateHairColor();
}

void Worker::setHairChildrenFrame(int frame) {
  for (const auto* part : {&hairClip_, &backHairClip_})
    for (const char* name : {"hair", "notint"}) goTo(childClip(part->get(), name), frame);
}

// takeOut ignores null and clears each member, so a slot that is now empty keeps no stale pointer.
void Worker::removeExistingHeadItems() {
  for (auto* part : {&hairClip_, &hatClip_, &facialHairBaseClip_, &facialHairMouthClip_, &faceAccClip_,
                     &faceAccBackClip_, &backHairClip_})
    takeOut(*part);
}

void Worker::rebuildShoes() {
  const WorkerData& w = *look_;
  for (const char* foot : {"front_foot", "back_foot"}) {
    auto holderFoot = holder(foot);
    // The bare foot stays in the holder through this removal, so it only needs showing or hiding
    // afterwards.
    removeExistingClothing(*holderFoot);
    if (!w.shoes.empty()) addClothing(*holderFoot, w.shoes, backwards_ ? 4 : 1);
    // Bare feet show whenever no shoes are worn.
    if (auto skin = holderFoot->findChild("skin")) skin->setVisible(w.shoes.empty());
  }
}

void Worker::rebuildBodyLayers() {
  // Not const: the fallback pants and shirt below are written back into the shared look, so every
  // other user of that WorkerData sees them too.
  WorkerData& w = *look_;
  const bool female = w.gender == WorkerData::GENDER_FEMALE;
  // All eight holders are emptied even when one slot changed, because one item can add to several
  // of them and can hide parts of another item.
  for (const char* name : kBodyHolders) removeExistingClothing(*holder(name));
  auto body = holder("body");
  auto neck = holder("neck");

  // 1. The back of a bag or cape: behind the body, or in front of it seen from behind.
  if (has(w.acca, Item::OPTIONS_HAS_BACKBODY)) {
    // Seen from behind, the piece moves in front of the body unless its ACCSTAYSBACK option keeps
    // it at the back.
    const bool inFront = backwards_ && !has(w.acca, Item::OPTIONS_ACCSTAYSBACK);
    addClothing(*holder(inFront ? "front_acca" : "back_acca"), w.acca + "_back");
  }
  // 2. Pants, with the gender's basic pair when the slot names no row.
  if (!clothing_.getItemFromSKU(w.pants)) w.pants = female ? "pants_01_female" : "pants_01_male";
  addClothing(*body, w.pants);
  // 3. Belt.
  if (!w.accb.empty()) addClothing(*body, w.accb);
  // 4. A necklace that lies under the collar.
  if (has(w.acca, Item::OPTIONS_HAS_NECK | Item::OPTIONS_BEHINDCOLLAR)) addClothing(*neck, w.acca + "_neck");
  // 5. Arm warmers under the sleeves.
  if (has(w.accc, Item::OPTIONS_ACCSTAYSBACK)) addArmAccessory(w.accc);
  // 6. Shirt, with the gender's basic shirt when the slot names no row.
  if (!clothing_.getItemFromSKU(w.shirt)) w.shirt = female ? "shirt_00_female" : "shirt_00_male";
  {
    // A jacket forces the slim shirt under it. The bulky mark comes before the part's name, as in
    // shirt_00_male_bulky_body for a shirt that has such art.
    const std::string shirt =
        w.shirt + (clothing_.clothingHasBulky(w.shirt) && w.isBulky && w.jacket.empty() ? "_bulky" : "");
    // Either the jacket or the body accessory can hide a shirt part, and an empty slot hides
    // nothing. The shirt's body piece is drawn regardless.
    auto hiddenBy = [&](uint32_t bit) { return has(w.jacket, bit) || has(w.acca, bit); };
    addClothing(*body, shirt + "_body");
    if (has(w.shirt, Item::OPTIONS_HAS_NECK) && !hiddenBy(Item::OPTIONS_HIDE_SHIRTNECK))
      addClothing(*neck, shirt + "_neck");
    // One upper-arm symbol serves both arms; the front and back holders place it.
    if (has(w.shirt, Item::OPTIONS_HAS_BICEP) && !hiddenBy(Item::OPTIONS_HIDE_SHIRTBICEP)) {
      addClothing(*holder("front_bicep"), shirt + "_upperarm");
      addClothing(*holder("back_bicep"), shirt + "_upperarm");
    }
    if (has(w.shirt, Item::OPTIONS_HAS_FOREARM) && !hiddenBy(Item::OPTIONS_HIDE_SHIRTFOREARM)) {
      addClothing(*holder("front_forearm"), shirt + "_forearm");
      addClothing(*holder("back_forearm"), shirt + "_forearm");
    }
  }
  // 7. Bracelets and watches over the sleeves.
  if (!w.accc.empty() && !has(w.accc, Item::OPTIONS_ACCSTAYSBACK)) addArmAccessory(w.accc);
  // 8. Jacket.
  if (!w.jacket.empty()) {
    const std::string jacket = w.jacket + (clothing_.clothingHasBulky(w.jacket) && w.isBulky ? "_bulky" : "");
    addClothing(*body, jacket + "_body");
    // Here the rule runs the other way: the shirt or the body accessory can suppress the jacket's
    // collar, for instance when a hood should remain on top.
    if (has(w.jacket, Item::OPTIONS_HAS_NECK) && !has(w.shirt, Item::OPTIONS_HIDE_JACKETNECK) &&
        !has(w.acca, Item::OPTIONS_HIDE_JACKETNECK))
      addClothing(*neck, jacket + "_neck");
    if (has(w.jacket, Item::OPTIONS_HAS_BICEP)) {
      addClothing(*holder("front_bicep"), jacket + "_upperarm");
      addClothing(*holder("back_bicep"), jacket + "_upperarm");
    }
    if (has(w.jacket, Item::OPTIONS_HAS_FOREARM)) {
      addClothing(*holder("front_forearm"), jacket + "_forearm");
      addClothing(*holder("back_forearm"), jacket + "_forearm");
    }
  }
  // 9. The front of a body accessory, and a collar piece worn over the shirt.
  if (has(w.acca, Item::OPTIONS_HAS_FRONTBODY)) addClothing(*body, w.acca + "_front");
  // Pieces marked BEHINDCOLLAR are left out, since their place is under the shirt's collar and
  // adding them here would lay them over it.
  if (has(w.acca, Item::OPTIONS_HAS_NECK) && !has(w.acca, Item::OPTIONS_BEHINDCOLLAR))
    addClothing(*neck, w.acca + "_neck");
}

// Whether the piece lies under or over the sleeves depends only on when the caller adds it. Items
// with SHIRT_LONG use separate forearm and upper-arm art; others are a single forearm clip named
// by the bare tag. A one-arm item goes on the front arm.
void Worker::addArmAccessory(const std::string& tag) {
  const bool bothArms = !has(tag, Item::OPTIONS_ONLYONEARM);
  if (has(tag, Item::SHIRT_LONG)) {
    addClothing(*holder("front_forearm"), tag + "_forearm");
    addClothing(*holder("front_bicep"), tag + "_upperarm");
    if (bothArms) {
      addClothing(*holder("back_forearm"), tag + "_forearm");
      addClothing(*holder("back_bicep"), tag + "_upperarm");
    }
  } else {
    addClothing(*holder("front_forearm"), tag);
    if (bothArms) addClothing(*holder("back_forearm"), tag);
  }
}

void Worker::adjustNeckWidth() {
  auto neck = holder("neck");
  if (neck->numChildren() == 0) return;
  // Relies on the skin being the lowest child: clearing keeps it and addClothing appends above it.
  auto skin = neck->childAt(0);
  skin->setScaleX(look_->neckScale);
  // A scale of 1.2 widens the skin and puts it at x -2; a scale of exactly 1 puts it back where
  // the model had it.
  skin->setX(look_->neckScale != 1 ? -2 : neckSkinX_);
}

// Walks from the top down because each removal shifts the indices above it. Keeping names that
// contain "skin" covers male_skin and female_skin as well as plain skin.
void Worker::removeExistingClothing(rt::Container& holderClip) {
  for (int i = holderClip.numChildren() - 1; i >= 0; --i)
    if (holderClip.childAt(i)->name().find("skin") == std::string::npos) holderClip.removeChildAt(i);
}

// A negative forceFrame means choose by view, 1 from the front and 2 from behind. Shoes pass their
// own frame because their rear view is frame 4.
void Worker::addClothing(rt::Container& holderClip, const std::string& name, int forceFrame) {
  const int frame = forceFrame >= 0 ? forceFrame : (backwards_ ? 2 : 1);
  if (auto part = makePart("worker_" + name, frame, holderClip.name())) holderClip.addChild(part);
}

std::shared_ptr<rt::MovieClip> Worker::makePart(const std::string& symbol, int frame, std::string_view where) {
  return createPart(library_, symbol, frame, where);
}

// A missing symbol or frame costs only that one part: the error is logged, null comes back, and
// callers have to test for it before adding the part. Mouse input is turned off so that clothing
// does not become a pointer target.
std::shared_ptr<rt::MovieClip> Worker::createPart(rt::Library& library, const std::string& symbol, int frame,
                                                  std::string_view where) {
  try {
    auto part = library.createClip(symbol);
    part->gotoAndStop(frame);
    part->setMouseEnabled(false);
    part->setMouseChildren(false);
    return part;
  } catch (const std::exception& e) {
    Tracer::error("Error adding clothing " + symbol + " to [object MovieClip " + std::string(where) +
                  "]: Error: " + e.what());
    return nullptr;
  }
}

// Takes the member by reference so that removing the clip and forgetting it happen together; null
// parts and parts without a parent are fine.
void Worker::takeOut(std::shared_ptr<rt::MovieClip>& part) {
  if (part)
    if (auto parent = part->parent()) parent->removeChild(*part);
  part.reset();
}

// --- per frame ---------------------------------------------------------------------

void Worker::animateModel() {
  if (!clip_) return;
  const WorkerData& w = *look_;
  // A property that is absent or not a number falls back to the neutral pose.
  auto value = [&](const char* name, double fallback) { return clip_->prop(name).numberOr(fallback); };

  const double eye = value("eyeFrame", 0);
  // Comparing with the last value means frames are set only on a change, which leaves the blink
  // below free to move the eyes in between.
  if (eye != lastEyeFrame_) {
    lastEyeFrame_ = eye;
    // Zero stands for the look's own default expression, so the animation need not know which
    // frame that is.
    setEyesFrame(eye == 0 ? w.eyeDefaultExpression : eye);
  }
  const double mouth = value("mouthFrame", 0);
  if (mouth != lastMouthFrame_) {
    lastMouthFrame_ = mouth;
    const double frame = mouth == 0 ? w.mouthDefaultExpression : mouth;
    goTo(mouthClip_, frame);
    if (!backwards_) goTo(facialHairMouthClip_, frame);
  }
  // Holds a pointer to each last-seen value so that one loop can both compare and update all four.
  struct Pose {
    const char* prop;
    double* last;
    const char* holderName;
    bool shoe;
  };
  const Pose poses[] = {{"frontHandFrame", &lastFrontHandFrame_, "front_hand", false},
                        {"backHandFrame", &lastBackHandFrame_, "back_hand", false},
                        {"frontShoeFrame", &lastFrontShoeFrame_, "front_foot", true},
                        {"backShoeFrame", &lastBackShoeFrame_, "back_foot", true}};
  for (const Pose& p : poses) {
    const double frame = value(p.prop, 1);
    // Shoes seen from behind stay on their rear frame whatever the animation asks.
    if (frame == *p.last || (p.shoe && backwards_)) continue;
    *p.last = frame;
    auto h = holderClip(p.holderName);
    if (p.shoe) {
      // A foot may hold a bare skin and a shoe, so every movie clip in it gets the frame. For a
      // hand the holder itself and its skin are set.
      for (const auto& child : h->children())
        if (auto part = std::dynamic_pointer_cast<rt::MovieClip>(child)) goTo(part, frame);
    } else {
      goTo(h, frame);
      goTo(childClip(h.get(), "skin"), frame);
    }
  }

  // The idle blink: half closed, closed, closed, half closed, open again.
  if (lastEyeFrame_ == 0) {
    // Counts only while the animation asks for the default eyes; another expression pauses the
    // count where it stands. If BLINK_TIMER_MAX were 100, counts 100 and 103 would show
    // half-closed eyes, 101 and 102 closed ones, and 104 would open them and restart at 0.
    blinkTimer_ += 1;
    if (blinkTimer_ == BLINK_TIMER_MAX || blinkTimer_ == BLINK_TIMER_MAX + 3) {
      setEyesFrame(2);
    } else if (blinkTimer_ == BLINK_TIMER_MAX + 1 || blinkTimer_ == BLINK_TIMER_MAX + 2) {
      setEyesFrame(3);
    } else if (blinkTimer_ == BLINK_TIMER_MAX + 4) {
      setEyesFrame(w.eyeDefaultExpression);
      blinkTimer_ = 0;
    }
  }
}

// --- teardown and helpers ----------------------------------------------------------

void Worker::destroy() {
  // The destructor also comes through here, so a figure already destroyed by its owner returns at
  // once.
  if (!clip_) return;
  // Unhooked before the parts go, so that a look change can no longer start a rebuild. The holders
  // are reached through clip_, which is why it is released last.
  changeListener_.remove();
  removeExistingHeadItems();
  for (const char* name : {"front_foot", "back_foot"}) removeExistingClothing(*holder(name));
  for (const char* name : kBodyHolders) removeExistingClothing(*holder(name));
  // Out of whatever now holds it: an owner may have re-hung the clip.
  if (auto parent = clip_->parent()) parent->removeChild(*clip_);
  eyeLeftClip_.reset();
  eyeRightClip_.reset();
  mouthClip_.reset();
  clip_.reset();
}

// Callers use the result without testing it, so this is for holders the model must have; clip_ has
// to be alive.
std::shared_ptr<rt::Container> Worker::holder(std::string_view path) const {
  return clip_->childAs<rt::Container>(path);
}

// The lookup for clips that may be absent, with null passed on to goTo, which ignores it.
std::shared_ptr<rt::MovieClip> Worker::holderClip(std::string_view path) const {
  return clip_->findChildAs<rt::MovieClip>(path);
}

bool Worker::has(std::string_view tag, uint32_t mask) const {
  // An empty slot answers false before any lookup, so the rebuild steps can ask about an option
  // without first checking that something is worn.
  return !tag.empty() && clothing_.clothingHasOption(tag, mask);
}

}  // namespace slush
