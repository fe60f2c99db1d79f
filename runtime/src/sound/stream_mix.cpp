/*
 * Turns a channel into a voice with a fixed start and gains, then adds voices into a stereo
 * stream. Each voice keeps its position between calls, so successive buffers continue where the
 * last one ended.
 */
#include "sound/stream_mix.h"

#include <algorithm>
#include <cmath>

namespace rt::sound {

bool makeStreamVoice(const SoundChannel& channel, const MixLevels& levels, int deviceRate, StreamVoice& out) {
  StreamVoice v;
  v.channel = &channel;
  v.sound = channel.sound();
  if (!v.sound) return false;
  if (channel.startMs() > 0) v.start = static_cast<size_t>(channel.startMs() * deviceRate / 1000.0);
  // Also rejects an empty sound. Mixing relies on start being a valid index, since it reads right
  // after going back there; 500 ms at 44100 Hz is index 22050.
  if (v.start >= v.sound->samples().size()) return false;
  v.pos = v.start;
  v.repeats = channel.loopsForever() ? -1 : channel.loops();
  setStreamGains(v, levels);
  out = std::move(v);
  return true;
}

void setStreamGains(StreamVoice& v, const MixLevels& l) {
  v.left = static_cast<float>(std::clamp(l.volume * l.left, 0.0, 1.0));
  v.right = static_cast<float>(std::clamp(l.volume * l.right, 0.0, 1.0));
}

void mixStreamVoices(std::vector<StreamVoice>& voices, int16_t* out, size_t frames) {
  for (StreamVoice& v : voices) {
    const std::vector<int16_t>& in = v.sound->samples();
    for (size_t f = 0; f < frames && !v.done; ++f) {
      if (v.pos >= in.size()) {
        // Tested only when another frame is wanted, so a voice that ends exactly with the buffer
        // is marked done in the next call. With repeats at 2 the sound is heard three times.
        if (v.repeats == 0) {
          v.done = true;
          break;
        }
        if (v.repeats > 0) --v.repeats;
        v.pos = v.start;
      }
      const float x = in[v.pos++];
      for (int c = 0; c < 2; ++c) {
        const float mixed = out[2 * f + size_t(c)] + x * (c == 0 ? v.left : v.right);
        out[2 * f + size_t(c)] = static_cast<int16_t>(std::lround(std::clamp(mixed, -32768.0f, 32767.0f)));
      }
    }
  }
}

}  // namespace rt::sound
