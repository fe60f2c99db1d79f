// The display tree: DisplayObject, Container, Sprite, Shape and
// SimpleButton, and the runtime's display errors. MovieClip is in
// rt/movieclip.h and Stage in rt/stage.h; rt/display.h includes all three.
//
// Ownership: display objects are always held by std::shared_ptr (create them
// with std::make_shared or through the Library); a parent owns its children;
// dispatch keeps every object it calls alive until it returns, so a handler
// may remove or drop its own object. An object with enter-frame listeners is
// kept alive by the per-frame broadcast for as long as it listens.
//
// Coordinates: x, y, scale, rotation and alpha store exactly the double that
// was set (rotation is normalised into (-180, 180] when set). The matrix is
// built from them, or set directly (with skew) and then read back through
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/events.h"
#include "rt/geom.h"
#include "rt/graphics.h"
#include "rt/paint.h"
#include "rt/value.h"

namespace rt {

class Container;
class MovieClip;
class Stage;
class Sprite;

// --- errors -----------------------------------------------------------------

struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A frame label the clip does not have.
struct UnknownLabel : DisplayError {
  using DisplayError::DisplayError;
};
// A library symbol (or code class) that does not exist.
struct UnknownSymbol : DisplayError {
  using DisplayError::DisplayError;
};
// removeChild / childIndex of an object that is not a child.
struct NotAChild : DisplayError {
  using DisplayError::DisplayError;
};
// childAt / removeChildAt / addChildAt / setChildIndex out of range.
struct IndexOutOfRange : DisplayError {
  using DisplayError::DisplayError;
};
// child(name) when no child (or path step) has that name.
struct ChildNotFound : DisplayError {
  using DisplayError::DisplayError;
};

// Filters are stored and handed back; they have no drawing effect.
using FilterList = std::vector<Value>;

// --- DisplayObject ----------------------------------------------------------

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // This object as a shared pointer (every display object is shared-owned).
  std::shared_ptr<DisplayObject> self();
  std::shared_ptr<const DisplayObject> self() const;
  template <class T>
  std::shared_ptr<T> selfAs() {
    return std::dynamic_pointer_cast<T>(self());
  }

  // --- identity and tree
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Container* parent() const { return parent_; }
  std::shared_ptr<Container> parentShared() const;
  // The stage when this object is on the display list, else nullptr.
  Stage* stage() const;
  // The top-most ancestor (this object when it has no parent).
  DisplayObject* root();
  const DisplayObject* root() const;
  // True for objects that can be pointer targets (Shape and Bitmap are not).
  virtual bool isInteractive() const { return true; }
  // The objects drawn above this one's own content, bottom first: a
  // container's children, a button's current state. The rasteriser, bounds
  // and hit tests walk the tree through this.
  virtual std::span<const std::shared_ptr<DisplayObject>> displayChildren() const { return {}; }

  // --- placement (parent space)
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double px, double py);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double s) { setScaleX(s), setScaleY(s); }
  // Degrees, normalised into (-180, 180].
  double rotation() const { return rotation_; }
  void setRotation(double deg);
  // Alpha is the colour transform's alpha multiplier, stored as set.
  double alpha() const { return color_.alphaMultiplier; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Size of the bounds in parent space; the setters rescale scaleX/scaleY so
  // that size is reached (nothing happens when the current size is 0).
  double width() const;
  double height() const;
  // Virtual: a text field resizes its box instead.
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // The full local-to-parent matrix, with skew. Setting it keeps the matrix
  // exactly and decomposes x, y, scale and rotation from it.
  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // Includes alpha: setting a colour transform sets alpha to its multiplier.
  const ColorTransform& colorTransform() const { return color_; }
  void setColorTransform(const ColorTransform& ct);
  const FilterList& filters() const { return filters_; }
  void setFilters(FilterList f) { filters_ = std::move(f); }
  // Drawn on the screen as one cached picture of the whole subtree, made
  // again only when something in it changes: for art of many still parts
  // (lettering built of dozens of offset copies) that would otherwise be
  // composited part by part wherever it is repainted.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

  // Stored only: nothing is drawn in 3D.
  double z() const { return z_; }
  void setZ(double v) { z_ = v; }
  double rotationX() const { return rotationX_; }
  double rotationY() const { return rotationY_; }
  void setRotationX(double v) { rotationX_ = v; }
  void setRotationY(double v) { rotationY_ = v; }

  // Mask: the mask object's drawn shape (alpha ignored, even when hidden,
  // with its own global transform) clips this object. The mask object is not
  // drawn and takes no pointer input. nullptr removes the mask.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  // True when this object masks another one (or the art marks it as a mask).
  bool isMaskObject() const;
  // True while this object serves as some sprite's hit area.
  bool isHitAreaObject() const { return !hitAreaOwner_.expired(); }

  // --- per-instance named values (frame scripts write them, code reads them)
  const Value& prop(std::string_view key) const { return props_.get(key); }
  bool hasProp(std::string_view key) const { return props_.hasOwn(key); }
  void setProp(std::string_view key, Value v) { props_.set(key, std::move(v)); }
  Value& props() { return props_; }
  const Value& props() const { return props_; }

  // --- geometry
  // Local to "global": the stage's space on the display list; off it, the
  // space of the top-most ancestor with that ancestor's own transform applied.
  Matrix concatenatedMatrix() const;
  ColorTransform concatenatedColorTransform() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Point conversion between two objects' spaces (through "global").
  Point localToLocal(Point p, const DisplayObject& target) const;
  // Bounds of this object and its children (masks ignored) in the space of
  // `targetSpace` (nullptr or this: own space). Empty Rect when nothing.
  Rect bounds(const DisplayObject* targetSpace) const;
  Rect localBounds() const { return bounds(this); }
  Rect boundsInParent() const;
  // The pointer (the last touch point) in this object's space.
  double mouseX() const;
  double mouseY() const;
  // Global point test. shapeFlag: the drawn shape (visible children, masks,
  // hit area); otherwise the global bounding box.
  bool hitTestPoint(double globalX, double globalY, bool shapeFlag = true) const;
  // Global bounding boxes overlap.
  bool hitTestObject(const DisplayObject& other) const;

  // --- interactive flags
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool tabEnabled() const { return tabEnabled_; }
  void setTabEnabled(bool v) { tabEnabled_ = v; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
  // Keyboard focus: objects that answer true take focus when pressed and
  // receive key events while focused (text input fields).
  virtual bool acceptsFocus() const { return false; }

  // --- own content (subclasses): local space, children excluded
  virtual Rect contentBounds() const { return {}; }
  // Shape-exact test of the own content at a local point.
  virtual bool hitTestContent(double localX, double localY) const { return false; }
  virtual void paintContent(PaintContext& ctx) const {}
  // For the screen's repaint of what changed: a value that changes whenever
  // what paintContent() draws could change (the transform and colour aside),
  // and the local area it can touch. Content that cannot say returns
  // kAlwaysChanged and is repainted every frame.
  static constexpr uint64_t kAlwaysChanged = ~uint64_t(0);
  virtual uint64_t paintSignature() const { return 0; }
  virtual Rect paintBounds() const { return contentBounds(); }

  // --- shape test used by pointer routing and hitTestPoint: the drawn shape
  // of this object and its visible children at a global point, cut by masks;
  // a hit area replaces the shape. `ignoreOwnVisibility` is used for masks
  // and hit areas, which work while hidden.
  bool hitsShape(Point global, bool ignoreOwnVisibility = false) const;
  // Whether the drawn shape for hit tests includes displayChildren() (a
  // button's shape is its hit state only).
  virtual bool shapeIncludesChildren() const { return true; }

  // Timeline bookkeeping (MovieClip uses it; code need not).
  enum ScriptedBits : uint8_t { kScriptedTransform = 1, kScriptedColor = 2, kScriptedVisible = 4 };
  uint8_t scriptedBits() const { return scripted_; }

 protected:
  EventDispatcher* eventParent() const override;
  void listenerAdded(const std::string& type) override;

 private:
  friend class Container;
  friend class Sprite;
  friend class MovieClip;
  friend class Stage;
  friend class FrameDriver;
  friend class InputRouter;
  void rebuildMatrix();
  // Timeline writes of a keyframe (no scripted flag). Angles in degrees.
  void applyKeyframe(double px, double py, double sx, double sy, double rot, double skewX, double skewY,
                     const ColorTransform& ct, bool vis);
  void dispatchEnterFrameBefore(Event& e, uint64_t idLimit) { deliverBefore(e, idLimit); }
  uint64_t listenerIdMark() const { return nextListenerId(); }
  const char* describe() const;

  std::string name_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double skew_ = 0;  // skew angle minus rotation, degrees (from setMatrix or the art)
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  Matrix matrix_;
  ColorTransform color_;
  FilterList filters_;
  double z_ = 0, rotationX_ = 0, rotationY_ = 0;
  std::shared_ptr<DisplayObject> mask_;
  std::weak_ptr<DisplayObject> maskOwner_;  // the object this one masks
  bool artMask_ = false;                    // placed by the art as a mask
  std::weak_ptr<DisplayObject> hitAreaOwner_;
  Value props_ = Value::object();
  bool mouseEnabled_ = true, tabEnabled_ = true, doubleClickEnabled_ = false;
  uint8_t scripted_ = 0;
  // Set by the timeline of the parent clip that created this child.
  int timelineSlot_ = -1;
  bool onEnterFrameList_ = false;
};

// --- Container --------------------------------------------------------------

class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  // Adds on top; a child that has a parent is taken out of it first. Adding
  // an ancestor of this container (or itself) throws DisplayError.
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  // index in 0..numChildren(); throws IndexOutOfRange.
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Throws NotAChild when `child` is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChild(*child);
  }
  // Throws IndexOutOfRange (also on an empty container).
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();
  // Throws IndexOutOfRange.
  std::shared_ptr<DisplayObject> childAt(int index) const;
  template <class T>
  std::shared_ptr<T> childAtAs(int index) const {
    return std::dynamic_pointer_cast<T>(childAt(index));
  }
  // The first child with that name, or nullptr. A dotted path
  // ("opensign.sign.opensign.bar") is followed step by step.
  std::shared_ptr<DisplayObject> findChild(std::string_view nameOrPath) const;
  template <class T>
  std::shared_ptr<T> findChildAs(std::string_view nameOrPath) const {
    return std::dynamic_pointer_cast<T>(findChild(nameOrPath));
  }
  // Like findChild but throws ChildNotFound (recorded in strict mode).
  std::shared_ptr<DisplayObject> child(std::string_view nameOrPath) const;
  // Throws ChildNotFound also when the child is not a T.
  template <class T>
  std::shared_ptr<T> childAs(std::string_view nameOrPath) const {
    auto c = std::dynamic_pointer_cast<T>(child(nameOrPath));
    if (!c) throwWrongType(nameOrPath);
    return c;
  }
  // Throws NotAChild.
  int childIndex(const DisplayObject& child) const;
  // Throws NotAChild / IndexOutOfRange.
  void setChildIndex(const DisplayObject& child, int index);
  void swapChildren(const DisplayObject& a, const DisplayObject& b);
  int numChildren() const { return static_cast<int>(children_.size()); }
  // True for this container itself and every descendant.
  bool contains(const DisplayObject* obj) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  std::span<const std::shared_ptr<DisplayObject>> displayChildren() const override { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool v) { tabChildren_ = v; }

 protected:
  // A child was taken out by code (removeChild, re-parenting, ...).
  virtual void childRemovedByCode(DisplayObject& child) {}

 private:
  friend class MovieClip;
  [[noreturn]] void throwWrongType(std::string_view path) const;
  void insertAt(std::shared_ptr<DisplayObject> child, size_t index, bool byTimeline);
  std::shared_ptr<DisplayObject> detachAt(size_t index, bool byTimeline);
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true, tabChildren_ = true;
};

// --- Sprite -----------------------------------------------------------------

class Sprite : public Container {
 public:
  Sprite();
  ~Sprite() override;

  // The drawing list (shared with the library symbol until first changed).
  Graphics& graphics();
  const Graphics& graphics() const { return *graphics_; }
  // Shares a drawing list without copying it (the library uses this).
  void shareGraphics(std::shared_ptr<Graphics> g);

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  // Another object whose drawn shape replaces this sprite's own for pointer
  // input (it works while hidden, and takes no input itself).
  const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
  void setHitArea(std::shared_ptr<DisplayObject> area);

  // Follows the pointer once per tick and on pointer moves: with lockCenter
  // the origin sits under the pointer, otherwise the offset at the moment of
  // grabbing is kept; `bounds` (parent space) limits x and y. Only one object
  // is dragged at a time.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  Rect contentBounds() const override;
  bool hitTestContent(double localX, double localY) const override;
  void paintContent(PaintContext& ctx) const override;
  uint64_t paintSignature() const override;
  Rect paintBounds() const override;

 private:
  std::shared_ptr<Graphics> graphics_;
  bool graphicsShared_ = false;  // copied before the first change
  bool buttonMode_ = false, useHandCursor_ = true;
  std::shared_ptr<DisplayObject> hitArea_;
};

// --- Shape ------------------------------------------------------------------

// A drawing with no children that takes no pointer input itself (a hit on it
// goes to its parent).
class Shape : public DisplayObject {
 public:
  Shape();
  Graphics& graphics();
  const Graphics& graphics() const { return *graphics_; }
  void shareGraphics(std::shared_ptr<Graphics> g);
  bool isInteractive() const override { return false; }
  Rect contentBounds() const override;
  bool hitTestContent(double localX, double localY) const override;
  void paintContent(PaintContext& ctx) const override;
  uint64_t paintSignature() const override;
  Rect paintBounds() const override;

 private:
  std::shared_ptr<Graphics> graphics_;
  bool graphicsShared_ = false;
};

// --- SimpleButton -----------------------------------------------------------

// A button with up, over and down looks and a hit shape (never drawn). It
// shows the state for the pointer over and pressed on it; it dispatches
// pointer events like any other interactive object.
class SimpleButton : public DisplayObject {
 public:
  enum class State { Up, Over, Down };
  SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
               std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);
  ~SimpleButton() override;

  const std::shared_ptr<DisplayObject>& upState() const { return up_; }
  const std::shared_ptr<DisplayObject>& overState() const { return over_; }
  const std::shared_ptr<DisplayObject>& downState() const { return down_; }
  const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
  void setUpState(std::shared_ptr<DisplayObject> s);
  void setOverState(std::shared_ptr<DisplayObject> s);
  void setDownState(std::shared_ptr<DisplayObject> s);
  void setHitTestState(std::shared_ptr<DisplayObject> s);

  // A disabled button stays in its up look and takes no pointer input.
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  State state() const { return state_; }
  // Called by pointer routing.
  void setPointerState(bool over, bool down);

  std::span<const std::shared_ptr<DisplayObject>> displayChildren() const override;
  bool hitTestContent(double localX, double localY) const override;
  bool shapeIncludesChildren() const override { return false; }

 private:
  void refresh();
  std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
  std::vector<std::shared_ptr<DisplayObject>> shown_;  // the current state, 0 or 1 object
  State state_ = State::Up;
  bool enabled_ = true, useHandCursor_ = true;
};

}  // namespace rt
