/*
 * Stateless helpers that let a screen carry on when its art lacks a piece. Labels and children are
 * looked up before use and a miss is logged, with false or null returned where the caller may need
 * to know. Exceptions raised while making the worker or detaching an object are caught here, so
 * they don't interrupt the screen.
 */
#include "screens/DayClips.h"

#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/CustomerOrder.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"

namespace slush {

bool DayClips::playLabel(rt::MovieClip& clip, std::string_view label) {
  if (!clip.hasLabel(label)) {
    Tracer::error("The clip ", clip.name(), " has no label \"", std::string(label), "\"");
    return false;
  }
  clip.gotoAndPlay(label);
  return true;
}

void DayClips::setText(const rt::Container& clip, std::string_view path, const std::string& text) {
  if (auto field = clip.findChildAs<rt::TextField>(path))
    field->setText(text);
  else
    Tracer::error("No text field ", std::string(path), " in ", clip.name());
}

std::shared_ptr<rt::MovieClip> DayClips::clipAt(const rt::Container& parent, std::string_view path) {
  auto found = parent.findChildAs<rt::MovieClip>(path);
  // Logs the miss but still returns null, so callers must test the result.
  if (!found) Tracer::error("No clip ", std::string(path), " in ", parent.name());
  return found;
}

void DayClips::playFromRandomFrame(rt::MovieClip& clip) {
  const int total = clip.totalFrames();
  // Adding 1 turns a count from 0 into a frame number from 1: with 40 frames and a draw of 0.5 the
  // clip starts at 21. The min keeps a draw of exactly 1 from giving 41.
  const int frame = std::min(total, static_cast<int>(std::floor(rt::randomUniform() * total)) + 1);
  clip.gotoAndPlay(frame);
}

void DayClips::takeOff(const std::shared_ptr<rt::DisplayObject>& object) {
  try {
    if (object && object->parent()) object->parent()->removeChild(*object);
  } catch (const std::exception& e) {
    Tracer::error("Could not take ", object->name(), " off its parent: ", e.what());
  }
}

std::unique_ptr<Worker> DayClips::makeWorker(const Worker::Services& services, std::shared_ptr<rt::Container> holder,
                                             WorkerData& look, double x, double y, double scale, bool flipped) {
  // Tested ahead of construction so that missing art gets its own message; the catch below covers
  // other failures.
  if (!services.library.hasSymbol("workerModel")) {
    Tracer::error("No worker figure in the art; the screen plays without it");
    return nullptr;
  }
  try {
    return std::make_unique<Worker>(services, std::move(holder), look, x, y, scale, false, flipped);
  } catch (const std::exception& e) {
    Tracer::error("The worker figure could not be made: ", e.what());
    return nullptr;
  }
}

void DayClips::disposeBitmap(std::shared_ptr<rt::Bitmap>& bitmap) {
  if (!bitmap) return;
  try {
    if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
    if (bitmap->parent()) bitmap->parent()->removeChild(*bitmap);
  } catch (const std::exception&) {
  }
  // Runs after the try block, so the caller's pointer ends up null even when a step above threw.
  bitmap.reset();
}

void DayClips::showOrderOnSurfboards(const rt::Container& scene, const CustomerOrder& order) {
  // The table refers to the order's own strings without copying them, which holds because it lives
  // only during this call.
  const struct {
    const char* board;
    const std::string& id;
  } boards[] = {{"surfboards.surfboard_size", order.size},
                {"surfboards.surfboard_mixable", order.mixable},
                {"surfboards.surfboard_syrup", order.syrup}};
  for (const auto& b : boards) {
    auto board = clipAt(scene, b.board);
    // Boards are handled one by one, so a missing clip or label doesn't stop the others.
    if (!board) continue;
    if (board->hasLabel(b.id))
      board->gotoAndStop(b.id);
    else
      Tracer::error("Error setting surfboard ", b.board, " to \"", b.id, "\"");
  }
}

}  // namespace slush
