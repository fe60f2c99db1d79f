#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/Worker.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "support/TraceCapture.h"
#include "support/WorkerArt.h"

namespace slush {
namespace {

using Item = ClothingItem;

// The symbols of a holder's children, bottom first ("*" for the clip's own skins).
std::vector<std::string> stack(const rt::Container& holder) {
  // The name is tested before the type, so the model's own skins are listed by name although they
  // may be clips too. A child that is neither a skin nor a clip becomes "?", which keeps the
  // positions in the list equal to the child indexes.
  std::vector<std::string> out;
  for (const auto& child : holder.children()) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
    if (child->name().find("skin") != std::string::npos)
      out.push_back("*" + child->name());
    else
      out.push_back(clip ? clip->symbolName() : "?");
  }
  return out;
}

// Frames count from 1, so -1 cannot be mistaken for one; it stands for a null object or one that
// is not a clip.
int frameOf(const std::shared_ptr<rt::DisplayObject>& obj) {
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(obj);
  return clip ? clip->currentFrame() : -1;
}

class WorkerTest : public ::testing::Test {
 protected:
  // The model and the worn parts must be registered before a figure is built, since building looks
  // the symbols up in the library.
  WorkerTest() : art(h.library()) {
    art.workerModel();
    art.wornParts(clothing);
    stage = std::make_shared<rt::Sprite>();
    h.stage().addChild(stage);
  }

  // The look is passed by reference and must outlive the figure. The position 100, 200 and the
  // scale 0.5 are what the placement test expects.
  std::unique_ptr<Worker> build(WorkerData& look, bool backwards = false, bool flipped = false) {
    return std::make_unique<Worker>(services(), stage, look, 100, 200, 0.5, backwards, flipped);
  }
  Worker::Services services() { return {h.library(), clothing, &facade}; }
  std::shared_ptr<rt::Container> part(const Worker& w, const char* path) {
    return w.clip()->childAs<rt::Container>(path);
  }
  std::vector<std::string> stackOf(const Worker& w, const char* path) { return stack(*part(w, path)); }

  // Declared before art, whose initialiser takes the harness's library; members are initialised in
  // this order.
  rt::Harness h;
  ClothingData clothing;
  test::StandInArt art;
  rt::EventDispatcher facade;
  std::shared_ptr<rt::Sprite> stage;
};

// Checks a default look from placement to the last worn part. Mirroring is a negative horizontal
// scale, so the figure turns about its own x and the vertical scale stays positive.
TEST_F(WorkerTest, BuildsDressedTintedAndPlaced) {
  WorkerData look;
  auto w = build(look, false, true);
  const auto& clip = w->clip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->parent(), stage.get());
  EXPECT_EQ(clip->x(), 100);
  EXPECT_EQ(clip->y(), 200);
  EXPECT_EQ(clip->scaleX(), -0.5) << "flipped";
  EXPECT_EQ(clip->scaleY(), 0.5);
  EXPECT_EQ(clip->currentLabel(), "stand");
  EXPECT_TRUE(clip->isPlaying());
  // Zero for the eyes and mouth means that the look's own default expression is used, as the
  // animation test shows. Hands and shoes have no such fallback and start on frame 1.
  for (const char* p : {"eyeFrame", "mouthFrame"}) EXPECT_EQ(clip->prop(p).getNumber(), 0) << p;
  for (const char* p : {"frontHandFrame", "backHandFrame", "frontShoeFrame", "backShoeFrame"})
    EXPECT_EQ(clip->prop(p).getNumber(), 1) << p;

  // Both body skins stay in the model and both are tinted below; the gender just decides which one
  // is visible.
  EXPECT_TRUE(clip->child("body.male_skin")->visible());
  EXPECT_FALSE(clip->child("body.female_skin")->visible());
  const rt::ColorTransform skin = Worker::createColorTransform(0xF3CDAB);
  for (const char* path : {"head.inside.skin", "neck.skin", "front_bicep.skin", "back_forearm.skin", "front_hand.skin",
                           "body.male_skin", "body.female_skin"})
    EXPECT_EQ(clip->child(path)->colorTransform(), skin) << path;
  EXPECT_TRUE(clip->child("front_foot.skin")->colorTransform().isIdentity()) << "bare feet are not tinted";
  EXPECT_FALSE(clip->child("front_foot.skin")->visible()) << "hidden under the shoes";

  EXPECT_EQ(stackOf(*w, "front_foot"), (std::vector<std::string>{"*skin", "worker_shoes17"}));
  EXPECT_EQ(stackOf(*w, "body"), (std::vector<std::string>{"*male_skin", "*female_skin", "worker_pants_vazuzav_male",
                                                           "worker_jacket_uniform_male_body"}));
  EXPECT_EQ(stackOf(*w, "head.inside"),
            (std::vector<std::string>{"*skin", "worker_eyes_light_L_1", "worker_eyes_light_R_1", "worker_mouth_light_1",
                                      "worker_hair_short_1", "worker_visor_workers"}));
  // Worn parts carry no instance name, which sets them apart from the model's named skins here.
  for (const auto& c : part(*w, "body")->children())
    if (c->name().empty()) {
      EXPECT_FALSE(c->mouseEnabled()) << "worn parts take no pointer input";
    }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerTest, ColourTint) {
  // Each multiplier is a channel divided by 255: 0xF3CDAB splits into 243, 205 and 171. With no
  // offsets, white art takes on exactly this colour and darker art shades it.
  const rt::ColorTransform t = Worker::createColorTransform(0xF3CDAB);
  EXPECT_DOUBLE_EQ(t.redMultiplier, 243 / 255.0);
  EXPECT_DOUBLE_EQ(t.greenMultiplier, 205 / 255.0);
  EXPECT_DOUBLE_EQ(t.blueMultiplier, 171 / 255.0);
  EXPECT_EQ(t.alphaMultiplier, 1);
  EXPECT_EQ(t.redOffset + t.greenOffset + t.blueOffset + t.alphaOffset, 0);
  EXPECT_EQ(Worker::createColorTransform(0xFFFFFF), rt::ColorTransform());
  // A black tint clears the three colour channels and leaves the alpha at FF.
  EXPECT_EQ(Worker::createColorTransform(0x000000).apply(0xFFFFFFFF), 0xFF000000u) << "white art shows the colour";
  EXPECT_EQ(Worker::createColorTransform(0x823A1C), rt::ColorTransform::tint(0x823A1C));

  // The eye and mouth sets follow the skin tone's place among the options.
  const auto& skins = WorkerData::skinToneOptions;
  // One entry for each skin tone option, in order. The eyes have three sets, while the male mouth
  // turns dark just for index 4 and the female mouth has a set of its own.
  const std::vector<std::string> eyes = {"light", "light", "light", "med", "dark", "med", "med", "light", "light"};
  for (size_t i = 0; i < skins.size(); ++i) {
    EXPECT_EQ(Worker::eyeSet(skins[i]), eyes[i]) << i;
    EXPECT_EQ(Worker::mouthSet(skins[i], "male"), i == 4 ? "dark" : "light") << i;
    EXPECT_EQ(Worker::mouthSet(skins[i], "female"), "female") << i;
  }
  // This is the premade male's skin, which is not among the options; such a tone falls back to the
  // light set.
  EXPECT_EQ(Worker::eyeSet(0xCD8F52), "light") << "a tone outside the options";

  WorkerData look;
  auto w = build(look);
  // Editing the look changes nothing on screen until updateSkinTone reads it. That call also
  // rebuilds the head, which is how the new hair colour arrives although only the skin was asked
  // for.
  look.skinTone = skins[4];
  look.hairColor = 0x823A1C;
  w->updateSkinTone();
  EXPECT_EQ(w->clip()->child("neck.skin")->colorTransform(), Worker::createColorTransform(skins[4]));
  EXPECT_EQ(stackOf(*w, "head.inside")[1], "worker_eyes_dark_L_1") << "the skin tone remakes the eyes";
  EXPECT_EQ(stackOf(*w, "head.inside")[3], "worker_mouth_dark_1");
  // Index 4 is the hair: skin, two eyes and the mouth lie below it. The hair clip has a part that
  // takes the colour and a "notint" part that must keep its own.
  auto hair = part(*w, "head.inside")->childAt(4);
  EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(hair)->symbolName(), "worker_hair_short_1");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(hair)->child("hair")->colorTransform(),
            Worker::createColorTransform(0x823A1C))
      << "the head rebuild tints the hair";
  EXPECT_TRUE(std::dynamic_pointer_cast<rt::Container>(hair)->child("notint")->colorTransform().isIdentity());
}

// Dresses one figure in pieces that meet on the same body parts and checks the order on each
// holder, from the skin up.
TEST_F(WorkerTest, BodyLayersStackInOrder) {
  WorkerData look;
  look.setupDefaults();
  look.shirt = "shirt_03_male";    // long sleeves and a collar
  look.jacket = "jacket_17_male";  // collar only
  look.accb = "belt_05_male";
  look.acca = "body_scarf01";     // back, front and a neck part over the collar
  look.accc = "armwarmers_male";  // long, under the sleeves
  auto w = build(look);
  // The scarf is split over three holders: a back piece behind the body, a front piece on top of
  // the body's clothes, and a neck piece over both collars.
  EXPECT_EQ(stackOf(*w, "back_acca"), (std::vector<std::string>{"worker_body_scarf01_back"}));
  EXPECT_TRUE(stackOf(*w, "front_acca").empty());
  EXPECT_EQ(stackOf(*w, "body"), (std::vector<std::string>{"*male_skin", "*female_skin", "worker_pants_vazuzav_male",
                                                           "worker_belt_05_male", "worker_shirt_03_male_body",
                                                           "worker_jacket_17_male_body", "worker_body_scarf01_front"}));
  EXPECT_EQ(stackOf(*w, "neck"), (std::vector<std::string>{"*skin", "worker_shirt_03_male_neck",
                                                           "worker_jacket_17_male_neck", "worker_body_scarf01_neck"}));
  // This jacket adds no sleeves, so the shirt's sleeves remain and cover the arm warmers.
  for (const char* arm : {"front_forearm", "back_forearm"})
    EXPECT_EQ(stackOf(*w, arm),
              (std::vector<std::string>{"*skin", "worker_armwarmers_male_forearm", "worker_shirt_03_male_forearm"}))
        << arm;
  EXPECT_EQ(stackOf(*w, "front_bicep"),
            (std::vector<std::string>{"*skin", "worker_armwarmers_male_upperarm", "worker_shirt_03_male_upperarm"}));

  // A jacket that covers the arms hides the shirt's sleeves; a necklace under the collar goes first.
  look.jacket = "jacket_01_male";
  look.acca = "body_puka";
  look.accc = "charmbracelets";  // one arm, over the sleeves
  // Three slots have changed but the call names one; the checks below show that it brings the
  // accessories up to date as well.
  w->redoClothing("jacket");
  EXPECT_EQ(stackOf(*w, "neck"), (std::vector<std::string>{"*skin", "worker_body_puka_neck",
                                                           "worker_shirt_03_male_neck", "worker_jacket_01_male_neck"}));
  // The bracelet lies under the jacket's sleeve. Without a jacket, as the bracelets further down
  // show, it goes over the shirt's sleeve.
  EXPECT_EQ(stackOf(*w, "front_forearm"),
            (std::vector<std::string>{"*skin", "worker_charmbracelets", "worker_jacket_01_male_forearm"}));
  EXPECT_EQ(stackOf(*w, "back_forearm"), (std::vector<std::string>{"*skin", "worker_jacket_01_male_forearm"}));
  EXPECT_EQ(stackOf(*w, "back_bicep"), (std::vector<std::string>{"*skin", "worker_jacket_01_male_upperarm"}));
  // The necklace has no back piece, so the holder must be empty: the scarf's piece from the first
  // build has to be removed and not left behind.
  EXPECT_TRUE(stackOf(*w, "back_acca").empty());

  // Bracelets on both arms; a watch on the front one only.
  look.jacket = "";
  look.accc = "bracelets";
  w->redoClothing("accc");
  EXPECT_EQ(stackOf(*w, "back_forearm"),
            (std::vector<std::string>{"*skin", "worker_shirt_03_male_forearm", "worker_bracelets"}));
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

// Uses items made of several pieces, along with offsets that are not zero, so that both the order
// of the layers and the sums behind their positions are visible.
TEST_F(WorkerTest, HeadItemsStackInOrder) {
  WorkerData look;
  look.facialhair = "fullbeard";  // base and mouth parts
  look.accd = "glasses05";
  look.eyeHeight = 3;
  look.mouthHeight = -2;
  look.eyeSpacing = 2;
  look.headForward = 6;
  look.headHeight = -4;
  look.headScale = 1.05;
  look.mouthDefaultExpression = 9;
  look.hat = "hat09";
  auto w = build(look);
  // The glasses wrap round the head, with their back piece below the skin and the front above the
  // mouth. The beard is split too: its base lies under the eyes and its mouth piece directly over
  // the mouth.
  EXPECT_EQ(
      stackOf(*w, "head.inside"),
      (std::vector<std::string>{"worker_glasses05_back", "*skin", "worker_fullbeard_base", "worker_eyes_light_L_1",
                                "worker_eyes_light_R_1", "worker_mouth_light_1", "worker_fullbeard_mouth",
                                "worker_glasses05", "worker_hair_short_1", "worker_hat09"}));
  auto inside = part(*w, "head.inside");
  EXPECT_EQ(inside->x(), 6);
  EXPECT_EQ(inside->y(), -4);
  EXPECT_EQ(inside->scaleX(), 1.05);
  // The holder behind the head gets the same offset as the head itself, otherwise a hat drawn
  // there would come apart from it.
  EXPECT_EQ(part(*w, "back_hat.inside")->x(), 6);
  // Eye spacing pushes the eyes apart from a common -18: a spacing of 2 puts the left one at -20
  // and the right one at -16. The eye height of 3 is added to -23 and gives -20.
  EXPECT_EQ(inside->childAt(3)->x(), -18 - 2);
  EXPECT_EQ(inside->childAt(4)->x(), -18 + 2);
  EXPECT_EQ(inside->childAt(4)->y(), -23 + 3);
  EXPECT_EQ(inside->childAt(5)->y(), -9 - 2);
  EXPECT_EQ(frameOf(inside->childAt(5)), 9) << "the idle mouth";
  EXPECT_EQ(frameOf(inside->childAt(6)), 9) << "the mouth beard follows the mouth";
  EXPECT_EQ(inside->childAt(6)->x(), -26);
  // Both pieces of the glasses move down by the eye height, so they stay in front of the eyes.
  EXPECT_EQ(inside->childAt(7)->y(), 3) << "glasses follow the eyes";
  EXPECT_EQ(inside->childAt(0)->y(), 3);
  EXPECT_EQ(inside->childAt(2)->colorTransform(), Worker::createColorTransform(look.hairColor)) << "beard tinted";
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

// A hat's kind decides three things at once: the holder it goes on, its own frame, and the frame
// of the hair, which is 1 when free, 2 under a cap and 3 under a helmet.
TEST_F(WorkerTest, HatsByKind) {
  struct Case {
    const char* hat;
    bool backwards;
    const char* holder;
    int hatFrame;
    int hairFrame;
  };
  const std::vector<Case> cases = {
      {"hat09", false, "head.inside", 1, 2},      // cap
      {"hat02", false, "head.inside", 1, 3},      // helmet
      {"hat27", false, "head.inside", 1, 1},      // hair clip
      {"hat14", false, "back_hat.inside", 1, 2},  // sombrero, behind the head
      {"hat06", false, "back_hat.inside", 1, 1},  // no kind: behind the head, hair free
      {"hat06", true, "head.inside", 2, 1},       // seen from behind it sits on the head
      {"hat14", true, "head.inside", 2, 2},
      {"multi_hat", false, "head.inside", 1, 2},  // cap and helmet: the cap wins
  };
  // Adds a row with both flags, with art of two frames to match, to settle which flag wins. The
  // hair must end on frame 2, the cap's, and not on 3.
  clothing.clothing.emplace_back("multi_hat", "Both", "Cap and helmet at once.", "hat", 100, "all",
                                 Item::OPTIONS_HAT_CAP | Item::OPTIONS_HAT_HELMET);
  art.clip("worker_multi_hat", 2);
  for (const auto& c : cases) {
    WorkerData look;
    look.setupPremadeFemale();  // hair with a back part
    look.hat = c.hat;
    auto w = build(look, c.backwards);
    auto holder = part(*w, c.holder);
    // The hat is the topmost child of its holder, so the last index finds it whatever else the
    // holder contains.
    auto hat = std::dynamic_pointer_cast<rt::MovieClip>(holder->childAt(holder->numChildren() - 1));
    ASSERT_NE(hat, nullptr) << c.hat;
    EXPECT_EQ(hat->symbolName(), std::string("worker_") + c.hat) << c.hat << " " << c.backwards;
    EXPECT_EQ(hat->currentFrame(), c.hatFrame) << c.hat;
    // This hair has a piece in front and one behind the head. Both must switch together, or one
    // would show the full shape under a cap.
    for (const char* hairPath : {"head.inside", "back_hair.inside"}) {
      auto hairHolder = part(*w, hairPath);
      for (const auto& child : hairHolder->children()) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
        if (!clip || !clip->symbolName().starts_with("worker_hair_")) continue;
        // The coloured part and the "notint" part are separate clips, so each has to be moved to
        // the frame.
        EXPECT_EQ(frameOf(clip->child("hair")), c.hairFrame) << c.hat << " " << clip->symbolName();
        EXPECT_EQ(frameOf(clip->child("notint")), c.hairFrame) << c.hat << " " << clip->symbolName();
      }
    }
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

// A figure seen from behind uses the same model on its "turnaround" label, with the parts on their
// back frames, the face hidden and some pieces moved to other holders.
TEST_F(WorkerTest, SeenFromBehind) {
  WorkerData look;
  look.facialhair = "goatee";
  look.acca = "body_backpack02";  // its back part comes round to the front
  look.headForward = 7;
  auto w = build(look, true);
  EXPECT_EQ(w->clip()->currentLabel(), "turnaround");
  EXPECT_EQ(frameOf(w->clip()->child("body.male_skin")), 2);
  EXPECT_EQ(frameOf(w->clip()->child("neck.skin")), 2);
  EXPECT_EQ(frameOf(w->clip()->child("front_hand.skin")), 3);
  EXPECT_EQ(frameOf(w->clip()->child("back_hand.skin")), 4);
  for (const auto& c : part(*w, "head.inside")->children()) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(c);
    // Eyes and mouth are hidden but stay in the list, so the positions of the other layers are the
    // same as from the front.
    if (clip && (clip->symbolName().starts_with("worker_eyes") || clip->symbolName().starts_with("worker_mouth"))) {
      EXPECT_FALSE(c->visible()) << clip->symbolName();
    }
  }
  EXPECT_EQ(part(*w, "head.inside")->x(), -7) << "the head's forward offset is mirrored";
  // The beard's mouth piece leaves the head's holder for one behind it and is held on frame 23,
  // whatever the mouth does.
  auto beard = part(*w, "back_beard.inside");
  ASSERT_EQ(stack(*beard), (std::vector<std::string>{"worker_goatee_mouth"}));
  EXPECT_EQ(frameOf(beard->childAt(0)), 23);
  // The pack's back piece now faces the viewer and so goes on the front holder. The bag tried
  // further down is an exception and stays on the back one.
  EXPECT_EQ(stackOf(*w, "front_acca"), (std::vector<std::string>{"worker_body_backpack02_back"}));
  EXPECT_EQ(frameOf(part(*w, "front_foot")->childAt(1)), 4);
  EXPECT_EQ(frameOf(part(*w, "body")->childAt(2)), 2) << "worn parts show their back frame";

  // A bag that stays back, and shoe poses, which a figure seen from behind never applies.
  look.acca = "body_backbag01";
  w->redoClothing("acca");
  EXPECT_EQ(stackOf(*w, "back_acca"), (std::vector<std::string>{"worker_body_backbag01_back"}));
  // Sets a shoe pose and a mouth pose that would take effect from the front. Here the shoe must
  // stay on frame 4 and the beard on 23.
  w->clip()->setProp("frontShoeFrame", 2);
  w->clip()->setProp("mouthFrame", 5);
  w->animateModel();
  EXPECT_EQ(frameOf(part(*w, "front_foot")->childAt(1)), 4);
  EXPECT_EQ(frameOf(beard->childAt(0)), 23) << "the mouth beard does not follow from behind";
}

// Follows the bulky variant of the clothes from a bulky look through two jackets, then checks what
// replaces clothes whose names are not in the wardrobe.
TEST_F(WorkerTest, BulkyShirtsAndTheBasicFallbacks) {
  WorkerData look;
  look.setupPremadeMale();
  auto w = build(look);
  EXPECT_EQ(stackOf(*w, "body")[3], "worker_jacket_uniform_male_bulky_body");
  EXPECT_EQ(stackOf(*w, "neck")[1], "worker_jacket_uniform_male_bulky_neck");
  // The look's neck scale widens the neck's skin, and a shift of -2 goes with it. Both are undone
  // below when the defaults return.
  EXPECT_EQ(part(*w, "neck")->childAt(0)->scaleX(), 1.3);
  EXPECT_EQ(part(*w, "neck")->childAt(0)->x(), -2);

  // The look is still bulky, but with a jacket on top the shirt switches to its plain art.
  look.jacket = "jacket_05_male";
  w->redoClothing("jacket");
  EXPECT_EQ(stackOf(*w, "body")[3], "worker_jacket_uniform_male_body") << "a jacket over it: the plain shirt";

  // A jacket with bulky art is bulky whatever the shirt.
  clothing.clothing.emplace_back("puffy_male", "Puffy", "Puffy.", "jacket", 100, "male", Item::OPTIONS_HAS_NECK, true,
                                 false, 0, true);
  // Names of bulky art put "_bulky" between the item and the body part, so these two symbols are
  // what the new row needs on the body and the neck.
  art.clip("worker_puffy_male_bulky_body", 2);
  art.clip("worker_puffy_male_bulky_neck", 2);
  look.shirt = "shirt_11_male";
  look.jacket = "puffy_male";
  w->redoClothing("jacket");
  EXPECT_EQ(stackOf(*w, "body"),
            (std::vector<std::string>{"*male_skin", "*female_skin", "worker_pants_vazuzav_male",
                                      "worker_shirt_11_male_body", "worker_puffy_male_bulky_body"}));

  // Pants and shirt that name no row become the gender's basics, in the look too.
  look.setupDefaults();
  // The whole look was replaced, so the full rebuild is used here in place of redoClothing, which
  // the tests call after changing clothes.
  w->updateModelLook();
  EXPECT_EQ(part(*w, "neck")->childAt(0)->scaleX(), 1);
  EXPECT_EQ(part(*w, "neck")->childAt(0)->x(), 0) << "the neck goes back to its place";
  for (const char* gender : {"male", "female"}) {
    look.gender = gender;
    look.pants = "";
    look.shirt = "";
    // Asking for the pants also settles the shirt. The basics are written back into the look, so
    // the record and the drawing agree afterwards.
    w->redoClothing("pants");
    EXPECT_EQ(look.pants, std::string("pants_01_") + gender);
    EXPECT_EQ(look.shirt, std::string("shirt_00_") + gender);
    EXPECT_EQ(stackOf(*w, "body")[2], "worker_pants_01_" + std::string(gender));
    EXPECT_EQ(stackOf(*w, "body")[3], "worker_shirt_00_" + std::string(gender) + "_body");
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

// animateModel compares the clip's pose properties with what it applied before and touches a part
// just when its value has changed.
TEST_F(WorkerTest, AnimateModelAppliesOnlyChanges) {
  WorkerData look;
  look.eyeDefaultExpression = 13;
  look.mouthDefaultExpression = 4;
  look.facialhair = "mustache1";
  auto w = build(look);
  auto inside = part(*w, "head.inside");
  // These positions hold because this moustache has no base piece: skin 0, eyes 1 and 2, mouth 3,
  // moustache 4. The assertion below guards that assumption.
  auto eyeL = inside->childAt(1), eyeR = inside->childAt(2), mouth = inside->childAt(3), tache = inside->childAt(4);
  ASSERT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(tache)->symbolName(), "worker_mustache1_mouth");
  const auto& clip = w->clip();

  // The label's frame script sets the pose before the figure reads it.
  clip->gotoAndStop("pose");
  w->animateModel();
  EXPECT_EQ(frameOf(eyeL), 5);
  EXPECT_EQ(frameOf(eyeR), 5);
  EXPECT_EQ(frameOf(mouth), 7);
  EXPECT_EQ(frameOf(tache), 7);
  EXPECT_EQ(frameOf(clip->child("front_hand")), 4);
  EXPECT_EQ(frameOf(clip->child("front_hand.skin")), 4);
  EXPECT_EQ(frameOf(clip->child("back_hand")), 5);
  // The bare foot and the shoe both take the pose, even though the shoe hides the foot at the
  // moment.
  EXPECT_EQ(frameOf(part(*w, "front_foot")->childAt(0)), 2) << "bare foot";
  EXPECT_EQ(frameOf(part(*w, "back_foot")->childAt(1)), 2) << "shoe";

  // Unchanged values are not applied again.
  std::dynamic_pointer_cast<rt::MovieClip>(eyeL)->gotoAndStop(1);
  std::dynamic_pointer_cast<rt::MovieClip>(clip->child("front_hand"))->gotoAndStop(9);
  w->animateModel();
  EXPECT_EQ(frameOf(eyeL), 1);
  EXPECT_EQ(frameOf(clip->child("front_hand")), 9);

  // Back to the look's own defaults; hands keep what the last sequence left.
  clip->gotoAndStop("stand");
  w->animateModel();
  EXPECT_EQ(frameOf(eyeL), 13);
  EXPECT_EQ(frameOf(mouth), 4);
  EXPECT_EQ(frameOf(tache), 4);
  EXPECT_EQ(frameOf(clip->child("front_hand")), 9);

  // A face layout shows the defaults even while a sequence holds other values.
  clip->gotoAndStop("pose");
  w->animateModel();
  // Laying out the face puts the default expression back. The clip still holds the pose's value,
  // but it has not changed since the last call, so the next animateModel leaves the default alone.
  w->updateFacialLayout();
  EXPECT_EQ(frameOf(eyeL), 13);
  w->animateModel();
  EXPECT_EQ(frameOf(eyeL), 13) << "until the sequence changes the value again";
}

// Without a pose, the eyes blink once in each 104 calls of animateModel: 2, 3, 3, 2 on calls 100
// to 103, then the default expression again on call 104.
TEST_F(WorkerTest, IdleBlinkCycle) {
  WorkerData look;
  look.eyeDefaultExpression = 6;
  auto w = build(look);
  // The clip is stopped so that its own timeline cannot change the eye property while the calls
  // are being counted.
  w->clip()->stop();
  auto eye = part(*w, "head.inside")->childAt(1);
  std::vector<int> frames;
  // Runs two full cycles, 2 * 104 = 208 calls, to show that the count starts over. The list begins
  // at 0, so call 100 is at index 99.
  for (int call = 1; call <= 208; ++call) {
    w->animateModel();
    frames.push_back(frameOf(eye));
  }
  for (int cycle = 0; cycle < 2; ++cycle) {
    const int at = cycle * 104;
    EXPECT_EQ(frames[at + 98], 6) << "call " << at + 99;
    EXPECT_EQ(frames[at + 99], 2) << "call " << at + 100;
    EXPECT_EQ(frames[at + 100], 3);
    EXPECT_EQ(frames[at + 101], 3);
    EXPECT_EQ(frames[at + 102], 2);
    EXPECT_EQ(frames[at + 103], 6) << "call " << at + 104;
  }

  // A pose in the middle of a blink pauses it; the blink resumes where it stopped.
  for (int i = 0; i < 101; ++i) w->animateModel();
  EXPECT_EQ(frameOf(eye), 3);
  EXPECT_EQ(w->blinkTimer(), 101);
  // While the eye property is not zero the pose owns the eyes and the timer stands still at 101,
  // even over ten calls.
  w->clip()->setProp("eyeFrame", 9);
  for (int i = 0; i < 10; ++i) w->animateModel();
  EXPECT_EQ(frameOf(eye), 9);
  EXPECT_EQ(w->blinkTimer(), 101);
  w->clip()->setProp("eyeFrame", 0);
  w->animateModel();
  EXPECT_EQ(frameOf(eye), 3) << "call 102 of the cycle";
  w->animateModel();
  EXPECT_EQ(frameOf(eye), 2);
  w->animateModel();
  EXPECT_EQ(frameOf(eye), 6);
  // The timer is back at 0 once call 104 has restored the expression, ready for the next cycle.
  EXPECT_EQ(w->blinkTimer(), 0);
}

// Two figures share one holder and one facade, so the test can tell whether taking one down
// disturbs the other.
TEST_F(WorkerTest, WorkerChangeRebuildsUntilDestroyed) {
  WorkerData look;
  auto w = build(look);
  WorkerData other;
  other.setupPremadeFemale();
  auto second = build(other);
  EXPECT_TRUE(facade.hasListener(Worker::WORKER_CHANGE));

  look.hat = "hat24";
  look.gender = "female";
  // The look was edited directly; the event is what makes the figure read it again, clothes and
  // gender together.
  facade.dispatch(Worker::WORKER_CHANGE, true);
  EXPECT_EQ(stackOf(*w, "head.inside").back(), "worker_hat24");
  EXPECT_TRUE(w->clip()->child("body.female_skin")->visible());

  w->destroy();
  EXPECT_EQ(w->clip(), nullptr);
  // Destroying a figure takes its clip off the holder and ends its listening, but must leave its
  // neighbour in place.
  EXPECT_EQ(stage->numChildren(), 1) << "only the second figure is left on the holder";
  // From here on each public call must do nothing. The clip is already null, so a method that did
  // not check for that would fail here, and a second destroy has to be harmless too.
  look.hat = "hat06";
  facade.dispatch(Worker::WORKER_CHANGE, true);  // the destroyed figure is not rebuilt
  w->animateModel();
  w->updateModelLook();
  w->redoClothing("hat");
  w->playAnimation("stand");
  w->destroy();
  EXPECT_TRUE(w->destroyed());

  second.reset();  // the destructor tears down too
  // Both figures are gone, so a listener still registered now would point at a destroyed one.
  EXPECT_FALSE(facade.hasListener(Worker::WORKER_CHANGE));
  EXPECT_EQ(stage->numChildren(), 0);
}

// Leaves three symbols out of the library on purpose. Each missing piece is logged and left off,
// and the rest of the figure is built as usual.
TEST_F(WorkerTest, MissingArtIsLoggedAndSkipped) {
  // A separate harness keeps the expected misses out of the fixture's own list, and its library
  // does not hold the full art the fixture registered.
  rt::Harness local;
  test::StandInArt partial(local.library());
  partial.workerModel();
  partial.wornParts(clothing, {"worker_hair_bun_1", "worker_eyes_light_L_1", "worker_belt_01_male"});
  test::TraceCapture log;
  WorkerData look;
  look.hair = "hair_bun_1";
  look.accb = "belt_01_male";
  auto holder = std::make_shared<rt::Sprite>();
  Worker w({local.library(), clothing, nullptr}, holder, look, 0, 0, 1);
  EXPECT_TRUE(log.contains("Error adding clothing worker_belt_01_male to [object MovieClip body]: Error: "))
      << ::testing::PrintToString(log.lines);
  EXPECT_TRUE(log.contains("worker_hair_bun_1"));
  EXPECT_TRUE(log.contains("worker_eyes_light_L_1"));
  // The right eye moves down to index 1 because the left one is absent; no empty child takes its
  // place. The hat is still there although the hair under it is not.
  EXPECT_EQ(
      stack(*w.clip()->childAs<rt::Container>("head.inside")),
      (std::vector<std::string>{"*skin", "worker_eyes_light_R_1", "worker_mouth_light_1", "worker_visor_workers"}));
  // 110 calls carry the figure through a whole blink, which starts at call 100, so the code that
  // moves the eyes has to cope with one of them missing.
  for (int i = 0; i < 110; ++i) w.animateModel();  // blinking with one eye missing
  w.playAnimation("no_such_label");
  EXPECT_TRUE(log.contains("no_such_label"));
  local.clearMisses();
}

// Building a figure repairs the look it is given, in place, before choosing art. Without that,
// style 40 would ask for an eye symbol outside the range of 9 styles.
TEST_F(WorkerTest, ASavedLookIsRepairedBeforeItIsDrawn) {
  WorkerData look(rt::Value::object({{"eyeStyle", 40}, {"hat", "hat_from_the_future"}, {"mouthHeight", -30}}));
  auto w = build(look);
  EXPECT_EQ(look.eyeStyle, 9);
  EXPECT_EQ(look.hat, "");
  EXPECT_EQ(look.mouthHeight, -6);
  // The symbol's name ends in the repaired style, 9, which proves that the repair came before the
  // eyes were chosen.
  EXPECT_EQ(stackOf(*w, "head.inside")[1], "worker_eyes_light_L_9");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

}  // namespace
}  // namespace slush
