/*
 * Delivers events to listeners and carries them up the chain of parents. Each dispatcher shares
 * its listener table through a shared_ptr, while a handle holds a weak reference and an id, so it
 * may outlive the dispatcher. A dispatch first fixes the path of objects, then each object calls a
 * snapshot of its matching listeners. Removing a listener both drops its entry from the table and
 * sets its removed flag, which tells a pass already under way to skip it.
 */
#include "rt/events.h"

#include <algorithm>
#include <cstdio>

namespace rt {

std::string Event::formatToString(const std::string& className, const std::string& extra) const {
  std::string s = "[" + className + " type=\"" + type + "\" bubbles=" + (bubbles ? "true" : "false") +
                  " cancelable=" + (cancelable ? "true" : "false") +
                  " eventPhase=" + std::to_string(static_cast<int>(phase));
  if (!extra.empty()) s += " " + extra;
  return s + "]";
}

std::unique_ptr<Event> Event::clone() const {
  return std::make_unique<Event>(type, bubbles, cancelable);
}
std::string Event::toString() const {
  return formatToString("Event");
}

std::unique_ptr<Event> PointerEvent::clone() const {
  // The constructor takes only part of the state; the local position and the button state have to
  // be copied by hand.
  auto e = std::make_unique<PointerEvent>(type, bubbles, stageX, stageY);
  e->localX = localX;
  e->localY = localY;
  e->buttonDown = buttonDown;
  return e;
}
std::string PointerEvent::toString() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "stageX=%g stageY=%g localX=%g localY=%g", stageX, stageY, localX, localY);
  return formatToString("PointerEvent", buf);
}

std::unique_ptr<Event> KeyEvent::clone() const {
  return std::make_unique<KeyEvent>(type, charCode, keyCode, shiftKey);
}
std::string KeyEvent::toString() const {
  return formatToString("KeyEvent", "charCode=" + std::to_string(charCode) + " keyCode=" + std::to_string(keyCode));
}

std::unique_ptr<Event> StatusEvent::clone() const {
  return std::make_unique<StatusEvent>(type, code, level);
}
std::string StatusEvent::toString() const {
  return formatToString("StatusEvent", "code=\"" + code + "\" level=\"" + level + "\"");
}

std::unique_ptr<Event> ErrorEvent::clone() const {
  return std::make_unique<ErrorEvent>(type, text);
}
std::string ErrorEvent::toString() const {
  return formatToString("ErrorEvent", "text=\"" + text + "\"");
}

bool detail::ListenerTable::remove(uint64_t id) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->removed = true;
      // This drops only the table's reference. A snapshot in deliver() may still hold the entry,
      // which is why the flag is set as well.
      entries.erase(it);
      return true;
    }
  }
  return false;
}

void ListenerHandle::remove() {
  // The lock fails once the dispatcher and its table are gone; the reset makes a second call do
  // nothing.
  if (auto t = table_.lock()) t->remove(id_);
  table_.reset();
}

bool ListenerHandle::active() const {
  auto t = table_.lock();
  if (!t) return false;
  // Looked up by id, so this also turns false when the listener was taken out by
  // removeAllListeners().
  return std::any_of(t->entries.begin(), t->entries.end(), [&](auto& e) { return e->id == id_; });
}

void ListenerBag::removeAll() {
  for (auto& h : handles_) h.remove();
  handles_.clear();
}

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
  // A listener may destroy its own dispatcher. The pass in deliver() then still holds the entries,
  // and the flags stop it from calling the rest.
  for (auto& e : table_->entries) e->removed = true;
}

ListenerHandle EventDispatcher::listen(const std::string& type, Listener fn) {
  auto entry = std::make_shared<detail::ListenerEntry>();
  // Ids only rise, so an id also tells which of two listeners came first; deliverBefore() relies
  // on that.
  entry->id = table_->nextId++;
  entry->type = type;
  entry->fn = std::move(fn);
  table_->entries.push_back(entry);
  ListenerHandle h(table_, entry->id);
  // Called after the entry is in the table, so hasListener() already answers true inside the hook.
  listenerAdded(type);
  return h;
}

void EventDispatcher::removeAllListeners(const std::string& type) {
  auto& v = table_->entries;
  // Flags are set in a loop of their own, because remove_if moves the kept entries over the
  // removed ones.
  for (auto& e : v)
    if (e->type == type) e->removed = true;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e->type == type; }), v.end());
}

void EventDispatcher::removeAllListeners() {
  for (auto& e : table_->entries) e->removed = true;
  table_->entries.clear();
}

bool EventDispatcher::hasListener(const std::string& type) const {
  return std::any_of(table_->entries.begin(), table_->entries.end(), [&](auto& e) { return e->type == type; });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  // Follows the whole parent chain, whether or not a later event bubbles.
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasListener(type)) return true;
  return false;
}

void EventDispatcher::deliver(Event& e, uint64_t idLimit) {
  // Snapshot, so listeners added during this pass wait for the next dispatch;
  // the shared entries keep each closure alive while it runs.
  std::vector<std::shared_ptr<detail::ListenerEntry>> snapshot;
  for (auto& entry : table_->entries)
    if (entry->type == e.type && entry->id < idLimit) snapshot.push_back(entry);
  auto keepTable = table_;
  for (auto& entry : snapshot) {
    // An earlier listener of this same pass may have removed this one.
    if (entry->removed) continue;
    e.currentTarget = this;
    entry->fn(e);
    // Ends the pass on this object; whether the parents are reached is decided by stopped_ in
    // dispatch().
    if (e.stoppedImmediate_) return;
  }
}

bool EventDispatcher::dispatch(Event& e) {
  e.resetForDispatch();
  // Hold every object of the path; objects not owned by a shared_ptr (for
  // instance on the stack) cannot be held and are simply used.
  std::vector<EventDispatcher*> path;
  std::vector<std::shared_ptr<EventDispatcher>> keep;
  // The path is complete before the first listener runs, so changing parents during the dispatch
  // does not change who is visited.
  path.push_back(this);
  if (e.bubbles)
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.push_back(p);
  keep.reserve(path.size());
  for (auto* d : path)
    if (auto sp = d->weak_from_this().lock()) keep.push_back(std::move(sp));

  e.target = this;
  for (size_t i = 0; i < path.size(); ++i) {
    e.phase = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
    path[i]->deliver(e);
    // Tested between objects, so the remaining listeners of the current object have still run.
    if (e.stopped_) break;
  }
  e.phase = EventPhase::None;
  e.currentTarget = nullptr;
  return !e.isDefaultPrevented();
}

// The id the next listener will get. Passed to deliverBefore() later, it leaves out listeners
// added since: with a limit of 5, ids up to 4 are called.
uint64_t EventDispatcher::nextListenerId() const {
  return table_->nextId;
}

// Delivers to this object alone, without visiting parents, even if the event bubbles.
void EventDispatcher::deliverBefore(Event& e, uint64_t idLimit) {
  e.resetForDispatch();
  auto keep = weak_from_this().lock();
  e.target = this;
  e.phase = EventPhase::AtTarget;
  deliver(e, idLimit);
  e.phase = EventPhase::None;
  e.currentTarget = nullptr;
}

bool EventDispatcher::dispatch(const std::string& type, bool bubbles) {
  Event e(type, bubbles);
  return dispatch(e);
}

}  // namespace rt
