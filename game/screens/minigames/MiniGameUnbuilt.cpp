/*
 * Shows a sign until a press or the frame count ends it, both by way of finish().
 */
#include "screens/minigames/MiniGameUnbuilt.h"

#include "rt/library.h"
#include "screens/MiniGameScreen.h"

namespace slush {

MiniGameUnbuilt::~MiniGameUnbuilt() {
  destroy();
}

void MiniGameUnbuilt::setupScreen() {
  clip = rt::Library::global()->createClip("minigameUnbuiltMC");
  container->addChild(clip);
  screen.setTitle("Coming Soon");
  press_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { finish(); });
}

void MiniGameUnbuilt::updateScreen() {
  if (++timer >= SHOW_FRAMES) finish();
}

void MiniGameUnbuilt::finish() {
  // updateScreen() calls this again on each frame past the limit, so the flag keeps the result
  // from being reported twice.
  if (finished) return;
  finished = true;
  clearPrize();
  reportResult();
}

void MiniGameUnbuilt::destroy() {
  press_.remove();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush
