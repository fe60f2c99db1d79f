// Contact sheets of the worker figure drawn from the game's art: the premade
// workers and a few dozen outfits, each from the front, from behind and
// mirrored, and the wardrobe's mannequin thumbnails. Written only when
// SLUSH_SHEETS names a folder:
//
//   SLUSH_SHEETS=assets/sheets build/tests/game_tests --gtest_filter='WorkerSheet*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/render.h"
#include "support/RealArt.h"
#include "support/WorkerLooks.h"

namespace slush {
namespace {

// Returns null when the variable is unset. Sheet::write builds a std::string from the result,
// which must not be null, so the fixture skips its tests before they get that far.
const char* sheetFolder() {
  return std::getenv("SLUSH_SHEETS");
}

// Draws figures in a grid of cells (cellW x cellH), each standing on the
// cell's bottom edge, and writes the sheet.
class Sheet {
 public:
  // The background is added first so that it lies beneath the figures, although it is drawn last.
  Sheet(rt::Harness& h, const ClothingData& clothing, int columns, double cellW, double cellH, double zoom = 1)
      : h_(h), clothing_(clothing), columns_(columns), cellW_(cellW), cellH_(cellH), zoom_(zoom) {
    root_ = std::make_shared<rt::Sprite>();
    background_ = std::make_shared<rt::Shape>();
    root_->addChild(background_);
  }

  void addFigure(WorkerData look, bool backwards, bool flipped, const char* label = nullptr) {
    // The figure works on the look by reference, so each look gets its own heap allocation; stored
    // directly in the vector it would move when the vector grows.
    looks_.push_back(std::make_unique<WorkerData>(std::move(look)));
    const int i = count_++;
    // Integer division picks the row and the remainder the column. With 6 columns of 150 by 230,
    // figure 6 is the first of the second row: x is 0.5 * 150 = 75 and y is 2 * 230 - 12 = 448.
    const double x = (i % columns_ + 0.5) * cellW_, y = (i / columns_ + 1) * cellH_ - 12;
    auto figure = std::make_unique<Worker>(Worker::Services{h_.library(), clothing_, nullptr}, root_, *looks_.back(), x,
                                           y, 1, backwards, flipped);
    if (label) {
      // Going to the label sets the pose; animateModel must follow so that the figure takes up the
      // frames the pose asks for.
      figure->clip()->gotoAndStop(label);
      figure->animateModel();
    }
    figures_.push_back(std::move(figure));
  }

  void write(const std::string& name) {
    // Rounds up to whole rows: the 23 poses in 8 columns give (23 + 7) / 8 = 3. The count is known
    // only once all figures are added, which is why the background waits until now.
    const int rows = (count_ + columns_ - 1) / columns_;
    auto& g = background_->graphics();
    g.beginFill(0xFFF4E0);
    g.drawRect(0, 0, columns_ * cellW_, rows * cellH_);
    g.endFill();
    g.beginFill(0xE6D5B8);
    // The floor strip runs from 14 to 11 above the cell's bottom edge, so the feet, at 12 above
    // it, stand on the strip.
    for (int r = 0; r < rows; ++r) g.drawRect(0, (r + 1) * cellH_ - 14, columns_ * cellW_, 3);
    g.endFill();
    auto bitmap = rt::renderObjectToBitmap(*root_, zoom_);
    rt::writePNG(*bitmap, std::string(sheetFolder()) + "/" + name);
  }

 private:
  rt::Harness& h_;
  const ClothingData& clothing_;
  int columns_;
  double cellW_, cellH_, zoom_;
  int count_ = 0;
  std::shared_ptr<rt::Sprite> root_;
  std::shared_ptr<rt::Shape> background_;
  // Declared before the figures, so destroyed after them: no figure outlives the look it refers
  // to.
  std::vector<std::unique_ptr<WorkerData>> looks_;
  std::vector<std::unique_ptr<Worker>> figures_;
};

class WorkerSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp returns at once and keeps the test body from running, so the art is not
    // loaded either.
    if (!sheetFolder()) GTEST_SKIP() << "set SLUSH_SHEETS to a folder to write the contact sheets";
    test::loadGameArt(h);
  }
  rt::Harness h;
  ClothingData clothing;
};

TEST_F(WorkerSheet, PremadeWorkers) {
  Sheet sheet(h, clothing, 6, 150, 230);
  for (auto preset : {&WorkerData::setupPremadeMale, &WorkerData::setupPremadeFemale, &WorkerData::setupDefaults}) {
    WorkerData look;
    (look.*preset)();
    sheet.addFigure(look, false, false);
    sheet.addFigure(look, true, false);
    sheet.addFigure(look, false, true);
  }
  sheet.write("worker_premade.png");
  // A miss is a symbol the library could not supply; an incomplete drawing therefore fails the
  // test even though the sheet was written.
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerSheet, Outfits) {
  const auto looks = test::sampleLooks();
  // Each sheet takes up to 12 looks. The view is the outer loop, so a full batch fills one row
  // from the front, one from behind and one mirrored, with the same look in the same column.
  for (size_t start = 0; start < looks.size(); start += 12) {
    Sheet sheet(h, clothing, 12, 130, 230);
    for (int view = 0; view < 3; ++view)
      for (size_t i = start; i < std::min(looks.size(), start + 12); ++i)
        sheet.addFigure(looks[i], view == 1, view == 2);
    sheet.write("worker_outfits_" + std::to_string(start / 12 + 1) + ".png");
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerSheet, CloseUps) {
  Sheet sheet(h, clothing, 4, 130, 230, 2.5);
  const auto looks = test::sampleLooks();
  // Steps through the samples by fives, 0, 5, 10 and 15, wrapping round if there are fewer. The
  // second loop repeats the same picks, which puts each back view directly below its front view.
  for (size_t i = 0; i < 4; ++i) sheet.addFigure(looks[i * 5 % looks.size()], false, false);
  for (size_t i = 0; i < 4; ++i) sheet.addFigure(looks[i * 5 % looks.size()], true, false);
  sheet.write("worker_closeups.png");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerSheet, Poses) {
  Sheet sheet(h, clothing, 8, 150, 240);
  WorkerData look;
  look.setupPremadeFemale();
  for (const char* label :
       {"stand",  "leanin", "takeorder", "startday", "score_ok",    "score_happy", "score_sad",  "levelup",
        "payday", "react1", "react2",    "batterup", "batterswing", "pitchstand",  "pitchthrow", "intro1",
        "intro2", "intro3", "intro4",    "intro5",   "intro6",      "intro7",      "intro8"})
    sheet.addFigure(look, false, false, label);
  sheet.write("worker_poses.png");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerSheet, MannequinThumbnails) {
  // Every row of the wardrobe as the shop shows it, 20 to a row, on a grey box each.
  WorkerData look;
  look.setupPremadeFemale();
  auto root = std::make_shared<rt::Sprite>();
  auto boxes = std::make_shared<rt::Shape>();
  root->addChild(boxes);
  const int columns = 20;
  int i = 0;
  for (const auto& item : clothing.clothing) {
    // Boxes of 64 on a pitch of 72 leave gaps of 8. Item 21 is second in the second row, at x = 76
    // and y = 76, and its thumbnail is centred 32 further in.
    const double x = (i % columns) * 72 + 4, y = (i / columns) * 72 + 4;
    boxes->graphics().beginFill(i % 2 ? 0xFFF4E0 : 0xF6EAD2);
    boxes->graphics().drawRect(x, y, 64, 64);
    boxes->graphics().endFill();
    auto thumb =
        ClothingThumbnail::createClothingThumbnail(h.library(), clothing, &item, look, look.gender, {x + 32, y + 32});
    root->addChild(thumb);
    ++i;
  }
  rt::writePNG(*rt::renderObjectToBitmap(*root, 1), std::string(sheetFolder()) + "/clothing_thumbnails.png");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

}  // namespace
}  // namespace slush
