// The customer figure rig in motion: its frame table, the way its frames are
// entered (by playing, by its own loop-backs and by jumps from code), the
// holders and props that stay put, and a label it does not have.
#include <algorithm>
#include <set>

#include "RigFixture.h"
#include "rt/strict.h"

namespace slush::test {
namespace {

using CustomerRig = RigFixture;

const std::vector<int> kRestPose = {1, 1, 1, 1, 1, 1};

// Every label code plays on the rig (and the rig's own loop label).
std::vector<std::string> expectedLabels() {
  std::vector<std::string> out = {"walk",          "stand",  "takeorder", "look",    "looksundae", "outsideoverjoyed",
                                  "happygame",     "happy4", "pissed3",   "decent3", "portrait",   "overjoyedposter",
                                  "overjoyed4loop"};
  for (int v = 1; v <= 4; ++v) {
    const std::string n = std::to_string(v);
    for (const char* family : {"stand1_", "stand2_", "stand3_", "standphone1_", "standphone2_", "standds1_", "dance1_",
                               "dance2_", "dance3_"})
      out.push_back(family + n);
    for (const char* idle : {"chewgum", "readpaper", "drinkcoffee", "playgame"}) out.push_back(idle + n);
  }
  for (auto [reaction, count] :
       {std::pair{"overjoyed", 3}, {"happy", 3}, {"decent", 2}, {"worried", 1}, {"upset", 1}, {"pissed", 2}})
    for (int n = 1; n <= count; ++n) out.push_back(std::string("look") + reaction + std::to_string(n));
  return out;
}

TEST_F(CustomerRig, FrameTableHoldsItsStatedCounts) {
  const auto table = frameTable("customerMC");
  std::map<std::string, int> perSlot;
  std::map<size_t, int> bySize;
  int settings = 0, loops = 0, stops = 0, both = 0;
  for (const auto& [frame, e] : table) {
    for (const auto& [slot, f] : e.settings) ++perSlot[slot];
    settings += static_cast<int>(e.settings.size());
    if (!e.settings.empty()) ++bySize[e.settings.size()];
    loops += e.action == FrameEntry::LOOP;
    stops += e.action == FrameEntry::STOP;
    both += e.action != FrameEntry::NONE && !e.settings.empty();
    // one entry's settings in the rig's order, each slot at most once
    std::vector<std::string> order;
    for (const auto& [slot, f] : e.settings) order.push_back(slot);
    const std::vector<std::string> rigOrder = {"mouth", "eyes", "fronthand", "front_shoe", "back_shoe", "backhand"};
    auto at = rigOrder.begin();
    for (const std::string& s : order) {
      at = std::find(at, rigOrder.end(), s);
      ASSERT_NE(at, rigOrder.end()) << "frame " << frame << ": " << s << " out of order or twice";
      ++at;
    }
  }
  EXPECT_EQ(table.size(), 385u);
  EXPECT_EQ(settings, 896);
  EXPECT_EQ(loops, 16);
  EXPECT_EQ(stops, 21);
  EXPECT_EQ(loops + stops, 37) << "segments";
  EXPECT_EQ(both, 6);
  EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 213}, {2, 36}, {3, 5}, {4, 2}, {6, 98}}));
  EXPECT_EQ(perSlot, (std::map<std::string, int>{{"mouth", 212},
                                                 {"eyes", 218},
                                                 {"fronthand", 123},
                                                 {"backhand", 128},
                                                 {"front_shoe", 108},
                                                 {"back_shoe", 107}}));
  EXPECT_EQ(table.begin()->first, 10) << "frames 1 to 9 carry no script";
  EXPECT_EQ(table.rbegin()->first, 2753);
  EXPECT_EQ(table.rbegin()->second.action, FrameEntry::STOP);
  for (int f : {394, 1701, 1766, 1825, 2268, 2695})
    EXPECT_FALSE(table.at(f).settings.empty() || table.at(f).action == FrameEntry::NONE) << f;

  // Every segment head and every labelled frame sets all six pose parts.
  auto clip = rig("customerMC", nullptr);
  EXPECT_EQ(clip->totalFrames(), 2753);
  std::set<int> heads = {10};
  for (const auto& [frame, e] : table)
    if (e.action != FrameEntry::NONE && frame < 2753) heads.insert(frame + 1);
  heads.insert(1766);  // a single-frame segment: head and stop at once
  for (const auto& [label, frame] : clip->labels()) heads.insert(frame);
  for (int f : heads) EXPECT_EQ(table.count(f) ? table.at(f).settings.size() : 0u, 6u) << "frame " << f;
}

TEST_F(CustomerRig, LabelsLeadIntoTheirLoopsAndOneShots) {
  const auto table = frameTable("customerMC");
  auto clip = rig("customerMC", nullptr);
  std::set<std::string> have;
  for (const auto& [label, frame] : clip->labels()) have.insert(label);
  const std::vector<std::string> want = expectedLabels();
  EXPECT_EQ(have, std::set<std::string>(want.begin(), want.end()));
  EXPECT_EQ(want.size(), 77u);

  // Where each segment ends, and what a loop returns to.
  auto segmentEnd = [&](int frame) {
    auto it = table.lower_bound(frame);
    while (it != table.end() && it->second.action == FrameEntry::NONE) ++it;
    return it;
  };
  std::set<std::string> loopTargets;
  for (const auto& [frame, e] : table)
    if (e.action == FrameEntry::LOOP) {
      loopTargets.insert(e.target);
      // a loop-back returns to the head of its own segment (the joy loop to a
      // frame just after its head)
      const int target = clip->labelFrame(e.target);
      EXPECT_EQ(segmentEnd(target)->first, frame) << e.target;
      auto before = table.find(target - 1);
      if (e.target == "overjoyed4loop")
        EXPECT_TRUE(target == 1769 || target == 1782) << target;
      else
        EXPECT_TRUE(target == 10 || (before != table.end() && before->second.action != FrameEntry::NONE))
            << e.target << " stands on its loop's head";
    }
  EXPECT_EQ(loopTargets.size(), 16u);

  // Standing idles are entered up to 11 frames past their label and must
  // still end in their own loop.
  for (const auto& [label, frame] : clip->labels()) {
    if (label.rfind("stand", 0) != 0 || label == "stand") continue;
    auto end = segmentEnd(frame);
    EXPECT_EQ(end->second.action, FrameEntry::LOOP) << label;
    EXPECT_GE(end->first - frame, 11) << label;
  }
  // One-shot labels stand one to a head and end in a stop.
  for (const char* label : {"look", "looksundae", "lookoverjoyed1", "lookpissed2", "portrait", "happy4", "decent3"})
    EXPECT_EQ(segmentEnd(clip->labelFrame(label))->second.action, FrameEntry::STOP) << label;
  EXPECT_EQ(clip->labelFrame("walk"), 10);
  EXPECT_EQ(clip->labelFrame("stand"), 41);
  EXPECT_EQ(clip->labelFrame("takeorder"), 323);
  EXPECT_EQ(clip->labelFrame("chewgum1"), 779);
  EXPECT_EQ(clip->labelFrame("standds1_1"), 1617);
  EXPECT_EQ(clip->labelFrame("standds1_4"), 1649);
}

TEST_F(CustomerRig, PosedFramesExistOnEveryCustomersParts) {
  // The art's frames may not ask a part for a frame it does not have.
  const auto table = frameTable("customerMC");
  std::map<std::string, int> highest;
  for (const auto& [frame, e] : table)
    for (const auto& [slot, f] : e.settings) highest[slot] = std::max(highest[slot], f);
  auto clip = rig("customerMC", "Rivudo");
  for (const auto& [slot, most] : highest) {
    auto part = std::dynamic_pointer_cast<rt::MovieClip>(clip->findChildAs<rt::Container>(slot)->childAt(0));
    EXPECT_GE(part->totalFrames(), most) << slot;
  }
}

TEST_F(CustomerRig, WalkLoopShowsTenToThirtyNineWithItsSteps) {
  auto clip = rig();
  const Run run = play(*clip, "walk", 31);
  std::vector<int> want;
  for (int f = 10; f <= 39; ++f) want.push_back(f);
  want.push_back(10);
  EXPECT_EQ(run.frames, want) << "frame 40 loops back and is never drawn";
  EXPECT_EQ(run.slot(0), std::vector<int>(31, 1)) << "the mouth keeps its smile";
  // frames 10..39: the back shoe lifts at 15, 20, 22, 23; the front one half a cycle later
  const std::vector<int> front = run.slot(4), back = run.slot(5);
  auto at = [&](const std::vector<int>& shoe, int frame) { return shoe[static_cast<size_t>(frame - 10)]; };
  const std::vector<std::pair<int, std::pair<int, int>>> steps = {
      {10, {1, 1}}, {14, {1, 1}}, {15, {2, 1}}, {20, {3, 1}}, {22, {2, 1}}, {23, {1, 1}},
      {29, {1, 1}}, {30, {1, 2}}, {35, {1, 3}}, {37, {1, 2}}, {38, {1, 1}}, {39, {1, 1}}};
  for (const auto& [frame, shoes] : steps) {
    EXPECT_EQ(at(back, frame), shoes.first) << "back shoe at " << frame;
    EXPECT_EQ(at(front, frame), shoes.second) << "front shoe at " << frame;
  }
}

TEST_F(CustomerRig, WalkingFeetStayPutOnTheFloor) {
  // The floor carries a walking customer 4 units a frame at scale 0.6. A
  // foot on the floor (its toe at floor level) must not slide: its toe moves
  // back under the figure exactly as fast as the floor carries it on.
  const double speed = 4 / 0.6;
  const rt::Point toe(-28, 92 + 13);  // the toe in a foot part's own units
  for (const char* shoe : {"front_shoe", "back_shoe"}) {
    auto clip = rig();
    clip->gotoAndPlay("walk");
    double floor = 0;
    std::vector<std::pair<int, rt::Point>> toes;
    for (int i = 0; i < 30; ++i) {
      const rt::Point p = clip->findChild(shoe)->matrix().transformPoint(toe);
      toes.emplace_back(i, p);
      floor = std::max(floor, p.y);
      h.step();
    }
    // each stance is a run of frames with the toe on the floor
    int longest = 0, run = 0;
    double first = 0;
    for (const auto& [i, p] : toes) {
      if (p.y < floor - 1.0) {
        run = 0;
        continue;
      }
      const double onTheFloor = p.x - speed * i;  // where it stands on the floor
      if (run == 0) first = onTheFloor;
      EXPECT_NEAR(onTheFloor, first, 1.5) << shoe << " slides at frame " << 10 + i;
      longest = std::max(longest, ++run);
    }
    EXPECT_GE(longest, 7) << shoe << " stands for part of the cycle";
  }
}

TEST_F(CustomerRig, EnteringFramesByPlayingLoopingAndJumping) {
  struct Case {
    const char* what;
    std::function<void(rt::MovieClip&)> act;
    int frame;
    bool playing;
  };
  const std::vector<Case> cases = {
      // the third gum variant plays on to its loop-back and goes on from the first
      {"chewgum3 to 867 and back to 779",
       [&](rt::MovieClip& c) {
         c.gotoAndPlay("chewgum3");
         while (c.currentFrame() < 866) h.step();
         h.step();
       },
       779, true},
      // a late start of the tightest standing idle still ends in its loop
      {"standds1_4 + 11",
       [&](rt::MovieClip& c) {
         c.gotoAndPlay("standds1_4");
         c.gotoAndPlay(c.currentFrame() + 11);
       },
       1617, true},
      {"one-shot reaction to its stop",
       [&](rt::MovieClip& c) {
         c.gotoAndPlay("lookpissed1");
         h.step(120);
       },
       2148, false},
      {"the gallery's still", [&](rt::MovieClip& c) { c.gotoAndPlay("overjoyedposter"); }, 1766, false},
      {"the portrait played into the still",
       [&](rt::MovieClip& c) {
         c.gotoAndPlay("portrait");
         h.step(60);
       },
       2695, false},
      {"the last frame", [&](rt::MovieClip& c) { c.gotoAndPlay(2753); }, 2753, false},
      {"the joy loop",
       [&](rt::MovieClip& c) {
         c.gotoAndPlay("outsideoverjoyed");
         while (c.currentFrame() < 1805) h.step();
         h.step();
       },
       1769, true},
  };
  for (const Case& c : cases) {
    auto clip = rig();
    c.act(*clip);
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.what;
    EXPECT_EQ(clip->isPlaying(), c.playing) << c.what;
    h.step(3);
    if (!c.playing) {
      EXPECT_EQ(clip->currentFrame(), c.frame) << c.what << " stays";
    }
  }
}

TEST_F(CustomerRig, AJumpSetsTheLabelsWholePoseBeforeTheNextDraw) {
  auto clip = rig();
  // mid-talk with the eyes shut in a blink
  clip->gotoAndPlay("takeorder");
  clip->gotoAndPlay(326);
  ASSERT_EQ(partFrame(*clip, "eyes"), 3);
  clip->gotoAndPlay(331);
  ASSERT_EQ(partFrame(*clip, "mouth"), 20);
  clip->gotoAndPlay("stand");
  EXPECT_EQ(pose(*clip), kRestPose);

  // "look" followed in the same step by "looksundae" shows only the second
  auto handover = rig();
  handover->gotoAndPlay("walk");
  h.step(12);
  handover->gotoAndPlay("look");
  handover->gotoAndPlay("looksundae");
  EXPECT_EQ(handover->currentFrame(), 1312);
  EXPECT_EQ(pose(*handover), (std::vector<int>{15, 1, 1, 2, 1, 1}));

  // a new rig stopped at "portrait" is posed at once, before it is ever shown
  auto portrait = rig();
  portrait->gotoAndStop("portrait");
  EXPECT_EQ(pose(*portrait), (std::vector<int>{3, 1, 1, 1, 1, 1}));

  // frames passed over by a jump run nothing: from the walk's head straight
  // past the blink of the stand loop
  auto skip = rig();
  skip->gotoAndStop(80);
  EXPECT_EQ(partFrame(*skip, "eyes"), 1) << "frame 79 closed the eyes, 80 leaves them";
  skip->gotoAndStop(79);
  EXPECT_EQ(partFrame(*skip, "eyes"), 3);
}

TEST_F(CustomerRig, AnEmptyPoseSlotEndsTheSettingsSilently) {
  auto clip = rig();
  clip->gotoAndPlay("takeorder");
  // no eyes: mouth is set, then the entry ends and the hands keep their frames
  clip->findChildAs<rt::Container>("eyes")->removeChildAt(0);
  auto hand = std::dynamic_pointer_cast<rt::MovieClip>(clip->findChildAs<rt::Container>("fronthand")->childAt(0));
  hand->gotoAndStop(9);
  clip->gotoAndPlay("lookoverjoyed1");
  EXPECT_EQ(partFrame(*clip, "mouth"), 7);
  EXPECT_EQ(partFrame(*clip, "fronthand"), 9);

  // with every pose slot empty the rig still loops and stops
  auto empty = rig("customerMC", nullptr);
  empty->gotoAndPlay("walk");
  h.step(45);
  EXPECT_TRUE(empty->isPlaying());
  EXPECT_GE(empty->currentFrame(), 10);
  EXPECT_LE(empty->currentFrame(), 39);
  empty->gotoAndPlay("lookhappy2");
  h.step(80);
  EXPECT_EQ(empty->currentFrame(), 778);
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_TRUE(trace.lines.empty());
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerRig, HoldersAndPropsStayTheSameObjects) {
  auto clip = rig();
  std::map<std::string, std::shared_ptr<rt::DisplayObject>> holders;
  for (const auto& h2 : CustomerData::figureHolders()) holders[h2.holder] = clip->findChild(h2.holder);
  holders["cupholder"] = clip->findChild("cupholder");
  holders["handextra"] = clip->findChild("handextra");
  for (const auto& [label, frame] : clip->labels()) {
    clip->gotoAndPlay(label);
    h.step(2);
    for (const auto& [name, obj] : holders) ASSERT_EQ(clip->findChild(name), obj) << name << " at " << label;
  }
  // a cup put in at the hand-over stays through the presentation and reaction
  auto cup = std::make_shared<rt::Sprite>();
  clip->gotoAndPlay("look");
  clip->findChildAs<rt::Container>("cupholder")->addChild(cup);
  clip->gotoAndPlay("looksundae");
  h.step(70);
  clip->gotoAndPlay("lookhappy3");
  h.step(40);
  EXPECT_EQ(cup->parent(), clip->findChild("cupholder").get());

  // a prop set right after its label keeps its frame through the loop-back
  for (auto [label, prop, frame] : {std::tuple{"readpaper4", "book", "newspaper"}, {"drinkcoffee3", "mug", "soda"}}) {
    clip->gotoAndPlay(label);
    auto held = clip->findChildAs<rt::MovieClip>(prop);
    ASSERT_NE(held, nullptr) << prop;
    held->gotoAndStop(frame);
    h.step(250);
    EXPECT_EQ(clip->findChild(prop), held) << prop;
    EXPECT_EQ(held->currentLabel(), frame) << prop;
  }
  clip->gotoAndPlay("standphone1_2");
  auto phone = clip->findChildAs<rt::MovieClip>("phone");
  phone->gotoAndStop(4);
  h.step(200);
  EXPECT_EQ(clip->findChild("phone"), phone);
  EXPECT_EQ(phone->currentFrame(), 4);
  clip->gotoAndPlay("walk");
  EXPECT_EQ(clip->findChild("phone"), nullptr) << "put away when the customer walks on";
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CustomerRig, AMissingLabelIsLoggedOnceAndTheFigureKeepsItsPose) {
  auto clip = rig();
  clip->gotoAndPlay("lookoverjoyed1");
  h.step(10);
  const int frame = clip->currentFrame();
  const std::vector<int> before = pose(*clip);
  EXPECT_NO_THROW(clip->gotoAndPlay("lookecstatic1"));
  EXPECT_NO_THROW(clip->gotoAndStop("lookecstatic1"));
  auto other = rig();
  EXPECT_NO_THROW(other->gotoAndPlay("lookecstatic1"));
  EXPECT_EQ(clip->currentFrame(), frame);
  EXPECT_EQ(pose(*clip), before);
  EXPECT_TRUE(clip->isPlaying());
  int reported = 0;
  for (const std::string& line : trace.lines) reported += line.find("lookecstatic1") != std::string::npos;
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(h.misses().size(), 3u) << "tests still hear of every miss";
  h.clearMisses();
}

}  // namespace
}  // namespace slush::test
