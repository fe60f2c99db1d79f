// The game module as the order station sees it: every OrderHost call
// answered by the module's layers and measures, the main loop, the HUD, the
// customer and ticket managers, the profile, the catalogue, the sound
// manager and the worker's look.
#pragma once

#include "screens/OrderHost.h"

namespace slush {

// A forward declaration is enough because only a reference is held here. The source file includes
// the full class, so users of this header do not pull in the module's own headers.
class GameModule;

// Owns nothing: the managers, profile and layers it reaches stay with the module. The reference
// member also means one host cannot be assigned to another.
class GameOrderHost : public OrderHost {
 public:
  // Only binds the reference and reads nothing through it, so a host can be built before the
  // module's managers and screens exist.
  explicit GameOrderHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  double upscaleAmount() const override;

  std::int64_t gameplayTimer() const override;
  double timePerDay() const override;
  double currentDay() const override;
  void finishTrainingStep(std::initializer_list<int> steps) override;

  void hideDoorChimeAlert() override;
  void showContextTraining(const std::string& hint) override;
  std::string contextTraining() const override;
  void removeContextTraining() override;
  void startTransition(const std::string& station) override;

  // An empty result means there is nobody to ask about, so check it before reading the head's
  // fields.
  std::optional<LineHead> orderLineHead() const override;
  int orderLineLength() const override;
  int waitLineLength() const override;
  int customersSpawned() const override;
  int lineupLength() const override;
  std::int64_t lastSpawnTime() const override;
  double spawnTiming() const override;
  void spawnCustomer() override;
  void updateCustomersForBonuses() override;

  int hangerTicketNumber() const override;

  bool hasRibbon() const override;
  bool hasTrained(const std::string& hint) const override;
  void setTrained(const std::string& hint) override;
  double lobbyFreshness() const override;
  double lobbyPercent() const override;
  double lobbyMaxPoints() const override;
  std::vector<LobbyRow> lobbyPlacement() const override;
  double lobbyWallpaper() const override;
  double lobbyFlooring() const override;
  uint32_t lobbyTrim() const override;
  uint32_t lobbyTop() const override;
  bool isFurniInLobby(const std::string& tag) const override;

  // May return null, and the caller must not delete what it gets.
  const FurniData* furniFromTag(const std::string& tag) const override;
  int skyStartingFrame() const override;
  std::string musicTag(const std::string& kind) const override;

  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  rt::SoundChannelPtr musicTrack(const std::string& kind) override;

  Worker::Services workerServices() override;
  WorkerData& workerData() override;

 private:
  // Not owned and never reseated, so the module must outlive this host.
  GameModule& game_;
};

}  // namespace slush
