// What the lobby editor (LobbyEditorScreen) needs of the game around it: the
// overlay layer it hangs on and the visible edges, the profile whose lobby
// it edits, the furniture catalogue, sound and the music furniture's
// tracks, usage metrics and badge reports, and the way back to the
// between-days panel.
//
// The game module answers every call (GameLobbyEditorHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/sound.h"

namespace slush {

class FurniData;
class UserData;

class LobbyEditorHost {
 public:
  virtual ~LobbyEditorHost();

  // --- display
  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;
  // Device pixels per design unit: the backdrop and furniture are drawn at it.
  virtual double upscaleAmount() const = 0;

  // --- the profile and the catalogue
  virtual UserData& profile() = 0;
  virtual const FurniData* furniFromTag(const std::string& tag) const = 0;
  // The tag of the music furniture of a kind ("jukebox", "phonograph",
  // "boombox"); "" when the catalogue has none.
  virtual std::string musicTag(const std::string& kind) const = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;
  // The looping track of a kind of music furniture; null when there is none.
  virtual rt::SoundChannelPtr musicTrack(const std::string& kind) = 0;
  virtual bool isMuted() const = 0;
  virtual void muteSound() = 0;
  virtual void unmuteSound() = 0;

  // --- reports
  virtual void trackCustomMetric(const std::string& name, const std::string& category, bool unique = false) = 0;
  virtual void recordTagged(const std::string& tag) = 0;

  // --- the way back
  virtual void showStartDayPanel() = 0;
  virtual void removeLobbyEditorScreen() = 0;
};

}  // namespace slush
