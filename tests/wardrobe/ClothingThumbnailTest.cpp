/*
 * Builds wardrobe thumbnails and inspects the resulting display tree: which piece hangs in which
 * holder, at what depth, and with what skin, tint and size. The fixture tests load the game's art
 * into a harness and mostly build through shop and prize, which differ only in the gender they
 * pass on. The fit tests register tiny clips with known boxes instead, so scale and shift can be
 * worked out by hand. Symbols that cannot be found collect in the harness, and two of the game-art
 * tests end by expecting that list to be empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/Worker.h"
#include "rt/display.h"
#include "support/RealArt.h"
#include "support/TraceCapture.h"
#include "support/WorkerArt.h"

namespace slush {
namespace {

// A null pointer or an object that is not a MovieClip gives an empty string, so a missing piece
// shows up as a readable mismatch rather than a null dereference.
std::string symbolOf(const std::shared_ptr<rt::DisplayObject>& obj) {
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(obj);
  return clip ? clip->symbolName() : "";
}

class ThumbnailWithGameArt : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadGameArt(h);
    female.setupPremadeFemale();
  }
  // Passes the wearer's gender, which decides the skin for an item that is not tied to one gender.
  std::shared_ptr<rt::MovieClip> shop(const char* tag, const WorkerData& look) {
    return ClothingThumbnail::createClothingThumbnail(h.library(), clothing, clothing.getItemFromSKU(tag), look,
                                                      look.gender);
  }
  // Passes the item's own gender instead of the wearer's. It is read before the thumbnail is
  // built, so the tag must name an existing item.
  std::shared_ptr<rt::MovieClip> prize(const char* tag, const WorkerData& look) {
    const ClothingItem* item = clothing.getItemFromSKU(tag);
    return ClothingThumbnail::createClothingThumbnail(h.library(), clothing, item, look, item->gender);
  }
  rt::Harness h;
  ClothingData clothing;
  // male stays as WorkerData's constructor leaves it; SetUp changes only female.
  WorkerData male, female;
};

TEST_F(ThumbnailWithGameArt, EmptySlotInTheEditor) {
  // A tag without a wardrobe row still yields a clip: the placeholder, at a fixed position and
  // scale 1, without going through the fitting step.
  for (const char* tag : {"", "no_such_item"}) {
    auto thumb = ClothingThumbnail::generateClothingThumb(h.library(), clothing, tag, male);
    EXPECT_EQ(thumb->symbolName(), "clothesthumb_none") << tag;
    EXPECT_EQ(thumb->x(), 39);
    EXPECT_EQ(thumb->y(), 56);
    EXPECT_EQ(thumb->scaleX(), 1) << "the empty slot is not fitted";
    EXPECT_FALSE(thumb->mouseEnabled());
  }
}

TEST_F(ThumbnailWithGameArt, SkinByGender) {
  struct Case {
    const char* tag;
    bool prizePanel;
    const WorkerData* look;
    bool femaleSkin;
  };
  // An item made for one gender shows that skin whoever is looking: shirt_01_female on the male
  // look expects female skin. The backpack follows the gender passed in, so the same female look
  // expects female skin through shop but male skin through prize.
  const std::vector<Case> cases = {
      {"shirt_01_female", false, &male, true},   {"shirt_01_male", false, &female, false},
      {"jacket_01_female", false, &male, true},  {"pants_01_female", false, &male, true},
      {"belt_01_male", false, &female, false},   {"body_backpack01", false, &female, true},
      {"body_backpack01", true, &female, false}, {"bodyacc_01_female", true, &male, true},
  };
  for (const auto& c : cases) {
    auto thumb = c.prizePanel ? prize(c.tag, *c.look) : shop(c.tag, *c.look);
    EXPECT_EQ(thumb->child("body.female_skin")->visible(), c.femaleSkin) << c.tag;
    EXPECT_EQ(thumb->child("body.male_skin")->visible(), !c.femaleSkin) << c.tag;
    // The tint is expected on the male skin even in the cases where it is hidden.
    EXPECT_EQ(thumb->child("body.male_skin")->colorTransform(), Worker::createColorTransform(0xDDDDDD)) << c.tag;
  }
  auto shirt = shop("shirt_03_male", male);  // long sleeves and a collar
  // Clothes go above the skin, so the index depends on how many skins the holder has: body has two
  // and the shirt lands at 2, arms and neck have one and it lands at 1. back_acca has none, so the
  // cape below is at 0.
  EXPECT_EQ(symbolOf(shirt->childAs<rt::Container>("body")->childAt(2)), "worker_shirt_03_male_body");
  for (const char* arm : {"front_bicep", "back_bicep"})
    EXPECT_EQ(symbolOf(shirt->childAs<rt::Container>(arm)->childAt(1)), "worker_shirt_03_male_upperarm");
  for (const char* arm : {"front_forearm", "back_forearm"})
    EXPECT_EQ(symbolOf(shirt->childAs<rt::Container>(arm)->childAt(1)), "worker_shirt_03_male_forearm");
  EXPECT_EQ(symbolOf(shirt->childAs<rt::Container>("neck")->childAt(1)), "worker_shirt_03_male_neck");
  EXPECT_EQ(shirt->child("front_forearm.skin")->colorTransform(), Worker::createColorTransform(0xDDDDDD));
  auto cape = shop("body_cape01", male);
  EXPECT_EQ(symbolOf(cape->childAs<rt::Container>("back_acca")->childAt(0)), "worker_body_cape01_back");
  EXPECT_EQ(symbolOf(cape->childAs<rt::Container>("neck")->childAt(1)), "worker_body_cape01_neck");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(ThumbnailWithGameArt, ArmsHatsHairAndShoes) {
  EXPECT_EQ(symbolOf(shop("armwarmers_female", female)->childAs<rt::Container>("front_forearm")->childAt(1)),
            "worker_armwarmers_female_forearm");
  EXPECT_EQ(symbolOf(shop("bracelets", female)->childAs<rt::Container>("front_forearm")->childAt(1)),
            "worker_bracelets");
  EXPECT_EQ(shop("bracelets", female)->child("front_hand.skin")->colorTransform(),
            Worker::createColorTransform(0xDDDDDD));

  // Hats differ in depth inside the head. These must be the last child, which is drawn on top; the
  // next pair must be at index 0, which pushes the skin up to 1.
  for (const char* hat : {"hat09", "hat27"}) {
    auto inside = shop(hat, male)->childAs<rt::Container>("head.inside");
    EXPECT_EQ(symbolOf(inside->childAt(inside->numChildren() - 1)), std::string("worker_") + hat) << "over the face";
  }
  for (const char* hat : {"hat06", "hat14"}) {
    auto inside = shop(hat, male)->childAs<rt::Container>("head.inside");
    EXPECT_EQ(symbolOf(inside->childAt(0)), std::string("worker_") + hat) << "behind the face";
    EXPECT_EQ(inside->childAt(1)->name(), "skin");
  }
  auto glasses = shop("glasses05", male);
  // The back_hair holder is expected only when the hairstyle has a back piece, as the ponytail
  // below does; glasses and short hair must leave none behind.
  EXPECT_EQ(glasses->findChild("back_hair"), nullptr);

  // Must be set before the hair thumbnails are built. The colour has to reach the "hair" child of
  // both the back and the front piece.
  female.hairColor = 0x823A1C;
  auto shortHair = ClothingThumbnail::generateClothingThumb(h.library(), clothing, "hair_short_1", female);
  EXPECT_EQ(shortHair->findChild("back_hair"), nullptr);
  auto ponytail = ClothingThumbnail::generateClothingThumb(h.library(), clothing, "hair_ponytail_1", female);
  auto back = ponytail->childAs<rt::Container>("back_hair");
  ASSERT_EQ(back->numChildren(), 1);
  EXPECT_EQ(symbolOf(back->childAt(0)), "worker_hair_ponytail_1_back");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(back->childAt(0))->child("hair")->colorTransform(),
            Worker::createColorTransform(0x823A1C));
  auto front = std::dynamic_pointer_cast<rt::Container>(ponytail->childAs<rt::Container>("head.inside")->childAt(1));
  EXPECT_EQ(front->child("hair")->colorTransform(), Worker::createColorTransform(0x823A1C));

  auto shoe = shop("shoes5", male);
  auto sock = shoe->childAs<rt::MovieClip>("front_foot.skin");
  EXPECT_EQ(sock->currentFrame(), 1);
  EXPECT_TRUE(sock->colorTransform().isIdentity()) << "the foot is not tinted";
  EXPECT_EQ(symbolOf(shoe->childAs<rt::Container>("front_foot")->childAt(1)), "worker_shoes5");

  // Every row of the wardrobe makes a thumbnail that fits the box.
  for (const auto& item : clothing.clothing) {
    // Every item is drawn on the female look, including those made for men. The longer side must
    // be 64 and all four edges must lie within 0 to 64; the tolerance absorbs rounding from nested
    // scaling.
    auto thumb = ClothingThumbnail::createClothingThumbnail(h.library(), clothing, &item, female, female.gender);
    const rt::Rect b = thumb->boundsInParent();
    EXPECT_NEAR(std::max(b.width, b.height), 64, 1e-6) << item.tag;
    EXPECT_GE(b.left(), -1e-6) << item.tag;
    EXPECT_GE(b.top(), -1e-6) << item.tag;
    EXPECT_LE(b.right(), 64 + 1e-6) << item.tag;
    EXPECT_LE(b.bottom(), 64 + 1e-6) << item.tag;
    EXPECT_FALSE(thumb->mouseEnabled());
    EXPECT_FALSE(thumb->mouseChildren());
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

// The fitting rule, on stand-in mannequins whose art has a known box.
TEST(ThumbnailFit, LongerSideSixtyFourAndPulledBackIntoTheSquare) {
  struct Case {
    rt::Rect art;       // the shoe's drawing
    rt::Rect expected;  // the thumbnail's bounds, before the centre offset
  };
  // The scale is 64 over the longer side, then the box is shifted into -32..32. In the first row
  // 64/100 gives 64 by 32 at (0, 0); its right edge is at 64, so it moves left by 32. In the last
  // row 64/8 gives 32 by 64 at (-32, 80), so it moves up by 112.
  const std::vector<Case> cases = {
      {{0, 0, 100, 50}, {-32, 0, 64, 32}},         // wider: 64 wide, pulled left
      {{-100, -100, 80, 80}, {-32, -32, 64, 64}},  // square: 64 by 64, pulled right and down
      {{-10, -20, 20, 40}, {-16, -32, 32, 64}},    // taller and already inside: not moved
      {{-4, 10, 4, 8}, {-32, -32, 32, 64}},        // taller, pulled up
  };
  for (const auto& c : cases) {
    rt::Harness h;
    ClothingData clothing;
    // The mannequin's clips get empty boxes, so the shoe's drawing alone decides the measured
    // bounds.
    test::StandInArt art(h.library());
    art.clip("t_sock", 4, {}, {});
    art.clip("worker_mannequin_foot", 1, {{"front_foot", "t_foot"}}, {});
    art.clip("t_foot", 1, {{"skin", "t_sock"}}, {});
    art.clip("worker_shoes5", 4, {}, c.art);
    WorkerData look;
    auto thumb = ClothingThumbnail::createClothingThumbnail(h.library(), clothing, clothing.getItemFromSKU("shoes5"),
                                                            look, look.gender, {32, 32});
    const rt::Rect b = thumb->boundsInParent();
    EXPECT_NEAR(b.x, c.expected.x + 32, 1e-9) << c.art.toString();
    EXPECT_NEAR(b.y, c.expected.y + 32, 1e-9) << c.art.toString();
    EXPECT_NEAR(b.width, c.expected.width, 1e-9) << c.art.toString();
    EXPECT_NEAR(b.height, c.expected.height, 1e-9) << c.art.toString();
  }
}

TEST(ThumbnailFit, MissingArtIsLoggedNotFatal) {
  rt::Harness h;
  ClothingData clothing;
  test::StandInArt art(h.library());
  // The sock keeps the helper's default box here, which leaves something to measure and scale to
  // 64 although worker_shoes5 is never registered.
  art.clip("t_sock", 4);
  art.clip("t_foot", 1, {{"skin", "t_sock"}}, {});
  art.clip("worker_mannequin_foot", 1, {{"front_foot", "t_foot"}}, {});
  test::TraceCapture log;
  WorkerData look;
  auto thumb = ClothingThumbnail::createClothingThumbnail(h.library(), clothing, clothing.getItemFromSKU("shoes5"),
                                                          look, look.gender);
  EXPECT_TRUE(log.contains("Error adding clothing worker_shoes5 to [object MovieClip front_foot]"));
  EXPECT_NEAR(std::max(thumb->boundsInParent().width, thumb->boundsInParent().height), 64, 1e-9);
  // The failed lookup is intended, so the list is dropped rather than expected to be empty.
  h.clearMisses();
}

}  // namespace
}  // namespace slush
