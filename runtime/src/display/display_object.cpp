/*
 * Implements the tree of display objects: placement, bounds, hit tests, child lists and the
 * sprite, shape and button kinds built on them. A container owns its children through shared_ptr,
 * while the raw parent_ link back is kept in step by insertAt(), detachAt() and the container's
 * destructor. Position, scale, rotation and skew are stored beside matrix_, and setters update
 * both; they also set bits in scripted_ that stop applyKeyframe() from overwriting values set by
 * code. Bounds and hit tests walk displayChildren() and combine matrices on the way down, so a
 * button takes part by exposing its current state there.
 */
#include "rt/display_object.h"

#include <cmath>

#include "display/internal.h"
#include "rt/app.h"
#include "rt/input.h"
#include "rt/log.h"
#include "rt/movieclip.h"
#include "rt/stage.h"
#include "rt/strict.h"

namespace rt {

namespace {

// The columns are the images of the two axes. With sx 2, sy 3, a rotation of 90 and no skew, the x
// axis lands on (0, 2) and the y axis on (-3, 0). The shortcut for zero angles also avoids
// trigonometric rounding.
Matrix composeMatrix(double x, double y, double sx, double sy, double rotDeg, double skewDeg) {
  // rotation turns the x axis; the y axis turns by rotation + skew.
  if (rotDeg == 0 && skewDeg == 0) return Matrix(sx, 0, 0, sy, x, y);
  double ry = degToRad(rotDeg);
  double rx = degToRad(rotDeg + skewDeg);
  return Matrix(sx * std::cos(ry), sx * std::sin(ry), -sy * std::sin(rx), sy * std::cos(rx), x, y);
}

// m maps the object's own space to the wanted one. Each child's matrix is applied before m, so the
// whole subtree is measured in that one space and not as boxes of boxes, which would grow under
// rotation.
Rect boundsWith(const DisplayObject& o, const Matrix& m) {
  Rect r;
  Rect own = o.contentBounds();
  if (!own.isEmpty()) r = m.transformRect(own);
  for (const auto& c : o.displayChildren()) r = r.unite(boundsWith(*c, c->matrix().then(m)));
  return r;
}

// Shape test of `o` whose local-to-global matrix is `toGlobal`.
bool hitsShapeAt(const DisplayObject& o, const Matrix& toGlobal, Point g, bool ignoreVisibility);

}  // namespace

// Gives code outside the unnamed namespace, such as SimpleButton below, a way into the recursive
// test with a matrix of its own choosing.
bool shapeHitAt(const DisplayObject& o, const Matrix& toGlobal, Point g, bool ignoreVisibility) {
  return hitsShapeAt(o, toGlobal, g, ignoreVisibility);
}

namespace {

bool hitsShapeAt(const DisplayObject& o, const Matrix& toGlobal, Point g, bool ignoreVisibility) {
  if (!ignoreVisibility && !o.visible()) return false;
  // The point is in global space, so the mask is tested through its own ancestors, wherever it
  // sits in the tree. Its visibility is ignored, since a hidden mask still clips.
  if (o.mask() && !o.mask()->hitsShape(g, true)) return false;
  // A hit area replaces the sprite's drawing and children completely: missing it is a miss for the
  // sprite, even over visible content.
  if (auto* s = dynamic_cast<const Sprite*>(&o); s && s->hitArea()) return s->hitArea()->hitsShape(g, true);
  Matrix inv = toGlobal;
  // A matrix that cannot be inverted, for example with a scale of 0, covers no area, so nothing
  // can be hit.
  if (!inv.invert()) return false;
  Point local = inv.transformPoint(g);
  if (o.hitTestContent(local.x, local.y)) return true;
  if (!o.shapeIncludesChildren()) return false;
  auto kids = o.displayChildren();
  for (size_t i = kids.size(); i-- > 0;) {
    const auto& c = kids[i];
    if (c->isMaskObject()) continue;
    // ignoreVisibility covers the starting object alone; hidden descendants are still skipped.
    // Masks are passed over above because they clip and are not content.
    if (hitsShapeAt(*c, c->matrix().then(toGlobal), g, false)) return true;
  }
  return false;
}

}  // namespace

// --- DisplayObject ----------------------------------------------------------

DisplayObject::DisplayObject() = default;

// The driver was given this object's address, so it must drop it before the memory goes.
DisplayObject::~DisplayObject() {
  if (onEnterFrameList_) FrameDriver::instance().forget(this);
}

// Needs a shared_ptr that already owns the object: shared_from_this() throws otherwise, which
// includes calls from a constructor.
std::shared_ptr<DisplayObject> DisplayObject::self() {
  return std::static_pointer_cast<DisplayObject>(shared_from_this());
}
std::shared_ptr<const DisplayObject> DisplayObject::self() const {
  return std::static_pointer_cast<const DisplayObject>(shared_from_this());
}

std::shared_ptr<Container> DisplayObject::parentShared() const {
  if (!parent_) return nullptr;
  return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

// Null unless the topmost ancestor is a Stage, so a detached subtree has no stage even though
// root() still returns its top.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}
const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const char* DisplayObject::describe() const {
  return name_.empty() ? "(unnamed)" : name_.c_str();
}

EventDispatcher* DisplayObject::eventParent() const {
  return parent_;
}

// The flag keeps a second listener from registering the object twice; insertAt() and the
// destructor read it as well.
void DisplayObject::listenerAdded(const std::string& type) {
  if (!onEnterFrameList_ && type == EventType::ENTER_FRAME) {
    onEnterFrameList_ = true;
    FrameDriver::instance().registerEnterFrame(this);
  }
}

void DisplayObject::rebuildMatrix() {
  matrix_ = composeMatrix(x_, y_, scaleX_, scaleY_, rotation_, skew_);
}

// Position fills only tx and ty, so the matrix is not rebuilt and the other four terms stay
// exactly as setMatrix() or a keyframe left them.
void DisplayObject::setX(double v) {
  x_ = v;
  matrix_.tx = v;
  scripted_ |= kScriptedTransform;
}
void DisplayObject::setY(double v) {
  y_ = v;
  matrix_.ty = v;
  scripted_ |= kScriptedTransform;
}
void DisplayObject::setPosition(double px, double py) {
  setX(px);
  setY(py);
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  rebuildMatrix();
  scripted_ |= kScriptedTransform;
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  rebuildMatrix();
  scripted_ |= kScriptedTransform;
}
void DisplayObject::setRotation(double deg) {
  // Infinity or NaN would spread into all four axis terms of the matrix, so such a value leaves
  // the object as it was.
  if (!std::isfinite(deg)) return;
  rotation_ = normalizeDegrees(deg);
  rebuildMatrix();
  scripted_ |= kScriptedTransform;
}
// Changes one multiplier but claims the whole color transform, so later keyframes no longer alter
// the tint either.
void DisplayObject::setAlpha(double a) {
  color_.alphaMultiplier = a;
  scripted_ |= kScriptedColor;
}
void DisplayObject::setVisible(bool v) {
  visible_ = v;
  scripted_ |= kScriptedVisible;
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
  color_ = ct;
  scripted_ |= kScriptedColor;
}

// Keeps m itself as the matrix and derives the separate values from it, so that later setters have
// something to rebuild from.
void DisplayObject::setMatrix(const Matrix& m) {
  matrix_ = m;
  x_ = m.tx;
  y_ = m.ty;
  double sx = std::sqrt(m.a * m.a + m.b * m.b);
  double sy = std::sqrt(m.c * m.c + m.d * m.d);
  // A negative determinant means the axes are mirrored. For a = -2, d = 3 and b = c = 0 it is -6,
  // which reads back as scaleX -2, scaleY 3 and rotation 0, not as a half turn combined with skew.
  double det = m.a * m.d - m.b * m.c;
  double ry, rx;
  if (det < 0) {
    // Mirrored: read back as a negative horizontal scale.
    sx = -sx;
    ry = std::atan2(-m.b, -m.a);
  } else {
    ry = std::atan2(m.b, m.a);
  }
  rx = std::atan2(-m.c, m.d);
  scaleX_ = sx;
  scaleY_ = sy;
  rotation_ = normalizeDegrees(radToDeg(ry));
  skew_ = normalizeDegrees(radToDeg(rx) - radToDeg(ry));
  // Rounding noise is cut to exactly 0 because setWidth(), setHeight() and composeMatrix() choose
  // their simple branch by comparing with 0.
  if (std::fabs(skew_) < 1e-9) skew_ = 0;
  scripted_ |= kScriptedTransform;
}

void DisplayObject::applyKeyframe(double px, double py, double sx, double sy, double rot, double skewX, double skewY,
                                  const ColorTransform& ct, bool vis) {
  // Transform, color and visibility are guarded separately: an object moved by code still takes
  // its keyframe's color and visibility.
  if (!(scripted_ & kScriptedTransform)) {
    x_ = px;
    y_ = py;
    scaleX_ = sx;
    scaleY_ = sy;
    // skewY turns the x axis and skewX the y axis. With rot 10, skewX 20 and skewY 5, the x axis
    // turns by 15 and the y axis by 30, stored as rotation 15 and skew 15.
    double ry = rot + skewY;
    rotation_ = normalizeDegrees(ry);
    skew_ = normalizeDegrees((rot + skewX) - ry);
    // When normalizing changed the rotation, or there is skew, the matrix is composed from the
    // unnormalized angles instead of the stored ones.
    if (skew_ == 0 && ry == rotation_) {
      rebuildMatrix();
    } else {
      matrix_ = composeMatrix(px, py, sx, sy, ry, (rot + skewX) - ry);
    }
  }
  if (!(scripted_ & kScriptedColor)) color_ = ct;
  if (!(scripted_ & kScriptedVisible)) visible_ = vis;
}

double DisplayObject::width() const {
  return boundsInParent().width;
}
double DisplayObject::height() const {
  return boundsInParent().height;
}

// Reaches a width by changing scaleX. Unrotated, a local width of 50 and w = 100 give a scale of
// 2, or -2 if the object was mirrored. A current width of 0 offers no ratio to scale by, so the
// call does nothing.
void DisplayObject::setWidth(double w) {
  if (!std::isfinite(w)) return;
  double cur = width();
  if (cur == 0) return;
  if (rotation_ == 0 && skew_ == 0) {
    double lw = localBounds().width;
    if (lw == 0) return;
    setScaleX((scaleX_ < 0 ? -w : w) / lw);
  } else {
    // Rotated or skewed, the scale follows the ratio: scaleX 1.5 at a width of 75 becomes 3 for w
    // = 150.
    setScaleX(scaleX_ * w / cur);
  }
}

// Works like setWidth() on the other axis: a local height of 40 and h = 20 give scaleY 0.5, or
// -0.5 when it was negative.
void DisplayObject::setHeight(double h) {
  if (!std::isfinite(h)) return;
  double cur = height();
  if (cur == 0) return;
  if (rotation_ == 0 && skew_ == 0) {
    double lh = localBounds().height;
    if (lh == 0) return;
    setScaleY((scaleY_ < 0 ? -h : h) / lh);
  } else {
    setScaleY(scaleY_ * h / cur);
  }
}

// Keeps both ends of the link in step. A mask serves one object at a time, so taking it from
// another clears that object's mask_. The back link is weak, so a mask does not keep its owner
// alive.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  if (mask_ == m) return;
  if (mask_) mask_->maskOwner_.reset();
  if (m) {
    if (auto prev = m->maskOwner_.lock(); prev && prev.get() != this) prev->mask_.reset();
    m->maskOwner_ = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
  }
  mask_ = std::move(m);
}

bool DisplayObject::isMaskObject() const {
  return artMask_ || !maskOwner_.expired();
}

// Goes from the inside out. With the object at x 10 in a parent at x 100 scaled by 2, the local
// origin maps to 10 and then to 10 * 2 + 100 = 120.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix_);
  return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform c = color_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) c = c.then(p->color_);
  return c;
}

Point DisplayObject::localToGlobal(Point p) const {
  return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().transformPoint(p);
}

Point DisplayObject::localToLocal(Point p, const DisplayObject& target) const {
  return target.globalToLocal(localToGlobal(p));
}

// Without a target, or with the object itself, the result is in its own space. Otherwise each
// point goes out to global space and back in through the target, so the two need not share a
// parent.
Rect DisplayObject::bounds(const DisplayObject* targetSpace) const {
  if (!targetSpace || targetSpace == this) return boundsWith(*this, Matrix());
  Matrix m = concatenatedMatrix().then(targetSpace->concatenatedMatrix().inverted());
  return boundsWith(*this, m);
}

Rect DisplayObject::boundsInParent() const {
  return boundsWith(*this, matrix_);
}

// An object off the stage falls back to the current stage, so mouseX() and mouseY() still follow
// the pointer; with no stage at all they start from a default Point.
static Point currentPointer(const DisplayObject& o) {
  Stage* s = o.stage();
  if (!s) s = Stage::current();
  return s ? s->pointer() : Point();
}

double DisplayObject::mouseX() const {
  return globalToLocal(currentPointer(*this)).x;
}
double DisplayObject::mouseY() const {
  return globalToLocal(currentPointer(*this)).y;
}

bool DisplayObject::hitsShape(Point global, bool ignoreOwnVisibility) const {
  return hitsShapeAt(*this, concatenatedMatrix(), global, ignoreOwnVisibility);
}

// With shapeFlag the drawn shape decides, masks and hit areas included; without it, the bounding
// box in global space. Neither way looks at the object's own visibility.
bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
  if (shapeFlag) return hitsShape({gx, gy}, true);
  Rect r = boundsWith(*this, concatenatedMatrix());
  return r.contains(gx, gy);
}

// Compares global bounding boxes, so it can be true while the drawn shapes do not touch.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  Rect a = boundsWith(*this, concatenatedMatrix());
  Rect b = boundsWith(other, other.concatenatedMatrix());
  return a.intersects(b);
}

// --- Container --------------------------------------------------------------

Container::Container() = default;

Container::~Container() {
  // Children may outlive the container through other shared_ptrs, and their raw parent_ would then
  // dangle. No removal events are sent here.
  for (auto& c : children_) c->parent_ = nullptr;
}

namespace {

// Parents hear the event before their children. The child list is read after the parent's handler
// ran, so children it added are included and ones it removed are left out.
void dispatchTree(DisplayObject& o, const char* type) {
  o.dispatch(type, false);
  // Copy: a handler may change the children.
  auto kids = std::vector<std::shared_ptr<DisplayObject>>(o.displayChildren().begin(), o.displayChildren().end());
  for (auto& c : kids) dispatchTree(*c, type);
}

// Stops at the first listener found, which spares dispatchTree() its copies of every child list
// when nobody listens.
bool hasListenerInTree(const DisplayObject& o, const char* type) {
  if (o.hasListener(type)) return true;
  for (const auto& c : o.displayChildren())
    if (hasListenerInTree(*c, type)) return true;
  return false;
}

}  // namespace

// The checks come first, so a refused child leaves the tree unchanged. Adding an ancestor would
// close a loop, and walks along parent_ would then never end.
void Container::insertAt(std::shared_ptr<DisplayObject> child, size_t index, bool byTimeline) {
  if (!child) throw DisplayError("addChild: no object given");
  if (child.get() == this) throw DisplayError("addChild: an object cannot be its own child");
  if (auto* asContainer = dynamic_cast<Container*>(child.get()); asContainer && asContainer->contains(this))
    throw DisplayError("addChild: an object cannot be added to its own descendant");
  if (child->parent_ == this) {
    // Already here: only the stacking order changes.
    auto it = std::find(children_.begin(), children_.end(), child);
    size_t from = static_cast<size_t>(it - children_.begin());
    children_.erase(it);
    // Taking the child out shifts later places down by one. In [A, B, C], addChild(A) asks for
    // index 3; after the erase that becomes 2, giving [B, C, A].
    if (index > from) --index;
    if (index > children_.size()) index = children_.size();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    return;
  }
  if (Container* old = child->parent_) {
    auto it = std::find(old->children_.begin(), old->children_.end(), child);
    if (it != old->children_.end()) old->detachAt(static_cast<size_t>(it - old->children_.begin()), false);
  }
  // Removal handlers in the old parent may have changed this list, so the index is limited once
  // more.
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  // Set before the events, so handlers already find the child under its new parent.
  child->parent_ = this;
  if (!byTimeline) child->timelineSlot_ = -1;
  if (child->onEnterFrameList_) FrameDriver::instance().promote(child.get());
  if (child->willTrigger(EventType::ADDED)) {
    Event e(EventType::ADDED, true);
    child->dispatch(e);
  }
  // An ADDED handler may have moved the child elsewhere; in that case this container no longer
  // announces it.
  if (child->parent_ == this && stage() && hasListenerInTree(*child, EventType::ADDED_TO_STAGE))
    dispatchTree(*child, EventType::ADDED_TO_STAGE);
}

// index must be below the child count; callers check it. Events go out while the child is still
// attached, so handlers can still reach its parent and stage, and the local shared_ptr keeps it
// alive throughout.
std::shared_ptr<DisplayObject> Container::detachAt(size_t index, bool byTimeline) {
  std::shared_ptr<DisplayObject> child = children_[index];
  if (child->willTrigger(EventType::REMOVED)) {
    Event e(EventType::REMOVED, true);
    child->dispatch(e);
  }
  if (stage() && hasListenerInTree(*child, EventType::REMOVED_FROM_STAGE))
    dispatchTree(*child, EventType::REMOVED_FROM_STAGE);
  // Handlers may have moved it already.
  auto it = std::find(children_.begin(), children_.end(), child);
  // A handler that removed the child went through its own detachAt(), which has done the rest of
  // the work.
  if (it == children_.end()) return child;
  children_.erase(it);
  child->parent_ = nullptr;
  // Called before timelineSlot_ is cleared, so childRemovedByCode() can still read the slot.
  if (!byTimeline) childRemovedByCode(*child);
  child->timelineSlot_ = -1;
  return child;
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
  auto keep = child;
  insertAt(std::move(child), children_.size(), false);
  return keep;
}

// An index equal to numChildren() is allowed and appends, unlike in removeChildAt() and childAt().
std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (index < 0 || index > numChildren())
    throw IndexOutOfRange("addChildAt: index " + std::to_string(index) + " outside 0.." +
                          std::to_string(numChildren()));
  auto keep = child;
  insertAt(std::move(child), static_cast<size_t>(index), false);
  return keep;
}

std::shared_ptr<DisplayObject> Container::removeChild(const DisplayObject& child) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return detachAt(i, false);
  throw NotAChild(std::string("removeChild: '") + child.describe() + "' is not a child of '" + describe() + "'");
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren())
    throw IndexOutOfRange("removeChildAt: index " + std::to_string(index) + " outside a holder of " +
                          std::to_string(numChildren()));
  return detachAt(static_cast<size_t>(index), false);
}

// Removing from the end shifts no other child. The size is read anew each round, so children added
// by a handler are removed too.
void Container::removeChildren() {
  while (!children_.empty()) detachAt(children_.size() - 1, false);
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
  if (index < 0 || index >= numChildren())
    throw IndexOutOfRange("childAt: index " + std::to_string(index) + " outside a holder of " +
                          std::to_string(numChildren()));
  return children_[static_cast<size_t>(index)];
}

// Follows names separated by dots: "menu.play" finds "menu" here and then "play" inside it. Among
// equal names the first in the list wins, and a step through something that is not a Container
// gives null.
std::shared_ptr<DisplayObject> Container::findChild(std::string_view path) const {
  const Container* c = this;
  std::shared_ptr<DisplayObject> found;
  while (true) {
    size_t dot = path.find('.');
    std::string_view step = path.substr(0, dot);
    found = nullptr;
    for (const auto& ch : c->children_)
      if (ch->name_ == step) {
        found = ch;
        break;
      }
    if (!found || dot == std::string_view::npos) return found;
    c = dynamic_cast<const Container*>(found.get());
    if (!c) return nullptr;
    path = path.substr(dot + 1);
  }
}

// For callers that require the child: a miss is recorded through strict and then thrown, where
// findChild() would return null.
std::shared_ptr<DisplayObject> Container::child(std::string_view path) const {
  auto c = findChild(path);
  if (!c) {
    std::string what = "child '" + std::string(path) + "' of '" + describe() + "'";
    strict::recordMiss(what);
    throw ChildNotFound("no " + what);
  }
  return c;
}

void Container::throwWrongType(std::string_view path) const {
  std::string what = "child '" + std::string(path) + "' of '" + describe() + "' (wrong kind)";
  strict::recordMiss(what);
  throw ChildNotFound(what);
}

int Container::childIndex(const DisplayObject& child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return static_cast<int>(i);
  throw NotAChild(std::string("childIndex: '") + child.describe() + "' is not a child of '" + describe() + "'");
}

// index is the final place, counted after the removal: in [A, B, C], moving A to 2 gives [B, C,
// A], while addChildAt(A, 2) gives [B, A, C].
void Container::setChildIndex(const DisplayObject& child, int index) {
  int from = childIndex(child);
  if (index < 0 || index >= numChildren())
    throw IndexOutOfRange("setChildIndex: index " + std::to_string(index) + " outside 0.." +
                          std::to_string(numChildren() - 1));
  auto c = children_[static_cast<size_t>(from)];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(c));
}

void Container::swapChildren(const DisplayObject& a, const DisplayObject& b) {
  // Both lookups throw for a stranger before anything is swapped, so a failed call changes
  // nothing.
  int ia = childIndex(a), ib = childIndex(b);
  std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
}

// An object contains itself, which setters of parent links can rely on; null gives false.
bool Container::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

// --- Sprite -----------------------------------------------------------------

Sprite::Sprite() : graphics_(std::make_shared<Graphics>()) {}
Sprite::~Sprite() = default;

// Copies on write: a drawing received through shareGraphics() is duplicated on first access here,
// so edits do not reach the other users. Painting and hit tests read graphics_ directly and cause
// no copy.
Graphics& Sprite::graphics() {
  if (graphicsShared_) {
    graphics_ = std::make_shared<Graphics>(*graphics_);
    graphicsShared_ = false;
  }
  return *graphics_;
}

void Sprite::shareGraphics(std::shared_ptr<Graphics> g) {
  if (!g) return;
  graphics_ = std::move(g);
  graphicsShared_ = true;
}

// The link back to the sprite is weak, so the area does not keep its sprite alive; the previous
// area's link is cleared first.
void Sprite::setHitArea(std::shared_ptr<DisplayObject> area) {
  if (hitArea_) hitArea_->hitAreaOwner_.reset();
  hitArea_ = std::move(area);
  if (hitArea_) hitArea_->hitAreaOwner_ = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

// A sprite off the stage uses the current stage's input. stopDrag() picks its stage by the same
// rule, but stays silent when there is none.
void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Stage* st = stage();
  if (!st) st = Stage::current();
  if (!st) {
    logWarn("startDrag: there is no stage");
    return;
  }
  st->input().startDrag(std::static_pointer_cast<Sprite>(shared_from_this()), lockCenter, bounds);
}

void Sprite::stopDrag() {
  Stage* st = stage();
  if (!st) st = Stage::current();
  if (st) st->input().stopDrag(this);
}

Rect Sprite::contentBounds() const {
  return graphics_->bounds();
}
bool Sprite::hitTestContent(double lx, double ly) const {
  return graphics_->hitTest(lx, ly);
}
void Sprite::paintContent(PaintContext& ctx) const {
  if (!graphics_->empty()) paintGraphics(ctx, *graphics_);
}
// Reflects the sprite's own drawing only; changes in its children do not show in this value.
uint64_t Sprite::paintSignature() const {
  return graphics_->version();
}
Rect Sprite::paintBounds() const {
  return graphics_->paintBounds();
}

// --- Shape ------------------------------------------------------------------

Shape::Shape() : graphics_(std::make_shared<Graphics>()) {}

// Works as in Sprite: the first access after sharing makes a private copy before handing out a
// writable drawing.
Graphics& Shape::graphics() {
  if (graphicsShared_) {
    graphics_ = std::make_shared<Graphics>(*graphics_);
    graphicsShared_ = false;
  }
  return *graphics_;
}

void Shape::shareGraphics(std::shared_ptr<Graphics> g) {
  if (!g) return;
  graphics_ = std::move(g);
  graphicsShared_ = true;
}

Rect Shape::contentBounds() const {
  return graphics_->bounds();
}
bool Shape::hitTestContent(double lx, double ly) const {
  return graphics_->hitTest(lx, ly);
}
void Shape::paintContent(PaintContext& ctx) const {
  if (!graphics_->empty()) paintGraphics(ctx, *graphics_);
}
uint64_t Shape::paintSignature() const {
  return graphics_->version();
}
Rect Shape::paintBounds() const {
  return graphics_->paintBounds();
}

// --- SimpleButton -----------------------------------------------------------

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
  refresh();
}

SimpleButton::~SimpleButton() = default;

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s) {
  up_ = std::move(s);
  refresh();
}
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s) {
  over_ = std::move(s);
  refresh();
}
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s) {
  down_ = std::move(s);
  refresh();
}
// No refresh() is needed, because the hit state is used for hit tests and is not among the shown
// states.
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> s) {
  hit_ = std::move(s);
}

// Disabling returns to the up state at once. Enabling leaves the button there until the next
// setPointerState() call.
void SimpleButton::setEnabled(bool v) {
  enabled_ = v;
  if (!v) state_ = State::Up;
  refresh();
}

void SimpleButton::setPointerState(bool over, bool down) {
  // Down requires the pointer to be over the button: pressed and then moved off, with over false
  // and down true, it shows Up.
  State s = !enabled_ ? State::Up : (over && down) ? State::Down : over ? State::Over : State::Up;
  if (s == state_) return;
  state_ = s;
  refresh();
}

// A missing state falls back to a simpler one: with only up_ and over_ set, Down shows over_. If
// nothing is left, shown_ stays empty and the button draws no child.
void SimpleButton::refresh() {
  std::shared_ptr<DisplayObject> s;
  switch (state_) {
    case State::Up:
      s = up_;
      break;
    case State::Over:
      s = over_ ? over_ : up_;
      break;
    case State::Down:
      s = down_ ? down_ : over_ ? over_ : up_;
      break;
  }
  shown_.clear();
  if (s) shown_.push_back(std::move(s));
}

// The span points into shown_, so it must not be kept across a refresh(), which refills that list.
std::span<const std::shared_ptr<DisplayObject>> SimpleButton::displayChildren() const {
  return shown_;
}

bool SimpleButton::hitTestContent(double lx, double ly) const {
  // The point is in the button's space, so the state's own matrix serves as its path to "global".
  // Without a hit state the up state counts, and its visibility is ignored so that a hidden hit
  // area still works.
  const auto& h = hit_ ? hit_ : up_;
  if (!h) return false;
  return shapeHitAt(*h, h->matrix(), {lx, ly}, true);
}

}  // namespace rt
