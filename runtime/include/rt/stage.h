// Stage: the root of the display list. It holds the display size (device
// pixels), the rendering quality, the frame rate, keyboard focus and the
// pointer position (the last touch point), and dispatches "resize" and
// "mouseLeave" as well as "activate"/"deactivate" when the app comes to the
// front or goes to the background. It is the pointer target of last resort:
// presses and releases over nothing go to it, and every pointer event
// bubbles up to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rt/display_object.h"

namespace rt {

class InputRouter;

class Stage : public Container {
 public:
  Stage(int width = 640, int height = 480);
  ~Stage() override;

  // The stage of the running application (the most recently made stage that
  // still exists); nullptr when there is none.
  static Stage* current();

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Changes the size; dispatches "resize" when it changed.
  void setSize(int width, int height);

  // Quality names "low", "medium", "high" and "best" in any letter case.
  // Read back as the platform reports it: in capitals ("MEDIUM").
  const std::string& quality() const { return quality_; }
  // Returns false (and logs) for an unknown name.
  bool setQuality(const std::string& q);
  // Whether the screen is drawn antialiased (false only at "LOW").
  bool antialias() const { return quality_ != "LOW"; }

  // Frames a second; the application honours a change at once.
  double frameRate() const { return frameRate_; }
  // Non-finite or non-positive rates are refused (logged); clamped to 1000.
  void setFrameRate(double fps);

  // Keyboard focus: nullptr means the stage itself.
  std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
  // Dispatches "focusOut" on the old focus and "focusIn" on the new one.
  void setFocus(const std::shared_ptr<DisplayObject>& obj);
  bool stageFocusRect() const { return stageFocusRect_; }
  void setStageFocusRect(bool v) { stageFocusRect_ = v; }

  // Stored only (nothing is drawn in perspective).
  Point projectionCenter() const { return projectionCenter_; }
  void setProjectionCenter(Point p) { projectionCenter_ = p; }
  const std::string& align() const { return align_; }
  void setAlign(std::string a) { align_ = std::move(a); }
  const std::string& scaleMode() const { return scaleMode_; }
  void setScaleMode(std::string m) { scaleMode_ = std::move(m); }
  const std::string& orientation() const { return orientation_; }
  void setOrientation(std::string o) { orientation_ = std::move(o); }

  // The pointer position in stage coordinates (the last touch point).
  Point pointer() const { return pointer_; }
  bool pointerDown() const { return pointerDown_; }

  // Pointer routing, focus and dragging for this stage.
  InputRouter& input() { return *input_; }

 private:
  friend class InputRouter;
  int width_, height_;
  std::string quality_ = "HIGH";
  double frameRate_ = 30;
  std::weak_ptr<DisplayObject> focus_;
  bool stageFocusRect_ = true;
  Point projectionCenter_{320, 240};
  std::string align_, scaleMode_ = "showAll", orientation_ = "default";
  Point pointer_;
  bool pointerDown_ = false;
  std::unique_ptr<InputRouter> input_;
};

}  // namespace rt
