// A headless harness with the customer art and the figure clip classes, and
// helpers to read a rig's frame table and the frames of its posed parts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/CustomerData.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/random.h"
#include "support/ArtSubset.h"
#include "support/StandInProfile.h"
#include "support/TraceCapture.h"

namespace slush::test {

inline const std::vector<std::string> kPoseSlots = {"mouth",    "eyes",       "fronthand",
                                                    "backhand", "front_shoe", "back_shoe"};

// One scripted frame of a rig: its pose settings in order and its action.
struct FrameEntry {
  std::vector<std::pair<std::string, int>> settings;
  enum { NONE, LOOP, STOP } action = NONE;
  std::string target;  // the label a loop-back goes to
};

class RigFixture : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"customers/"});
    return set;
  }

  RigFixture() {
    registerArt(h.library(), art());
    roster.setProfile(&profile);
  }
  ~RigFixture() override { rt::setRandomSource(nullptr); }

  std::shared_ptr<rt::MovieClip> rig(const char* name = "customerMC", const char* customer = "Barnaby") {
    auto clip = h.library().createClip(name);
    if (customer) roster.buildCustomer(customer, *clip, true);
    return clip;
  }

  static int partFrame(rt::MovieClip& rig, const std::string& slot) {
    auto holder = rig.findChildAs<rt::Container>(slot);
    if (!holder || holder->numChildren() == 0) return 0;
    auto part = std::dynamic_pointer_cast<rt::MovieClip>(holder->childAt(0));
    return part ? part->currentFrame() : 0;
  }
  // mouth, eyes, front hand, back hand, front shoe, back shoe
  static std::vector<int> pose(rt::MovieClip& rig) {
    std::vector<int> out;
    for (const std::string& s : kPoseSlots) out.push_back(partFrame(rig, s));
    return out;
  }

  // What a rig shows over `ticks` frames from a label: the frame and the
  // pose of each one.
  struct Run {
    std::vector<int> frames;
    std::vector<std::vector<int>> poses;
    // one pose slot (an index into kPoseSlots) over the run
    std::vector<int> slot(size_t i) const {
      std::vector<int> out;
      for (const auto& p : poses) out.push_back(p[i]);
      return out;
    }
  };
  Run play(rt::MovieClip& clip, const char* label, int ticks) {
    Run run;
    clip.gotoAndPlay(label);
    for (int i = 0; i < ticks; ++i) {
      run.frames.push_back(clip.currentFrame());
      run.poses.push_back(pose(clip));
      h.step();
    }
    return run;
  }

  // The rig's frame table as its symbol holds it.
  std::map<int, FrameEntry> frameTable(const char* symbol) {
    std::map<int, FrameEntry> out;
    auto def = h.library().find(symbol);
    EXPECT_NE(def, nullptr) << symbol;
    if (!def) return out;
    for (const auto& [frame, actions] : def->clip().actions) {
      FrameEntry e;
      for (const rt::FrameAction& a : actions) {
        if (a.kind == rt::FrameAction::Pose)
          for (const auto& s : a.pose) e.settings.emplace_back(s.slot, s.frame);
        else if (a.kind == rt::FrameAction::GotoAndPlay) {
          e.action = FrameEntry::LOOP;
          e.target = a.label;
        } else if (a.kind == rt::FrameAction::Stop) {
          e.action = FrameEntry::STOP;
        } else {
          ADD_FAILURE() << symbol << " frame " << frame << ": an action a rig does not use";
        }
      }
      out[frame] = e;
    }
    return out;
  }

  rt::Harness h;
  TraceCapture trace;
  StandInProfile profile;
  CustomerData roster;
};

}  // namespace slush::test
