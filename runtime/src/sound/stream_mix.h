// The music path of the SDL backend: loops held once, mono at the device's
// rate, added into the device's 16-bit stereo stream on the audio thread
// (SDL_mixer's music hook) with each channel's gains, start offset and
// repeats. Kept apart from SDL so that what it sounds like can be checked
// sample by sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rt/sound.h"

namespace rt::sound {

struct StreamVoice {
  const SoundChannel* channel = nullptr;
  SoundPtr sound;    // kept while it plays
  size_t start = 0;  // the start offset, where each repeat begins again
  size_t pos = 0;
  int repeats = 0;  // left after this play; -1 forever
  float left = 1, right = 1;
  bool done = false;
};

// A voice for the channel at the device's rate: from its start offset, with
// its repeats and levels. False (and `out` untouched) when the offset is at
// or past the end.
bool makeStreamVoice(const SoundChannel& channel, const MixLevels& levels, int deviceRate, StreamVoice& out);

// The gains of each side, volume times pan, held to 0..1.
void setStreamGains(StreamVoice& voice, const MixLevels& levels);

// Adds every voice into `frames` interleaved stereo frames of `out` (which
// already holds the stream so far), clipping each sum to 16 bits. A voice
// that plays its last repeat to the end is marked done and adds nothing
// after it.
void mixStreamVoices(std::vector<StreamVoice>& voices, int16_t* out, size_t frames);

}  // namespace rt::sound
