#include "rt/input.h"

#include <algorithm>

#include "display/internal.h"
#include "rt/log.h"
#include "rt/stage.h"

namespace rt {

namespace {

bool takesInput(const DisplayObject& o) {
  if (!o.isInteractive() || !o.mouseEnabled()) return false;
  if (auto* b = dynamic_cast<const SimpleButton*>(&o)) return b->enabled();
  return true;
}

struct Pick {
  DisplayObject* target = nullptr;  // what takes the press
  bool lent = false;                // no target, but o's art is under the point and counts for its parent
};

// The pointer target inside `o` (not the stage). Art that takes no input of
// its own (a shape, a bitmap, or an object with mouse input turned off, such
// as a button's label) is part of its parent's hit area: a shape blocks what
// lies beneath it at once, while an object with mouse input off lets the
// press reach its siblings beneath and lands on the parent only when none of
// them takes it. `claimed` says whether the caller would take such art
// (nothing needs to be tested for a parent that would not). `toGlobal` is
// o's local-to-stage matrix.
Pick pick(DisplayObject& o, const Matrix& toGlobal, Point g, bool claimed) {
  if (!o.visible() || o.isMaskObject() || o.isHitAreaObject()) return {};
  if (o.mask() && !o.mask()->hitsShape(g, true)) return {};
  const bool enabled = takesInput(o);
  // A disabled button lends nothing: presses pass through it.
  const bool lends = claimed && (!o.isInteractive() || !o.mouseEnabled());
  auto hit = [&](bool under) -> Pick {
    if (!under) return {};
    if (enabled) return {&o, false};
    return {nullptr, lends};
  };
  auto* c = dynamic_cast<Container*>(&o);
  auto* s = dynamic_cast<Sprite*>(&o);
  if (s && s->hitArea()) {
    if (!s->hitArea()->hitsShape(g, true)) return {};
    if (c->mouseChildren()) {
      const auto& kids = c->children();
      for (size_t i = kids.size(); i-- > 0;) {
        DisplayObject& k = *kids[i];
        if (k.isInteractive() && &k != s->hitArea().get())
          if (Pick p = pick(k, k.matrix().then(toGlobal), g, false); p.target) return p;
      }
    }
    return hit(true);
  }
  const bool wantsArt = enabled || lends;
  if (!c || !c->mouseChildren()) return wantsArt ? hit(shapeHitAt(o, toGlobal, g, false)) : Pick{};
  const auto& kids = c->children();
  bool lent = false;
  for (size_t i = kids.size(); i-- > 0;) {
    // Keep the child alive and the list stable for this step.
    DisplayObject& k = *kids[i];
    const Pick p = pick(k, k.matrix().then(toGlobal), g, wantsArt);
    if (p.target) return p;
    if (!p.lent) continue;
    if (enabled && !k.isInteractive()) return {&o, false};
    lent = true;
  }
  if (!lent && wantsArt) {
    Matrix inv = toGlobal;
    if (inv.invert()) {
      Point l = inv.transformPoint(g);
      lent = o.hitTestContent(l.x, l.y);
    }
  }
  return hit(lent);
}

}  // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}
InputRouter::~InputRouter() = default;

std::shared_ptr<DisplayObject> InputRouter::targetAt(Point p) const {
  const auto& kids = stage_.children();
  for (size_t i = kids.size(); i-- > 0;) {
    DisplayObject& k = *kids[i];
    if (Pick t = pick(k, k.matrix(), p, false); t.target) return t.target->self();
  }
  return stage_.self();
}

void InputRouter::route(const char* type, double x, double y, const std::shared_ptr<DisplayObject>& target) {
  PointerEvent e(type, true, x, y);
  Point l = target->globalToLocal({x, y});
  e.localX = l.x;
  e.localY = l.y;
  e.buttonDown = stage_.pointerDown_;
  target->dispatch(e);
}

std::vector<std::shared_ptr<DisplayObject>> InputRouter::hovered() const {
  std::vector<std::shared_ptr<DisplayObject>> out;
  for (auto& w : hover_)
    if (auto o = w.lock()) out.push_back(std::move(o));
  return out;
}

void InputRouter::updateHover(const std::shared_ptr<DisplayObject>& target) {
  std::vector<std::shared_ptr<DisplayObject>> chain;  // innermost first, stage excluded
  for (DisplayObject* o = target.get(); o && o != &stage_; o = o->parent()) chain.push_back(o->self());
  auto old = hovered();
  auto inList = [](const std::vector<std::shared_ptr<DisplayObject>>& v, const DisplayObject* o) {
    return std::any_of(v.begin(), v.end(), [&](auto& p) { return p.get() == o; });
  };
  hover_.clear();
  for (auto& o : chain) hover_.push_back(o);
  Point p = stage_.pointer_;
  for (auto& o : old)
    if (!inList(chain, o.get())) {
      if (auto* b = dynamic_cast<SimpleButton*>(o.get())) b->setPointerState(false, false);
      PointerEvent e(EventType::ROLL_OUT, false, p.x, p.y);
      Point l = o->globalToLocal(p);
      e.localX = l.x, e.localY = l.y;
      o->dispatch(e);
    }
  for (size_t i = chain.size(); i-- > 0;) {
    auto& o = chain[i];
    if (!inList(old, o.get())) {
      PointerEvent e(EventType::ROLL_OVER, false, p.x, p.y);
      Point l = o->globalToLocal(p);
      e.localX = l.x, e.localY = l.y;
      o->dispatch(e);
    }
  }
  auto pressed = pressed_.lock();
  for (auto& o : chain)
    if (auto* b = dynamic_cast<SimpleButton*>(o.get()))
      b->setPointerState(true, stage_.pointerDown_ && pressed.get() == b);
}

void InputRouter::pointerDown(double x, double y) {
  stage_.pointer_ = {x, y};
  stage_.pointerDown_ = true;
  auto target = targetAt({x, y});
  pressed_ = target;
  updateHover(target);
  if (target->acceptsFocus()) stage_.setFocus(target);
  route(EventType::POINTER_DOWN, x, y, target);
}

void InputRouter::pointerUp(double x, double y) {
  stage_.pointer_ = {x, y};
  stage_.pointerDown_ = false;
  auto target = targetAt({x, y});
  pressed_.reset();
  updateHover(target);
  route(EventType::POINTER_UP, x, y, target);
}

void InputRouter::pointerMove(double x, double y) {
  stage_.pointer_ = {x, y};
  auto target = targetAt({x, y});
  updateHover(target);
  route(EventType::POINTER_MOVE, x, y, target);
  updateDrag();
}

void InputRouter::pointerLeave() {
  stage_.pointerDown_ = false;
  pressed_.reset();
  updateHover(nullptr);
  stage_.dispatch(EventType::MOUSE_LEAVE, false);
}

void InputRouter::sendKey(const char* type, uint32_t keyCode, uint32_t charCode, bool shift) {
  std::shared_ptr<DisplayObject> target = stage_.focus();
  if (!target || target->stage() != &stage_) target = stage_.self();
  KeyEvent e(type, charCode, keyCode, shift);
  target->dispatch(e);
}

void InputRouter::keyDown(uint32_t keyCode, uint32_t charCode, bool shift) {
  sendKey(EventType::KEY_DOWN, keyCode, charCode, shift);
}
void InputRouter::keyUp(uint32_t keyCode, uint32_t charCode, bool shift) {
  sendKey(EventType::KEY_UP, keyCode, charCode, shift);
}
void InputRouter::textInput(uint32_t codePoint) {
  sendKey(EventType::TEXT_INPUT, 0, codePoint, false);
}

void InputRouter::startDrag(const std::shared_ptr<Sprite>& s, bool lockCenter, std::optional<Rect> bounds) {
  if (!s) return;
  drag_ = s;
  dragLock_ = lockCenter;
  dragBounds_ = bounds;
  Point p = stage_.pointer_;
  Point local = s->parent() ? s->parent()->globalToLocal(p) : p;
  dragOffset_ = {s->x() - local.x, s->y() - local.y};
  updateDrag();
}

void InputRouter::stopDrag(const Sprite* s) {
  auto d = drag_.lock();
  if (!d || !s || d.get() == s) drag_.reset();
}

void InputRouter::updateDrag() {
  auto s = drag_.lock();
  if (!s) return;
  Point p = stage_.pointer_;
  Point local = s->parent() ? s->parent()->globalToLocal(p) : p;
  double nx = dragLock_ ? local.x : local.x + dragOffset_.x;
  double ny = dragLock_ ? local.y : local.y + dragOffset_.y;
  if (dragBounds_) {
    const Rect& b = *dragBounds_;
    nx = std::clamp(nx, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
    ny = std::clamp(ny, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
  }
  if (nx != s->x() || ny != s->y()) s->setPosition(nx, ny);
}

}  // namespace rt
