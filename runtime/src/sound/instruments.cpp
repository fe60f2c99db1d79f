// The built-in instruments a recipe layer can start from ("use": "kick").
// They are voice objects in the recipe format itself; a layer's own fields
// override theirs. assets/sounds/README.md lists them.
#include <stdexcept>

#include "sound/recipe.h"

namespace rt::synth {

namespace {

// These entries go through the same mergeVoice and parseVoice as a recipe's own instruments, but
// their top-level field names are not checked against kVoiceKeys, so a new entry must keep to
// those names plus "parts" and "use". An empty part {} sounds the voice unchanged. A part's env
// merges key by key: the last clap part changes d to 0.13 and keeps a at 0.0005. "filter": null in
// bass turns the inherited filter off for that part. A part's ratio multiplies the pitch, so block
// sounds at 880 Hz and at 880 * 2.73 = 2402.4 Hz.
constexpr const char* kInstruments = R"json({
  "kick": {"wave": "sine", "freq": 150, "to": 46, "sweepTime": 0.09,
           "env": {"a": 0.001, "d": 0.34, "s": 0, "r": 0.01},
           "parts": [{}, {"wave": "noise", "filter": {"type": "lowpass", "freq": 2500},
                          "env": {"a": 0.0005, "d": 0.012, "s": 0}, "vol": 0.3}]},
  "snare": {"env": {"a": 0.001, "d": 0.16, "s": 0, "r": 0.01},
            "parts": [{"wave": "triangle", "freq": 195, "bend": -3, "env": {"d": 0.09}, "vol": 0.7},
                      {"wave": "noise", "filter": {"type": "bandpass", "freq": 2600, "q": 0.7}, "vol": 0.9}]},
  "hat": {"wave": "noise", "filter": {"type": "highpass", "freq": 7000, "q": 0.8},
          "env": {"a": 0.0008, "d": 0.045, "s": 0, "r": 0.005}, "vol": 0.4},
  "openhat": {"wave": "noise", "filter": {"type": "highpass", "freq": 6500, "q": 0.8},
              "env": {"a": 0.001, "d": 0.28, "s": 0, "r": 0.02}, "vol": 0.35},
  "shaker": {"wave": "noise", "filter": {"type": "bandpass", "freq": 6000, "q": 1.2},
             "env": {"a": 0.012, "d": 0.06, "s": 0, "r": 0.01}, "vol": 0.45},
  "clap": {"wave": "noise", "filter": {"type": "bandpass", "freq": 1400, "q": 1.3},
           "env": {"a": 0.0005, "d": 0.012, "s": 0, "r": 0.004},
           "parts": [{}, {"offset": 0.011}, {"offset": 0.022},
                     {"offset": 0.033, "env": {"d": 0.13}, "vol": 0.9}]},
  "crash": {"wave": "noise", "filter": {"type": "highpass", "freq": 3500, "q": 0.6},
            "env": {"a": 0.002, "d": 1.3, "s": 0, "r": 0.05}, "vol": 0.3},
  "tom": {"wave": "sine", "freq": 130, "bend": -5, "sweepTime": 0.2,
          "env": {"a": 0.001, "d": 0.3, "s": 0, "r": 0.02}},
  "block": {"wave": "sine", "freq": 880, "env": {"a": 0.0005, "d": 0.07, "s": 0, "r": 0.005},
            "parts": [{}, {"ratio": 2.73, "vol": 0.4, "env": {"d": 0.035}}]},
  "bass": {"wave": "saw", "filter": {"type": "lowpass", "freq": 1500, "to": 420, "time": 0.16, "q": 1.4},
           "env": {"a": 0.004, "d": 0.3, "s": 0.55, "r": 0.06},
           "parts": [{}, {"wave": "sine", "filter": null, "vol": 0.9}]},
  "upright": {"wave": "triangle", "env": {"a": 0.004, "d": 0.45, "s": 0, "r": 0.05},
              "parts": [{}, {"wave": "sine", "vol": 0.7}]},
  "pluck": {"wave": "saw", "filter": {"type": "lowpass", "freq": 3800, "to": 650, "time": 0.35, "q": 0.9},
            "env": {"a": 0.002, "d": 0.7, "s": 0, "r": 0.08}},
  "banjo": {"wave": "square", "duty": 0.22, "filter": {"type": "lowpass", "freq": 4200, "to": 1400, "time": 0.18},
            "env": {"a": 0.001, "d": 0.3, "s": 0, "r": 0.04}},
  "epiano": {"wave": "sine", "fm": {"ratio": 1, "index": 1.7, "decay": 0.35},
             "env": {"a": 0.003, "d": 1.1, "s": 0.25, "r": 0.25}},
  "tack": {"wave": "sine", "fm": {"ratio": 1, "index": 1.3, "decay": 0.4}, "detune": 16,
           "env": {"a": 0.002, "d": 1.2, "s": 0, "r": 0.15}},
  "bell": {"wave": "sine", "fm": {"ratio": 3.5, "index": 2.2, "decay": 0.45},
           "env": {"a": 0.001, "d": 1.6, "s": 0, "r": 0.1}},
  "glock": {"wave": "sine", "env": {"a": 0.001, "d": 0.9, "s": 0, "r": 0.05},
            "parts": [{}, {"ratio": 2.76, "vol": 0.35, "env": {"d": 0.4}}, {"ratio": 5.4, "vol": 0.15, "env": {"d": 0.15}}]},
  "marimba": {"wave": "sine", "env": {"a": 0.002, "d": 0.45, "s": 0, "r": 0.03},
              "parts": [{}, {"ratio": 4, "vol": 0.22, "env": {"d": 0.07}}]},
  "pad": {"wave": "saw", "detune": 14, "filter": {"type": "lowpass", "freq": 1300, "q": 0.8},
          "env": {"a": 0.25, "d": 0.4, "s": 0.8, "r": 0.5}, "vol": 0.5},
  "strings": {"wave": "saw", "detune": 10, "filter": {"type": "lowpass", "freq": 2600, "q": 0.7},
              "vibrato": {"rate": 5.5, "depth": 0.08, "delay": 0.15},
              "env": {"a": 0.12, "d": 0.2, "s": 0.9, "r": 0.3}, "vol": 0.55},
  "organ": {"wave": "triangle", "tremolo": {"rate": 6.2, "depth": 0.15},
            "env": {"a": 0.008, "d": 0.05, "s": 0.9, "r": 0.07},
            "parts": [{}, {"wave": "sine", "ratio": 2, "vol": 0.45}]},
  "lead": {"wave": "square", "duty": 0.3, "filter": {"type": "lowpass", "freq": 3600, "q": 0.8},
           "vibrato": {"rate": 5.2, "depth": 0.12, "delay": 0.12},
           "env": {"a": 0.01, "d": 0.12, "s": 0.7, "r": 0.08}},
  "chip": {"wave": "square", "duty": 0.25, "env": {"a": 0.002, "d": 0.06, "s": 0.6, "r": 0.04}},
  "whistle": {"wave": "sine", "vibrato": {"rate": 5.5, "depth": 0.15, "delay": 0.08},
              "env": {"a": 0.035, "d": 0.1, "s": 0.85, "r": 0.08},
              "parts": [{}, {"ratio": 2, "vol": 0.08}]},
  "brass": {"wave": "saw", "filter": {"type": "lowpass", "freq": 500, "to": 3200, "time": 0.07, "q": 1},
            "vibrato": {"rate": 5, "depth": 0.08, "delay": 0.2},
            "env": {"a": 0.025, "d": 0.2, "s": 0.8, "r": 0.1}},
  "blip": {"wave": "sine", "env": {"a": 0.001, "d": 0.07, "s": 0, "r": 0.01}},
  "click": {"wave": "noise", "filter": {"type": "bandpass", "freq": 3500, "q": 1.2},
            "env": {"a": 0.0004, "d": 0.008, "s": 0, "r": 0.003}},
  "thump": {"wave": "sine", "freq": 140, "to": 60, "env": {"a": 0.001, "d": 0.12, "s": 0, "r": 0.01}}
})json";

}  // namespace

// Instruments::resolve looks here after the recipe's own instruments, so a recipe can replace an
// entry by reusing its name. The reference stays valid until the program ends, and resolve copies
// an entry before it changes anything, which keeps the shared table as parsed for the next recipe.
const Value& builtinInstruments() {
  // The lambda runs on the first call, and the language makes concurrent first calls wait for it.
  // If it throws, the static stays uninitialised and the next call tries again.
  static const Value instruments = [] {
    std::string error;
    // The text is parsed as a whole, so one syntax slip in a single entry costs the complete
    // table, not just that instrument.
    Value v = Value::fromJson(kInstruments, &error);
    // This also catches valid JSON that is not an object. The text is compiled in, so a failure is
    // a programming error and is thrown; parseRecipe does not catch it or turn it into its error
    // string.
    if (!v.isObject()) throw std::logic_error("built-in instruments: " + error);
    // Values inside the entries are not checked here. A number out of range shows up when a layer
    // uses the instrument, and is then reported under that layer's path.
    return v;
  }();
  return instruments;
}

}  // namespace rt::synth
