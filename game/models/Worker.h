// The worker figure: one "workerModel" clip whose part holders are filled
// with library art chosen from a worker look and the wardrobe's option bits.
// It tints skin and hair, lays out the face from the look's sliders, stacks
// every clothing slot in a fixed order, follows the clip's six frame
// properties (eyes, mouth, hands, shoes) once a frame when its owner calls
// animateModel, blinks by itself and rebuilds its look when the worker editor
// announces "workerChange".
//
// The owner builds it on a holder, calls animateModel once a frame while it
// is shown, plays labels with playAnimation and calls destroy() at teardown
// (the destructor does too). A destroyed figure ignores every later call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/geom.h"

namespace rt {
class Library;
}

namespace slush {

class ClothingData;
class WorkerData;

class Worker {
 public:
  // What a figure needs of the game: the art library, the wardrobe and the
  // object on which the worker editor's "workerChange" arrives (the library
  // facade; null for a figure that never rebuilds by itself).
  struct Services {
    rt::Library& library;
    const ClothingData& clothing;
    rt::EventDispatcher* events = nullptr;
  };

  static constexpr const char* WORKER_CHANGE = "workerChange";
  static constexpr double BLINK_TIMER_MAX = 100;

  // Builds the figure at once and hangs it on top of `holder`. The look is
  // held by reference, never copied; it is repaired into what can be drawn
  // first (see WorkerData::repair), and a pants or shirt slot that names no
  // row is replaced by the gender's basic item, in the look itself.
  Worker(const Services& services, std::shared_ptr<rt::Container> holder, WorkerData& look, double x, double y,
         double scale, bool backwards = false, bool flipped = false);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The colour tint: multipliers channel / 255, alpha 1, no offsets.
  static rt::ColorTransform createColorTransform(uint32_t color);

  // The clip goes to the label and plays.
  void playAnimation(std::string_view label);
  // Applies the clip's changed frame properties and runs the idle blink.
  void animateModel();
  // Rebuilds the whole look from the look record.
  void updateModelLook();
  // Partial rebuilds after one change of the look.
  void updateSkinTone();
  void updateHairColor();
  void updateFacialLayout();
  void updateFacialParts();
  void redoClothing(std::string_view type);
  // Stops listening, removes every part and takes the clip out of its holder.
  void destroy();

  // The figure clip; null after destroy(). Owners may re-hang, place, show,
  // stop it or go to a label on it.
  const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
  WorkerData& workerData() const { return *look_; }
  // Points the figure at another look; call updateModelLook to redraw.
  void setWorkerData(WorkerData& look) { look_ = &look; }
  bool backwards() const { return backwards_; }
  bool flipped() const { return flipped_; }
  bool destroyed() const { return clip_ == nullptr; }
  double blinkTimer() const { return blinkTimer_; }
  const rt::ColorTransform& skinToneTransform() const { return skinToneTransform_; }
  const rt::ColorTransform& hairColorTransform() const { return hairColorTransform_; }

  // A worn part: the library symbol stopped on `frame`, taking no pointer
  // input; null when the library cannot make it, which is logged as
  // "Error adding clothing <symbol> to <where>: Error: <why>".
  static std::shared_ptr<rt::MovieClip> createPart(rt::Library& library, const std::string& symbol, int frame,
                                                   std::string_view where);

  // The eye and mouth art sets for a look: the skin tone's place among the
  // options picks "light", "med" or "dark" eyes, and the gender and skin the
  // mouth ("light", "dark" or "female").
  static std::string eyeSet(uint32_t skinTone);
  static std::string mouthSet(uint32_t skinTone, std::string_view gender);

  // Base position of the eyes and of the mouth inside the head.
  static constexpr double EYES_OFFSET_X = -18, EYES_OFFSET_Y = -23;
  static constexpr double MOUTH_OFFSET_X = -26, MOUTH_OFFSET_Y = -9;

 private:
  void createModel();
  void applyGenderSkins();
  void applySkinTint();
  void rebuildHeadItems();
  void rebuildShoes();
  void rebuildBodyLayers();
  void adjustNeckWidth();
  void removeExistingHeadItems();
  void removeExistingClothing(rt::Container& holder);
  void addClothing(rt::Container& holder, const std::string& name, int forceFrame = -1);
  void addArmAccessory(const std::string& tag);
  // A part by symbol name, stopped on `frame`, without pointer input; null
  // (and logged) when the library cannot make it.
  std::shared_ptr<rt::MovieClip> makePart(const std::string& symbol, int frame, std::string_view where);
  std::shared_ptr<rt::Container> holder(std::string_view path) const;
  std::shared_ptr<rt::MovieClip> holderClip(std::string_view path) const;
  bool has(std::string_view tag, uint32_t mask) const;
  void setEyesFrame(double frame);
  void setHairChildrenFrame(int frame);
  static void takeOut(std::shared_ptr<rt::MovieClip>& part);

  rt::Library& library_;
  const ClothingData& clothing_;
  rt::EventDispatcher* events_;
  rt::ListenerHandle changeListener_;
  std::weak_ptr<rt::Container> holder_;
  WorkerData* look_;
  std::shared_ptr<rt::MovieClip> clip_;
  double x_, y_, scale_;
  bool backwards_, flipped_;

  rt::ColorTransform skinToneTransform_, hairColorTransform_;
  double blinkTimer_ = 0;
  double neckSkinX_ = 0;  // the neck skin's place in the art

  std::shared_ptr<rt::MovieClip> eyeLeftClip_, eyeRightClip_, mouthClip_;
  std::shared_ptr<rt::MovieClip> facialHairBaseClip_, facialHairMouthClip_, faceAccClip_, faceAccBackClip_;
  std::shared_ptr<rt::MovieClip> hairClip_, backHairClip_, hatClip_;

  // The clip's frame properties as applied last.
  double lastEyeFrame_ = 0, lastMouthFrame_ = 0;
  double lastFrontHandFrame_ = 1, lastBackHandFrame_ = 1, lastFrontShoeFrame_ = 1, lastBackShoeFrame_ = 1;
};

}  // namespace slush
