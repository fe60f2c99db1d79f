/*
 * Plays sounds as bookkeeping on a simulated clock. start records a voice with its levels and
 * total play time, advance adds the elapsed time to each voice's channel, and hasFinished compares
 * the two. A finished voice stays listed until stop, and voices point at their channels, so a
 * channel must be stopped before it is destroyed.
 */
#include <algorithm>

#include "rt/sound.h"

namespace rt {

namespace {
// Length of play of a channel, from its offset through all its repeats;
// negative for forever.
double playLengthMs(const SoundChannel& ch) {
  if (ch.loopsForever()) return -1;
  double once = std::max(0.0, ch.sound()->lengthMs() - ch.startMs());
  // loops counts the passes after the first: 400 ms with loops 2 plays for 1200 ms.
  return once * (static_cast<double>(ch.loops()) + 1);
}
}  // namespace

bool NullSoundBackend::start(SoundChannel& channel, const MixLevels& levels) {
  channel.backendPlayedMs = 0;
  voices_.push_back({&channel, levels, playLengthMs(channel)});
  history_.push_back({channel.name(), channel.startMs(), channel.loops(), channel.volume(), channel.pan(), nowMs_});
  return true;
}

void NullSoundBackend::setLevels(SoundChannel& channel, const MixLevels& levels) {
  for (auto& v : voices_)
    if (v.channel == &channel) v.levels = levels;
}

void NullSoundBackend::stop(SoundChannel& channel) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.channel == &channel; }),
                voices_.end());
}

void NullSoundBackend::advance(double elapsedMs) {
  nowMs_ += elapsedMs;
  for (auto& v : voices_) v.channel->backendPlayedMs += elapsedMs;
}

bool NullSoundBackend::hasFinished(const SoundChannel& channel) const {
  // A negative total marks endless play, which never finishes.
  for (const auto& v : voices_)
    if (v.channel == &channel) return v.totalMs >= 0 && channel.backendPlayedMs >= v.totalMs;
  // A channel without a voice, stopped or not yet started, counts as finished.
  return true;
}

int NullSoundBackend::playCount(std::string_view name) const {
  return static_cast<int>(
      std::count_if(history_.begin(), history_.end(), [&](const PlayRecord& r) { return r.name == name; }));
}

const MixLevels* NullSoundBackend::levelsOf(const SoundChannel& channel) const {
  for (const auto& v : voices_)
    if (v.channel == &channel) return &v.levels;
  return nullptr;
}

std::vector<const SoundChannel*> NullSoundBackend::playing() const {
  std::vector<const SoundChannel*> out;
  for (const auto& v : voices_) out.push_back(v.channel);
  return out;
}

}  // namespace rt
