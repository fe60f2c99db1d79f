// What the order station needs of the game around it: the stage layer and
// the visible edges, the shift's clock, the HUD's alerts, hints and fades,
// the day's customers and their spawning, the hanger ticket, the day-one
// training, the profile's lobby, the catalogue, the sound and the worker.
//
// The game module answers every call (GameOrderHost adapts it); tests hand
// in a fake.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "models/Worker.h"
#include "rt/sound.h"

namespace rt {
class Container;
}

namespace slush {

class FurniData;
class WorkerData;

class OrderHost {
 public:
  // The customer at the head of the order line, as the station sees it.
  struct LineHead {
    bool walking = false;
    std::string line;  // "orderline" while it stands in the order line
    bool closer = false;
  };

  virtual ~OrderHost();

  // --- display
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;
  // Device pixels per design unit: the lobby's pictures are drawn at it.
  virtual double upscaleAmount() const = 0;

  // --- the shift
  virtual std::int64_t gameplayTimer() const = 0;
  virtual double timePerDay() const = 0;
  virtual double currentDay() const = 0;
  virtual void finishTrainingStep(std::initializer_list<int> steps) = 0;

  // --- the HUD
  virtual void hideDoorChimeAlert() = 0;
  virtual void showContextTraining(const std::string& hint) = 0;
  // The one-time hint shown ("none" for none).
  virtual std::string contextTraining() const = 0;
  virtual void removeContextTraining() = 0;
  virtual void startTransition(const std::string& station) = 0;

  // --- the day's customers
  // The head of the order line; nothing when the line is empty.
  virtual std::optional<LineHead> orderLineHead() const = 0;
  virtual int orderLineLength() const = 0;
  virtual int waitLineLength() const = 0;
  // Customers spawned so far and the length of the day's lineup.
  virtual int customersSpawned() const = 0;
  virtual int lineupLength() const = 0;
  virtual std::int64_t lastSpawnTime() const = 0;
  virtual double spawnTiming() const = 0;
  virtual void spawnCustomer() = 0;
  // The standing customers take their idle poses.
  virtual void updateCustomersForBonuses() = 0;

  // --- tickets
  // The number of the ticket on the hanger, 0 when none hangs there.
  virtual int hangerTicketNumber() const = 0;

  // --- the profile
  virtual bool hasRibbon() const = 0;
  virtual bool hasTrained(const std::string& hint) const = 0;
  virtual void setTrained(const std::string& hint) = 0;
  virtual double lobbyFreshness() const = 0;
  virtual double lobbyPercent() const = 0;
  virtual double lobbyMaxPoints() const = 0;
  virtual std::vector<LobbyRow> lobbyPlacement() const = 0;
  virtual double lobbyWallpaper() const = 0;
  virtual double lobbyFlooring() const = 0;
  virtual uint32_t lobbyTrim() const = 0;
  virtual uint32_t lobbyTop() const = 0;
  virtual bool isFurniInLobby(const std::string& tag) const = 0;

  // --- the catalogue
  virtual const FurniData* furniFromTag(const std::string& tag) const = 0;
  virtual int skyStartingFrame() const = 0;
  // The tag of the music furniture of a kind ("jukebox", "phonograph",
  // "boombox"); "" when the catalogue has none.
  virtual std::string musicTag(const std::string& kind) const = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;
  // The looping track of a kind of music furniture; null when there is none.
  virtual rt::SoundChannelPtr musicTrack(const std::string& kind) = 0;

  // --- the worker
  virtual Worker::Services workerServices() = 0;
  virtual WorkerData& workerData() = 0;
};

}  // namespace slush
