// The sound manager: the game's music and the only way the game plays a
// sound effect. Nine music loops start at start-up and keep running, silent
// until asked for; six of them are made audible one at a time by a key with
// a cross-fade ("order", "grill", "build", "topping", "title", "other"; any
// other key, such as "none", fades to silence), and three belong to the
// lobby's music furniture, whose volume the lobby screens set directly.
// Effects play by their library name. The manager keeps the mute state,
// tells the menu library of mute changes ("soundIsMuted", "soundIsNotMuted")
// and obeys the library's own requests ("muteSound", "unmuteSound").
//
// One exists from start-up to the end of the run; it is no display object,
// so only listeners registered on it hear its events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/events.h"
#include "rt/sound.h"
#include "rt/timer.h"

namespace slush {

class SoundHost;

class SoundManager : public rt::EventDispatcher {
 public:
  static constexpr const char* SOUND_IS_MUTED = "soundIsMuted";
  static constexpr const char* SOUND_IS_NOT_MUTED = "soundIsNotMuted";
  static constexpr const char* MUTE_REQUEST = "muteSound";
  static constexpr const char* UNMUTE_REQUEST = "unmuteSound";
  // The silent loop that stands for "no music" in a fade.
  static constexpr const char* SILENCE_CLASS = "silence";
  // The loops the constructor starts: the silence, then the title's music
  // (heard first), then the others in their start order.
  static std::vector<std::string> startupLoops();

  // Starts the placeholder and the nine loops, then listens on the library
  // facade (`libraryEvents`, the host's when null is given) for its mute
  // requests. The host (null in some tests) must outlive the manager.
  explicit SoundManager(SoundHost* host, rt::EventDispatcher* libraryEvents = nullptr);
  ~SoundManager() override;
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Makes the music of the key the audible one, with a cross-fade unless
  // muted.
  void switchMusic(const std::string& key);
  // Plays a library sound: once, or without end when `loop` is set; volume
  // -1 means full volume, and everything starts at 0 while muted. Returns
  // the channel, or null when the sound cannot be made or played.
  rt::SoundChannelPtr playSound(std::string_view className, bool loop = false, double volume = -1, double pan = 0,
                                double startMs = 0);
  void muteSound();
  void unmuteSound();
  // The library's mute requests: mute or unmute, then refresh the HUD's
  // mute buttons when a day's HUD exists.
  void apiMutedSound(rt::Event& e);
  void apiUnmutedSound(rt::Event& e);
  // Restarts all nine loops at volume 0 and has the build, mix and topping
  // stations restart their own looping sounds.
  void restoreSoundAfterAd();
  // The channel of a music key; any unknown key is the silent placeholder.
  rt::SoundChannelPtr getSoundTrack(std::string_view key) const;
  // The fade timer's tick.
  void fadeMusic(rt::Event& e);
  // True while a fade runs.
  bool isFading() const { return fadeTimer_ != nullptr; }

  rt::SoundChannelPtr track_boombox, track_jukebox, track_phonograph;
  // The loop of a music kind ("jukebox", "phonograph", "boombox"), null for any other.
  rt::SoundChannelPtr musicTrack(const std::string& kind) const;
  rt::SoundChannelPtr track_order, track_grill, track_build, track_topping, track_title, track_other;
  rt::SoundChannelPtr track_none;
  std::string playingWhichTrack = "none";
  std::string fadingWhichTrack = "none";
  bool isMute = false;
  double fadeSpeed = 100;
  double fadeAmount = 0.1;
  double maxVolume = 1;

 private:
  SoundHost* host_;
  void startMusicLoops();
  void stopFade();
  // Sets a channel's volume (clamped to 0..1) and pan, if there is one.
  static void applyVolume(const rt::SoundChannelPtr& channel, double volume, double pan = 0);

  std::shared_ptr<rt::Timer> fadeTimer_;
  rt::ListenerHandle fadeListener_;
  rt::ListenerBag libraryListeners_;
};

}  // namespace slush
