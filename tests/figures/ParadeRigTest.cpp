// The parade figure, the spectator on the bleachers and the comic's cover.
#include "RigFixture.h"
#include "clips/ComicCover.h"

namespace slush::test {
namespace {

using ParadeRig = RigFixture;

// Each rig's frame table is walked once and tallied against fixed totals, so a lost, added or
// moved script entry shows up as a wrong count. For customerParadeMC, 65 scripted frames less 57
// with a pose leave 8 without any setting, frame 1 among them.
TEST_F(ParadeRig, FrameTablesHoldTheirStatedCounts) {
  struct Case {
    const char* rig;
    int frames, scripted, poses, fulls, settings, loops, stops;
  };
  for (const Case& c : {Case{"customerParadeMC", 266, 65, 57, 15, 132, 7, 0},
                        Case{"customerBleachersMC", 270, 52, 42, 23, 163, 10, 1}}) {
    const auto table = frameTable(c.rig);
    int poses = 0, fulls = 0, settings = 0, loops = 0, stops = 0;
    for (const auto& [frame, e] : table) {
      poses += !e.settings.empty();
      // Six settings is one for each name in kPoseSlots; the size alone decides, not which slots
      // the settings name.
      fulls += e.settings.size() == 6;
      settings += static_cast<int>(e.settings.size());
      // FrameEntry holds one action, so a frame adds at most one to loops or stops, whatever the
      // number of actions in its script.
      loops += e.action == FrameEntry::LOOP;
      stops += e.action == FrameEntry::STOP;
    }
    EXPECT_EQ(rig(c.rig, nullptr)->totalFrames(), c.frames) << c.rig;
    EXPECT_EQ(static_cast<int>(table.size()), c.scripted) << c.rig;
    EXPECT_EQ(poses, c.poses) << c.rig;
    EXPECT_EQ(fulls, c.fulls) << c.rig;
    EXPECT_EQ(settings, c.settings) << c.rig;
    EXPECT_EQ(loops, c.loops) << c.rig;
    EXPECT_EQ(stops, c.stops) << c.rig;
  }
  auto parade = rig("customerParadeMC", nullptr);
  // Gathering into a set makes the comparison independent of the order in which labels() yields
  // them.
  std::set<std::string> labels;
  for (const auto& [label, frame] : parade->labels()) labels.insert(label);
  EXPECT_EQ(labels, (std::set<std::string>{"walk", "walk_2", "walk_3", "walkwave", "walkwave_2", "walkwave_3",
                                           "walkwave2", "walkwave2_2", "walkwave2_3", "walkbanner", "walkbaton",
                                           "stand", "standwave0", "standwave1"}));
  // at(1) throws when frame 1 has no entry, so this also proves that the entry exists and is not
  // merely absent.
  EXPECT_TRUE(frameTable("customerParadeMC").at(1).settings.empty()) << "frame 1 carries an empty script";
}

TEST_F(ParadeRig, WalkStepsThroughAThirtyFrameCycle) {
  auto clip = rig("customerParadeMC");
  // play() records before it steps: index 0 is the label's own frame and index 30 the first one
  // after the loop back, hence 31 ticks for a cycle of 30.
  const Run run = play(*clip, "walk", 31);
  EXPECT_EQ(run.frames.front(), 10);
  EXPECT_EQ(run.frames[29], 39);
  EXPECT_EQ(run.frames[30], 10);
  EXPECT_EQ(run.slot(0), std::vector<int>(31, 12)) << "mouth";
  EXPECT_EQ(run.slot(2), std::vector<int>(31, 1)) << "front hand";
  EXPECT_EQ(run.slot(3), std::vector<int>(31, 1)) << "back hand";
  // back shoe 1, 2, 3, 2, 1 over frames 10 to 23; front shoe the same over 10 to 38
  const std::vector<int> backWant = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 2, 1};
  // The front shoe makes the back shoe's step half a cycle later: the back shoe first shows 2 at
  // index 5 (frame 15), the front shoe at index 20 (frame 30).
  const std::vector<int> frontWant = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                      1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 2, 1};
  const std::vector<int> back = run.slot(5), front = run.slot(4);
  // Just the listed stretch is compared; the back shoe's frames after 23 are left open.
  EXPECT_EQ(std::vector<int>(back.begin(), back.begin() + 14), backWant);
  EXPECT_EQ(std::vector<int>(front.begin(), front.begin() + 29), frontWant);
}

TEST_F(ParadeRig, LabelsSetTheirFacesAndHands) {
  struct Case {
    const char* label;
    std::vector<int> pose;  // mouth, eyes, front hand, back hand, front shoe, back shoe
  };
  for (const Case& c : {Case{"walkbanner", {16, 1, 6, 5, 1, 1}}, Case{"walkwave2", {1, 1, 1, 1, 1, 1}},
                        Case{"walkwave", {12, 1, 1, 1, 1, 1}}, Case{"stand", {16, 1, 1, 1, 1, 1}},
                        Case{"walk_2", {12, 1, 1, 1, 1, 3}}, Case{"walkwave2_2", {1, 1, 1, 1, 1, 1}},
                        Case{"walkwave2_3", {1, 1, 1, 1, 3, 1}}, Case{"standwave1", {12, 1, 1, 1, 1, 1}}}) {
    auto clip = rig("customerParadeMC");
    // whatever the figure did before
    clip->gotoAndPlay("walk");
    // Eleven steps from frame 10 lead to frame 21, where the back shoe shows 3. A label that
    // failed to set that shoe would keep the 3 and fail wherever 1 is expected.
    h.step(11);
    clip->gotoAndPlay(c.label);
    // The pose is read before any step, so it is the one set by the label's own frame.
    EXPECT_EQ(pose(*clip), c.pose) << c.label;
  }
  // banner, float and wave loops keep face and hands; only the shoes step
  auto banner = rig("customerParadeMC");
  banner->gotoAndPlay("walkbanner");
  auto flag = banner->findChildAs<rt::MovieClip>("flag");
  ASSERT_NE(flag, nullptr);
  // The marker is set by hand on the flag's inner clip; a flag rebuilt during the 40 steps below
  // would lose it.
  flag->findChildAs<rt::MovieClip>("inside")->gotoAndStop("silver");
  for (int i = 0; i < 40; ++i) {
    h.step();
    auto p = pose(*banner);
    // The first four slots are mouth, eyes and both hands; the two shoes are cut off because they
    // change while walking.
    EXPECT_EQ(std::vector<int>(p.begin(), p.begin() + 4), (std::vector<int>{16, 1, 6, 5}));
  }
  EXPECT_EQ(banner->findChild("flag"), flag) << "the banner stays one object through its loop";
  EXPECT_EQ(flag->findChildAs<rt::MovieClip>("inside")->currentLabel(), "silver");
  auto rider = rig("customerParadeMC");
  rider->gotoAndPlay("stand");
  for (int i = 0; i < 45; ++i) {
    // Checked before the step, so the label's own frame counts too, and with all six slots:
    // standing moves no shoe.
    EXPECT_EQ(pose(*rider), (std::vector<int>{16, 1, 1, 1, 1, 1}));
    h.step();
  }
  EXPECT_EQ(rider->findChild("flag"), nullptr);
}

TEST_F(ParadeRig, SpectatorSitsOnItsFirstFrame) {
  auto spectator = rig("customerBleachersMC", nullptr);
  h.step(10);
  EXPECT_EQ(spectator->currentFrame(), 1);
  EXPECT_FALSE(spectator->isPlaying());
  EXPECT_EQ(partFrame(*spectator, "front_shoe"), 3);
  EXPECT_EQ(partFrame(*spectator, "back_shoe"), 3);
  EXPECT_EQ(partFrame(*spectator, "mouth"), 1);
  EXPECT_NE(spectator->findChild("mug"), nullptr);

  // without a front shoe the back shoe keeps its own frame as well
  spectator->gotoAndStop("readpaper");
  // This must hold first: the back shoe has to stand on something other than the 3 that frame 1
  // normally gives it, or the last check could not tell a kept frame from a set one.
  ASSERT_EQ(partFrame(*spectator, "back_shoe"), 1);
  // This empties the holder but leaves it in place, so frame 1 finds the slot without a part in
  // it.
  spectator->findChildAs<rt::Container>("front_shoe")->removeChildAt(0);
  spectator->gotoAndStop(1);
  EXPECT_EQ(partFrame(*spectator, "back_shoe"), 1);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(ParadeRig, ComicShowsOneOfItsFourCovers) {
  struct Case {
    double r;
    int cover;
  };
  // The draws fall into quarters whose upper edge belongs to the lower cover: 0.25 still gives 2,
  // while 0.2500001 gives 3. Covers start at 2, even for a draw of 0.
  for (const Case& c : {Case{0.0, 2}, Case{1e-9, 2}, Case{0.25, 2}, Case{0.2500001, 3}, Case{0.5, 3}, Case{0.74, 4},
                        Case{0.76, 5}, Case{0.999999, 5}})
    EXPECT_EQ(ComicCover::coverFor(c.r), c.cover) << c.r;

  // each time a reader takes up a comic it gets a new draw
  std::vector<double> draws = {0.0, 0.6, 0.9};
  size_t next = 0;
  // The source hands out the draws in turn, so 0.0, 0.6 and 0.9 must become covers 2, 4 and 5; one
  // extra draw in between would shift them. It refers to locals of this test, and the fixture's
  // destructor takes it out again.
  rt::setRandomSource([&] { return draws[next++ % draws.size()]; });
  auto reader = rig();
  std::vector<int> covers;
  for (int i = 0; i < 3; ++i) {
    reader->gotoAndPlay("readpaper2");
    auto book = reader->findChildAs<rt::MovieClip>("book");
    ASSERT_NE(book, nullptr);
    book->gotoAndStop("comics");
    std::shared_ptr<rt::MovieClip> comic;
    // The comic is looked up by its symbol, not by an instance name or a fixed child index.
    for (int k = 0; k < book->numChildren(); ++k)
      if (auto c = std::dynamic_pointer_cast<rt::MovieClip>(book->childAt(k));
          c && c->symbolName() == ComicCover::SYMBOL)
        comic = c;
    ASSERT_NE(comic, nullptr);
    h.step(5);
    covers.push_back(comic->currentFrame());
    EXPECT_FALSE(comic->isPlaying());
    // Leaving the comics frame makes the next round enter it afresh.
    book->gotoAndStop("book");
  }
  EXPECT_EQ(covers, (std::vector<int>{2, 4, 5}));
}

}  // namespace
}  // namespace slush::test
