/*
 * Keeps the stage's size, quality, frame rate and focus, refusing unusable quality names and rates
 * with a logged warning and sending events when the size or the focus changes. Live stages also
 * sit in one process-wide list, from which the current stage is looked up.
 */
#include "rt/stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "rt/app.h"
#include "rt/input.h"
#include "rt/log.h"

namespace rt {

namespace {
std::vector<Stage*>& liveStages() {
  static std::vector<Stage*> stages;
  return stages;
}
}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height), input_(std::make_unique<InputRouter>(*this)) {
  setName("stage");
  liveStages().push_back(this);
}

Stage::~Stage() {
  auto& v = liveStages();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Returns the newest stage still alive: with A made before B, B is current, and destroying B makes
// A current again.
Stage* Stage::current() {
  auto& v = liveStages();
  return v.empty() ? nullptr : v.back();
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatch(EventType::RESIZE, false);
}

bool Stage::setQuality(const std::string& q) {
  std::string up = q;
  for (auto& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  static const char* const kNames[] = {"LOW", "MEDIUM", "HIGH", "BEST", "8X8", "8X8LINEAR", "16X16", "16X16LINEAR"};
  if (std::none_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return up == n; })) {
    logWarn("stage quality '" + q + "' is not a quality name; kept " + quality_);
    return false;
  }
  quality_ = up;
  return true;
}

void Stage::setFrameRate(double fps) {
  if (!std::isfinite(fps) || fps <= 0) {
    logWarn("frame rate " + std::to_string(fps) + " refused; kept " + std::to_string(frameRate_));
    return;
  }
  // A finite positive rate outside the range is pulled in rather than refused: 5000 becomes 1000.
  frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& obj) {
  auto old = focus_.lock();
  if (old == obj) return;
  focus_ = obj;
  if (old) {
    Event e(EventType::FOCUS_OUT, true);
    old->dispatch(e);
  }
  // A FOCUS_OUT listener may have moved the focus again, so FOCUS_IN is sent only if obj still
  // holds it.
  if (obj && focus_.lock() == obj) {
    Event e(EventType::FOCUS_IN, true);
    obj->dispatch(e);
  }
  if (auto* app = Application::current(); app && &app->stage() == this) {
    auto now = focus_.lock();
    app->platform().setTextInputActive(now && now->acceptsFocus());
  }
}

}  // namespace rt
