// A library of small ticking clips for the benchmarks of busy scenes:
// "leaf", 12 frames with a value set every 4 frames and a loop-back, and
// "node", 24 frames holding three tweened leaves (4 live clips in all).
#pragma once

#include "rt/library.h"
#include "rt/movieclip.h"

namespace bench {

inline rt::FrameAction gotoPlayLabel(const std::string& label) {
  rt::FrameAction a;
  a.kind = rt::FrameAction::GotoAndPlay;
  a.label = label;
  return a;
}

inline void addTickingClips(rt::Library& lib) {
  // "leaf": 12 frames, a pose-like value every 4 frames, a loop-back on 12.
  rt::SymbolDef leaf;
  leaf.name = "leaf";
  rt::ClipSymbol lc;
  lc.totalFrames = 12;
  lc.labels = {{"loop", 2}};
  for (int f : {2, 6, 10}) {
    rt::FrameAction a;
    a.kind = rt::FrameAction::SetValue;
    a.name = "pose";
    a.value = f;
    lc.actions[f].push_back(a);
  }
  lc.actions[12].push_back(gotoPlayLabel("loop"));
  leaf.body = lc;
  lib.addSymbol(leaf);

  // "node": 24 frames holding three tweened leaves for its whole timeline.
  rt::SymbolDef node;
  node.name = "node";
  rt::ClipSymbol nc;
  nc.totalFrames = 24;
  for (int i = 0; i < 3; ++i) {
    rt::Placement p;
    p.instanceName = "leaf" + std::to_string(i);
    p.symbol = "leaf";
    p.firstFrame = 1;
    p.lastFrame = 24;
    rt::Keyframe a, b;
    a.frame = 1;
    a.x = i * 10;
    a.tween = true;
    b.frame = 24;
    b.x = i * 10 + 50;
    b.rotation = 90;
    b.alpha = 0.5;
    p.keys = {a, b};
    nc.placements.push_back(p);
  }
  node.body = nc;
  lib.addSymbol(node);
}

}  // namespace bench
