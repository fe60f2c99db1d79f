// Customer figures: the two rigs, the figure assembly and its clearing, the
// customer art behind every clip name, and the portrait sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CustomerData.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "rt/render.h"
#include "rt/strict.h"
#include "support/ArtSubset.h"
#include "support/StandInProfile.h"
#include "support/TraceCapture.h"

namespace slush::test {
namespace {

// The holders that buildCustomer fills and clearCustomer empties. Props (book, mug, phone,
// handheld) and the cupholder and handextra holders are left out on purpose, because the assembly
// puts nothing into them. A holder added to the assembly has to be added here too, or the
// emptiness checks will pass it by.
const std::vector<std::string> kPartHolders = {"body",          "head",          "eyes",        "mouth",
                                               "neck",          "hair",          "back_hair",   "front_shoe",
                                               "back_shoe",     "fronthand",     "backhand",    "front_upperarm",
                                               "back_upperarm", "front_forearm", "back_forearm"};

class MonthProfile : public StandInProfile {
 public:
  // Public so that a test can move to another month between two builds. The roster holds a pointer
  // to this profile and sees the new value.
  int month = 1;
  int getMonth() const override { return month; }
};

// Each test gets its own library, profile and roster. Gender and scale reach the roster through
// lambdas that read the fixture's members, so assigning to the member in mid-test is enough to
// change the roster's answer.
class CustomerFigures : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    // A function-local static: the art is loaded on the first call and shared by later tests,
    // while each fixture registers it anew in its own library.
    static const rt::AssetSet set = loadArtSubset({"customers/"});
    return set;
  }

  CustomerFigures() {
    // The art goes in before a rig or part is created, since createClip finds symbols by name in
    // this library.
    registerArt(h.library(), art());
    roster.setProfile(&profile);
    roster.setWorkerGenderSource([this] { return gender; });
    roster.setDisplayScaleSource([this] { return scale; });
  }

  std::shared_ptr<rt::MovieClip> rig(const char* name = "customerMC") { return h.library().createClip(name); }

  static std::shared_ptr<rt::Container> holder(rt::MovieClip& figure, const std::string& name) {
    return figure.findChildAs<rt::Container>(name);
  }
  // The single part inside a holder, or null when the holder is missing, is empty, or has a first
  // child that is not a movie clip.
  static std::shared_ptr<rt::MovieClip> partIn(rt::MovieClip& figure, const std::string& name) {
    auto h = holder(figure, name);
    return h && h->numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(h->childAt(0)) : nullptr;
  }

  // Every clip name the roster can answer: the stored ones, and the two
  // faces of the shared worker slot in its place.
  std::vector<std::string> clipNames() const {
    std::vector<std::string> names;
    // Starts at 1 because customer indexes are one-based; slot 0 is not a customer.
    for (size_t i = 1; i < roster.customerDataFiles.size(); ++i) {
      const std::string& stored = roster.customerDataFiles[i]->customerClipName;
      if (stored == CustomerData::SHARED_WORKER_KEY) {
        names.push_back("Roziz");
        names.push_back("Vazuzav");
      } else {
        names.push_back(stored);
      }
    }
    return names;
  }

  // Compares the whole of a, pixel for pixel with alpha, against the equally large rectangle of b
  // whose top left corner is (bx, by). One differing pixel fails it.
  static bool sameRegion(const rt::BitmapData& a, const rt::BitmapData& b, double bx, double by) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel32(x, y) != b.getPixel32(bx + x, by + y)) return false;
    return true;
  }

  rt::Harness h;
  TraceCapture trace;
  MonthProfile profile;
  std::optional<std::string> gender = "male";
  double scale = 1;
  // Declared last and therefore destroyed first, while the profile, gender and scale it reaches by
  // pointer and by lambda still exist. Keep it below them.
  CustomerData roster;
};

TEST(CustomerThumbLayout, CellsAndSheetAtSeveralScales) {
  struct Case {
    double shortSide;
    int cellW, cellH, perRow, sheetW, sheetH;
  };
  // Worked row for 720: the scale is 1.5, so a 41 x 55 cell becomes 61.5 x 82.5 and is rounded up
  // to 62 x 83. 33 cells make a row 2046 wide. 80 customers need 3 rows, and each row is two cells
  // high (portrait and silhouette), so the sheet is 3 * 2 * 83 = 498 high.
  const std::vector<Case> cases = {
      {480, 41, 55, 49, 2009, 220},  {720, 62, 83, 33, 2046, 498},   {800, 69, 92, 29, 2001, 552},
      {960, 82, 110, 24, 1968, 880}, {1536, 82, 110, 24, 1968, 880},  // held at twice the design scale
  };
  for (const Case& c : cases) {
    CustomerData::ThumbLayout t = CustomerData::thumbLayout(c.shortSide / 480, 80);
    EXPECT_EQ(t.cellWidth, c.cellW) << c.shortSide;
    EXPECT_EQ(t.cellHeight, c.cellH) << c.shortSide;
    EXPECT_EQ(t.perRow, c.perRow) << c.shortSide;
    EXPECT_EQ(t.sheetWidth, c.sheetW) << c.shortSide;
    EXPECT_EQ(t.sheetHeight, c.sheetH) << c.shortSide;
  }
  CustomerData::ThumbLayout one = CustomerData::thumbLayout(1, 80);
  // cellOf takes the one-based customer index, so customer 1 has the top left cell.
  EXPECT_EQ(one.cellOf(1, false), rt::Point(0, 0));
  EXPECT_EQ(one.cellOf(49, false), rt::Point(48 * 41, 0));
  // With 49 to a row, customer 50 wraps to the second row. That row starts at 110 rather than 55,
  // because the silhouettes of the first row lie in between; customer 50's own silhouette is one
  // cell further down, at 165.
  EXPECT_EQ(one.cellOf(50, false), rt::Point(0, 110));
  EXPECT_EQ(one.cellOf(50, true), rt::Point(0, 165));
  CustomerData::ThumbLayout two = CustomerData::thumbLayout(1536.0 / 480, 80);
  // At this scale there are 24 to a row and cells are 82 x 110. Customer 25 opens the second row
  // at 2 * 110 = 220, and customer 24 closes the first, with its silhouette at y 110.
  EXPECT_EQ(two.cellOf(25, false), rt::Point(0, 220));
  EXPECT_EQ(two.cellOf(24, true), rt::Point(23 * 82, 110));
}

TEST_F(CustomerFigures, RigsHoldTheirPartHoldersAndLabels) {
  auto customer = rig("customerMC");
  for (const std::string& name : kPartHolders) {
    auto hold = holder(*customer, name);
    ASSERT_NE(hold, nullptr) << name;
    EXPECT_EQ(hold->numChildren(), 0) << name << " is filled only by the assembly";
  }
  // Props are there over the idles that show them; the two holders on every frame.
  for (auto [prop, label] : {std::pair{"book", "readpaper1"},
                             {"mug", "drinkcoffee1"},
                             {"phone", "standphone1_1"},
                             {"phone", "standphone2_1"},
                             {"handheld", "standds1_1"},
                             {"cupholder", "look"},
                             {"cupholder", "walk"},
                             {"handextra", "walk"}}) {
    // The jump has to come before the lookup: props such as the book are children only on some
    // frames.
    customer->gotoAndStop(label);
    EXPECT_NE(holder(*customer, prop), nullptr) << prop << " at " << label;
  }
  customer->gotoAndStop("walk");
  for (const char* prop : {"book", "handheld", "mug", "phone"})
    EXPECT_EQ(customer->findChild(prop), nullptr) << prop << " is put away while walking";
  for (const char* label : {"portrait", "overjoyedposter", "outsideoverjoyed", "stand", "walk", "takeorder"})
    EXPECT_TRUE(customer->hasLabel(label)) << label;
  EXPECT_EQ(customer->totalFrames(), 2753);
  // A holder is one object on every frame, so parts put in once stay.
  auto body = holder(*customer, "body");
  for (const char* label : {"stand", "portrait", "overjoyedposter", "outsideoverjoyed"}) {
    customer->gotoAndStop(label);
    EXPECT_EQ(holder(*customer, "body"), body) << label;
  }

  auto parade = rig("customerParadeMC");
  for (const std::string& name : kPartHolders) EXPECT_NE(holder(*parade, name), nullptr) << name;
  for (const char* label :
       {"walk", "walk_2", "walk_3", "walkwave", "walkwave_2", "walkwave_3", "walkwave2", "walkwave2_2", "walkwave2_3",
        "walkbanner", "walkbaton", "stand", "standwave0", "standwave1"})
    EXPECT_TRUE(parade->hasLabel(label)) << label;
  parade->gotoAndStop("walkbanner");
  // Looked up after the jump to "walkbanner", the label under which the flag is expected; the
  // award labels belong to the clip nested inside it.
  auto flag = parade->findChildAs<rt::Container>("flag");
  ASSERT_NE(flag, nullptr);
  auto inside = flag->findChildAs<rt::MovieClip>("inside");
  ASSERT_NE(inside, nullptr);
  for (const char* award : {"gold", "silver", "bronze"}) EXPECT_TRUE(inside->hasLabel(award)) << award;
  // The lookups of put-away props above returned null on purpose, and such a null must not count
  // as a miss.
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerFigures, AssemblyPutsOnePartNamedClipIntoEachHolder) {
  auto figure = rig();
  // Built by roster index here; other tests use the overload that takes a clip name. The last
  // argument switches the holiday outfit step on.
  roster.buildCustomer(2, *figure, true);  // Rivudo: hair, no back hair
  for (const std::string& name : kPartHolders) {
    if (name == "back_hair") continue;
    auto hold = holder(*figure, name);
    ASSERT_EQ(hold->numChildren(), 1) << name;
    EXPECT_EQ(hold->childAt(0)->name(), "clip") << name;
  }
  EXPECT_EQ(holder(*figure, "back_hair")->numChildren(), 0);
  EXPECT_EQ(partIn(*figure, "body")->symbolName(), "customer_Rivudo_body");
  // Unlike shoes and arms, the two hands are separate symbols: the back hand uses "_hand2".
  EXPECT_EQ(partIn(*figure, "backhand")->symbolName(), "customer_Rivudo_hand2");
  // Paired holders get two instances of one symbol.
  for (auto [front, back] :
       {std::pair{"front_shoe", "back_shoe"}, {"front_upperarm", "back_upperarm"}, {"front_forearm", "back_forearm"}}) {
    auto a = partIn(*figure, front), b = partIn(*figure, back);
    // They must be two objects, because the rig sets the frames of paired parts separately, as
    // when one shoe lifts during the walk while the other stays flat.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->symbolName(), b->symbolName());
  }
  for (const char* prop : {"cupholder", "handextra"}) EXPECT_EQ(holder(*figure, prop)->numChildren(), 0) << prop;
  EXPECT_TRUE(h.misses().empty());
  EXPECT_FALSE(trace.contains("3:"));
}

TEST_F(CustomerFigures, HairAndBackHairAreOptional) {
  auto bald = rig();
  roster.buildCustomer(roster.getCustomerIndex("Vasco"), *bald, false);
  // The holders themselves are still on the rig; a customer without hair just leaves them empty.
  EXPECT_EQ(holder(*bald, "hair")->numChildren(), 0);
  EXPECT_EQ(holder(*bald, "back_hair")->numChildren(), 0);
  EXPECT_EQ(holder(*bald, "head")->numChildren(), 1);

  auto longHair = rig();
  roster.buildCustomer("Marisol", *longHair, false);
  EXPECT_EQ(partIn(*longHair, "hair")->symbolName(), "customer_Marisol_hair");
  EXPECT_EQ(partIn(*longHair, "back_hair")->symbolName(), "customer_Marisol_back_hair");

  // Missing optional parts are asked about first, so nothing is recorded or logged.
  EXPECT_TRUE(h.misses().empty());
  EXPECT_TRUE(trace.lines.empty());
  // A figure with empty holders must still render to a real picture.
  auto portrait = rt::renderObjectToBitmap(*bald, 0.3);
  EXPECT_GT(portrait->width(), 1);
}

TEST_F(CustomerFigures, EveryClipNameTheRosterAnswersHasItsParts) {
  const std::vector<std::string> names = clipNames();
  // 80 roster slots, one of which is the shared worker slot and counts for two names: 79 + 2 = 81.
  ASSERT_EQ(names.size(), 81u);
  std::set<std::string> seen;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second) << "clip names repeat";
    EXPECT_FALSE(h.library().hasSymbol("customer_VazuzavOrDirev_body"));
    // Least frame counts, not exact ones. The rig poses parts by frame number, so a part that is
    // too short could not show a pose: "takeorder", for instance, puts the mouth on frame 20.
    const std::map<std::string, int> frames = {{"_body", 2},     {"_head", 2},   {"_eyes", 10}, {"_mouth", 22},
                                               {"_neck", 2},     {"_foot", 3},   {"_hand", 11}, {"_hand2", 11},
                                               {"_upperarm", 2}, {"_forearm", 2}};
    for (const auto& [suffix, least] : frames) {
      ASSERT_TRUE(h.library().hasSymbol("customer_" + name + suffix)) << suffix;
      auto part = h.library().createClip("customer_" + name + suffix);
      EXPECT_GE(part->totalFrames(), least) << suffix;
      EXPECT_FALSE(part->isPlaying()) << suffix << " waits on frame 1 until posed";
    }
    for (const char* optional : {"_hair", "_back_hair"}) {
      // Hair is optional, so its absence is checked before createClip, which keeps the misses
      // empty for the check at the end.
      if (!h.library().hasSymbol("customer_" + name + optional)) continue;
      // Where hair exists it has exactly two frames, one for each outfit.
      EXPECT_EQ(h.library().createClip("customer_" + name + optional)->totalFrames(), 2) << optional;
    }
    auto body = h.library().createClip("customer_" + name + "_body");
    if (auto logo = body->findChildAs<rt::MovieClip>("logo")) {
      EXPECT_EQ(logo->totalFrames(), 2) << "logo";
    }
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerFigures, EveryCustomerLooksDifferent) {
  // The same portrait drawn twice would mean two customers share their look.
  std::map<std::string, std::string> byPicture;
  for (const std::string& name : clipNames()) {
    auto figure = rig();
    // The outfit step is off, so the pictures do not depend on the profile's month.
    roster.buildCustomer(name, *figure, false);
    figure->gotoAndStop("portrait");
    std::string pixels = rt::renderObjectToBitmap(*figure, 0.15)->encodePNG();
    // Keyed by the encoded picture. When the key is already there, emplace keeps the first entry,
    // so at->second is the earlier customer with the same look.
    auto [at, fresh] = byPicture.emplace(pixels, name);
    EXPECT_TRUE(fresh) << name << " looks exactly like " << at->second;
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerFigures, HugeCustomersAreDrawnBigger) {
  double huge = 0, others = 0;
  int hugeCount = 0, otherCount = 0;
  for (int i = 1; i <= roster.getCustomerTotal(); ++i) {
    // Goes by roster index, so the shared worker slot is measured once, with the clip name the
    // roster currently answers for it.
    auto body = h.library().createClip("customer_" + roster.getCustomerClipName(i) + "_body");
    double w = body->localBounds().width;
    (roster.isHuge(i) ? huge : others) += w;
    ++(roster.isHuge(i) ? hugeCount : otherCount);
  }
  ASSERT_EQ(hugeCount, 12);
  // Compares average body widths: if the others averaged 50, the huge ones would have to average
  // more than 60. Single customers may still overlap.
  EXPECT_GT(huge / hugeCount, 1.2 * others / otherCount);
}

TEST_F(CustomerFigures, OutfitStepWearsTheHolidayOutfitOnlyInItsMonth) {
  const int rari = roster.getCustomerIndex("Rari");
  // The months used below only mean something while Rari's outfit month is 10, so a data change
  // stops the test here.
  ASSERT_EQ(roster.getCustomerHolidayOutfitMonth(rari), 10);
  // Builds a fresh figure for each month and step, so no frame is left over from an earlier build,
  // and reports the frame each listed part ended on.
  auto frameOf = [&](int month, bool step) {
    profile.month = month;
    auto figure = rig();
    roster.buildCustomer(rari, *figure, step);
    std::map<std::string, int> frames;
    for (const char* part : {"body", "head", "neck", "hair", "front_upperarm", "back_forearm", "eyes", "front_shoe"})
      frames[part] = partIn(*figure, part)->currentFrame();
    return frames;
  };
  // Eyes and shoes have no outfit frame. Their frames are used for poses, so the outfit step must
  // leave them on 1 while the other parts go to 2.
  for (const auto& [part, frame] : frameOf(10, true))
    EXPECT_EQ(frame, std::string(part) == "eyes" || std::string(part) == "front_shoe" ? 1 : 2) << part;
  for (const auto& [part, frame] : frameOf(1, true)) EXPECT_EQ(frame, 1) << part;
  for (const auto& [part, frame] : frameOf(10, false)) EXPECT_EQ(frame, 1) << part << " (outfit step off)";

  // The second outfit really is another look.
  auto body = h.library().createClip("customer_Rari_body");
  std::string everyday = rt::renderObjectToBitmap(*body)->encodePNG();
  body->gotoAndStop(2);
  // The frame numbers above would also pass if both frames held the same drawing, so the pixels
  // are compared as well.
  EXPECT_NE(rt::renderObjectToBitmap(*body)->encodePNG(), everyday);

  // By clip name: the outfit month of the customer the name finds, none for
  // the shared slot's two faces.
  profile.month = 10;
  auto byName = rig();
  roster.buildCustomer("Rari", *byName, true);
  EXPECT_EQ(partIn(*byName, "body")->currentFrame(), 2);
  auto worker = rig();
  roster.buildCustomer("Vazuzav", *worker, true);
  EXPECT_EQ(partIn(*worker, "body")->currentFrame(), 1);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerFigures, ClearingEmptiesEveryHolderAndStopsTheFigure) {
  auto figure = rig("customerParadeMC");
  roster.buildCustomer("Marisol", *figure, true);
  // Set playing first, so that the stop checked below can only come from clearCustomer.
  figure->play();
  roster.clearCustomer(*figure);
  EXPECT_FALSE(figure->isPlaying());
  for (const std::string& name : kPartHolders) EXPECT_EQ(holder(*figure, name)->numChildren(), 0) << name;
  roster.clearCustomer(*figure);  // nothing left to take: passed over quietly
  EXPECT_TRUE(trace.lines.empty());
}

TEST_F(CustomerFigures, AMissingRequiredPartIsLoggedAndItsHolderLeftEmpty) {
  auto figure = rig();
  // The name is used to form the symbol names without having to be in the roster, so each required
  // part is looked for and not found.
  roster.buildCustomer("Nobody", *figure, true);
  EXPECT_TRUE(trace.contains("missing customer part customer_Nobody_body"));
  for (const std::string& name : kPartHolders) EXPECT_EQ(holder(*figure, name)->numChildren(), 0) << name;
  // The misses were expected here, so the record is emptied before the test ends.
  h.clearMisses();
}

TEST_F(CustomerFigures, PortraitSheetHoldsAPortraitAndASilhouettePerCustomer) {
  roster.generateCustomerBitmap();
  ASSERT_NE(roster.thumbBMP, nullptr);
  EXPECT_EQ(roster.thumbBMP->width(), 2009);
  EXPECT_EQ(roster.thumbBMP->height(), 220);
  EXPECT_EQ(roster.thumbsPerRow, 49);
  EXPECT_EQ(roster.thumbGender, "male");
  EXPECT_TRUE(trace.contains("Generate Customer Thumbs: "));
  EXPECT_TRUE(trace.contains("(80 Customers) 2009 x 220"));
  EXPECT_TRUE(h.misses().empty());

  // Customer 50 sits in the second cell row; its silhouette below it is
  // black wherever it is not fully transparent, and not empty.
  auto portrait = roster.getCustomerBitmap(50);
  auto silhouette = roster.getCustomerBitmap(50, true);
  ASSERT_EQ(portrait->width(), 41);
  ASSERT_EQ(portrait->height(), 55);
  // Customer 50 at scale 1 is the first cell of the second row: the portrait at y 110 and the
  // silhouette one cell of 55 below it.
  EXPECT_TRUE(sameRegion(*portrait, *roster.thumbBMP, 0, 110));
  EXPECT_TRUE(sameRegion(*silhouette, *roster.thumbBMP, 0, 165));
  int inked = 0, coloured = 0;
  for (int y = 0; y < 55; ++y)
    for (int x = 0; x < 41; ++x) {
      // Pixels are ARGB: the top byte is alpha and the low 24 bits are colour. A silhouette keeps
      // the portrait's alpha at every pixel and has zero colour.
      uint32_t s = silhouette->getPixel32(x, y);
      if (s >> 24) ++inked;
      if ((s >> 24) && (s & 0xFFFFFF)) ++coloured;
      if ((portrait->getPixel32(x, y) >> 24) != (s >> 24))
        ADD_FAILURE() << "silhouette differs in shape at " << x << "," << y;
    }
  // 41 * 55 / 4 is 563 in whole numbers, so over a quarter of the cell must be covered.
  EXPECT_GT(inked, 41 * 55 / 4);
  EXPECT_EQ(coloured, 0);

  // The same gender draws nothing new.
  auto sheet = roster.thumbBMP;
  // Emptied so that the message checked below can only come from the second call.
  trace.lines.clear();
  roster.generateCustomerBitmap();
  EXPECT_EQ(roster.thumbBMP, sheet);
  EXPECT_TRUE(trace.contains("using old customer thumbs."));

  // A window made larger after the sheet was drawn still cuts its cells.
  scale = 2;
  auto again = roster.getCustomerBitmap(50);
  EXPECT_EQ(again->width(), 41);
  EXPECT_TRUE(sameRegion(*again, *roster.thumbBMP, 0, 110));

  // Another worker gender redraws the sheet, the shared slot's cell with it.
  auto sharedBefore = roster.getCustomerBitmap(12);
  gender = "female";
  roster.generateCustomerBitmap();
  EXPECT_NE(roster.thumbBMP, sheet);
  EXPECT_EQ(roster.thumbBMP->width(), 1968) << "drawn at the new scale";
  EXPECT_EQ(roster.thumbGender, "female");
  auto sharedAfter = roster.getCustomerBitmap(12);
  EXPECT_EQ(sharedAfter->width(), 82);
  // The new cell is 82 x 110, so it is halved to 41 x 55 before comparing; otherwise the size
  // alone would make the encoded pictures differ.
  auto small = rt::BitmapData::create(41, 55, true, 0);
  small->draw(*sharedAfter, rt::Matrix::scaling(0.5, 0.5), {}, std::nullopt, true);
  EXPECT_NE(small->encodePNG(), sharedBefore->encodePNG());

  // Indexes outside the roster get a blank cell, not someone else's.
  for (int index : {0, 81, -1}) {
    auto blank = roster.getCustomerBitmap(index);
    EXPECT_EQ(blank->width(), 82) << index;
    EXPECT_EQ(blank->getPixel32(40, 40), 0u) << index;
  }
  EXPECT_TRUE(trace.contains("no portrait for customer index 81"));
}

TEST_F(CustomerFigures, CellsAskedForBeforeTheSheetIsDrawnAreBlank) {
  auto early = roster.getCustomerBitmap(3);
  // With no sheet to take a layout from, the blank has the cell size for the current display
  // scale, 41 wide at scale 1.
  EXPECT_EQ(early->width(), 41);
  EXPECT_EQ(early->getPixel32(20, 20), 0u);
  EXPECT_TRUE(trace.contains("no portrait sheet yet"));
}

}  // namespace
}  // namespace slush::test
