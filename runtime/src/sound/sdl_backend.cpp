// SDL2_mixer backend: one mixer channel per sound channel, volume and pan
// applied per channel. The device opens on the first play; when it cannot
// be opened the backend logs once and plays silently through a null backend.
#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "rt/log.h"
#include "rt/sound.h"
#include "sound/resample.h"
#include "sound/stream_mix.h"

namespace rt {

namespace {

constexpr int kDeviceRate = 44100;

// Sound libraries below SDL (ALSA, JACK, PulseAudio) print their own
// complaints to stderr while a device is looked for; on a machine without a
// sound card that is several lines at every start. They are hushed while
// the device opens, and the backend logs one line of its own instead.
class QuietStderr {
 public:
  QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

class SdlSoundBackend final : public SoundBackend {
 public:
  ~SdlSoundBackend() override { close(); }

  std::string name() const override { return fallback_ ? "sdl (silent: no audio device)" : "sdl"; }

  void reserveVoices(int count) override {
    voices_ = std::max(count, SoundMixer::DEFAULT_CHANNELS);
    if (open_ && static_cast<int>(slots_.size()) < voices_) {
      Mix_AllocateChannels(voices_);
      slots_.resize(static_cast<size_t>(voices_));
    }
  }

  bool start(SoundChannel& ch, const MixLevels& levels) override {
    if (!ensureOpen()) return fallback_->start(ch, levels);
    if (streams(ch.sound())) return startStream(ch, levels);
    purgeChunks();
    int slot = -1;
    for (size_t i = 0; i < slots_.size(); i++)
      if (!slots_[i].channel && !Mix_Playing(static_cast<int>(i))) {
        slot = static_cast<int>(i);
        break;
      }
    if (slot < 0) return false;
    Converted& conv = chunkFor(ch.sound());
    if (!conv.chunk) return false;
    Slot& s = slots_[static_cast<size_t>(slot)];
    Mix_Chunk* chunk = conv.chunk;
    if (ch.startMs() > 0) {
      size_t frame = static_cast<size_t>(ch.startMs() * kDeviceRate / 1000.0);
      size_t frames = conv.pcm.size() / 2;
      if (frame >= frames) return false;
      s.offsetChunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(conv.pcm.data() + frame * 2),
                                        static_cast<Uint32>((frames - frame) * 2 * sizeof(int16_t)));
      if (!s.offsetChunk) return false;
      chunk = s.offsetChunk;
    }
    applyLevels(slot, levels);
    int loops = ch.loopsForever() ? -1 : ch.loops();
    if (Mix_PlayChannel(slot, chunk, loops) < 0) {
      logWarn(std::string("sound: cannot play \"") + ch.name() + "\": " + Mix_GetError());
      freeOffset(s);
      return false;
    }
    s.channel = &ch;
    ch.backendSlot = slot;
    return true;
  }

  void setLevels(SoundChannel& ch, const MixLevels& levels) override {
    if (fallback_) return fallback_->setLevels(ch, levels);
    if (slotOf(ch)) applyLevels(ch.backendSlot, levels);
    std::lock_guard<std::mutex> lock(streamMutex_);
    if (StreamVoice* v = streamOf(ch)) sound::setStreamGains(*v, levels);
  }

  void stop(SoundChannel& ch) override {
    if (fallback_) return fallback_->stop(ch);
    {
      std::lock_guard<std::mutex> lock(streamMutex_);
      std::erase_if(streams_, [&](const StreamVoice& v) { return v.channel == &ch; });
    }
    if (Slot* s = slotOf(ch)) {
      Mix_HaltChannel(ch.backendSlot);
      freeOffset(*s);
      s->channel = nullptr;
    }
    ch.backendSlot = -1;
  }

  void advance(double elapsedMs) override {
    if (fallback_) fallback_->advance(elapsedMs);
  }

  bool hasFinished(const SoundChannel& ch) const override {
    if (fallback_) return fallback_->hasFinished(ch);
    {
      std::lock_guard<std::mutex> lock(streamMutex_);
      for (const StreamVoice& v : streams_)
        if (v.channel == &ch) return v.done;
    }
    int i = ch.backendSlot;
    if (i < 0 || i >= static_cast<int>(slots_.size()) || slots_[static_cast<size_t>(i)].channel != &ch) return true;
    return Mix_Playing(i) == 0;
  }

 private:
  struct Converted {
    std::weak_ptr<const Sound> sound;
    std::vector<int16_t> pcm;  // interleaved stereo at the device rate
    Mix_Chunk* chunk = nullptr;
  };
  struct Slot {
    SoundChannel* channel = nullptr;
    Mix_Chunk* offsetChunk = nullptr;  // a view into a converted sound, for a start offset
  };
  // A loop at the device's rate (the music) plays from the sound's own mono
  // samples, mixed into the device's stream by the music hook: no converted
  // copy of it is held.
  using StreamVoice = sound::StreamVoice;

  static bool streams(const SoundPtr& sound) {
    return sound && sound->isLoop() && sound->sampleRate() == kDeviceRate && !sound->samples().empty();
  }

  bool startStream(SoundChannel& ch, const MixLevels& levels) {
    StreamVoice v;
    if (!sound::makeStreamVoice(ch, levels, kDeviceRate, v)) return false;
    std::lock_guard<std::mutex> lock(streamMutex_);
    std::erase_if(streams_, [&](const StreamVoice& o) { return o.channel == &ch; });
    streams_.push_back(std::move(v));
    return true;
  }

  StreamVoice* streamOf(const SoundChannel& ch) {
    for (StreamVoice& v : streams_)
      if (v.channel == &ch) return &v;
    return nullptr;
  }

  // The audio thread's share: adds every streamed voice into the stereo
  // 16-bit stream SDL_mixer hands the music hook (silence until then).
  static void mixStreams(void* self, Uint8* stream, int len) {
    auto& backend = *static_cast<SdlSoundBackend*>(self);
    std::lock_guard<std::mutex> lock(backend.streamMutex_);
    sound::mixStreamVoices(backend.streams_, reinterpret_cast<int16_t*>(stream),
                           static_cast<size_t>(len) / (2 * sizeof(int16_t)));
  }

  bool ensureOpen() {
    if (tried_) return open_;
    tried_ = true;
    bool opened = true;
    {
      QuietStderr quiet;
      if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        ownsSubsystem_ = opened;
      }
      // No format changes allowed: SDL converts to the hardware for us, so
      // every chunk is 16-bit stereo at kDeviceRate.
      if (opened) opened = Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    }
    if (!opened) return failOpen();
    int freq = 0, chans = 0;
    Uint16 fmt = 0;
    if (!Mix_QuerySpec(&freq, &fmt, &chans) || freq != kDeviceRate || fmt != AUDIO_S16SYS || chans != 2) {
      Mix_CloseAudio();
      return failOpen();
    }
    Mix_AllocateChannels(voices_);
    slots_.assign(static_cast<size_t>(voices_), Slot{});
    Mix_HookMusic(&SdlSoundBackend::mixStreams, this);
    open_ = true;
    logInfo("sound: audio device open (" + std::to_string(voices_) + " channels)");
    return true;
  }

  bool failOpen() {
    logWarn(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silently");
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    fallback_ = std::make_unique<NullSoundBackend>();
    return false;
  }

  void close() {
    if (open_) {
      Mix_HookMusic(nullptr, nullptr);
      {
        std::lock_guard<std::mutex> lock(streamMutex_);
        streams_.clear();
      }
      Mix_HaltChannel(-1);
      for (auto& s : slots_) freeOffset(s);
      for (auto& [id, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
      chunks_.clear();
      Mix_CloseAudio();
      open_ = false;
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }

  Slot* slotOf(const SoundChannel& ch) {
    int i = ch.backendSlot;
    if (i < 0 || i >= static_cast<int>(slots_.size())) return nullptr;
    Slot& s = slots_[static_cast<size_t>(i)];
    return s.channel == &ch ? &s : nullptr;
  }

  static void applyLevels(int slot, const MixLevels& l) {
    Mix_Volume(slot, static_cast<int>(std::lround(l.volume * MIX_MAX_VOLUME)));
    Mix_SetPanning(slot, static_cast<Uint8>(std::lround(l.left * 255)), static_cast<Uint8>(std::lround(l.right * 255)));
  }

  static void freeOffset(Slot& s) {
    if (s.offsetChunk) Mix_FreeChunk(s.offsetChunk);  // a QuickLoad chunk does not own its samples
    s.offsetChunk = nullptr;
  }

  // Mono PCM at the sound's rate -> stereo at the device rate, interpolated
  // linearly; a loop interpolates across its wrap so it stays seamless.
  Converted& chunkFor(const SoundPtr& sound) {
    auto it = chunks_.find(sound->id());
    if (it != chunks_.end()) return it->second;
    Converted& c = chunks_[sound->id()];
    c.sound = sound;
    // Mono at the sound's rate -> stereo at the device's.
    const std::vector<int16_t> mono =
        synth::resampleLinear(sound->samples(), sound->sampleRate(), kDeviceRate, sound->isLoop());
    c.pcm.resize(mono.size() * 2);
    for (size_t j = 0; j < mono.size(); j++) c.pcm[2 * j] = c.pcm[2 * j + 1] = mono[j];
    if (!c.pcm.empty())
      c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                  static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    return c;
  }

  // Converted sounds nobody holds any more (their channels keep them alive
  // while they play).
  void purgeChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (it->second.sound.expired()) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool tried_ = false, open_ = false, ownsSubsystem_ = false;
  int voices_ = SoundMixer::DEFAULT_CHANNELS;
  std::unique_ptr<NullSoundBackend> fallback_;
  std::vector<Slot> slots_;
  std::unordered_map<uint64_t, Converted> chunks_;
  mutable std::mutex streamMutex_;
  std::vector<StreamVoice> streams_;
};

}  // namespace

std::shared_ptr<SoundBackend> makeSdlSoundBackend() {
  // Loops are made at the device's rate, which the device plays as they are.
  SoundBank::instance().setLoopRate(kDeviceRate);
  return std::make_shared<SdlSoundBackend>();
}

}  // namespace rt
