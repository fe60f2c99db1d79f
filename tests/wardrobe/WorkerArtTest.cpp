// The game's own worker art against what the figure and the thumbnails ask
// of it: every part the wardrobe's rows imply, the figure clip's holders and
// labels, and the values its frame actions write.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/Worker.h"
#include "rt/display.h"
#include "support/RealArt.h"
#include "support/WorkerArt.h"
#include "support/WorkerLooks.h"

namespace slush {
namespace {

// Each test gets its own harness with the art loaded. model() returns a new clip that is on no
// stage, so it changes frame only by explicit jumps until a test adds it to the stage.
class WorkerArt : public ::testing::Test {
 protected:
  void SetUp() override { test::loadGameArt(h); }
  std::shared_ptr<rt::MovieClip> model() { return h.library().createClip("workerModel"); }
  rt::Harness h;
  ClothingData clothing;
};

TEST_F(WorkerArt, EveryPartTheWardrobeNamesExists) {
  for (const test::WornPart& part : test::wornParts(clothing)) {
    SCOPED_TRACE(part.symbol);
    // ASSERT leaves the whole test at the first missing symbol, before a clip is created from it;
    // the trace above puts the symbol's name into the failure.
    ASSERT_TRUE(h.library().hasSymbol(part.symbol));
    auto clip = h.library().createClip(part.symbol);
    EXPECT_GE(clip->totalFrames(), part.frames);
    EXPECT_FALSE(clip->isPlaying()) << "parts hold their frame";
    // Named children are looked up on the first two frames, or on the only frame when the part has
    // just one.
    for (int frame = 1; frame <= std::min(2, clip->totalFrames()); ++frame) {
      clip->gotoAndStop(frame);
      for (const auto& child : part.children) {
        // For the eyes the listed child name is not looked up; the eyebrows' hair.inside path is
        // required in its place.
        if (part.symbol.starts_with("worker_eyes_")) {
          EXPECT_NE(clip->findChild("hair.inside"), nullptr) << "eyebrows";
          continue;
        }
        auto c = clip->findChildAs<rt::MovieClip>(child);
        ASSERT_NE(c, nullptr) << child << " on frame " << frame;
        EXPECT_GE(c->totalFrames(), part.childFrames) << child;
      }
    }
  }
  for (const char* name : {"worker_mannequin_torso", "worker_mannequin_pants", "worker_mannequin_forearm",
                           "worker_mannequin_head", "worker_mannequin_foot", "clothesthumb_none"})
    EXPECT_TRUE(h.library().hasSymbol(name)) << name;
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerArt, TheFigureClipKeepsItsHoldersOnEveryFrame) {
  auto clip = model();
  const std::vector<std::string> paths = {
      "head.inside.skin",  "neck.skin",          "body.male_skin",    "body.female_skin", "front_bicep.skin",
      "back_bicep.skin",   "front_forearm.skin", "back_forearm.skin", "front_hand.skin",  "back_hand.skin",
      "front_foot.skin",   "back_foot.skin",     "back_acca",         "front_acca",       "back_hair.inside",
      "back_beard.inside", "back_hat.inside"};
  // Records which object sits at each path on the starting frame. The pointers are only compared,
  // never dereferenced. A frame that swapped in a new holder under the same name would fail, since
  // anything hung in the old one would vanish with it.
  std::map<std::string, const rt::DisplayObject*> first;
  for (const auto& p : paths) first[p] = clip->child(p).get();
  clip->stop();
  for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
    clip->gotoAndStop(frame);
    for (const auto& p : paths) ASSERT_EQ(clip->findChild(p).get(), first[p]) << p << " on frame " << frame;
  }
  // The 17 paths above start from 16 different top-level holders, because both body skins share
  // body, so the clip has no further direct children.
  EXPECT_EQ(clip->numChildren(), 16);
  // The neck's skin is its bottom child: the figure widens it.
  EXPECT_EQ(clip->childAs<rt::Container>("neck")->childAt(0)->name(), "skin");
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerArt, LabelsEndAsTheScreensExpect) {
  struct Case {
    const char* label;
    const char* after;  // the label the clip is on after playing a while
    bool playing;
  };
  // Three outcomes are covered: a label that keeps playing under its own name, one that runs on
  // into another label, such as react1 into stand, and one that stops where it is.
  const std::vector<Case> cases = {
      {"stand", "stand", true},
      {"turnaround", "turnaround", true},
      {"leanin", "loopleanin", true},
      {"starttakeorder", "takeorder", true},
      {"startday", "startday", false},
      {"score_ok", "score_ok", false},
      {"score_happy", "score_happy", false},
      {"score_sad", "score_sad", false},
      {"levelup", "levelup", false},
      {"payday", "payday", false},
      {"react1", "stand", true},
      {"react2", "stand", true},
      {"react1_mirror", "turnaround", true},
      {"react2_mirror", "turnaround", true},
      {"batterup", "batterup", true},
      {"batterswing", "batterup", true},
      {"pitchstand", "pitchstand", true},
      {"pitchthrow", "pitchstand", true},
  };
  auto clip = model();
  // Stepping the harness advances clips on the stage, so without this the labels would never play.
  h.stage().addChild(clip);
  for (const auto& c : cases) {
    clip->gotoAndPlay(c.label);
    // Has to be long enough for the one-shot animations to finish and reach their follow-up label.
    // The same clip is reused, so each case starts from wherever the previous one ended.
    h.step(150);
    EXPECT_EQ(clip->currentLabel(), c.after) << c.label;
    EXPECT_EQ(clip->isPlaying(), c.playing) << c.label;
  }
  for (int i = 1; i <= 8; ++i) {
    const std::string label = "intro" + std::to_string(i);
    // Intros are entered stopped, and a few steps must not move the clip off the label.
    clip->gotoAndStop(label);
    h.step(3);
    EXPECT_EQ(clip->currentLabel(), label);
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_F(WorkerArt, FrameActionsWriteTheSixProperties) {
  // The values each property may take. A number outside its set fails with the property, value and
  // frame.
  const std::map<std::string, std::set<int>> allowed = {{"eyeFrame", {0, 1, 2, 3, 5, 8, 9}},
                                                        {"mouthFrame", {0, 1, 2, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17}},
                                                        {"frontHandFrame", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
                                                        {"backHandFrame", {1, 2, 5, 7, 8, 9, 10, 11}},
                                                        {"frontShoeFrame", {1, 2, 3, 4}},
                                                        {"backShoeFrame", {1, 2, 3, 4}}};
  auto clip = model();
  for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
    clip->gotoAndStop(frame);
    for (const auto& [name, values] : allowed) {
      const rt::Value& v = clip->prop(name);
      // A property stays undefined until some frame writes it. After that it keeps its last value,
      // so frames that write nothing are checked against the value carried over.
      if (v.isUndefined()) continue;
      EXPECT_TRUE(values.count(static_cast<int>(v.getNumber())))
          << name << " = " << v.toJson() << " on frame " << frame;
    }
  }
  // A jump with the clip stopped sets the pose's values at once.
  struct Case {
    const char* label;
    std::map<std::string, double> props;
  };
  const std::vector<Case> cases = {
      {"stand", {{"eyeFrame", 0}, {"mouthFrame", 0}}},
      {"starttakeorder", {{"frontHandFrame", 4}, {"backHandFrame", 5}}},
      {"batterup", {{"eyeFrame", 0}, {"mouthFrame", 0}, {"frontHandFrame", 7}, {"backHandFrame", 2}}},
      {"pitchstand", {{"eyeFrame", 1}, {"mouthFrame", 1}, {"frontHandFrame", 6}, {"backHandFrame", 1}}},
      {"intro3", {{"frontHandFrame", 4}, {"backHandFrame", 5}}},
  };
  for (const auto& c : cases) {
    clip->gotoAndStop(c.label);
    for (const auto& [name, value] : c.props) EXPECT_EQ(clip->prop(name).getNumber(), value) << c.label << " " << name;
  }
  for (int i = 1; i <= 8; ++i) {
    // Going back to stand first means every intro is entered from the same pose.
    clip->gotoAndStop("stand");
    clip->gotoAndStop("intro" + std::to_string(i));
    for (const auto& [name, values] : allowed) EXPECT_FALSE(clip->prop(name).isUndefined()) << "intro" << i << name;
  }

  // The order station's lean-in blinks once: eyes 2, 3, 2, then the default.
  clip->gotoAndPlay("leanin");
  h.stage().addChild(clip);
  std::vector<int> eyes;
  for (int i = 0; i < 20; ++i) {
    const int e = static_cast<int>(clip->prop("eyeFrame").getNumber());
    // Read before each step, so the first entry is the state right after the jump. Repeats are
    // merged: 0, 0, 2, 2, 3, 2, 0 would be stored as 0, 2, 3, 2, 0, which makes the check
    // independent of how long each eye frame is held.
    if (eyes.empty() || eyes.back() != e) eyes.push_back(e);
    h.step();
  }
  EXPECT_EQ(eyes, (std::vector<int>{0, 2, 3, 2, 0}));
}

TEST_F(WorkerArt, FiguresOfEveryLookAskForNothingMissing) {
  auto holder = std::make_shared<rt::Sprite>();
  auto looks = test::sampleLooks();
  // The presets are member function pointers, each applied to a fresh WorkerData, so they join the
  // sample looks without influencing one another.
  for (auto preset : {&WorkerData::setupDefaults, &WorkerData::setupPremadeMale, &WorkerData::setupPremadeFemale}) {
    WorkerData w;
    (w.*preset)();
    looks.push_back(w);
  }
  for (auto& look : looks) {
    // Repair runs on a copy, so the figures below are built from the look as given, not from a
    // corrected one.
    EXPECT_EQ(WorkerData(look).repair(clothing), 0) << look.getDataToSave().toJson();
    for (bool backwards : {false, true}) {
      // The figure lives for one pass of the loop and is animated by direct calls, since its
      // holder is on no stage. Each facing plays a reaction that belongs to it.
      Worker figure({h.library(), clothing, nullptr}, holder, look, 0, 0, 1, backwards);
      figure.playAnimation(backwards ? "react1_mirror" : "react2");
      for (int i = 0; i < 30; ++i) figure.animateModel();
    }
  }
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
  // All figures are destroyed by now, and none may have left its clip in the shared holder.
  EXPECT_EQ(holder->numChildren(), 0);
}

}  // namespace
}  // namespace slush
