// The parsed form of a sound recipe: every layer expanded into timed voice
// events, ready to render. Parsing is also the validation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rt/value.h"

namespace rt::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct EnvSpec {
  double a = 0.003, h = 0, d = 0, s = 1, r = 0.02;
};

struct FilterSpec {
  FilterType type = FilterType::None;
  double freq = 1000;
  double to = 0;    // end cutoff of a sweep; 0 = no sweep
  double time = 0;  // sweep time in seconds; 0 = the note's length
  double q = 0.707;
};

struct FmSpec {
  bool on = false;
  double ratio = 1, index = 0, decay = 0;
};

struct LfoSpec {
  bool on = false;
  double rate = 0, depth = 0, delay = 0;
};

// How one voice sounds (pitch comes from the event).
struct VoiceSpec {
  Wave wave = Wave::Sine;
  double ratio = 1;    // frequency multiplier of this part
  double sweepTo = 0;  // absolute end frequency (Hz, before ratio); 0 = none
  double bend = 0;     // semitones of sweep relative to the start pitch
  bool expSweep = true;
  double sweepTime = 0;  // 0 = the note's length
  double duty = 0.5;
  FmSpec fm;
  LfoSpec vibrato;  // depth in semitones
  LfoSpec tremolo;  // depth 0..1
  EnvSpec env;
  FilterSpec filter;
  int vowel = -1, vowelTo = -1;
  double vol = 1;
  double drive = 0;
  double hold = 0;    // noise: sample-and-hold rate in Hz (0 = white)
  double offset = 0;  // seconds after the event's time
};

// One sounding note of one voice.
struct Event {
  double time = 0;     // seconds
  double dur = 0;      // seconds before the release
  double freq = 0;     // Hz (0 for unpitched noise)
  double freqEnd = 0;  // Hz at the end of a pitch sweep; 0 = no sweep
  double vol = 1;
  int voice = 0;  // index into Recipe::voices
  uint32_t seed = 1;
  bool drone = false;  // sounds for the whole loop, cross-faded at the wrap
};

struct Echo {
  bool on = false;
  double delay = 0.25;  // seconds
  double feedback = 0.3;
  double mix = 0.3;
};

struct Recipe {
  int rate = 22050;
  bool loop = false;
  double length = -1;  // seconds; < 0: up to the end of the last event
  double peak = 0.7;
  double rms = 0;  // > 0: scale to this loudness instead, with `peak` as the ceiling
  Echo echo;
  std::vector<VoiceSpec> voices;
  std::vector<Event> events;
};

// The synthesiser's own seeded generator (xorshift32), for noise and jitter.
struct Xorshift {
  uint32_t s;
  explicit Xorshift(uint32_t seed) : s(seed ? seed : 0x12345u) {}
  uint32_t bits() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double unit() { return (bits() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double signedUnit() { return unit() * 2 - 1; }                // [-1, 1)
};

// Limits that keep a damaged asset from asking for unbounded work.
inline constexpr double MAX_LENGTH_S = 30;
inline constexpr double MAX_EVENT_END_S = 40;
inline constexpr size_t MAX_EVENTS = 20000;
inline constexpr int MAX_REPEAT = 1000;

// Parses and checks a recipe; false with a message naming the field.
bool parseRecipe(const Value& recipe, Recipe& out, std::string& error);

// The built-in instruments ("use": "kick"), as JSON voice objects.
const Value& builtinInstruments();

// MIDI note number of a name like "C4", "F#3", "Bb5" (C4 = 60); false when
// it is not one.
bool parseNoteName(std::string_view s, int& midi);
double midiToHz(double midi);

}  // namespace rt::synth
