// Small builders for in-memory symbols used by the runtime tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rt/library.h"
#include "rt/symbols.h"

namespace rt::testing {

// Fields of the keyframe that are not set here keep their defaults.
inline Keyframe key(int frame, double x = 0, double y = 0, bool tween = false) {
  Keyframe k;
  k.frame = frame;
  k.x = x;
  k.y = y;
  k.tween = tween;
  return k;
}

// Relies on the default kind of FrameAction, so changing that default changes what this returns.
inline FrameAction stopAction() {
  return FrameAction{};
}
inline FrameAction playAction() {
  FrameAction a;
  a.kind = FrameAction::Play;
  return a;
}
// A jump (GotoAndPlay / GotoAndStop, PlayChild / StopChild) to a label, or
// to `frame` when the label is empty.
inline FrameAction jump(FrameAction::Kind kind, std::string label, int frame = 0, std::string child = {}) {
  FrameAction a;
  a.kind = kind;
  a.label = std::move(label);
  a.frame = frame;
  a.child = std::move(child);
  return a;
}
inline FrameAction gotoPlay(std::string label) {
  return jump(FrameAction::GotoAndPlay, std::move(label));
}
inline FrameAction gotoPlayFrame(int f) {
  return jump(FrameAction::GotoAndPlay, {}, f);
}
// Frame = base + ceil(random * count), stopped there.
inline FrameAction randomFrame(int base, int count) {
  FrameAction a;
  a.kind = FrameAction::GotoRandomFrame;
  a.base = base;
  a.count = count;
  return a;
}
inline FrameAction setValue(std::string name, Value v, std::string child = {}) {
  FrameAction a;
  a.kind = FrameAction::SetValue;
  a.name = std::move(name);
  a.value = std::move(v);
  a.child = std::move(child);
  return a;
}
inline FrameAction pose(std::vector<FrameAction::PoseSetting> settings) {
  FrameAction a;
  a.kind = FrameAction::Pose;
  a.pose = std::move(settings);
  return a;
}
inline FrameAction script(std::string name) {
  FrameAction a;
  a.kind = FrameAction::Script;
  a.name = std::move(name);
  return a;
}

// A clip symbol under construction.
class ClipBuilder {
 public:
  // Stores a ClipSymbol as the body straight away, because the other builder methods reach into it
  // through clip().
  ClipBuilder(std::string name, int frames) {
    def_.name = std::move(name);
    def_.kind = SymbolKind::Clip;
    ClipSymbol c;
    c.totalFrames = frames;
    def_.body = c;
  }
  ClipBuilder& label(std::string name, int frame) {
    clip().labels.emplace_back(std::move(name), frame);
    return *this;
  }
  ClipBuilder& action(int frame, FrameAction a) {
    // Indexing creates the frame's list on first use, and further actions for that frame are added
    // behind it in call order.
    clip().actions[frame].push_back(std::move(a));
    return *this;
  }
  // A child placed for frames [first, last], one keyframe at `first` unless
  // keys are given.
  ClipBuilder& place(std::string instance, std::string symbol, int first, int last, std::vector<Keyframe> keys = {},
                     std::string mask = {}) {
    Placement p;
    p.instanceName = std::move(instance);
    p.symbol = std::move(symbol);
    p.firstFrame = first;
    p.lastFrame = last;
    // Without keys, a child placed for frames 3 to 9 gets a single keyframe at frame 3, at
    // position 0, 0 and without a tween.
    p.keys = keys.empty() ? std::vector<Keyframe>{key(first)} : std::move(keys);
    p.mask = std::move(mask);
    clip().placements.push_back(std::move(p));
    return *this;
  }
  ClipBuilder& markMask() {
    // Marks the child placed last, so it must directly follow its place() call; with no placement
    // yet, back() would be undefined.
    clip().placements.back().isMask = true;
    return *this;
  }
  ClipBuilder& draw(std::function<void(Graphics&)> fn) {
    // The function runs at once and is not kept, so it may capture locals by reference.
    fn(clip().graphics);
    return *this;
  }
  ClipBuilder& className(std::string cls) {
    clip().className = std::move(cls);
    return *this;
  }
  // Passes the definition without moving from it, so the builder still holds it afterwards.
  void addTo(Library& lib) { lib.addSymbol(def_); }
  SymbolDef& def() { return def_; }

 private:
  // Valid while the body holds a ClipSymbol; code that changes the definition through def() has to
  // keep it that way.
  ClipSymbol& clip() { return def_.clip(); }
  SymbolDef def_;
};

// A shape symbol: a filled rectangle.
inline void addRectShape(Library& lib, const std::string& name, double x, double y, double w, double h) {
  SymbolDef d;
  d.name = name;
  d.kind = SymbolKind::Shape;
  ShapeSymbol s;
  s.graphics.beginFill(0xFF0000);
  s.graphics.drawRect(x, y, w, h);
  s.graphics.endFill();
  d.body = s;
  lib.addSymbol(d);
}

}  // namespace rt::testing
