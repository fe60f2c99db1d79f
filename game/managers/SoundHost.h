// What the sound manager needs of the game around it: the library facade it
// takes mute requests from, the HUD's mute buttons to refresh, and the
// stations whose own looping sounds restart after an advert.
#pragma once

namespace rt {
class EventDispatcher;
}

namespace slush {

class SoundHost {
 public:
  virtual ~SoundHost() = default;
  // The library facade's events, or null when there is none.
  virtual rt::EventDispatcher* libraryEvents() = 0;
  // Redraws the HUD's mute buttons when a day's HUD exists.
  virtual void updateMuteButtons() = 0;
  // Has the build, mix and topping stations restart their looping sounds;
  // a station that does not exist, or fails, is logged and skipped.
  virtual void restoreStationSounds() = 0;
};

}  // namespace slush
