// Small steps the day-cycle screens take on their library clips: playing a
// label only when the clip has it, writing a text child, starting a looping
// clip at a random frame, taking a clip off its parent, and the surfboards
// that show a customer's order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "models/Worker.h"
#include "rt/display.h"

namespace rt {
class Bitmap;
}

namespace slush {

class CustomerOrder;
class WorkerData;

class DayClips {
 public:
  DayClips() = delete;

  // Plays the clip from the label; a clip without it is logged and left as
  // it is (false).
  static bool playLabel(rt::MovieClip& clip, std::string_view label);
  // The text of the text field at the path below the clip, when it has one.
  static void setText(const rt::Container& clip, std::string_view path, const std::string& text);
  // The clip at the path, or null (logged).
  static std::shared_ptr<rt::MovieClip> clipAt(const rt::Container& parent, std::string_view path);
  // Plays the clip from a uniformly random frame of its timeline.
  static void playFromRandomFrame(rt::MovieClip& clip);
  // Takes the object off its parent, if it has one.
  static void takeOff(const std::shared_ptr<rt::DisplayObject>& object);
  // The worker figure on the holder, facing forward; null (logged) when it
  // cannot be drawn, so the screen plays on without it.
  static std::unique_ptr<Worker> makeWorker(const Worker::Services& services, std::shared_ptr<rt::Container> holder,
                                            WorkerData& look, double x, double y, double scale, bool flipped = false);
  // Disposes the bitmap's pixels, takes it off its parent and drops it;
  // nothing happens without one, and failures are ignored.
  static void disposeBitmap(std::shared_ptr<rt::Bitmap>& bitmap);
  // The surfboards of a scene (`surfboards` with `surfboard_size`,
  // `surfboard_mixable` and `surfboard_syrup`) stop on the frames labelled
  // with the order's size, mix-in and syrup. A board without the label is
  // logged and left where it is.
  static void showOrderOnSurfboards(const rt::Container& scene, const CustomerOrder& order);
};

}  // namespace slush
