// Events: typed events, listener handles and synchronous dispatch with
// bubbling along the event parent chain (display objects: target ->
// ancestors -> stage; plain dispatchers: their own listeners only).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// Standard event type names.
namespace EventType {
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* ADDED = "added";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* POINTER_DOWN = "mouseDown";
inline constexpr const char* POINTER_UP = "mouseUp";
inline constexpr const char* POINTER_MOVE = "mouseMove";
inline constexpr const char* ROLL_OVER = "rollOver";
inline constexpr const char* ROLL_OUT = "rollOut";
inline constexpr const char* MOUSE_LEAVE = "mouseLeave";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
inline constexpr const char* TEXT_INPUT = "textInput";
inline constexpr const char* CHANGE = "change";
inline constexpr const char* FOCUS_IN = "focusIn";
inline constexpr const char* FOCUS_OUT = "focusOut";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* TIMER = "timer";
inline constexpr const char* TIMER_COMPLETE = "timerComplete";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* STATUS = "netStatus";
inline constexpr const char* LOCATION_CHANGING = "locationChanging";
}  // namespace EventType

class Event {
 public:
  explicit Event(std::string type_, bool bubbles_ = false, bool cancelable_ = false)
      : type(std::move(type_)), bubbles(bubbles_), cancelable(cancelable_) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  std::string type;
  bool bubbles = false;
  bool cancelable = false;
  // Valid while the event is being dispatched (dispatch keeps both alive).
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;
  EventPhase phase = EventPhase::None;

  // Finish the listeners of the current object, then stop.
  void stopPropagation() { stopped_ = true; }
  // Stop at once, skipping the remaining listeners of the current object too.
  void stopImmediatePropagation() {
    stopped_ = true;
    stoppedImmediate_ = true;
  }
  void preventDefault() {
    if (cancelable) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedImmediate_; }

  // A fresh copy of the event (type and flags), not yet dispatched.
  virtual std::unique_ptr<Event> clone() const;
  // "[Event type="x" bubbles=false cancelable=false eventPhase=2]"
  virtual std::string toString() const;

  // The target or current target as a given class (nullptr when it is not one).
  template <class T>
  T* targetAs() const {
    return dynamic_cast<T*>(target);
  }
  template <class T>
  T* currentTargetAs() const {
    return dynamic_cast<T*>(currentTarget);
  }

 protected:
  // Helper for subclasses' toString: "[Name type=... <extra>]".
  std::string formatToString(const std::string& className, const std::string& extra = {}) const;

 private:
  friend class EventDispatcher;
  void resetForDispatch() { stopped_ = stoppedImmediate_ = false; }
  bool stopped_ = false;
  bool stoppedImmediate_ = false;
  bool defaultPrevented_ = false;
};

// Pointer events carry the stage point and the point in the current target's space.
class PointerEvent : public Event {
 public:
  PointerEvent(std::string type_, bool bubbles_, double stageX_, double stageY_)
      : Event(std::move(type_), bubbles_), stageX(stageX_), stageY(stageY_) {}
  double stageX = 0, stageY = 0;
  double localX = 0, localY = 0;  // in the target's own space
  bool buttonDown = false;
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

class KeyEvent : public Event {
 public:
  KeyEvent(std::string type_, uint32_t charCode_, uint32_t keyCode_, bool shift = false)
      : Event(std::move(type_), true), charCode(charCode_), keyCode(keyCode_), shiftKey(shift) {}
  uint32_t charCode = 0;  // Unicode code point typed, 0 for none
  uint32_t keyCode = 0;   // see rt::Key in input.h
  bool shiftKey = false;
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

// Status of an asynchronous operation ("SharedObject.Flush.Success", ...).
class StatusEvent : public Event {
 public:
  StatusEvent(std::string type_, std::string code_, std::string level_ = "status")
      : Event(std::move(type_)), code(std::move(code_)), level(std::move(level_)) {}
  std::string code;
  std::string level;
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

class ErrorEvent : public Event {
 public:
  ErrorEvent(std::string type_, std::string text_) : Event(std::move(type_)), text(std::move(text_)) {}
  std::string text;
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

using Listener = std::function<void(Event&)>;

namespace detail {
struct ListenerEntry {
  uint64_t id;
  std::string type;
  Listener fn;
  bool removed = false;
};
struct ListenerTable {
  std::vector<std::shared_ptr<ListenerEntry>> entries;
  uint64_t nextId = 1;
  bool remove(uint64_t id);
};
}  // namespace detail

// Returned by listen(); removing it unregisters the listener. Copyable; a
// handle that outlives its dispatcher is harmless.
class ListenerHandle {
 public:
  ListenerHandle() = default;
  // Unregisters the listener; safe to call more than once.
  void remove();
  // True while the listener is still registered.
  bool active() const;
  uint64_t id() const { return id_; }

 private:
  friend class EventDispatcher;
  ListenerHandle(std::weak_ptr<detail::ListenerTable> t, uint64_t id) : table_(std::move(t)), id_(id) {}
  std::weak_ptr<detail::ListenerTable> table_;
  uint64_t id_ = 0;
};

// Holds handles and removes them all on removeAll() or destruction: the
// easy way for an object's destroy() to drop every listener it took.
class ListenerBag {
 public:
  ListenerBag() = default;
  ListenerBag(const ListenerBag&) = delete;
  ListenerBag& operator=(const ListenerBag&) = delete;
  ListenerBag(ListenerBag&&) = default;
  ListenerBag& operator=(ListenerBag&&) = default;
  ~ListenerBag() { removeAll(); }
  ListenerHandle add(ListenerHandle h) {
    handles_.push_back(h);
    return h;
  }
  ListenerBag& operator+=(ListenerHandle h) {
    handles_.push_back(h);
    return *this;
  }
  void removeAll();
  size_t size() const { return handles_.size(); }

 private:
  std::vector<ListenerHandle> handles_;
};

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers a listener. Listeners run in registration order.
  ListenerHandle listen(const std::string& type, Listener fn);
  void unlisten(ListenerHandle& h) { h.remove(); }
  // Removes every listener of one type, or of all types.
  void removeAllListeners(const std::string& type);
  void removeAllListeners();
  bool hasListener(const std::string& type) const;
  // Whether this object or any event parent listens for the type.
  bool willTrigger(const std::string& type) const;

  // Dispatches synchronously: the target's listeners (phase AtTarget), then,
  // when the event bubbles, each event parent's in turn (phase Bubbling).
  // The listeners and objects on the path are kept alive until the call
  // returns, so a listener may destroy its own object. A listener removed
  // during the dispatch is not called; one added is called from the next
  // dispatch. Returns false when the default was prevented.
  bool dispatch(Event& e);
  // Convenience: dispatches a plain Event of the given type.
  bool dispatch(const std::string& type, bool bubbles = false);

 protected:
  // The next object on the bubbling path; display objects answer their parent.
  virtual EventDispatcher* eventParent() const { return nullptr; }
  // Called after listen() registered a listener of `type` (display objects
  // use it to join the per-frame broadcast).
  virtual void listenerAdded(const std::string& type) {}
  // The id the next listener will get; every listener registered so far has
  // a smaller one.
  uint64_t nextListenerId() const;
  // Delivers `e` to this object's own listeners of e.type whose id is below
  // `idLimit` (phase AtTarget, no bubbling), keeping this object alive while
  // they run. Used for broadcasts that snapshot their listeners.
  void deliverBefore(Event& e, uint64_t idLimit);

 private:
  void deliver(Event& e, uint64_t idLimit = UINT64_MAX);
  std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace rt
