/*
 * Picks a mannequin clip by the item's type, lays the item's art into the mannequin's named
 * holders, tints skin and hair, then scales and shifts the result into the box. The option bits
 * stored for the item's tag decide which extra parts, such as sleeves or back hair, are added.
 * Fitting has to come before the move to the centre, because the box is measured around the clip's
 * own origin. The tag version just looks the item up and hands it on with the worker's gender and
 * its own centre.
 */
#include "models/ClothingThumbnail.h"

#include <initializer_list>
#include <string>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/WorkerData.h"
#include "models/Worker.h"
#include "rt/library.h"

namespace slush {

namespace {

using Item = ClothingItem;

// A path that leads to no part is skipped, so one list can name parts that a given item lacks.
void tint(const rt::Container& model, std::initializer_list<const char*> paths, const rt::ColorTransform& ct) {
  for (const char* path : paths)
    if (auto part = model.findChild(path)) part->setColorTransform(ct);
}

// A part of the item, stopped on its front frame, on top of (or under) `holder`'s contents.
std::shared_ptr<rt::MovieClip> addArt(rt::Library& library, rt::Container& model, const char* holderPath,
                                      const std::string& symbol, bool underneath = false) {
  // The holder must exist on the mannequin whenever the part can be made. A part that cannot be
  // made comes back as null and leaves the holder untouched, so callers test the result before
  // tinting it.
  auto holder = model.childAs<rt::Container>(holderPath);
  auto part = Worker::createPart(library, symbol, 1, holderPath);
  if (part) {
    if (underneath)
      holder->addChildAt(part, 0);
    else
      holder->addChild(part);
  }
  return part;
}

// Exactly one of the two skins ends up visible; a gender other than GENDER_FEMALE shows the male
// one.
void chooseSkin(rt::Container& model, std::string_view gender) {
  const bool female = gender == Item::GENDER_FEMALE;
  model.child("body.female_skin")->setVisible(female);
  model.child("body.male_skin")->setVisible(!female);
}

void removeBackHair(rt::Container& model) {
  if (auto back = model.findChild("back_hair")) model.removeChild(*back);
}

// Longer side 64, then pulled back inside the square from -32 to +32 only
// where it sticks out (it is not centred).
void fitIntoBox(rt::DisplayObject& model) {
  const double box = ClothingThumbnail::BOX_SIZE, half = box / 2;
  rt::Rect b = model.boundsInParent();
  // The ratio comes from the bounds taken before resizing, so setting one side cannot disturb the
  // other: 128 by 32 becomes 64 by 16, and 20 by 80 becomes 16 by 64. A model with no size at all
  // skips both branches, which avoids dividing by zero.
  if (b.width > b.height) {
    model.setWidth(box);
    model.setHeight(box * b.height / b.width);
  } else if (b.height > 0) {
    model.setHeight(box);
    model.setWidth(box * b.width / b.height);
  }
  // Scaling moves the edges, so they are measured again. As neither side is now longer than 64,
  // mending one edge cannot push the opposite one out: a bottom at 40 moves up by 8, and a top at
  // -24 then sits at -32.
  b = model.boundsInParent();
  if (b.bottom() > half)
    model.setY(model.y() - (b.bottom() - half));
  else if (b.top() < -half)
    model.setY(model.y() + (-half - b.top()));
  if (b.right() > half)
    model.setX(model.x() - (b.right() - half));
  else if (b.left() < -half)
    model.setX(model.x() + (-half - b.left()));
}

}  // namespace

std::shared_ptr<rt::MovieClip> ClothingThumbnail::createClothingThumbnail(
    rt::Library& library, const ClothingData& clothing, const ClothingItem* item, const WorkerData& look,
    std::string_view bodyAccessoryGender, rt::Point centre, uint32_t skin) {
  auto finish = [&](std::shared_ptr<rt::MovieClip> clip) {
    // The centre is added to the position, not put in its place, so the shift made by fitIntoBox
    // survives: a y of -8 with a centre of 32 gives 24.
    clip->setPosition(clip->x() + centre.x, clip->y() + centre.y);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
  };
  // The empty slot skips the fitting and keeps the size it has in the library.
  if (!item) return finish(library.createClip("clothesthumb_none"));

  const std::string art = "worker_" + item->tag;
  const rt::ColorTransform skinTint = Worker::createColorTransform(skin);
  const rt::ColorTransform hairTint = Worker::createColorTransform(look.hairColor);
  const auto has = [&](uint32_t mask) { return clothing.clothingHasOption(item->tag, mask); };
  const std::string& type = item->type;
  std::shared_ptr<rt::MovieClip> model;

  if (type == Item::TYPE_SHIRT || type == Item::TYPE_JACKET || type == Item::TYPE_ACC_BODY) {
    model = library.createClip("worker_mannequin_torso");
    if (type == Item::TYPE_ACC_BODY) {
      // Here the mannequin follows the caller's gender; the other types that show a body use the
      // item's own.
      chooseSkin(*model, bodyAccessoryGender);
      if (has(Item::OPTIONS_HAS_FRONTBODY)) addArt(library, *model, "body", art + "_front");
      if (has(Item::OPTIONS_HAS_BACKBODY)) addArt(library, *model, "back_acca", art + "_back");
      if (has(Item::OPTIONS_HAS_NECK)) addArt(library, *model, "neck", art + "_neck");
    } else {
      chooseSkin(*model, item->gender);
      addArt(library, *model, "body", art + "_body");
      if (has(Item::OPTIONS_HAS_BICEP))
        for (const char* arm : {"front_bicep", "back_bicep"}) addArt(library, *model, arm, art + "_upperarm");
      if (has(Item::OPTIONS_HAS_FOREARM))
        for (const char* arm : {"front_forearm", "back_forearm"}) addArt(library, *model, arm, art + "_forearm");
      if (has(Item::OPTIONS_HAS_NECK)) addArt(library, *model, "neck", art + "_neck");
    }
    tint(*model,
         {"body.male_skin", "body.female_skin", "neck.skin", "front_forearm.skin", "front_bicep.skin",
          "back_forearm.skin", "back_bicep.skin"},
         skinTint);
  } else if (type == Item::TYPE_PANTS || type == Item::TYPE_ACC_BELT) {
    model = library.createClip("worker_mannequin_pants");
    chooseSkin(*model, item->gender);
    addArt(library, *model, "body", art);
    tint(*model, {"body.male_skin", "body.female_skin"}, skinTint);
  } else if (type == Item::TYPE_ACC_ARMS) {
    model = library.createClip("worker_mannequin_forearm");
    // A long sleeve has its own forearm symbol; otherwise the plain symbol of the item is the arm
    // art.
    addArt(library, *model, "front_forearm", has(Item::SHIRT_LONG) ? art + "_forearm" : art);
    tint(*model, {"front_forearm.skin", "front_hand.skin"}, skinTint);
  } else if (type == Item::TYPE_HAIR) {
    model = library.createClip("worker_mannequin_head");
    auto front = addArt(library, *model, "head.inside", art);
    if (has(Item::OPTIONS_HAS_BACK_HAIR)) {
      // The tint goes to the child named "hair", not to the whole part, so the rest of the art
      // keeps its colours.
      if (auto back = addArt(library, *model, "back_hair", art + "_back"))
        if (auto hair = back->findChild("hair")) hair->setColorTransform(hairTint);
    } else {
      removeBackHair(*model);
    }
    tint(*model, {"head.inside.skin"}, skinTint);
    auto hair = front ? front->findChild("hair") : nullptr;
    if (hair)
      hair->setColorTransform(hairTint);
    else
      Tracer::debug("Error coloring hair.");
  } else if (type == Item::TYPE_ACC_FACE || type == Item::TYPE_HAT) {
    model = library.createClip("worker_mannequin_head");
    // Hats outside these three kinds go in at index 0, beneath what the head already holds.
    const bool onTop = type == Item::TYPE_ACC_FACE || has(Item::OPTIONS_HAT_CAP) || has(Item::OPTIONS_HAT_HELMET) ||
                       has(Item::OPTIONS_HAT_HAIRCLIP);
    addArt(library, *model, "head.inside", art, !onTop);
    tint(*model, {"head.inside.skin"}, skinTint);
    removeBackHair(*model);
  } else if (type == Item::TYPE_SHOES) {
    model = library.createClip("worker_mannequin_foot");
    addArt(library, *model, "front_foot", art);
    // Shoes get no skin tint; the foot's skin clip is held on its first frame instead.
    if (auto sock = model->findChildAs<rt::MovieClip>("front_foot.skin")) sock->gotoAndStop(1);
  } else {
    // Facial hair: the beard on the head, tinted with the worker's hair colour.
    model = library.createClip("worker_mannequin_head");
    // The base goes in before the mouth piece, so where an item has both, the mouth piece lies on
    // top.
    if (has(Item::OPTIONS_HAS_BASE_FACIALHAIR))
      if (auto base = addArt(library, *model, "head.inside", art + "_base")) base->setColorTransform(hairTint);
    if (has(Item::OPTIONS_HAS_MOUTH_FACIALHAIR))
      if (auto mouth = addArt(library, *model, "head.inside", art + "_mouth")) {
        mouth->setPosition(Worker::MOUTH_OFFSET_X, Worker::MOUTH_OFFSET_Y);
        mouth->setColorTransform(hairTint);
      }
    tint(*model, {"head.inside.skin"}, skinTint);
    removeBackHair(*model);
  }
  fitIntoBox(*model);
  return finish(model);
}

std::shared_ptr<rt::MovieClip> ClothingThumbnail::generateClothingThumb(rt::Library& library,
                                                                        const ClothingData& clothing,
                                                                        std::string_view tag, const WorkerData& look) {
  return createClothingThumbnail(library, clothing, clothing.getItemFromSKU(tag), look, look.gender, {39, 56});
}

}  // namespace slush
