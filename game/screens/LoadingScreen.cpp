/*
 * Drives a bar clip frame by frame: create builds the object and then runs setup, which hangs the
 * clip on the container and listens for each frame. onFrame asks loadedFraction how far the
 * content is, moves the bar towards it, and lets the clip play on once the bar is full. The
 * listeners hold weak pointers, so they neither keep the screen alive nor run into a dead one;
 * destroy drops them together with the clip and leaves clip null, which onFrame checks.
 */
#include "screens/LoadingScreen.h"

#include <cmath>

#include "rt/library.h"
#include "rt/text.h"

namespace slush {

std::shared_ptr<LoadingScreen> LoadingScreen::create(std::shared_ptr<rt::Container> container,
                                                     std::function<void()> completeFunction, ProgressSource progress) {
  auto screen =
      std::make_shared<LoadingScreen>(Key{}, std::move(container), std::move(completeFunction), std::move(progress));
  // Has to follow construction: setup calls weak_from_this, which gives an empty pointer until a
  // shared_ptr owns the object.
  screen->setup();
  return screen;
}

LoadingScreen::LoadingScreen(Key, std::shared_ptr<rt::Container> container_, std::function<void()> completeFunction_,
                             ProgressSource progress)
    : container(std::move(container_)),
      completeFunction(std::move(completeFunction_)),
      progress_(std::move(progress)) {}

LoadingScreen::~LoadingScreen() {
  destroy();
}

void LoadingScreen::setup() {
  clip = rt::Library::global()->createClip(CLIP_NAME);
  container->addChild(clip);
  clip->childAs<rt::TextField>("loader_bar.percent_txt")->setText("0%");

  playButton = std::make_shared<rt::MovieClip>();
  playButton->setPosition(252, 379);
  playButton->setVisible(false);
  clip->addChild(playButton);
  std::weak_ptr<LoadingScreen> weak = weak_from_this();
  playHandle_ = playButton->listen(PLAY_EVENT, [weak](rt::Event&) {
    if (auto self = weak.lock())
      if (self->completeFunction) self->completeFunction();
  });
  frameHandle_ = clip->listen(rt::EventType::ENTER_FRAME, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->onFrame();
  });
}

double LoadingScreen::loadedFraction() const {
  if (!progress_) return 0;
  const Progress p = progress_();
  // A total not yet known (or nonsense) shows nothing loaded rather than
  // dividing by it.
  if (!(p.bytesTotal > 0) || !std::isfinite(p.bytesTotal) || !std::isfinite(p.bytesLoaded)) return 0;
  const double f = p.bytesLoaded / p.bytesTotal;
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

void LoadingScreen::onFrame() {
  if (!clip) return;
  if (clip->currentFrame() == HOLD_FRAME) {
    auto bar = clip->child("loader_bar");
    const double loaded = loadedFraction();
    const double shown = (bar->x() - startProgressX) / progressDistance;
    double percent;
    // A remaining way of at most maxSpeed is covered in one go, a longer one in steps. With
    // everything loaded and the bar at 26, the first frame goes to 76 and prints 9% (50 / 544);
    // ten steps reach 526, and the eleventh takes the last 44 to 570.
    if ((loaded - shown) * progressDistance <= maxSpeed) {
      bar->setX(startProgressX + loaded * progressDistance);
      percent = loaded;
    } else {
      bar->setX(bar->x() + maxSpeed);
      percent = (bar->x() - startProgressX) / progressDistance;
    }
    clip->childAs<rt::TextField>("loader_bar.percent_txt")
        ->setText(std::to_string(static_cast<long long>(std::floor(percent * 100 + 0.5))) + "%");
    if (bar->x() >= startProgressX + progressDistance) {
      bar->setX(2000);
      clip->gotoAndPlay("animout");
    }
  } else if (clip->currentFrame() == clip->totalFrames() && !didShowPlayButton) {
    didShowPlayButton = true;
    if (completeFunction) completeFunction();
  }
}

void LoadingScreen::destroy() {
  playHandle_.remove();
  frameHandle_.remove();
  if (!clip) return;
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
