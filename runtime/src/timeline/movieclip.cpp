#include "rt/movieclip.h"

#include <algorithm>
#include <cmath>

#include "rt/app.h"
#include "rt/library.h"
#include "rt/log.h"
#include "rt/random.h"
#include "rt/strict.h"

namespace rt {

namespace {

const std::string kEmpty;
const std::vector<std::pair<std::string, int>> kNoLabels;

// Deeper nesting of jumps made by frame actions means the art loops.
constexpr int kMaxJumpDepth = 64;

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

ColorTransform lerpColor(const ColorTransform& a, const ColorTransform& b, double t) {
  return ColorTransform(lerp(a.redMultiplier, b.redMultiplier, t), lerp(a.greenMultiplier, b.greenMultiplier, t),
                        lerp(a.blueMultiplier, b.blueMultiplier, t), lerp(a.alphaMultiplier, b.alphaMultiplier, t),
                        lerp(a.redOffset, b.redOffset, t), lerp(a.greenOffset, b.greenOffset, t),
                        lerp(a.blueOffset, b.blueOffset, t), lerp(a.alphaOffset, b.alphaOffset, t));
}

void applyKeys(DisplayObject& obj, const std::vector<Keyframe>& keys, int frame,
               void (*apply)(DisplayObject&, const Keyframe&, const Keyframe*, double)) {
  if (keys.empty()) return;
  // The last key at or before the frame (the first key before it starts);
  // figure rigs hold hundreds of keys on one placement.
  auto after =
      std::upper_bound(keys.begin() + 1, keys.end(), frame, [](int f, const Keyframe& key) { return f < key.frame; });
  size_t k = static_cast<size_t>(after - keys.begin()) - 1;
  const Keyframe& a = keys[k];
  if (a.tween && k + 1 < keys.size() && frame > a.frame) {
    const Keyframe& b = keys[k + 1];
    double t = static_cast<double>(frame - a.frame) / static_cast<double>(b.frame - a.frame);
    apply(obj, a, &b, t);
  } else {
    apply(obj, a, nullptr, 0);
  }
}

}  // namespace

void MovieClip::applyKey(DisplayObject& o, const Keyframe& a, const Keyframe* b, double t) {
  {
    if (!b) {
      ColorTransform ct = a.color;
      ct.alphaMultiplier *= a.alpha;
      o.applyKeyframe(a.x, a.y, a.scaleX, a.scaleY, a.rotation, a.skewX, a.skewY, ct, a.visible);
      return;
    }
    ColorTransform ca = a.color, cb = b->color;
    ca.alphaMultiplier *= a.alpha;
    cb.alphaMultiplier *= b->alpha;
    o.applyKeyframe(lerp(a.x, b->x, t), lerp(a.y, b->y, t), lerp(a.scaleX, b->scaleX, t), lerp(a.scaleY, b->scaleY, t),
                    lerp(a.rotation, b->rotation, t), lerp(a.skewX, b->skewX, t), lerp(a.skewY, b->skewY, t),
                    lerpColor(ca, cb, t), a.visible);
  }
}

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const {
  return entry_ && entry_->def ? entry_->def->clip().totalFrames : 1;
}

const std::vector<std::pair<std::string, int>>& MovieClip::labels() const {
  return entry_ && entry_->def ? entry_->def->clip().labels : kNoLabels;
}

const std::string& MovieClip::currentLabel() const {
  const std::string* best = &kEmpty;
  for (const auto& [name, f] : labels()) {
    if (f > frame_) break;
    best = &name;
  }
  return *best;
}

const std::string& MovieClip::currentFrameLabel() const {
  for (const auto& [name, f] : labels())
    if (f == frame_) return name;
  return kEmpty;
}

bool MovieClip::hasLabel(std::string_view label) const {
  for (const auto& [name, f] : labels())
    if (name == label) return true;
  return false;
}

int MovieClip::resolveLabel(std::string_view label) const {
  for (const auto& [name, f] : labels())
    if (name == label) return f;
  std::string what =
      "label '" + std::string(label) + "' on '" + (symbolName().empty() ? std::string(describe()) : symbolName()) + "'";
  strict::recordMiss(what);
  throw UnknownLabel("unknown frame " + what);
}

int MovieClip::labelFrame(std::string_view label) const {
  return resolveLabel(label);
}

const std::string& MovieClip::symbolName() const {
  return entry_ ? entry_->name : kEmpty;
}
const SymbolDef* MovieClip::symbol() const {
  return entry_ ? entry_->def.get() : nullptr;
}

int MovieClip::clampFrame(int f) const {
  return std::clamp(f, 1, totalFrames());
}

void MovieClip::gotoAndPlay(int frame) {
  gotoFrame(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
  gotoFrame(frame, false);
}
void MovieClip::gotoAndPlay(std::string_view label) {
  if (!hasLabel(label) && ignoreMissingLabel(label)) return;
  gotoFrame(resolveLabel(label), true);
}
void MovieClip::gotoAndStop(std::string_view label) {
  if (!hasLabel(label) && ignoreMissingLabel(label)) return;
  gotoFrame(resolveLabel(label), false);
}

bool MovieClip::ignoreMissingLabel(std::string_view) {
  return false;
}
void MovieClip::nextFrame() {
  gotoFrame(frame_ + 1, false);
}
void MovieClip::prevFrame() {
  gotoFrame(frame_ - 1, false);
}

void MovieClip::addFrameScript(int frame, FrameScript fn) {
  if (fn)
    instanceScripts_[frame] = std::move(fn);
  else
    instanceScripts_.erase(frame);
}

void MovieClip::attach(std::shared_ptr<const SymbolEntry> entry, std::weak_ptr<Library> lib) {
  entry_ = std::move(entry);
  library_ = std::move(lib);
  slots_.clear();
  if (entry_ && entry_->def) slots_.resize(entry_->def->clip().placements.size());
}

void MovieClip::startTimeline() {
  if (started_) return;
  enterFrame(1);
}

void MovieClip::gotoFrame(int frame, bool play) {
  auto keep = weak_from_this().lock();  // an action may drop the last owner
  frame = clampFrame(frame);
  playing_ = play;
  if (frame == frame_ && started_) return;
  enterFrame(frame);
}

void MovieClip::advance() {
  if (!playing_ || !started_) return;
  int total = totalFrames();
  if (total <= 1) return;
  auto keep = weak_from_this().lock();
  enterFrame(frame_ >= total ? 1 : frame_ + 1);
}

void MovieClip::enterFrame(int frame) {
  if (jumpDepth_ >= kMaxJumpDepth) {
    logError("clip '" + symbolName() + "' jumps in a loop at frame " + std::to_string(frame) + "; stopped");
    playing_ = false;
    return;
  }
  ++jumpDepth_;
  if (!started_) {
    // The first frame entry (normally frame 1 at construction) makes the
    // clip live: from the next tick on it advances.
    started_ = true;
    if (totalFrames() > 1)
      if (auto self = std::static_pointer_cast<MovieClip>(weak_from_this().lock()))
        FrameDriver::instance().registerClip(self);
  }
  frame_ = frame;
  uint64_t mark = ++frameEntries_;
  updatePlacements();
  if (frameEntries_ == mark) runActions(frame);
  --jumpDepth_;
}

size_t MovieClip::insertionIndex(size_t slot) const {
  const auto& kids = children();
  // Just above the highest timeline child placed below this slot ...
  for (size_t i = kids.size(); i-- > 0;) {
    int s = kids[i]->timelineSlot_;
    if (s >= 0 && static_cast<size_t>(s) < slot && slots_[static_cast<size_t>(s)].obj == kids[i]) return i + 1;
  }
  // ... else just under the lowest one placed above it, else at the bottom.
  for (size_t i = 0; i < kids.size(); ++i) {
    int s = kids[i]->timelineSlot_;
    if (s >= 0 && static_cast<size_t>(s) > slot && slots_[static_cast<size_t>(s)].obj == kids[i]) return i;
  }
  return 0;
}

void MovieClip::updatePlacements() {
  if (!entry_ || !entry_->def) return;
  const auto& placements = entry_->def->clip().placements;
  const int f = frame_;
  const uint64_t mark = frameEntries_;
  bool masks = false;
  // Leaving spans first, so that a child of a new span never sees the old one.
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    Slot& s = slots_[i];
    if (f >= p.firstFrame && f <= p.lastFrame) continue;
    if (s.obj) {
      auto obj = std::move(s.obj);
      s = {};
      if (obj->parent() == this) {
        for (size_t k = 0; k < children().size(); ++k)
          if (children()[k] == obj) {
            detachAt(k, true);
            break;
          }
        if (frameEntries_ != mark) return;
      }
      obj->timelineSlot_ = -1;
    }
    s.released = false;
  }
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (f < p.firstFrame || f > p.lastFrame) continue;
    Slot& s = slots_[i];
    if (!p.mask.empty()) masks = true;
    if (s.released) continue;
    if (s.obj && s.obj->parent() != this) {
      // Taken away without our noticing (should not happen): let it go.
      s.obj->timelineSlot_ = -1;
      s.obj.reset();
      s.released = true;
      continue;
    }
    if (s.obj) {
      if (p.keys.size() > 1) applyKeys(*s.obj, p.keys, f, &MovieClip::applyKey);
      continue;
    }
    auto lib = library_.lock();
    std::shared_ptr<DisplayObject> obj;
    try {
      if (!lib) throw DisplayError("the library is gone");
      obj = lib->build(p.symbol, false);
    } catch (const std::exception& e) {
      logError("clip '" + symbolName() + "' frame " + std::to_string(f) + ": cannot place '" + p.symbol +
               "': " + e.what());
      s.released = true;  // not retried for the rest of this span
      continue;
    }
    obj->setName(p.instanceName);
    for (const auto& [k, v] : p.props) obj->props().set(k, v);
    obj->timelineSlot_ = static_cast<int>(i);
    obj->artMask_ = p.isMask;
    applyKeys(*obj, p.keys, f, &MovieClip::applyKey);
    s.obj = obj;
    insertAt(obj, insertionIndex(i), true);
    if (frameEntries_ != mark) return;
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) {
      clip->startTimeline();
      if (frameEntries_ != mark) return;
    }
  }
  if (!masks) return;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (p.mask.empty() || !slots_[i].obj) continue;
    std::shared_ptr<DisplayObject> maskObj;
    for (size_t j = 0; j < placements.size(); ++j)
      if (placements[j].instanceName == p.mask && slots_[j].obj) maskObj = slots_[j].obj;
    if (slots_[i].obj->mask() != maskObj) slots_[i].obj->setMask(maskObj);
  }
}

void MovieClip::runActions(int frame) {
  const uint64_t mark = frameEntries_;
  auto guarded = [&](auto&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      logError("clip '" + symbolName() + "' frame " + std::to_string(frame) + ": " + e.what());
    }
    return frameEntries_ == mark;
  };
  if (entry_ && entry_->def) {
    const auto& actions = entry_->def->clip().actions;
    if (auto it = actions.find(frame); it != actions.end())
      for (const FrameAction& a : it->second)
        if (!guarded([&] { runAction(a); })) return;
    if (auto it = entry_->scripts.find(frame); it != entry_->scripts.end()) {
      auto scripts = it->second;  // a script may register others
      for (const auto& fn : scripts)
        if (!guarded([&] { fn(*this); })) return;
    }
  }
  if (auto it = instanceScripts_.find(frame); it != instanceScripts_.end()) {
    auto fn = it->second;
    guarded([&] { fn(*this); });
  }
}

void MovieClip::runAction(const FrameAction& a) {
  auto missing = [&](const std::string& what) {
    std::string msg = what + " (frame " + std::to_string(frame_) + " of '" + symbolName() + "')";
    strict::recordMiss(msg);
    logWarn("frame action: no " + msg);
  };
  switch (a.kind) {
    case FrameAction::Stop:
      stop();
      break;
    case FrameAction::Play:
      play();
      break;
    case FrameAction::GotoAndPlay:
    case FrameAction::GotoAndStop: {
      bool p = a.kind == FrameAction::GotoAndPlay;
      if (a.label.empty())
        gotoFrame(a.frame, p);
      else
        gotoFrame(resolveLabel(a.label), p);
      break;
    }
    case FrameAction::SetValue: {
      DisplayObject* target = this;
      std::shared_ptr<DisplayObject> c;
      if (!a.child.empty()) {
        c = findChild(a.child);
        if (!c) return missing("child '" + a.child + "'");
        target = c.get();
      }
      target->setProp(a.name, a.value);
      break;
    }
    case FrameAction::PlayChild:
    case FrameAction::StopChild: {
      auto c = findChildAs<MovieClip>(a.child);
      if (!c) return missing("clip child '" + a.child + "'");
      bool p = a.kind == FrameAction::PlayChild;
      if (a.label.empty())
        c->gotoFrame(a.frame, p);
      else
        c->gotoFrame(c->resolveLabel(a.label), p);
      break;
    }
    case FrameAction::Pose:
      // Each slot's first child goes to its frame and stops; the first slot
      // without a clip in it ends the pose silently.
      for (const auto& s : a.pose) {
        auto holder = findChildAs<Container>(s.slot);
        if (!holder || holder->numChildren() == 0) break;
        auto part = std::dynamic_pointer_cast<MovieClip>(holder->children().front());
        if (!part) break;
        part->gotoFrame(s.frame, false);
      }
      break;
    case FrameAction::GotoRandomFrame: {
      double r = randomUniform();
      int f = a.base + static_cast<int>(std::ceil(r * a.count));
      gotoFrame(f, a.play);
      break;
    }
    case FrameAction::Script: {
      auto lib = library_.lock();
      const FrameScript* fn = lib ? lib->findScript(a.name) : nullptr;
      if (!fn) return missing("frame script '" + a.name + "'");
      FrameScript copy = *fn;
      copy(*this);
      break;
    }
  }
}

void MovieClip::childRemovedByCode(DisplayObject& child) {
  int s = child.timelineSlot_;
  if (s < 0 || static_cast<size_t>(s) >= slots_.size()) return;
  Slot& slot = slots_[static_cast<size_t>(s)];
  if (slot.obj.get() != &child) return;
  slot.obj.reset();
  slot.released = true;
}

}  // namespace rt
