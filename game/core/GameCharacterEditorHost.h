// The game module as the worker editor sees it: the profile, look, wardrobe,
// badge manager, catalogue digits, sound manager and menu library of the
// module, the module itself as the place where pointer releases arrive and
// its stage for the pointer leaving the window.
#pragma once

#include "screens/CharacterEditorHost.h"

namespace slush {

class GameModule;

class GameCharacterEditorHost : public CharacterEditorHost {
 public:
  explicit GameCharacterEditorHost(GameModule& game) : game_(game) {}

  UserData& profile() override;
  WorkerData& workerData() override;
  const ClothingData& clothingData() override;
  Worker::Services workerServices() override;
  rt::Library& library() override;
  void recordTagged(const std::string& tag) override;
  std::shared_ptr<rt::Bitmap> smallRankText(double rank) override;
  double upscaleAmount() const override;
  rt::EventDispatcher* pointerReleases() override;
  rt::EventDispatcher* pointerLeaves() override;
  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  void broadcastEvent(const std::string& type) override;
  void showScreen(const std::string& label) override;
  void removeScreen(const std::string& label) override;
  void showIntroScreen() override;
  void removeCharacterEditorScreen() override;

 private:
  GameModule& game_;
};

}  // namespace slush
