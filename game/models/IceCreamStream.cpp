/*
 * Pours ice cream into a cup frame by frame, handing each frame's amount to the cup. While the
 * stream flows, each step compares the cup's height plus what is still in the air with the end
 * height, and asks the cup to stop once they meet. After startDropping the tail falls, and its
 * last frame corrects the height and has the cup remove the stream.
 */
#include "models/IceCreamStream.h"

#include "api/utils/Tracer.h"
#include "models/Cup.h"
#include "models/CupDocks.h"
#include "rt/library.h"

namespace slush {

IceCreamStream::IceCreamStream(Cup& intoCup, std::shared_ptr<rt::Container> holder, double meterValue)
    : cup(intoCup), container(std::move(holder)), meterPercent(meterValue) {
  setupStream();
}

IceCreamStream::~IceCreamStream() {
  // The step captures this object while the holder can keep the clip alive longer, so the step
  // must not outlast the stream.
  step_.remove();
}

void IceCreamStream::setupStream() {
  clip = rt::Library::global()->createClip("iceCreamStreamMC");
  clip->setPosition(0, -clipheight);
  if (container) container->addChild(clip);
  fillAmount = fillMinimum;
  step_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateStream(); });
  clip->gotoAndPlay(1);
  // Within 20 of the target: the meter's centre pours the target exactly.
  targetTotalFill = cup.targetFillAmount + (meterPercent - 0.5) * Cup::OFFSET_FILL_RANGE;
}

void IceCreamStream::startDropping() {
  if (clip) clip->stop();
  isDropping = true;
  canAccelerateFill = false;
}

double IceCreamStream::getTotalStreamFill() const {
  if (!clip) return 0;
  const double frame = clip->currentFrame();
  const double shown = frame >= startFillFrame ? clipheight : frame / startFillFrame * clipheight;
  // Frames the shown length takes to fall, times what each adds: a full stream holds 206 / 7 *
  // 0.2, about 5.9.
  return shown / speed * fillDropAmount;
}

void IceCreamStream::animateStream() {
  if (!clip) return;
  if (canAccelerateFill) {
    if (fillAmount < fillMaximum)
      fillAmount += fillAcceleration;
    else
      fillAmount = fillMaximum;
  }
  if (isDropping) {
    clip->setY(clip->y() + speed);
    if (clip->y() > capheight) {
      // Adds whatever is missing, or takes off an overshoot. The cup owns this stream, so nothing
      // here is touched after the removal.
      cup.increaseIceCreamAmount(targetTotalFill - cup.iceCreamHeight);
      cup.removeIceCreamStream(*this);
      return;
    }
    cup.increaseIceCreamAmount(fillDropAmount);
    return;
  }
  if (clip->currentFrame() >= startFillFrame) {
    canAccelerateFill = true;
    cup.increaseIceCreamAmount(fillAmount);
  }
  if (cup.iceCreamHeight + getTotalStreamFill() >= targetTotalFill) {
    cup.stopIceCreamStream();
    if (BuildDock* build = cup.buildStationOfThisCup()) build->raiseIceCreamMachine();
  }
}

void IceCreamStream::destroy() {
  step_.remove();
  if (clip) {
    clip->stop();
    if (auto parent = clip->parentShared()) parent->removeChild(*clip);
  }
}

}  // namespace slush
