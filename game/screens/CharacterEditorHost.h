// What the worker editor (CharacterEditorScreen) and its keyboard need of the
// game around them: the open slot's profile, the shared worker look, the
// wardrobe and the figures' services, the badge hook, the small rank digits,
// the display's pixel scale, where pointer releases and the pointer leaving
// the window are heard, sound, the menu library (the "workerChange"
// broadcast and the slot choice's screens) and the way on to the story.
//
// The game module answers every call (GameCharacterEditorHost adapts it);
// tests hand in their own.
#pragma once

#include <memory>
#include <string>

#include "models/Worker.h"

namespace rt {
class Bitmap;
class EventDispatcher;
class Library;
}  // namespace rt

namespace slush {

class ClothingData;
class UserData;
class WorkerData;

class CharacterEditorHost {
 public:
  virtual ~CharacterEditorHost() = default;

  // --- the profile, the look and the wardrobe
  virtual UserData& profile() = 0;
  virtual WorkerData& workerData() = 0;
  virtual const ClothingData& clothingData() = 0;
  virtual Worker::Services workerServices() = 0;
  virtual rt::Library& library() = 0;
  // A tagged badge report ("changeclothes").
  virtual void recordTagged(const std::string& tag) = 0;
  // The rank number cut from the small rank-digit sheet; the caller owns it
  // and disposes its pixels. Null when the sheet cannot be cut.
  virtual std::shared_ptr<rt::Bitmap> smallRankText(double rank) = 0;
  // Screen pixels per design unit (pictures drawn at run time use it).
  virtual double upscaleAmount() const = 0;

  // --- pointer
  // Where a pointer release anywhere in the game is heard (the game module),
  // and where the pointer leaving the window is (the stage). Either may be
  // null in a test.
  virtual rt::EventDispatcher* pointerReleases() = 0;
  virtual rt::EventDispatcher* pointerLeaves() = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the menu library and the way on
  virtual void broadcastEvent(const std::string& type) = 0;
  virtual void showScreen(const std::string& label) = 0;
  virtual void removeScreen(const std::string& label) = 0;
  virtual void showIntroScreen() = 0;
  virtual void removeCharacterEditorScreen() = 0;
};

}  // namespace slush
