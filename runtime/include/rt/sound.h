// Sound: library sounds by name, the channels they play on and the mixer.
//
//   auto ch = rt::playSound("buttonclick.wav");            // once, full volume
//   auto loop = rt::playSound("blender_running.wav", 0, rt::SoundMixer::LOOP_FOREVER, 0.0);
//   if (loop) loop->setVolume(0.5);                           // while it plays
//   rt::SoundMixer::instance().setMasterVolume(0);            // mute everything
//
// The mixer plays through a backend: SDL2_mixer in the game, a null backend
// in tests and tools that plays nothing but keeps every channel, its levels
// and the history of what was played, and advances with the time it is told.
// Without an audio device the SDL backend falls back to the null one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "rt/value.h"

namespace rt {

struct SymbolDef;

// PCM data of one sound: mono, 16 bit, shared by every channel playing it.
class Sound {
 public:
  Sound(std::string name, std::vector<int16_t> samples, int sampleRate, bool isLoop = false);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  size_t frameCount() const { return samples_.size(); }
  double lengthMs() const;
  // Made to repeat without a seam (music loops, machine hums).
  bool isLoop() const { return isLoop_; }
  size_t byteSize() const { return samples_.size() * sizeof(int16_t); }
  // Unique for the life of the process; backends key their caches by it.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
  bool isLoop_;
  uint64_t id_;
};

using SoundPtr = std::shared_ptr<const Sound>;

class SoundMixer;
class SoundBackend;

// What a backend must make audible for a channel: the channel's volume times
// the master volume and the pan, both clamped, as gains from 0 to 1.
struct MixLevels {
  double volume = 1;  // overall gain
  double left = 1;    // extra gain of the left side (pan to the right lowers it)
  double right = 1;
};

// One playing instance of a sound. The mixer keeps a channel alive while it
// plays, so callers may drop the handle of a one-shot; a looping sound plays
// until stopped. Volume and pan may be read and set at any time; a stored
// volume below 0 plays as silence and reads back as stored.
class SoundChannel {
 public:
  SoundChannel(SoundPtr sound, double startMs, int loops, double volume, double pan);
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  const SoundPtr& sound() const { return sound_; }
  const std::string& name() const;
  double startMs() const { return startMs_; }
  // Repeats after the first play; LOOP_FOREVER (2147483647) repeats forever.
  int loops() const { return loops_; }
  bool loopsForever() const;

  double volume() const { return volume_; }
  void setVolume(double v);
  double pan() const { return pan_; }
  void setPan(double p);
  // Both at once, as one change.
  void setVolumeAndPan(double volume, double pan);

  bool isPlaying() const { return playing_; }
  // Stops at once; harmless when already stopped.
  void stop();

  // The levels the backend is given, from this channel and the master volume.
  MixLevels levels() const;

  // For backends: the voice or slot the channel occupies there (-1 none).
  int backendSlot = -1;
  // For backends: milliseconds of sound played so far (the null backend).
  double backendPlayedMs = 0;

 private:
  friend class SoundMixer;
  void pushLevels();
  SoundPtr sound_;
  double startMs_;
  int loops_;
  double volume_;
  double pan_;
  bool playing_ = false;
  SoundMixer* mixer_ = nullptr;  // set while playing
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Where channels become sound. All calls come from the main thread.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual std::string name() const = 0;
  // The mixer will never ask for more channels at once than this.
  virtual void reserveVoices(int count) = 0;
  // Starts the channel from its start offset with its loop count. False when
  // the sound cannot be played now.
  virtual bool start(SoundChannel& channel, const MixLevels& levels) = 0;
  virtual void setLevels(SoundChannel& channel, const MixLevels& levels) = 0;
  virtual void stop(SoundChannel& channel) = 0;
  // Time passed (ms); a backend with its own clock may ignore the amount.
  virtual void advance(double elapsedMs) = 0;
  // True once the channel has played to its end.
  virtual bool hasFinished(const SoundChannel& channel) const = 0;
};

// Plays nothing. Keeps every started channel with the levels it was given,
// records the history of plays and ends one-shots after their length once
// advance() has been told that enough time passed.
class NullSoundBackend : public SoundBackend {
 public:
  struct PlayRecord {
    std::string name;
    double startMs = 0;  // offset into the sound
    int loops = 0;
    double volume = 0;  // the channel's own volume when started
    double pan = 0;
    double atMs = 0;  // the backend clock when started
  };

  std::string name() const override { return "null"; }
  void reserveVoices(int) override {}
  bool start(SoundChannel& channel, const MixLevels& levels) override;
  void setLevels(SoundChannel& channel, const MixLevels& levels) override;
  void stop(SoundChannel& channel) override;
  void advance(double elapsedMs) override;
  bool hasFinished(const SoundChannel& channel) const override;

  const std::vector<PlayRecord>& history() const { return history_; }
  void clearHistory() { history_.clear(); }
  // How many plays of a name the history holds.
  int playCount(std::string_view name) const;
  double nowMs() const { return nowMs_; }
  // The levels last given for a channel it plays; nullptr when not playing.
  const MixLevels* levelsOf(const SoundChannel& channel) const;
  // Channels playing here now, in the order they started.
  std::vector<const SoundChannel*> playing() const;

 private:
  struct Voice {
    SoundChannel* channel;
    MixLevels levels;
    double totalMs;  // < 0: forever
  };
  std::vector<Voice> voices_;
  std::vector<PlayRecord> history_;
  double nowMs_ = 0;
};

// The SDL2_mixer backend. Opens the audio device on the first play; without
// a device it logs once and behaves as a NullSoundBackend from then on.
std::shared_ptr<SoundBackend> makeSdlSoundBackend();

class SoundMixer {
 public:
  static constexpr int LOOP_FOREVER = 2147483647;
  static constexpr int DEFAULT_CHANNELS = 32;

  // The game's mixer. It starts with a null backend.
  static SoundMixer& instance();

  SoundMixer();
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Stops every channel of the current backend and plays through the given
  // one from now on; nullptr installs a fresh null backend.
  void setBackend(std::shared_ptr<SoundBackend> backend);
  SoundBackend& backend() { return *backend_; }
  // The backend as a null backend, or nullptr when it is another kind.
  NullSoundBackend* nullBackend();

  double masterVolume() const { return master_; }
  // Stored as given; mixing clamps it to 0..1.
  void setMasterVolume(double v);

  int channelLimit() const { return limit_; }
  void setChannelLimit(int count);  // at least 1
  int activeChannelCount() const { return static_cast<int>(active_.size()); }
  std::vector<SoundChannelPtr> activeChannels() const { return active_; }

  // Plays the sound from startMs (ms into it) with `loops` repeats after the
  // first play (LOOP_FOREVER: forever), at the volume and pan (-1 left .. 1
  // right). None when the sound is null, no channel is free or the backend
  // refuses. A start offset at or past the end gives a channel that has
  // already finished.
  SoundChannelPtr play(SoundPtr sound, double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

  // Once per tick from the application: lets the backend advance and drops
  // the channels that have finished.
  void update(double elapsedMs);
  // update() by the time rt::currentClock() moved since the last tick() (the
  // headless platform's manual clock included): the application's audio hook.
  void tick();
  void stopAll();
  // Stops everything and closes the device (before the platform shuts down).
  void shutdown() { setBackend(nullptr); }

 private:
  friend class SoundChannel;
  void stopChannel(SoundChannel& channel);
  void pushLevels(SoundChannel& channel);
  void prune();

  std::shared_ptr<SoundBackend> backend_;
  std::vector<SoundChannelPtr> active_;
  double master_ = 1;
  int limit_ = DEFAULT_CHANNELS;
  double lastTickMs_ = -1;
};

// Sounds of the art library by name: recipes registered by the asset loader,
// synthesised on first use and cached.
class SoundBank {
 public:
  static SoundBank& instance();

  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Registers a recipe (replacing one of the same name and its cached
  // sound). An invalid recipe is not registered: the error is logged and
  // returned; empty means it was added.
  std::string addRecipe(const std::string& name, Value recipe);

  struct LoadResult {
    int added = 0;
    std::vector<std::string> errors;  // "file: symbols[3] \"name\": field: message"
  };
  // Registers every sound symbol of a symbol file
  // {"symbols": [{"name": ..., "kind": "sound", "recipe": {...}, "about": ...}, ...]};
  // symbols of other kinds are left to the caller. Bad symbols are reported
  // (and logged) and skipped; the good ones are still registered.
  LoadResult loadSymbolFile(const Value& doc, const std::string& fileName);

  // Registers the sound symbols among the asset loader's symbols (the others
  // are left alone); returns how many were added. Bad recipes are reported
  // in `errors` ("file: name: recipe.field: message") and logged.
  int addSymbols(const std::vector<SymbolDef>& symbols, std::vector<std::string>* errors = nullptr);

  bool has(std::string_view name) const;
  // The sound, synthesised on first use; nullptr for an unknown name.
  SoundPtr get(std::string_view name);
  // The recipe registered under the name (undefined when unknown).
  Value recipe(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted
  // Synthesises the named sounds now (in parallel over up to `threads`
  // threads; 0 picks by the machine) so their first play costs nothing.
  // Returns when all are made.
  void preload(const std::vector<std::string>& names, int threads = 0);
  // Starts making the named sounds, in their order, on `threads` threads
  // of their own, and returns at once: a program can have its music made
  // while it shows its splash. A get() of a sound being made waits for that
  // making instead of starting another.
  void prepare(std::vector<std::string> names, int threads = 2);
  // Waits until everything prepare() started is made. prepare() and this
  // are called from one thread (the one that owns the bank's set-up).
  void finishPreparing();
  // Bytes of PCM held in the cache.
  size_t cachedBytes() const;
  // The rate loops (music, hums) are held at once made: the audio device's,
  // so the device plays them as they are and no second copy is made. 0 (the
  // default) keeps each at the rate its recipe gives. Set by the backend
  // before sounds are made; sounds already made are made again on next use.
  void setLoopRate(int rate);
  int loopRate() const;
  void dropCache();
  void clear();

 private:
  static SoundPtr make(const std::string& name, const Value& recipe, int loopRate);

  struct Entry {
    Value recipe;
    SoundPtr sound;
    uint64_t generation = 0;  // changes when the recipe is replaced
    bool making = false;      // a thread is synthesising it now
  };
  uint64_t nextGeneration_ = 1;
  int loopRate_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable made_;  // a making ended
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::thread> preparing_;
};

// Looks the name up in SoundBank::instance() and plays it through
// SoundMixer::instance(). None when the name is unknown or nothing is free.
SoundChannelPtr playSound(std::string_view name, double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

}  // namespace rt
