// The timeline engine: jumps, spans and identity, code takeover, playback,
// labels, frame actions, and rigs shaped like the figure rigs' frame tables.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rt/headless.h"
#include "rt/log.h"
#include "rt/random.h"
#include "symbol_builders.h"

using namespace rt;
using namespace rt::testing;

namespace {

// "tl": 10 frames, labels a@1 mid@5 end@9; "kid" (a 3-frame "part") on
// 3..6, "always" on 1..10; every frame entry is logged.
struct TimelineFixture : ::testing::Test {
  // One harness serves the whole test, so symbols registered in SetUp and clips still held by a
  // test share one library, one tick and one list of misses. The members after it are written to
  // by scripts that capture the fixture.
  Harness h;
  // Frame numbers in the order their scripts ran. Building a clip already adds a 1, so a test that
  // wants just the later entries clears it after make().
  std::vector<int> entered;
  // Counts runs of frame 1 of "part" over all its instances. A new "tl" adds one for "always", and
  // each fresh "kid" adds another, so tests compare against a saved count instead of a fixed
  // number.
  int partStarts = 0;

  void SetUp() override {
    ClipBuilder("part", 3).addTo(h.library());
    h.library().registerFrameScript("part", 1, [this](MovieClip&) { ++partStarts; });
    // "kid" has a tweened first key, so x runs from 0 at frame 3 to 30 at frame 6. Its span lies
    // strictly inside that of "always", which leaves frames on both sides where "kid" is absent
    // and lets tests leave and re-enter the span.
    ClipBuilder("tl", 10)
        .label("a", 1)
        .label("mid", 5)
        .label("end", 9)
        .place("always", "part", 1, 10)
        .place("kid", "part", 3, 6, {key(3, 0, 0, true), key(6, 30, 0)})
        .addTo(h.library());
    // The script logs currentFrame() as seen from inside the frame, so the log also shows that the
    // clip already reports the new frame when its scripts run.
    for (int f = 1; f <= 10; ++f)
      h.library().registerFrameScript("tl", f, [this](MovieClip& c) { entered.push_back(c.currentFrame()); });
  }
  std::shared_ptr<MovieClip> make() { return h.library().createClip("tl"); }
};

}  // namespace

TEST_F(TimelineFixture, JumpAndPlaybackRules) {
  // A row acts on a fresh clip and lists the frames it should enter, in order, and the state it
  // should end in. An empty list matters as much as a full one: it says no frame script ran again.
  struct Case {
    const char* what;
    std::function<void(MovieClip&, Harness&)> run;
    std::vector<int> entered;  // frame entries after construction's [1]
    int frame;
    bool playing;
  };
  const Case cases[] = {
      {"a new clip shows frame 1 and plays", [](MovieClip&, Harness&) {}, {}, 1, true},
      {"a jump runs only its target frame", [](MovieClip& c, Harness&) { c.gotoAndStop(5); }, {5}, 5, false},
      {"going to the current frame runs nothing", [](MovieClip& c, Harness&) { c.gotoAndStop(1); }, {}, 1, false},
      {"frames below 1 clamp to 1", [](MovieClip& c, Harness&) { c.gotoAndPlay(0); }, {}, 1, true},
      {"frames past the end clamp to the last", [](MovieClip& c, Harness&) { c.gotoAndStop(99); }, {10}, 10, false},
      {"a label jump", [](MovieClip& c, Harness&) { c.gotoAndPlay("end"); }, {9}, 9, true},
      {"one frame per tick", [](MovieClip&, Harness& h_) { h_.step(3); }, {2, 3, 4}, 4, true},
      {"wraps after the last frame", [](MovieClip& c, Harness& h_) { c.gotoAndPlay(10), h_.step(); }, {10, 1}, 1, true},
      {"a stopped clip stays", [](MovieClip& c, Harness& h_) { c.stop(), h_.step(5); }, {}, 1, false},
      {"nextFrame stops one on, and not past the end",
       [](MovieClip& c, Harness&) { c.nextFrame(), c.gotoAndStop(10), c.nextFrame(); },
       {2, 10},
       10,
       false},
      {"prevFrame stops one back, not below 1",
       [](MovieClip& c, Harness&) { c.prevFrame(), c.gotoAndStop(3), c.prevFrame(); },
       {3, 2},
       2,
       false},
      {"play after a stop resumes next tick",
       [](MovieClip& c, Harness& h_) { c.gotoAndStop(4), c.play(), h_.step(); },
       {4, 5},
       5,
       true},
  };
  for (const auto& tc : cases) {
    entered.clear();
    // The clip is local to the loop body, so it is released before the next row. A clip kept from
    // an earlier row would go on advancing in step() and mix its entries into the shared log.
    auto clip = make();
    // Frame 1 runs during creation, so the log must hold exactly that one entry before the row
    // starts. It is then cleared, which is why the rows leave out the initial 1.
    ASSERT_EQ(entered, std::vector<int>{1}) << tc.what;
    entered.clear();
    tc.run(*clip, h);
    EXPECT_EQ(entered, tc.entered) << tc.what;
    EXPECT_EQ(clip->currentFrame(), tc.frame) << tc.what;
    EXPECT_EQ(clip->isPlaying(), tc.playing) << tc.what;
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(TimelineFixture, CurrentLabelIsNearestAtOrBefore) {
  auto clip = make();
  // The frames sit on both sides of each label change: 4 still belongs to "a" because "mid" starts
  // at 5, and 8 still belongs to "mid" because "end" starts at 9.
  const std::pair<int, const char*> cases[] = {{1, "a"}, {4, "a"}, {5, "mid"}, {8, "mid"}, {9, "end"}, {10, "end"}};
  for (auto [f, label] : cases) {
    clip->gotoAndStop(f);
    EXPECT_EQ(clip->currentLabel(), label) << f;
  }
  // Unlike currentLabel(), currentFrameLabel() does not look back: it gives "mid" on frame 5
  // itself and nothing on frame 6, although "mid" is still the nearest label there.
  clip->gotoAndStop(5);
  EXPECT_EQ(clip->currentFrameLabel(), "mid");
  clip->gotoAndStop(6);
  EXPECT_EQ(clip->currentFrameLabel(), "");
  EXPECT_EQ(clip->labelFrame("end"), 9);
}

TEST_F(TimelineFixture, UnknownLabelThrowsAndStrictModeRecordsIt) {
  auto clip = make();
  EXPECT_FALSE(clip->hasLabel("nope"));
  EXPECT_TRUE(h.misses().empty()) << "asking first is not a miss";
  EXPECT_THROW(clip->gotoAndPlay("nope"), UnknownLabel);
  EXPECT_THROW(clip->gotoAndStop("nope"), UnknownLabel);
  EXPECT_EQ(clip->currentFrame(), 1) << "a failed jump leaves the clip where it was";
  // Both failed jumps are recorded, even though the caller caught the exceptions. The size is
  // asserted first because the next line indexes the list.
  ASSERT_EQ(h.misses().size(), 2u);
  EXPECT_NE(h.misses()[0].find("nope"), std::string::npos);
}

// A clip class that lets jumps to missing labels pass: the jump changes nothing.
class ForgivingClip : public MovieClip {
 public:
  std::vector<std::string> asked;

 protected:
  // Returning true tells the jump to give up quietly: nothing is thrown, no miss is recorded, and
  // neither the frame nor the playing state changes. Keeping the label lets the test see that the
  // hook was asked once per jump.
  bool ignoreMissingLabel(std::string_view label) override {
    asked.emplace_back(label);
    return true;
  }
};

TEST_F(TimelineFixture, AClipClassMayLetAJumpToAMissingLabelPass) {
  h.library().registerClipClass<ForgivingClip>("tl");
  // The cast gives null if the library built a plain MovieClip, so the assertion after it also
  // checks that the class registered for the symbol name was used.
  auto clip = std::dynamic_pointer_cast<ForgivingClip>(make());
  ASSERT_NE(clip, nullptr);
  clip->gotoAndStop(4);
  // The clip must be playing here, so that a jump which wrongly applied the "stop" half of
  // gotoAndStop would show. The second half of the test mirrors this with a stopped clip and
  // gotoAndPlay.
  clip->play();
  clip->gotoAndStop("nope");
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_TRUE(clip->isPlaying()) << "the playing state is kept as well";
  clip->stop();
  clip->gotoAndPlay("nope");
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->asked, (std::vector<std::string>{"nope", "nope"}));
  clip->gotoAndPlay("end");  // labels it has work as ever
  EXPECT_EQ(clip->currentFrame(), 9);
  EXPECT_TRUE(h.misses().empty());
}

TEST(StrictMode, MissesNoTestLookedAtAreReportedWhenTheHarnessEnds) {
  std::vector<std::vector<std::string>> reports;
  // The reporter is called as a harness goes away, with the misses that were not looked at by
  // then. Storing each call as its own list lets the test count calls as well as misses.
  auto previous = strict::setUnreadReporter([&](const std::vector<std::string>& unread) { reports.push_back(unread); });
  {
    Harness h;
    ClipBuilder("tl", 2).label("a", 1).addTo(h.library());
    auto clip = h.library().createClip("tl");
    EXPECT_THROW(clip->gotoAndStop("gone"), UnknownLabel);
    // Calling misses() marks what is there so far as looked at. The failed createClip comes after
    // this call, so it alone is left unread and "gone" does not appear in the report.
    EXPECT_EQ(h.misses().size(), 1u);  // looked at
    EXPECT_THROW(h.library().createClip("nothing"), UnknownSymbol);
    EXPECT_FALSE(h.library().hasSymbol("asked"));  // asking first is no miss
  }
  {
    Harness h;  // a clean run reports nothing
  }
  // The old reporter goes back before the assertions, because a failing ASSERT leaves the function
  // at once and the installed lambda refers to the local list of reports.
  strict::setUnreadReporter(previous);
  // One call in all: the first harness reported once and the second, which had no misses, did not
  // call the reporter even with an empty list.
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].size(), 1u);
  EXPECT_NE(reports[0][0].find("nothing"), std::string::npos);
}

TEST_F(TimelineFixture, JumpBuildsAndRemovesTimelineChildrenBeforeReturning) {
  auto clip = make();
  EXPECT_EQ(clip->findChild("kid"), nullptr);
  clip->gotoAndStop(3);
  // Holding a shared pointer keeps the child alive after the timeline drops it, so its parent can
  // still be checked once the jump to frame 7 has ended the span.
  auto kid = clip->findChildAs<MovieClip>("kid");
  ASSERT_TRUE(kid);
  EXPECT_EQ(kid->currentFrame(), 1) << "a new child has run its own frame 1";
  clip->gotoAndStop(7);
  EXPECT_EQ(clip->findChild("kid"), nullptr);
  EXPECT_EQ(kid->parent(), nullptr);
}

TEST_F(TimelineFixture, TimelineChildKeepsIdentityInsideItsSpanAndIsNewAfterLeaving) {
  auto clip = make();
  clip->gotoAndStop(3);
  auto kid = clip->findChild("kid");
  int starts = partStarts;
  // The frames go forwards and backwards inside 3..6, touching both ends. Every stop must find the
  // same object, and the unchanged partStarts shows that its frame 1 was not run again either.
  for (int f : {6, 4, 3, 5}) {
    clip->gotoAndStop(f);
    EXPECT_EQ(clip->findChild("kid"), kid) << "frame " << f;
  }
  EXPECT_EQ(partStarts, starts);
  clip->gotoAndStop(2);
  clip->gotoAndStop(4);
  auto again = clip->findChild("kid");
  ASSERT_TRUE(again);
  // The old child is still held here, so its address cannot be reused by the new one and comparing
  // the pointers really tells the two objects apart.
  EXPECT_NE(again, kid) << "re-entering the span makes a new object";
  EXPECT_EQ(partStarts, starts + 1) << "whose frame 1 runs afresh";
  // The whole-timeline child is the same object through wraps and jumps.
  auto always = clip->findChild("always");
  // From 9, four ticks give 10, 1, 2, 3, so the clip passes its end once while "always" stays in
  // place.
  clip->gotoAndPlay(9);
  h.step(4);
  EXPECT_EQ(clip->findChild("always"), always);
}

TEST_F(TimelineFixture, TweenedKeyframesInterpolateLinearly) {
  auto clip = make();
  clip->gotoAndStop(3);
  auto kid = clip->findChild("kid");
  // The value is 30 * (f - 3) / 3, so frame 4 gives 10 and frame 5 gives 20. Frame 4 comes again
  // at the end to show that the position depends on the frame and not on the direction of the
  // jump.
  const std::pair<int, double> xs[] = {{3, 0}, {4, 10}, {5, 20}, {6, 30}, {4, 10}};
  for (auto [f, x] : xs) {
    clip->gotoAndStop(f);
    EXPECT_DOUBLE_EQ(kid->x(), x) << "frame " << f;
  }
}

TEST_F(TimelineFixture, CodeChildrenAreNeverTouched) {
  auto clip = make();
  auto mine = std::make_shared<Sprite>();
  // Sharing a name with a placement must not make the timeline adopt this child, move it or remove
  // it when the span of the real "kid" ends.
  mine->setName("kid");  // even with a timeline name
  clip->addChild(mine);
  clip->gotoAndStop(3);
  // The three are "always", the timeline's "kid" and the code's own child. The timeline child
  // arrives later, yet goes in at index 1, below the one added by code.
  ASSERT_EQ(clip->numChildren(), 3);
  EXPECT_EQ(clip->childAt(2), mine) << "new timeline children go under code-added ones";
  EXPECT_NE(clip->childAt(1), mine);
  clip->gotoAndStop(8);
  clip->gotoAndPlay(10);
  // Two ticks from frame 10 wrap to 1 and end on 2, which lies before the span of "kid". That
  // leaves "always" and the code's child.
  h.step(2);
  EXPECT_EQ(mine->parent(), clip.get());
  EXPECT_EQ(clip->numChildren(), 2);
}

TEST_F(TimelineFixture, CodeTakeoverStopsTheTimelineDrivingAChild) {
  auto clip = make();
  clip->gotoAndStop(3);

  // Removed by code: not re-created while its span lasts.
  auto kid = clip->findChild("kid");
  clip->removeChild(*kid);
  for (int f : {4, 5, 6}) {
    clip->gotoAndStop(f);
    EXPECT_EQ(clip->findChild("kid"), nullptr) << f;
  }
  // Leaving the span is what clears the takeover. While the clip stayed within 3..6, the removal
  // held even for jumps between its frames.
  clip->gotoAndStop(8);
  clip->gotoAndStop(3);
  EXPECT_NE(clip->findChild("kid"), nullptr) << "a new span places it again";

  // Re-parented: not re-created, and not removed from its new parent.
  auto other = std::make_shared<Sprite>();
  kid = clip->findChild("kid");
  other->addChild(kid);
  clip->gotoAndStop(5);
  EXPECT_EQ(clip->findChild("kid"), nullptr);
  // On frame 5 the tween would have put x at 20. It is still 0, the value from frame 3, when the
  // child was moved to another parent.
  EXPECT_DOUBLE_EQ(kid->x(), 0) << "its keyframes no longer apply";
  clip->gotoAndStop(8);
  EXPECT_EQ(kid->parent(), other.get());

  // Transform set by code: stays, keeps its place, leaves with its span.
  clip->gotoAndStop(3);
  kid = clip->findChild("kid");
  kid->setX(100);
  // Frame 5 would give x = 20, so 100 shows that the code's value wins. The timeline still owns
  // the child's lifetime, though, and removes it at frame 7.
  clip->gotoAndStop(5);
  EXPECT_EQ(clip->findChild("kid"), kid);
  EXPECT_DOUBLE_EQ(kid->x(), 100);
  clip->gotoAndStop(7);
  EXPECT_EQ(kid->parent(), nullptr);
}

TEST_F(TimelineFixture, EveryLiveClipAdvancesOnOrOffTheDisplayList) {
  auto offList = make();
  auto parent = make();
  h.stage().addChild(parent);
  parent->gotoAndStop(3);
  auto kid = parent->findChildAs<MovieClip>("kid");
  EXPECT_EQ(kid->currentFrame(), 1);
  h.step(2);
  EXPECT_EQ(offList->currentFrame(), 3);
  EXPECT_EQ(parent->currentFrame(), 3) << "stopped parent";
  EXPECT_EQ(kid->currentFrame(), 3) << "its child plays on";
  // A clip nobody holds any more is gone from the registry.
  size_t live = FrameDriver::instance().liveClipCount();
  offList.reset();
  // Three clips go with it: by frame 3 the clip also holds "always" and its own "kid", and
  // dropping the last reference to the parent releases both.
  EXPECT_EQ(FrameDriver::instance().liveClipCount(), live - 3);
}

TEST_F(TimelineFixture, ClipMadeDuringATickFirstAdvancesOnTheNext) {
  std::vector<std::pair<std::string, int>> drawn;
  std::shared_ptr<MovieClip> fromPress, fromFrame;
  h.app().setRenderer([&](Stage&) {
    if (fromPress) drawn.emplace_back("press", fromPress->currentFrame());
    if (fromFrame) drawn.emplace_back("frame", fromFrame->currentFrame());
  });
  h.stage().listen(EventType::POINTER_DOWN, [&](Event&) { fromPress = make(); });
  auto host = std::make_shared<Sprite>();
  host->listen(EventType::ENTER_FRAME, [&](Event&) {
    // The guard makes the clip once. Without it the second tick would replace it with a new one,
    // and the test would see frame 1 drawn twice.
    if (!fromFrame) fromFrame = make();
  });
  // The press reaches the application inside a tick, as it does from a window.
  h.platform().push(PlatformEvent::pointer(PlatformEvent::Kind::PointerDown, 5, 5));
  h.step();
  h.step();
  using P = std::pair<std::string, int>;
  // Both clips are drawn on frame 1 in the tick that made them and on 2 in the next. Had either
  // joined the timeline pass of its own tick, its first drawn frame would already be 2.
  EXPECT_EQ(drawn, (std::vector<P>{P{"press", 1}, P{"frame", 1}, P{"press", 2}, P{"frame", 2}}));
}

TEST(Timeline, LoopBackFrameIsNeverDrawnAndActionsFollowPlacements) {
  Harness h;
  ClipBuilder("bit", 1).addTo(h.library());
  ClipBuilder("loop", 6).label("head", 2).place("five", "bit", 5, 5).addTo(h.library());
  bool sawChildAtFive = false;
  // This runs after the frame's placements are built, so "five" can be found. The jump then takes
  // the clip to frame 2 inside the same tick, before drawing, and removes the child again.
  h.library().registerFrameScript("loop", 5, [&](MovieClip& c) {
    sawChildAtFive = c.findChild("five") != nullptr;
    c.gotoAndPlay("head");
  });
  auto clip = h.library().createClip("loop");
  std::vector<int> drawn;
  h.app().setRenderer([&](Stage&) { drawn.push_back(clip->currentFrame()); });
  h.step(7);
  // Ticks 1 to 3 show 2, 3, 4; the fourth enters 5 and jumps back, so it draws 2. The cycle is
  // three drawn frames long, although the clip enters four.
  EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4, 2, 3, 4, 2}));
  EXPECT_TRUE(sawChildAtFive);
  EXPECT_EQ(clip->findChild("five"), nullptr);
}

TEST(Timeline, DataActionsCoverEveryKind) {
  Harness h;
  ClipBuilder("sub", 10).label("fireworks", 6).addTo(h.library());
  // One action finds its frame by label and the other by number, so both ways of naming a target
  // are covered. They are aimed at the child "perfect" and leave the clip that runs them where it
  // is.
  FrameAction playChild = jump(FrameAction::PlayChild, "fireworks", 0, "perfect");
  FrameAction stopChild = jump(FrameAction::StopChild, "", 3, "perfect");
  int scriptRuns = 0;
  h.library().registerScript("count", [&](MovieClip&) { ++scriptRuns; });
  ClipBuilder("acts", 8)
      .label("intro1", 4)
      .place("perfect", "sub", 1, 8)
      .place("dragger", "sub", 1, 8)
      .action(1, stopAction())
      .action(2, setValue("eyeFrame", 3))
      .action(2, setValue("startX", 100, "dragger"))
      .action(2, setValue("startOffsetStyle", "right", "dragger"))
      .action(3, playChild)
      .action(4, setValue("mouthFrame", 7))
      .action(4, script("count"))
      .action(5, stopChild)
      .action(6, playAction())
      .addTo(h.library());
  auto clip = h.library().createClip("acts");
  EXPECT_FALSE(clip->isPlaying()) << "frame 1 stops the new clip at construction";
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->prop("eyeFrame").asNumber(), 3);
  // A value with a target name lands on that child's properties, while "eyeFrame" without one
  // lands on the clip itself. Numbers and strings keep their kind.
  auto dragger = clip->child("dragger");
  EXPECT_EQ(dragger->prop("startX").asNumber(), 100);
  EXPECT_EQ(dragger->prop("startOffsetStyle").asString(), "right");
  clip->gotoAndStop(3);
  auto perfect = clip->childAs<MovieClip>("perfect");
  EXPECT_EQ(perfect->currentFrame(), 6);
  EXPECT_TRUE(perfect->isPlaying());
  // A jump to a label with the clip stopped still runs that frame's actions.
  clip->gotoAndStop("intro1");
  EXPECT_EQ(clip->prop("mouthFrame").asNumber(), 7);
  EXPECT_EQ(scriptRuns, 1);
  clip->gotoAndStop(5);
  EXPECT_EQ(perfect->currentFrame(), 3);
  EXPECT_FALSE(perfect->isPlaying());
  // The jump sets the stopped state first and runs the frame's actions after it, so an action has
  // the last word on whether the clip plays.
  clip->gotoAndStop(6);
  EXPECT_TRUE(clip->isPlaying()) << "a play action starts a clip that was sent there stopped";
  EXPECT_TRUE(h.misses().empty());
}

TEST(Timeline, MissingTargetsOfActionsAreLoggedAndRecorded) {
  Harness h;
  FrameAction playChild = jump(FrameAction::PlayChild, "", 2, "warningMC");
  ClipBuilder("bare", 3)
      .action(2, playChild)
      .action(2, script("nothing"))
      .action(2, setValue("v", 1))
      .addTo(h.library());
  // The capture has to exist before the jump, since the messages are written while frame 2 runs.
  LogCapture log;
  auto clip = h.library().createClip("bare");
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->prop("v").asNumber(), 1) << "later actions of the frame still run";
  // One miss is for the child that is not there and one for the script name that is not
  // registered. Neither throws out of the jump, which is how the third action still gets its turn.
  EXPECT_EQ(h.misses().size(), 2u);
  EXPECT_TRUE(log.contains("warningMC"));
  EXPECT_TRUE(log.contains("nothing"));
}

TEST(Timeline, RandomFrameActionDrawsFromTheRuntimeSource) {
  Harness h;
  ClipBuilder("cover", 5).action(1, randomFrame(1, 4)).addTo(h.library());
  // The expected frames follow 1 + ceil(4 * r): 0.25 gives 1 + 1 = 2, 0.26 gives 1 + 2 = 3 and
  // 0.999 gives 1 + 4 = 5. The pair around 0.25 pins down on which side a boundary falls.
  const std::pair<double, int> cases[] = {{0.0, 1}, {0.1, 2}, {0.25, 2}, {0.26, 3}, {0.6, 4}, {0.999, 5}};
  for (auto [r, frame] : cases) {
    // The capture r = r makes a copy with its own name, because a structured binding cannot be
    // captured directly before C++20. The source must be set before the clip is made, as the draw
    // happens in its frame 1.
    setRandomSource([r = r] { return r; });
    auto c = h.library().createClip("cover");
    EXPECT_EQ(c->currentFrame(), frame) << r;
    EXPECT_FALSE(c->isPlaying());
  }
  setRandomSource({});
}

TEST(Timeline, ClipClassesAddFrameScriptsThatRunFromConstruction) {
  struct Rig : MovieClip {
    std::vector<int> seen;
    // Scripts added in the constructor are in place before the clip runs its first frame, so the
    // script for frame 1 is not missed. The cast to Rig holds because each instance adds the
    // scripts to itself.
    Rig() {
      addFrameScript(1, [](MovieClip& c) { static_cast<Rig&>(c).seen.push_back(1); });
      addFrameScript(3, [](MovieClip& c) {
        static_cast<Rig&>(c).seen.push_back(3);
        c.stop();
      });
    }
  };
  Harness h;
  ClipBuilder("rigMC", 4).addTo(h.library());
  // This symbol is tied to its class through className, while "rigMC" is tied through its own
  // symbol name. The loop below expects the same behaviour from both.
  ClipBuilder("other", 4).className("RigClass").addTo(h.library());
  h.library().registerClipClass<Rig>("rigMC");
  h.library().registerClipClass<Rig>("RigClass");
  for (const char* name : {"rigMC", "other"}) {
    auto rig = std::dynamic_pointer_cast<Rig>(h.library().createClip(name));
    ASSERT_TRUE(rig) << name;
    EXPECT_EQ(rig->seen, std::vector<int>{1});
    // Four ticks would wrap a four-frame clip back to 1. The script on frame 3 stops it after two,
    // so the remaining ticks change nothing.
    h.step(4);
    EXPECT_EQ(rig->seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(rig->currentFrame(), 3);
  }
  ClipBuilder("orphan", 2).className("NoSuchClass").addTo(h.library());
  // A symbol that names a class must find it registered; it does not fall back to a plain clip.
  // The failure is also recorded as a miss.
  EXPECT_THROW(h.library().createClip("orphan"), UnknownClass);
  EXPECT_EQ(h.misses().size(), 1u);
}

TEST(Timeline, FrameActionsThatJumpInACircleAreStopped) {
  Harness h;
  // Frame 2 sends the clip to 3 and frame 3 sends it back to 2, so without a limit the jump would
  // not return. The engine gives up, stops the clip and logs it.
  ClipBuilder("pingpong", 4).action(2, gotoPlayFrame(3)).action(3, gotoPlayFrame(2)).addTo(h.library());
  LogCapture log;
  auto clip = h.library().createClip("pingpong");
  clip->gotoAndPlay(2);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_TRUE(log.contains("loop"));
}

TEST(Timeline, AFailingFrameScriptIsLoggedAndTheOtherClipsGoOn) {
  Harness h;
  ClipBuilder("bad", 3).addTo(h.library());
  ClipBuilder("good", 3).addTo(h.library());
  // The exception must stay inside the pass: step() returns normally, the failing clip keeps the
  // frame it had entered, and the other clip still advances.
  h.library().registerFrameScript("bad", 2, [](MovieClip&) { throw std::runtime_error("boom"); });
  LogCapture log;
  auto bad = h.library().createClip("bad");
  auto good = h.library().createClip("good");
  h.step();
  EXPECT_EQ(bad->currentFrame(), 2);
  EXPECT_EQ(good->currentFrame(), 2);
  EXPECT_TRUE(log.contains("boom"));
}

TEST(Timeline, MasksFromPlacements) {
  Harness h;
  addRectShape(h.library(), "box", 0, 0, 10, 10);
  ClipBuilder("masked", 2)
      .place("windowmask", "box", 1, 2)
      .markMask()
      .place("art", "box", 1, 2, {}, "windowmask")
      .addTo(h.library());
  auto clip = h.library().createClip("masked");
  auto art = clip->child("art");
  auto m = clip->child("windowmask");
  EXPECT_EQ(art->mask(), m);
  EXPECT_TRUE(m->isMaskObject());
  EXPECT_FALSE(art->isMaskObject());
}

TEST(Timeline, BrokenDefinitionsAreRefusedWithTheirPlace) {
  Harness h;
  struct Case {
    const char* what;
    // Adds one fault to an otherwise valid three-frame clip, so a refusal can come from that fault
    // alone.
    std::function<void(ClipBuilder&)> spoil;
    const char* mentions;
  };
  const Case cases[] = {
      {"label past the end", [](ClipBuilder& b) { b.label("x", 9); }, "labels[0]"},
      {"duplicate label", [](ClipBuilder& b) { b.label("x", 1).label("x", 2); }, "twice"},
      {"span past the end", [](ClipBuilder& b) { b.place("p", "s", 2, 7); }, "placements[0] 'p'"},
      {"keys out of order",
       [](ClipBuilder& b) {
         b.place("p", "s", 1, 3, {key(2), key(1)});
       },
       "keys[1]"},
      {"action past the end", [](ClipBuilder& b) { b.action(6, stopAction()); }, "frame 6"},
      {"jump to a missing label", [](ClipBuilder& b) { b.action(1, gotoPlay("gone")); }, "gone"},
  };
  for (const auto& c : cases) {
    ClipBuilder b("broken", 3);
    b.def().sourceFile = "clips.json";
    c.spoil(b);
    // A plain try block is used instead of EXPECT_THROW because the text is checked too: it must
    // name the symbol, the source file and the spot at fault. Reaching the line after addTo means
    // the definition was accepted.
    try {
      b.addTo(h.library());
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const SymbolError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("broken"), std::string::npos) << msg;
      EXPECT_NE(msg.find("clips.json"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.mentions), std::string::npos) << msg;
    }
  }
  ClipBuilder("once", 1).addTo(h.library());
  // Symbol names are unique within a library: a second definition is refused even when it is
  // identical to the first.
  EXPECT_THROW(ClipBuilder("once", 1).addTo(h.library()), SymbolError);
}

// --- rigs shaped like the figure rigs' frame tables -------------------------

namespace {

using PS = FrameAction::PoseSetting;

// A parade-like rig: six pose slots, a walk loop 10..40 whose shoes step
// every 30 frames, a banner loop and a one-frame still.
struct RigFixture : ::testing::Test {
  Harness h;
  // Names of the holder clips, used both to place them and to fill them. This is not the order in
  // which a pose is applied; that order is set by the list inside SetUp.
  const std::vector<std::string> slots{"mouth", "eyes", "fronthand", "backhand", "front_shoe", "back_shoe"};

  void SetUp() override {
    ClipBuilder("holder", 1).addTo(h.library());
    // Needs at least as many frames as the highest pose number used, 16 here, because a jump past
    // the end would clamp to the last frame and hide a wrong pose.
    ClipBuilder("part", 22).addTo(h.library());
    ClipBuilder b("paradeMC", 60);
    for (const auto& s : slots) b.place(s, "holder", 1, 60);
    // Builds a full keyframe that sets all six slots, with the eyes fixed at 1. The settings are
    // applied in the listed order, mouth, eyes, shoes, hands, and the empty-slot test depends on
    // the front shoe coming before the hands.
    auto full = [](int m, int fs, int bs, int fh, int bh) {
      return pose(
          {{"mouth", m}, {"eyes", 1}, {"front_shoe", fs}, {"back_shoe", bs}, {"fronthand", fh}, {"backhand", bh}});
    };
    b.label("walk", 10).label("walk_2", 20).label("walkbanner", 41).label("still", 50);
    b.action(10, full(12, 1, 1, 1, 1));
    // A partial keyframe names one slot and leaves the other five as they were. That is why the
    // pose on a given frame can depend on the frames passed before it.
    b.action(15, pose({{"back_shoe", 2}}));
    b.action(20, full(12, 1, 3, 1, 1));
    b.action(22, pose({{"back_shoe", 2}}));
    b.action(23, pose({{"back_shoe", 1}}));
    b.action(30, full(12, 2, 1, 1, 1));
    b.action(35, pose({{"front_shoe", 3}}));
    b.action(37, pose({{"front_shoe", 2}}));
    b.action(38, pose({{"front_shoe", 1}}));
    // The loop-back sits on its own frame after the last visible one, so 40 is entered but jumps
    // to 10 before anything is drawn.
    b.action(40, gotoPlay("walk"));
    b.action(41, full(16, 1, 1, 6, 5));
    b.action(49, gotoPlay("walkbanner"));
    b.action(50, full(11, 1, 1, 3, 2));
    // Added after the pose on the same frame, so the slots are set before the clip stops.
    b.action(50, stopAction());
    b.addTo(h.library());
  }
  // With fill set, each holder gets a part added by code, which the holders' timelines leave
  // alone. Without it the holders stay empty, so a pose finds nothing to set.
  std::shared_ptr<MovieClip> makeRig(bool fill = true) {
    auto rig = h.library().createClip("paradeMC");
    if (fill)
      for (const auto& s : slots) {
        auto part = h.library().createClip("part");
        part->setName("clip");
        rig->childAs<Container>(s)->addChild(part);
      }
    return rig;
  }
  // Reads the pose as the current frame of the first child in the slot, so the slot must have been
  // filled.
  int poseOf(MovieClip& rig, const std::string& slot) {
    return rig.childAs<Container>(slot)->childAtAs<MovieClip>(0)->currentFrame();
  }
};

}  // namespace

TEST_F(RigFixture, WalkLoopShowsFrames10To39WithTheShoesStepping) {
  auto rig = makeRig();
  h.stage().addChild(rig);
  std::vector<int> frames, back, front;
  h.app().setRenderer([&](Stage&) {
    frames.push_back(rig->currentFrame());
    back.push_back(poseOf(*rig, "back_shoe"));
    front.push_back(poseOf(*rig, "front_shoe"));
  });
  rig->gotoAndPlay("walk");
  EXPECT_EQ(poseOf(*rig, "mouth"), 12) << "the label's pose is set by the jump itself";
  // The jump itself shows frame 10 without drawing, so drawing starts at 11. Ticks 1 to 29 draw 11
  // to 39, tick 30 enters 40 and lands on 10, and tick 31 draws 11.
  h.step(31);
  std::vector<int> expectFrames;
  for (int f = 11; f <= 39; ++f) expectFrames.push_back(f);
  expectFrames.push_back(10);
  expectFrames.push_back(11);
  EXPECT_EQ(frames, expectFrames);
  // Back shoe 1,2,3,2,1 over frames 10..23; front shoe 1,2,3,2,1 over 10..38.
  auto at = [&](const std::vector<int>& v, int frame) { return v[static_cast<size_t>(frame - 11)]; };
  EXPECT_EQ((std::vector<int>{at(back, 14), at(back, 15), at(back, 20), at(back, 22), at(back, 23)}),
            (std::vector<int>{1, 2, 3, 2, 1}));
  EXPECT_EQ((std::vector<int>{at(front, 29), at(front, 30), at(front, 35), at(front, 37), at(front, 38)}),
            (std::vector<int>{1, 2, 3, 2, 1}));
  // Still 12 one tick after the pose was set again at frame 10, so a pose leaves its part stopped
  // on the chosen frame; a playing part would have moved on.
  EXPECT_EQ(poseOf(*rig, "mouth"), 12);
  EXPECT_EQ(poseOf(*rig, "fronthand"), 1);
  // The slot holders and their parts are the same objects throughout.
  EXPECT_EQ(rig->childAs<Container>("mouth")->numChildren(), 1);
}

TEST_F(RigFixture, EnteringBetweenFullKeyframesLeavesSlotsAsTheyWere) {
  auto rig = makeRig();
  rig->gotoAndPlay("walkbanner");
  EXPECT_EQ(poseOf(*rig, "mouth"), 16);
  EXPECT_EQ(poseOf(*rig, "fronthand"), 6);
  // A jump does not replay the keyframes between the label and its target. Frame 25 has no
  // settings, so the banner pose from frame 41 stays, with the mouth at 16.
  rig->gotoAndPlay(25);  // no entry there
  EXPECT_EQ(poseOf(*rig, "mouth"), 16);
  rig->gotoAndPlay("walk_2");  // a variant on a full keyframe
  EXPECT_EQ(poseOf(*rig, "mouth"), 12);
  EXPECT_EQ(poseOf(*rig, "back_shoe"), 3);
  EXPECT_EQ(poseOf(*rig, "fronthand"), 1);
}

TEST_F(RigFixture, MovedOnToTheLoopBackFrameItLoopsAtOnce) {
  auto rig = makeRig();
  rig->gotoAndPlay("walk_2");
  // 20 + 20 is 40, whose action jumps to "walk". That jump finishes inside this call, so the clip
  // is already on 10 when it returns, without a tick.
  rig->gotoAndPlay(rig->currentFrame() + 20);  // lands on 40, the loop-back
  EXPECT_EQ(rig->currentFrame(), 10);
  EXPECT_EQ(rig->currentLabel(), "walk");
}

TEST_F(RigFixture, StillPoseStopsAndStays) {
  auto rig = makeRig();
  // Asked to play, yet it ends up stopped, because the stop action on frame 50 runs after the jump
  // has set the playing state.
  rig->gotoAndPlay("still");
  EXPECT_FALSE(rig->isPlaying());
  h.step(5);
  EXPECT_EQ(rig->currentFrame(), 50);
  EXPECT_EQ(poseOf(*rig, "mouth"), 11);
  EXPECT_EQ(poseOf(*rig, "backhand"), 2);
}

TEST_F(RigFixture, AnEmptySlotEndsThePoseSilently) {
  auto rig = makeRig();
  rig->childAs<Container>("front_shoe")->removeChildren();
  rig->gotoAndStop("walkbanner");  // mouth, eyes set; front shoe empty: the rest keep theirs
  rig->gotoAndPlay("still");
  EXPECT_EQ(poseOf(*rig, "mouth"), 11);
  EXPECT_EQ(poseOf(*rig, "eyes"), 1);
  // The "still" pose would have set 2, and "walkbanner" before it 5. The part is still on its
  // starting frame, since no tick has run and no setting got as far as the hands.
  EXPECT_EQ(poseOf(*rig, "backhand"), 1) << "not reached: the keyframe ended at the empty front shoe";
  EXPECT_FALSE(rig->isPlaying()) << "the stop after the settings still happens";
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(RigFixture, AnEmptyRigLoopsAndStopsWithoutErrors) {
  auto rig = makeRig(false);
  LogCapture log;
  rig->gotoAndPlay("walk");
  // After 35 ticks the rig has looped once and is at 15. The range check asks just that it stayed
  // within the visible loop, 10 to 39.
  h.step(35);
  EXPECT_GE(rig->currentFrame(), 10);
  EXPECT_LT(rig->currentFrame(), 40);
  rig->gotoAndPlay("still");
  EXPECT_FALSE(rig->isPlaying());
  // An empty slot counts as normal, so neither the log nor the misses may mention it, even over
  // many keyframes.
  EXPECT_EQ(log.text(), "");
  EXPECT_TRUE(h.misses().empty());
}

TEST(RigProps, CoverChosenWheneverTheBookSlotArrivesAtItsFrame) {
  Harness h;
  // The draw sits on frame 1 of "comic", so it happens once for each new instance. The slot's
  // cover therefore changes exactly when the placement is built again.
  ClipBuilder("comic", 5).action(1, randomFrame(1, 4)).addTo(h.library());
  ClipBuilder("book", 3)
      .label("book", 1)
      .label("comics", 2)
      .label("newspaper", 3)
      .place("cover", "comic", 2, 2)
      .addTo(h.library());
  ClipBuilder("readerMC", 4).place("book", "book", 1, 4).addTo(h.library());
  auto reader = h.library().createClip("readerMC");
  auto book = reader->childAs<MovieClip>("book");
  double next = 0.1;
  // The source reads next by reference, so changing the variable changes later draws. It also
  // means the source has to be replaced before this function returns, which the last line does.
  setRandomSource([&] { return next; });
  book->gotoAndStop("comics");
  EXPECT_EQ(book->childAs<MovieClip>("cover")->currentFrame(), 2);
  h.step(3);
  EXPECT_EQ(book->childAs<MovieClip>("cover")->currentFrame(), 2) << "kept while the slot stays on the frame";
  // 0.9 gives 1 + ceil(3.6) = 5, unlike the 2 from 0.1, so the later check can tell a new draw
  // from a kept cover.
  next = 0.9;
  book->gotoAndStop("newspaper");
  EXPECT_EQ(book->findChild("cover"), nullptr);
  book->gotoAndStop("comics");
  EXPECT_EQ(book->childAs<MovieClip>("cover")->currentFrame(), 5) << "a new draw";
  setRandomSource({});
}

TEST(RigProps, SpectatorHaltsOnFrameOneAfterItsSettings) {
  Harness h;
  ClipBuilder("holder", 1).addTo(h.library());
  ClipBuilder("shoe", 3).addTo(h.library());
  ClipBuilder b("spectatorMC", 30);
  b.place("front_shoe", "holder", 1, 30).place("back_shoe", "holder", 1, 30);
  b.action(1, pose({{"front_shoe", 3}, {"back_shoe", 3}})).action(1, stopAction());
  b.addTo(h.library());
  // The art fills the slots: parts placed inside the holders on their own timelines.
  ClipBuilder("filledHolder", 1).place("clip", "shoe", 1, 1).addTo(h.library());
  ClipBuilder c("spectatorFilledMC", 30);
  c.place("front_shoe", "filledHolder", 1, 30).place("back_shoe", "filledHolder", 1, 30);
  // The pose on frame 1 reaches parts nested two levels down, so the holders and their own
  // children must be built before the outer clip runs its first actions.
  c.action(1, pose({{"front_shoe", 3}, {"back_shoe", 3}})).action(1, stopAction());
  c.addTo(h.library());
  auto s = h.library().createClip("spectatorFilledMC");
  h.step(4);
  EXPECT_EQ(s->currentFrame(), 1);
  // A dotted path walks down through the holder to the part inside it. The part is still on 3
  // after four ticks, because the pose stopped it there.
  EXPECT_EQ(s->childAs<MovieClip>("front_shoe.clip")->currentFrame(), 3);
  EXPECT_EQ(s->childAs<MovieClip>("back_shoe.clip")->currentFrame(), 3);
  auto empty = h.library().createClip("spectatorMC");
  EXPECT_FALSE(empty->isPlaying());
}

TEST(Timeline, AChildJumpedBeforeItsFirstFrameStillPlaysOn) {
  Harness h;
  ClipBuilder("inner", 5).addTo(h.library());
  ClipBuilder("outer", 2).place("inner", "inner", 2, 2).addTo(h.library());
  auto outer = h.library().createClip("outer");
  // The listener sits on the parent and sees the child's event as it is added, before the child
  // has run its own first frame. The jump to 3 must neither be reset to frame 1 nor cost the child
  // its place in later ticks.
  outer->listen(EventType::ADDED, [](Event& e) {
    if (auto* c = e.targetAs<MovieClip>()) c->gotoAndPlay(3);
  });
  outer->gotoAndStop(2);
  auto inner = outer->childAs<MovieClip>("inner");
  EXPECT_EQ(inner->currentFrame(), 3);
  h.step();
  EXPECT_EQ(inner->currentFrame(), 4);
}

TEST(TimelineCollection, ACollectionAskedForByAFrameScriptLeavesTheTimelinePassWhole) {
  Harness h;
  ClipBuilder("ticker", 5).addTo(h.library());
  ClipBuilder("collector", 5).addTo(h.library());
  auto gone = h.library().createClip("ticker");
  auto collector = h.library().createClip("collector");
  auto after = h.library().createClip("ticker");
  // Frame 2 of the collector drops the clip before it and asks for a
  // collection while the pass is still walking the clips.
  h.library().registerFrameScript("collector", 2, [&](MovieClip&) {
    gone.reset();
    h.app().requestGC();
  });
  h.step();
  EXPECT_EQ(collector->currentFrame(), 2);
  // This clip comes after the collector, so it shows that dropping an earlier entry did not make
  // the pass skip one; a second advance in the same tick would show as 3.
  EXPECT_EQ(after->currentFrame(), 2);
  h.step();
  EXPECT_EQ(after->currentFrame(), 3);
  EXPECT_EQ(FrameDriver::instance().liveClipCount(), 2u);
}

// Whatever sends the clip to another frame (a data action, a symbol's frame
// script, or a child's first frame built on the way) ends the frame it left:
// the actions still queued for that frame never run.
TEST(Timeline, AJumpAwayEndsTheFramesOtherActions) {
  Harness h;
  std::vector<std::string> log;
  // Makes a script that logs its text. The text is copied into the script, because the argument is
  // gone by the time the script runs, while the log is shared by reference.
  auto note = [&](std::string what) { return [&log, what](MovieClip&) { log.push_back(what); }; };
  h.library().registerScript("noted", note("named script"));
  ClipBuilder("hops", 1).addTo(h.library());
  // Runs while the parent is still building its frame 5, and needs the child to have its parent by
  // then. The parent is moved to 6 from inside its own jump.
  h.library().registerFrameScript("hops", 1, [](MovieClip& c) {
    if (auto* parent = dynamic_cast<MovieClip*>(c.parent())) parent->gotoAndStop(6);
  });
  ClipBuilder("jumper", 8)
      // Frame 2: a data action jumps between two others.
      .action(2, setValue("before", 1))
      .action(2, gotoPlayFrame(6))
      .action(2, setValue("after", 1))
      .action(2, script("noted"))
      // Frame 4: the data actions run, then the first script jumps.
      .action(4, setValue("data4", 1))
      // Frame 5: the only child built here sends its parent on.
      .place("hopper", "hops", 5, 5)
      .action(5, setValue("data5", 1))
      .addTo(h.library());
  h.library().registerFrameScript("jumper", 2, note("script 2"));
  // Scripts for one frame run in the order they were registered, after the data actions, so this
  // one jumps while the note added after it is still waiting.
  h.library().registerFrameScript("jumper", 4, [](MovieClip& c) { c.gotoAndStop(7); });
  h.library().registerFrameScript("jumper", 4, note("second script 4"));
  h.library().registerFrameScript("jumper", 5, note("script 5"));
  h.library().registerFrameScript("jumper", 6, note("script 6"));
  h.library().registerFrameScript("jumper", 7, note("script 7"));
  // The row jumps to "from" and then compares the scripts logged, the final frame, and which
  // properties were set or left undefined. The undefined ones prove that a data action did not
  // run, since those write no log.
  struct Case {
    const char* what;
    int from;
    std::vector<std::string> log;
    int frame;
    std::vector<const char*> set, unset;
  };
  const Case cases[] = {
      {"a data jump skips the data actions and scripts after it", 2, {"script 6"}, 6, {"before"}, {"after"}},
      {"a script's jump skips the scripts after it", 4, {"script 7"}, 7, {"data4"}, {}},
      {"a child's jump while the frame is built skips all of the frame's actions", 5, {"script 6"}, 6, {}, {"data5"}},
  };
  for (const Case& c : cases) {
    auto clip = h.library().createClip("jumper");
    log.clear();
    clip->gotoAndStop(c.from);
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.what;
    for (const char* key : c.set) EXPECT_TRUE(clip->prop(key).isNumber()) << c.what << ": " << key;
    for (const char* key : c.unset) EXPECT_TRUE(clip->prop(key).isUndefined()) << c.what << ": " << key;
  }
  // An instance's own frame script comes last and is skipped the same way.
  auto clip = h.library().createClip("jumper");
  clip->addFrameScript(4, note("instance script 4"));
  log.clear();
  clip->gotoAndStop(4);
  EXPECT_EQ(log, std::vector<std::string>{"script 7"});
  EXPECT_TRUE(h.misses().empty());
}

// Colour, alpha and visibility set by code stay as code left them while the
// timeline goes on driving the child's position, and each is taken over on
// its own.
TEST(Timeline, ColourAndVisibilitySetByCodeStaySet) {
  Harness h;
  ClipBuilder("part", 1).addTo(h.library());
  // The tween covers four steps from frame 1 to 5: x gains 10 a frame, alpha loses 0.2, and the
  // red offset gains 20, which gives 20, 0.6 and 40 on frame 3.
  Keyframe first = key(1, 0, 0, true), last = key(5, 40, 0);
  first.alpha = 1;
  last.alpha = 0.2;
  last.visible = false;
  last.color.redOffset = 80;
  ClipBuilder("fade", 6).place("kid", "part", 1, 6, {first, last}).addTo(h.library());
  auto clip = h.library().createClip("fade");
  clip->stop();
  auto kid = clip->child("kid");

  clip->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(kid->x(), 20);
  EXPECT_NEAR(kid->alpha(), 0.6, 1e-9) << "the timeline drives it until code takes over";

  // Done on frame 3, in the middle of the tween, so each value the code takes over differs from
  // what the keyframe on 5 would give.
  kid->setAlpha(0.9);
  kid->setVisible(true);
  clip->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(kid->x(), 40) << "position is still the timeline's";
  EXPECT_DOUBLE_EQ(kid->alpha(), 0.9);
  EXPECT_TRUE(kid->visible()) << "the keyframe hides it, but code showed it";
  // The red offset stays at the 40 it had on frame 3 instead of reaching 80. Alpha is part of the
  // colour, so setting it takes over the whole transform.
  EXPECT_DOUBLE_EQ(kid->colorTransform().redOffset, 40) << "alpha set by code keeps the whole colour it had";

  ColorTransform tint;
  tint.blueOffset = 30;
  clip->gotoAndStop(1);
  kid->setColorTransform(tint);
  kid->setVisible(false);
  // This part uses playback instead of a jump: two ticks lead from 2 to 4, where x is 30. Driving
  // the position must not bring back the timeline's colour or visibility on the way.
  clip->gotoAndPlay(2);
  h.step(2);
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_DOUBLE_EQ(kid->colorTransform().blueOffset, 30);
  EXPECT_FALSE(kid->visible());
  EXPECT_DOUBLE_EQ(kid->x(), 30);
}
