/*
 * Keeps the music loops running from the start at volume 0 and changes music by moving volumes,
 * not by starting and stopping sounds. switchMusic takes a key and sets up a timer, whose ticks in
 * fadeMusic raise one channel and lower another. playingWhichTrack and fadingWhichTrack hold the
 * state of that change and must be settled whenever a fade is cut short. Muting works on the
 * mixer's master volume, so the music channels keep their own levels beneath it. Single sounds go
 * through playSound, apart from the fades.
 */
#include "managers/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "api/utils/Tracer.h"
#include "managers/SoundHost.h"
#include "rt/strict.h"

namespace slush {

namespace {

// The nine music loops: the channel field and its library class, in the
// order they are started.
struct MusicLoop {
  // A pointer to member, so one table can both fill and find the channel fields of a manager.
  rt::SoundChannelPtr SoundManager::*track;
  const char* className;
};

constexpr MusicLoop kStartOrder[] = {
    {&SoundManager::track_boombox, "boombox_music"},       {&SoundManager::track_jukebox, "jukebox_music"},
    {&SoundManager::track_phonograph, "phonograph_music"}, {&SoundManager::track_order, "orderscreen_music"},
    {&SoundManager::track_grill, "grillscreen_music"},     {&SoundManager::track_build, "buildscreen_music"},
    {&SoundManager::track_topping, "toppingscreen_music"}, {&SoundManager::track_other, "other_music"},
    {&SoundManager::track_title, "title_music"},
};

// The order in which restoreSoundAfterAd stops them.
constexpr rt::SoundChannelPtr SoundManager::*kStopOrder[] = {
    &SoundManager::track_boombox, &SoundManager::track_jukebox, &SoundManager::track_phonograph,
    &SoundManager::track_order,   &SoundManager::track_build,   &SoundManager::track_grill,
    &SoundManager::track_topping, &SoundManager::track_title,   &SoundManager::track_other,
};

// Starts the loop at volume 0, to be raised later. A missing sound is recorded and gives a null
// channel, which the volume and stop code skips.
rt::SoundChannelPtr startLoop(std::string_view className) {
  rt::SoundPtr sound = rt::SoundBank::instance().get(className);
  if (!sound) {
    rt::strict::recordMiss("sound '" + std::string(className) + "'");
    return nullptr;
  }
  return rt::SoundMixer::instance().play(sound, 0, rt::SoundMixer::LOOP_FOREVER, 0, 0);
}

}  // namespace

std::vector<std::string> SoundManager::startupLoops() {
  std::vector<std::string> loops = {SILENCE_CLASS, "title_music"};
  // The title loop is already second in the list, so it is passed over here and not listed twice.
  for (const MusicLoop& loop : kStartOrder)
    if (loops[1] != loop.className) loops.emplace_back(loop.className);
  return loops;
}

SoundManager::SoundManager(SoundHost* host, rt::EventDispatcher* libraryEvents) : host_(host) {
  // The loops are made on several threads at once rather than one by one
  // (those the program began making while its splash showed are waited for,
  // not made again).
  rt::SoundBank::instance().preload(startupLoops());

  track_none = startLoop(SILENCE_CLASS);
  startMusicLoops();

  // Events handed in directly win over the host's. With neither, the manager works without outside
  // mute requests.
  if (!libraryEvents && host_) libraryEvents = host_->libraryEvents();
  if (libraryEvents) {
    libraryListeners_ += libraryEvents->listen(MUTE_REQUEST, [this](rt::Event& e) { apiMutedSound(e); });
    libraryListeners_ += libraryEvents->listen(UNMUTE_REQUEST, [this](rt::Event& e) { apiUnmutedSound(e); });
  }
}

SoundManager::~SoundManager() {
  // The listeners and the fade timer call back into this object, so they are cut off before the
  // channels are stopped.
  libraryListeners_.removeAll();
  stopFade();
  for (auto track : kStopOrder)
    if (auto& channel = this->*track) channel->stop();
  if (track_none) track_none->stop();
}

void SoundManager::startMusicLoops() {
  for (const MusicLoop& loop : kStartOrder) this->*loop.track = startLoop(loop.className);
}

rt::SoundChannelPtr SoundManager::getSoundTrack(std::string_view key) const {
  if (key == "order") return track_order;
  if (key == "grill") return track_grill;
  if (key == "build") return track_build;
  if (key == "topping") return track_topping;
  if (key == "title") return track_title;
  if (key == "other") return track_other;
  // The key "none" and unknown keys end up here, so a fade to silence has a channel to raise like
  // a fade to music. The boombox, jukebox and phonograph are reached through musicTrack instead.
  return track_none;
}

void SoundManager::applyVolume(const rt::SoundChannelPtr& channel, double volume, double pan) {
  // Held to 0..1, and to whole millionths so that ten steps of 0.1 make 1.
  if (channel) channel->setVolumeAndPan(std::round(std::clamp(volume, 0.0, 1.0) * 1e6) / 1e6, pan);
}

// Leaves both track names and the volumes as they stand; the caller has to bring them to a
// finished state.
void SoundManager::stopFade() {
  if (!fadeTimer_) return;
  fadeListener_.remove();
  fadeTimer_->stop();
  fadeTimer_.reset();
}

void SoundManager::switchMusic(const std::string& key) {
  if (isMute) {
    // At once. A fade under way is ended first, with its rising track put
    // back to silence, so that the track asked for last is the one heard
    // after unmuting.
    if (fadeTimer_) {
      stopFade();
      if (fadingWhichTrack != "none") applyVolume(getSoundTrack(fadingWhichTrack), 0);
      fadingWhichTrack = "none";
    }
    applyVolume(getSoundTrack(playingWhichTrack), 0);
    playingWhichTrack = key;
    // Set even though nothing is heard: the master volume is 0 while muted, and this level becomes
    // audible once it returns to 1.
    applyVolume(getSoundTrack(playingWhichTrack), maxVolume);
    return;
  }

  // Turns away a key that is already the target of the fade, and silence when silence is playing.
  // The track already playing is let through when no fade runs, which brings it back up after
  // restoreSoundAfterAd has restarted it at volume 0.
  const bool goOn = (key != playingWhichTrack && fadingWhichTrack == "none") || key != fadingWhichTrack;
  if (!goOn) return;

  if (fadingWhichTrack != "none") {
    // A fade towards music is finished at once before the new one starts.
    stopFade();
    applyVolume(getSoundTrack(playingWhichTrack), 0);
    applyVolume(getSoundTrack(fadingWhichTrack), maxVolume);
    playingWhichTrack = fadingWhichTrack;
    fadingWhichTrack = "none";
  }
  fadingWhichTrack = key;
  if (!fadeTimer_) {
    // A fade towards silence that is still running goes on towards the new
    // key from where it stands.
    fadeTimer_ = rt::Timer::create(fadeSpeed, 0);
    fadeListener_ = fadeTimer_->listen(rt::EventType::TIMER, [this](rt::Event& e) { fadeMusic(e); });
    fadeTimer_->start();
  }
}

void SoundManager::fadeMusic(rt::Event&) {
  rt::SoundChannelPtr rising = getSoundTrack(fadingWhichTrack);
  rt::SoundChannelPtr falling = getSoundTrack(playingWhichTrack);
  // The channel's own volume is the fade's progress, so no step counter is kept. From 0 to a
  // maximum of 1 in steps of 0.1, the tenth tick ends it. Without a rising channel the fade ends
  // on its first tick.
  double risingVolume = rising ? rising->volume() + fadeAmount : maxVolume;
  double fallingVolume = falling ? falling->volume() - fadeAmount : 0;
  bool done = false;
  // The small tolerance keeps a rounding difference from costing an extra tick. The last step also
  // forces the old track to 0, wherever it had got to.
  if (risingVolume >= maxVolume - 1e-6) {
    risingVolume = maxVolume;
    fallingVolume = 0;
    done = true;
  }
  applyVolume(rising, risingVolume);
  // When a track fades in over itself, both names give the same channel, and lowering it here
  // would undo the rise just applied.
  if (falling && falling != rising) applyVolume(falling, fallingVolume);
  if (done) {
    stopFade();
    playingWhichTrack = fadingWhichTrack;
    fadingWhichTrack = "none";
  }
}

rt::SoundChannelPtr SoundManager::playSound(std::string_view className, bool loop, double volume, double pan,
                                            double startMs) {
  try {
    rt::SoundPtr sound = rt::SoundBank::instance().get(className);
    if (!sound) {
      rt::strict::recordMiss("sound '" + std::string(className) + "'");
      return nullptr;
    }
    // A volume of -1 asks for maxVolume. While muted the sound gets a level of 0 of its own, so
    // unmuting does not by itself make it heard.
    double level = isMute ? 0 : (volume == -1 ? maxVolume : volume);
    int loops = loop ? rt::SoundMixer::LOOP_FOREVER : 0;
    return rt::SoundMixer::instance().play(sound, startMs, loops, std::clamp(level, 0.0, 1.0), pan);
  } catch (const std::exception&) {
    // Failures come back as null, just as a missing sound does, so callers must check the channel
    // before using it.
    return nullptr;
  }
}

void SoundManager::muteSound() {
  rt::SoundMixer::instance().setMasterVolume(0);
  // Set before the event goes out, so listeners that read isMute see the new state.
  isMute = true;
  rt::Event e(SOUND_IS_MUTED, true);
  dispatch(e);
}

void SoundManager::unmuteSound() {
  rt::SoundMixer::instance().setMasterVolume(1);
  isMute = false;
  rt::Event e(SOUND_IS_NOT_MUTED, true);
  dispatch(e);
}

void SoundManager::apiMutedSound(rt::Event&) {
  muteSound();
  if (host_) host_->updateMuteButtons();
}

void SoundManager::apiUnmutedSound(rt::Event&) {
  unmuteSound();
  if (host_) host_->updateMuteButtons();
}

void SoundManager::restoreSoundAfterAd() {
  for (auto track : kStopOrder) {
    // Guarded one by one, so a channel that fails to stop does not keep the rest from being
    // stopped.
    try {
      if (auto& channel = this->*track) channel->stop();
    } catch (const std::exception&) {
      Tracer::error("Error clearing music tracks after ad");
    }
  }
  for (auto track : kStopOrder) (this->*track).reset();
  // The new loops begin at volume 0 while the track names stay unchanged. A fade still running
  // looks its channels up by key on each tick and so carries on with the new ones.
  startMusicLoops();

  if (host_)
    host_->restoreStationSounds();
  else
    Tracer::error("No stations to restore their sounds");
}

rt::SoundChannelPtr SoundManager::musicTrack(const std::string& kind) const {
  if (kind == "jukebox") return track_jukebox;
  if (kind == "phonograph") return track_phonograph;
  if (kind == "boombox") return track_boombox;
  // Null for an unknown kind, unlike getSoundTrack, which falls back to the silent track.
  return nullptr;
}

}  // namespace slush
