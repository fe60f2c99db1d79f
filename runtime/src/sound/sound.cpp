/*
 * Plays sounds through one mixer that hands each accepted channel to a replaceable backend. A
 * channel joins the active list only after the backend has started it, and leaves when it is
 * stopped or when the backend reports it finished. Its mixer pointer and playing flag follow that
 * membership, so level changes reach the backend only while it plays. Regular update() or tick()
 * calls move the backend on and free finished places. Nothing here locks the mixer, so calls to it
 * must not overlap between threads.
 */
#include "rt/sound.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "rt/clock.h"
#include "rt/log.h"

namespace rt {

namespace {
// Atomic because the sound bank builds sounds on several threads at once.
std::atomic<uint64_t> nextSoundId{1};

// Infinite values become 0, and so does NaN, which std::clamp alone would let through.
double clamp01(double v) {
  return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
}  // namespace

// --- Sound -------------------------------------------------------------------

Sound::Sound(std::string name, std::vector<int16_t> samples, int sampleRate, bool isLoop)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : 22050),
      isLoop_(isLoop),
      id_(nextSoundId++) {}

// The constructor keeps the rate above zero, so the division holds; 11025 samples at 22050 Hz give
// 500 ms.
double Sound::lengthMs() const {
  return static_cast<double>(samples_.size()) * 1000.0 / sampleRate_;
}

// --- SoundChannel --------------------------------------------------------------

SoundChannel::SoundChannel(SoundPtr sound, double startMs, int loops, double volume, double pan)
    : sound_(std::move(sound)), startMs_(startMs), loops_(loops), volume_(volume), pan_(pan) {}

SoundChannel::~SoundChannel() = default;

const std::string& SoundChannel::name() const {
  static const std::string none;
  return sound_ ? sound_->name() : none;
}

bool SoundChannel::loopsForever() const {
  return loops_ >= SoundMixer::LOOP_FOREVER;
}

void SoundChannel::setVolume(double v) {
  volume_ = v;
  pushLevels();
}

void SoundChannel::setPan(double p) {
  pan_ = p;
  pushLevels();
}

void SoundChannel::setVolumeAndPan(double volume, double pan) {
  volume_ = volume;
  pan_ = pan;
  pushLevels();
}

void SoundChannel::pushLevels() {
  if (playing_ && mixer_) mixer_->pushLevels(*this);
}

void SoundChannel::stop() {
  if (playing_ && mixer_) mixer_->stopChannel(*this);
  playing_ = false;
  mixer_ = nullptr;
}

// Volume and master are held to 0..1 separately, so 2.0 under a master of 0.5 gives 0.5, not 1.
// Pan only lowers the far side: 0.5 gives left 0.5 and right 1.
MixLevels SoundChannel::levels() const {
  double master = mixer_ ? mixer_->masterVolume() : 1.0;
  MixLevels l;
  l.volume = clamp01(clamp01(volume_) * clamp01(master));
  double p = std::isfinite(pan_) ? std::clamp(pan_, -1.0, 1.0) : 0.0;
  l.left = p > 0 ? 1 - p : 1;
  l.right = p < 0 ? 1 + p : 1;
  return l;
}

// --- SoundMixer ----------------------------------------------------------------

SoundMixer& SoundMixer::instance() {
  static SoundMixer mixer;
  return mixer;
}

SoundMixer::SoundMixer() : backend_(std::make_shared<NullSoundBackend>()) {
  backend_->reserveVoices(limit_);
}

SoundMixer::~SoundMixer() {
  stopAll();
}

// Running channels are stopped first, while the backend that holds their voices is still in place;
// they do not move to the new one.
void SoundMixer::setBackend(std::shared_ptr<SoundBackend> backend) {
  stopAll();
  backend_ = backend ? std::move(backend) : std::make_shared<NullSoundBackend>();
  backend_->reserveVoices(limit_);
}

NullSoundBackend* SoundMixer::nullBackend() {
  return dynamic_cast<NullSoundBackend*>(backend_.get());
}

void SoundMixer::setMasterVolume(double v) {
  master_ = v;
  for (auto& ch : active_) backend_->setLevels(*ch, ch->levels());
}

// Lowering the limit stops nothing; play() just refuses until enough channels have ended.
void SoundMixer::setChannelLimit(int count) {
  limit_ = std::max(1, count);
  backend_->reserveVoices(limit_);
}

SoundChannelPtr SoundMixer::play(SoundPtr sound, double startMs, int loops, double volume, double pan) {
  if (!sound) return nullptr;
  prune();
  if (static_cast<int>(active_.size()) >= limit_) {
    logDebug("sound: no free channel for \"" + sound->name() + "\"");
    return nullptr;
  }
  if (!std::isfinite(startMs) || startMs < 0) startMs = 0;
  if (loops < 0) loops = 0;
  auto ch = std::make_shared<SoundChannel>(sound, startMs, loops, volume, pan);
  if (startMs >= sound->lengthMs()) return ch;  // nothing left to play: already finished
  // Set before levels() is called, which would otherwise leave the master volume out.
  ch->mixer_ = this;
  if (!backend_->start(*ch, ch->levels())) {
    ch->mixer_ = nullptr;
    return nullptr;
  }
  ch->playing_ = true;
  active_.push_back(ch);
  return ch;
}

void SoundMixer::update(double elapsedMs) {
  if (std::isfinite(elapsedMs) && elapsedMs > 0) backend_->advance(elapsedMs);
  prune();
}

// While lastTickMs_ is still negative the step passed on is 0; a clock that goes back gives a
// negative step, which update() does not pass to the backend.
void SoundMixer::tick() {
  double now = currentClock().nowMs();
  update(lastTickMs_ < 0 ? 0 : now - lastTickMs_);
  lastTickMs_ = now;
}

// The predicate also does the clean-up, which works because remove_if tests each channel exactly
// once.
void SoundMixer::prune() {
  auto it = std::remove_if(active_.begin(), active_.end(), [&](const SoundChannelPtr& ch) {
    if (!backend_->hasFinished(*ch)) return false;
    backend_->stop(*ch);  // releases the backend's slot
    ch->playing_ = false;
    ch->mixer_ = nullptr;
    return true;
  });
  active_.erase(it, active_.end());
}

void SoundMixer::stopChannel(SoundChannel& channel) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const SoundChannelPtr& p) { return p.get() == &channel; });
  if (it == active_.end()) return;
  SoundChannelPtr keep = *it;  // the channel stays alive until we are done with it
  active_.erase(it);
  backend_->stop(channel);
  channel.playing_ = false;
  channel.mixer_ = nullptr;
}

void SoundMixer::pushLevels(SoundChannel& channel) {
  backend_->setLevels(channel, channel.levels());
}

// Works on a moved-out list, so active_ is already empty while the backend stops each channel.
void SoundMixer::stopAll() {
  auto channels = std::move(active_);
  active_.clear();
  for (auto& ch : channels) {
    backend_->stop(*ch);
    ch->playing_ = false;
    ch->mixer_ = nullptr;
  }
}

// --- playSound -------------------------------------------------------------------

SoundChannelPtr playSound(std::string_view name, double startMs, int loops, double volume, double pan) {
  SoundPtr sound = SoundBank::instance().get(name);
  if (!sound) return nullptr;
  return SoundMixer::instance().play(std::move(sound), startMs, loops, volume, pan);
}

}  // namespace rt
