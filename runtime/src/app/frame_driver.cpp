#include <algorithm>

#include "rt/app.h"
#include "rt/log.h"

namespace rt {

FrameDriver& FrameDriver::instance() {
  // Never destroyed: display objects may still unregister at exit.
  static FrameDriver* d = new FrameDriver;
  return *d;
}

void FrameDriver::registerClip(const std::shared_ptr<MovieClip>& clip) {
  clips_.push_back(clip);
}

void FrameDriver::registerEnterFrame(DisplayObject* obj) {
  // Held from now on; an object still inside its constructor is not shared
  // yet and is taken in as soon as it is (added to a parent, or next pass).
  if (auto sp = obj->weak_from_this().lock())
    enterFrame_.push_back(std::static_pointer_cast<DisplayObject>(sp));
  else
    pending_.push_back(obj);
}

void FrameDriver::promote(DisplayObject* obj) {
  auto it = std::find(pending_.begin(), pending_.end(), obj);
  if (it == pending_.end()) return;
  if (auto sp = obj->weak_from_this().lock()) {
    pending_.erase(it);
    enterFrame_.push_back(std::static_pointer_cast<DisplayObject>(sp));
  }
}

void FrameDriver::forget(DisplayObject* obj) {
  pending_.erase(std::remove(pending_.begin(), pending_.end(), obj), pending_.end());
}

size_t FrameDriver::liveClipCount() {
  return static_cast<size_t>(std::count_if(clips_.begin(), clips_.end(), [](auto& w) { return !w.expired(); }));
}

void FrameDriver::prune() {
  // A collection asked for from a frame script leaves the clip list being
  // walked alone; the next tick drops the clips that are gone.
  if (!advancing_)
    clips_.erase(std::remove_if(clips_.begin(), clips_.end(), [](auto& w) { return w.expired(); }), clips_.end());
  std::vector<std::shared_ptr<DisplayObject>> drop;
  auto it = std::stable_partition(enterFrame_.begin(), enterFrame_.end(),
                                  [](auto& o) { return o->hasListener(EventType::ENTER_FRAME); });
  for (auto j = it; j != enterFrame_.end(); ++j) {
    (*j)->onEnterFrameList_ = false;
    drop.push_back(std::move(*j));
  }
  enterFrame_.erase(it, enterFrame_.end());
  // `drop` releases the objects here, after the list is consistent.
}

void FrameDriver::reset() {
  auto held = std::move(enterFrame_);
  enterFrame_.clear();
  for (auto& o : held) o->onEnterFrameList_ = false;
  for (auto* o : pending_) o->onEnterFrameList_ = false;
  pending_.clear();
  clips_.clear();
  snapshotSize_ = 0;
}

void FrameDriver::beginTick() {
  ++tick_;
  clips_.erase(std::remove_if(clips_.begin(), clips_.end(), [](auto& w) { return w.expired(); }), clips_.end());
  snapshotSize_ = clips_.size();
}

void FrameDriver::advanceTimelines() {
  const size_t n = std::min(snapshotSize_, clips_.size());
  // Even a frame script that throws something other than an exception must
  // not leave the list marked as walked, or it would never be pruned again.
  struct Walking {
    bool& flag;
    explicit Walking(bool& f) : flag(f) { flag = true; }
    ~Walking() { flag = false; }
  } walking(advancing_);
  for (size_t i = 0; i < n && i < clips_.size(); ++i) {
    auto clip = clips_[i].lock();
    if (!clip || !clip->isPlaying()) continue;
    try {
      clip->advance();
    } catch (const std::exception& e) {
      logError("clip '" + clip->symbolName() + "': " + e.what());
    }
  }
  snapshotSize_ = 0;
}

void FrameDriver::dispatchEnterFrame() {
  // Objects that started listening since the last pass join the list now.
  if (!pending_.empty()) {
    auto pend = std::move(pending_);
    pending_.clear();
    for (auto* o : pend) {
      if (auto sp = o->weak_from_this().lock())
        enterFrame_.push_back(std::static_pointer_cast<DisplayObject>(sp));
      else
        pending_.push_back(o);  // not shared-owned yet
    }
  }
  struct Entry {
    std::shared_ptr<DisplayObject> obj;
    uint64_t mark;
  };
  std::vector<Entry> snapshot;
  snapshot.reserve(enterFrame_.size());
  for (auto& o : enterFrame_) snapshot.push_back({o, o->listenerIdMark()});
  Event e(EventType::ENTER_FRAME);
  for (auto& s : snapshot) {
    try {
      s.obj->dispatchEnterFrameBefore(e, s.mark);
    } catch (const std::exception& ex) {
      logError(std::string("enterFrame handler on '") + s.obj->describe() + "': " + ex.what());
    }
  }
  snapshot.clear();
  prune();
}

}  // namespace rt
