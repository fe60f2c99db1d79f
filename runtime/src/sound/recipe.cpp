/*
 * Turns a JSON recipe into flat lists of voices and timed note events. parseRecipe reads the
 * recipe-wide settings, checks the field names of local instruments and hands each layer to
 * expandLayer, which merges instrument, layer and part fields into voices, builds notes from a
 * tone, drone or sequence, and multiplies them by repeats, parts and detuned copies. Merging works
 * on the raw JSON before parseVoice reads it, so defaults fill in only what no level gave. One
 * Errors object runs through all of it and keeps the first message, which parseRecipe hands back.
 */
#include "sound/recipe.h"

#include "sound/notation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace rt::synth {

namespace {

// --- small helpers -------------------------------------------------------

// The first error wins; later checks see `failed` and stop.
struct Errors {
  std::string message;
  bool failed() const { return !message.empty(); }
  // Returns false so that a parser can report and leave in one statement, "return err.fail(...)".
  // The ": " keeps the message non-empty, which is what failed() tests.
  bool fail(const std::string& path, const std::string& what) {
    if (message.empty()) message = path + ": " + what;
    return false;
  }
};

std::string fmtNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Stops at the first name outside the set, so a misspelt field is reported and not silently
// ignored. Several callers drop the result, because the error stays in `err` and is seen at their
// next failed() test.
bool checkKeys(const Value& obj, const std::string& path, const std::set<std::string, std::less<>>& allowed,
               Errors& err) {
  for (const auto& k : obj.keys())
    if (!allowed.count(k)) return err.fail(join(path, k), "unknown field");
  return true;
}

// A number field: absent -> fallback; wrong type or out of range -> error.
double number(const Value& obj, const std::string& path, std::string_view key, double lo, double hi, double fallback,
              Errors& err) {
  const Value& v = obj.get(key);
  if (v.isUndefined()) return fallback;
  if (!v.isNumber() || !std::isfinite(v.getNumber()) || v.getNumber() < lo || v.getNumber() > hi) {
    err.fail(join(path, key), "must be a number from " + fmtNumber(lo) + " to " + fmtNumber(hi));
    return fallback;
  }
  return v.getNumber();
}

int integer(const Value& obj, const std::string& path, std::string_view key, int lo, int hi, int fallback,
            Errors& err) {
  const Value& v = obj.get(key);
  if (v.isUndefined()) return fallback;
  // NaN fails the comparison with its own floor and infinities fail the range test, so the cast
  // below sees only whole numbers between lo and hi.
  if (!v.isNumber() || v.getNumber() != std::floor(v.getNumber()) || v.getNumber() < lo || v.getNumber() > hi) {
    err.fail(join(path, key), "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return fallback;
  }
  return static_cast<int>(v.getNumber());
}

bool boolean(const Value& obj, const std::string& path, std::string_view key, bool fallback, Errors& err) {
  const Value& v = obj.get(key);
  if (v.isUndefined()) return fallback;
  if (!v.isBool()) {
    err.fail(join(path, key), "must be true or false");
    return fallback;
  }
  return v.getBool();
}

// An object field; absent or null (which turns an inherited one off) gives nullptr.
const Value* object(const Value& obj, const std::string& path, std::string_view key, Errors& err) {
  const Value& v = obj.get(key);
  if (v.isNullish()) return nullptr;
  if (!v.isObject()) {
    err.fail(join(path, key), "must be an object");
    return nullptr;
  }
  return &v;
}

// The pointer leads into the JSON value and lasts as long as that does. A null here is an error,
// unlike in object(), where null switches a feature off.
const std::string* string(const Value& obj, const std::string& path, std::string_view key, Errors& err) {
  const Value& v = obj.get(key);
  if (v.isUndefined()) return nullptr;
  if (!v.isString()) {
    err.fail(join(path, key), "must be a string");
    return nullptr;
  }
  return &v.getString();
}

// Folds v into the running hash h. Zero is replaced by 1 because a xorshift generator started from
// an all-zero state would stay there.
uint32_t mix32(uint32_t h, uint32_t v) {
  h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return h ? h : 1;
}

// --- field sets ------------------------------------------------------------

const std::set<std::string, std::less<>> kVoiceKeys = {
    "wave",    "freq",    "note", "to",     "toNote", "bend",    "sweep", "sweepTime", "ratio", "duty",   "fm",
    "vibrato", "tremolo", "env",  "filter", "vowel",  "vowelTo", "vol",   "drive",     "hold",  "detune", "offset"};
// Fields a layer may hold beside kVoiceKeys. Parts may hold none of these, and instruments just
// "parts" and "use", so the set a new field goes into decides whether an instrument can carry it.
const std::set<std::string, std::less<>> kLayerOnlyKeys = {"use",   "parts", "start",  "dur",       "repeat",  "seed",
                                                           "drone", "notes", "chords", "rhythm",    "pattern", "step",
                                                           "span",  "gate",  "octave", "transpose", "swing"};
const std::set<std::string, std::less<>> kRecipeKeys = {"rate", "bpm", "beatsPerBar", "bars", "length",      "loop",
                                                        "peak", "rms", "echo",        "seed", "instruments", "layers"};
const std::set<std::string, std::less<>> kSubObjects = {"env", "filter", "fm", "vibrato", "tremolo"};

// Merges `over` onto `base`: sub-objects (env, filter, ...) key by key, the
// rest replaced; a pitch given in one form drops the other forms.
Value mergeVoice(const Value& base, const Value& over) {
  Value out = base.isObject() ? base : Value::object();
  for (const auto& k : over.keys()) {
    const Value& v = over.get(k);
    // Without dropping the other form, an instrument's freq 150 under a layer's note "C4" would
    // leave both in the result, and parsePitch would refuse the pair.
    if (k == "freq" || k == "note") {
      out.erase("freq");
      out.erase("note");
    }
    // The same for the end of a sweep: an overriding bend has to remove an inherited to or toNote.
    if (k == "to" || k == "toNote" || k == "bend") {
      out.erase("to");
      out.erase("toNote");
      out.erase("bend");
    }
    // {"d": 0.13} over {"a": 0.0005, "d": 0.012} gives {"a": 0.0005, "d": 0.13}. If either side is
    // not an object the new value replaces the old one, so a null is stored and later read as
    // "off" by object().
    if (kSubObjects.count(k) && v.isObject() && out.get(k).isObject()) {
      Value sub = out.get(k);
      for (const auto& sk : v.keys()) sub.set(sk, v.get(sk));
      out.set(k, sub);
    } else {
      out.set(k, v);
    }
  }
  return out;
}

// Keeps timing and sequence fields such as start or notes out of the voice, so they are never
// merged with an instrument's fields. "parts" goes along because a layer's list replaces the
// instrument's list as a whole.
Value voiceFieldsOf(const Value& layer) {
  Value out = Value::object();
  for (const auto& k : layer.keys())
    if (kVoiceKeys.count(k) || k == "parts") out.set(k, layer.get(k));
  return out;
}

int vowelIndex(const std::string& s) {
  static const char* names[] = {"a", "e", "i", "o", "u"};
  for (int i = 0; i < 5; i++)
    if (s == names[i]) return i;
  return -1;
}

// Leaves hz untouched when neither key is present. Callers start it at 0, which no given pitch can
// equal since Hz values begin at 1, so 0 means "no pitch". The result is also false when an
// earlier check has already failed.
bool parsePitch(const Value& obj, const std::string& path, std::string_view hzKey, std::string_view noteKey, double& hz,
                Errors& err) {
  if (obj.hasOwn(hzKey) && obj.hasOwn(noteKey))
    return err.fail(join(path, noteKey), "give " + std::string(hzKey) + " or " + std::string(noteKey) + ", not both");
  if (obj.hasOwn(hzKey)) {
    hz = number(obj, path, hzKey, 1, 20000, 0, err);
    return !err.failed();
  }
  if (const std::string* n = string(obj, path, noteKey, err)) {
    int midi = 0;
    if (!parseNoteName(*n, midi)) return err.fail(join(path, noteKey), "not a note name like \"C4\" or \"F#3\"");
    hz = midiToHz(midi);
  }
  return !err.failed();
}

// Parses the voice fields of an already merged voice object.
bool parseVoice(const Value& v, const std::string& path, VoiceSpec& out, Errors& err) {
  // Fields that are absent keep the defaults of VoiceSpec or the fallbacks below. freq, note and
  // detune are not read here; expandLayer handles them because they belong to the event and not to
  // the voice. Reading may go on after a bad number, since the first error is kept and the last
  // line returns it.
  if (const std::string* w = string(v, path, "wave", err)) {
    static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    bool found = false;
    for (auto& [n, kind] : waves)
      if (*w == n) {
        out.wave = kind;
        found = true;
      }
    if (!found) return err.fail(join(path, "wave"), "unknown wave \"" + *w + "\" (sine, square, triangle, saw, noise)");
  }
  double to = 0;
  if (!parsePitch(v, path, "to", "toNote", to, err)) return false;
  // 0 stands for no target pitch; expandLayer tests for a value above 0 before it uses it.
  out.sweepTo = to;
  out.bend = number(v, path, "bend", -96, 96, 0, err);
  if (const std::string* s = string(v, path, "sweep", err)) {
    if (*s == "exp")
      out.expSweep = true;
    else if (*s == "lin")
      out.expSweep = false;
    else
      return err.fail(join(path, "sweep"), "must be \"exp\" or \"lin\"");
  }
  out.sweepTime = number(v, path, "sweepTime", 0, 30, 0, err);
  out.ratio = number(v, path, "ratio", 0.01, 64, 1, err);
  out.duty = number(v, path, "duty", 0.05, 0.95, 0.5, err);
  out.vol = number(v, path, "vol", 0, 4, 1, err);
  out.drive = number(v, path, "drive", 0, 1, 0, err);
  out.offset = number(v, path, "offset", 0, 10, 0, err);
  out.hold = number(v, path, "hold", 0, 20000, 0, err);

  if (const Value* e = object(v, path, "env", err)) {
    std::string p = join(path, "env");
    checkKeys(*e, p, {"a", "h", "d", "s", "r"}, err);
    out.env.a = number(*e, p, "a", 0, 10, out.env.a, err);
    out.env.h = number(*e, p, "h", 0, 10, out.env.h, err);
    out.env.d = number(*e, p, "d", 0, 10, out.env.d, err);
    out.env.s = number(*e, p, "s", 0, 1, out.env.s, err);
    out.env.r = number(*e, p, "r", 0, 10, out.env.r, err);
  }
  if (const Value* f = object(v, path, "filter", err)) {
    std::string p = join(path, "filter");
    checkKeys(*f, p, {"type", "freq", "to", "time", "q"}, err);
    const std::string* t = string(*f, p, "type", err);
    // A filter needs a type, but the object is already merged: a layer that writes just {"freq":
    // 900} over an instrument with a lowpass filter passes, because the type is inherited.
    if (!t) {
      if (!err.failed()) err.fail(join(p, "type"), "missing (lowpass, highpass, bandpass)");
      return false;
    }
    if (*t == "lowpass")
      out.filter.type = FilterType::Lowpass;
    else if (*t == "highpass")
      out.filter.type = FilterType::Highpass;
    else if (*t == "bandpass")
      out.filter.type = FilterType::Bandpass;
    else
      return err.fail(join(p, "type"), "unknown filter \"" + *t + "\" (lowpass, highpass, bandpass)");
    out.filter.freq = number(*f, p, "freq", 20, 20000, 1000, err);
    // The fallback 0 lies below the allowed range, so it can only mean that no end frequency was
    // given.
    out.filter.to = number(*f, p, "to", 20, 20000, 0, err);
    out.filter.time = number(*f, p, "time", 0, 30, 0, err);
    out.filter.q = number(*f, p, "q", 0.3, 30, 0.707, err);
  }
  if (const Value* f = object(v, path, "fm", err)) {
    std::string p = join(path, "fm");
    checkKeys(*f, p, {"ratio", "index", "decay"}, err);
    out.fm.on = true;
    out.fm.ratio = number(*f, p, "ratio", 0.01, 32, 1, err);
    out.fm.index = number(*f, p, "index", 0, 20, 1, err);
    out.fm.decay = number(*f, p, "decay", 0, 30, 0, err);
  }
  auto lfo = [&](std::string_view key, double maxDepth, LfoSpec& l) {
    if (const Value* o = object(v, path, key, err)) {
      std::string p = join(path, key);
      checkKeys(*o, p, {"rate", "depth", "delay"}, err);
      l.on = true;
      l.rate = number(*o, p, "rate", 0, 200, 5, err);
      l.depth = number(*o, p, "depth", 0, maxDepth, 0, err);
      l.delay = number(*o, p, "delay", 0, 10, 0, err);
    }
  };
  lfo("vibrato", 12, out.vibrato);
  lfo("tremolo", 1, out.tremolo);
  for (auto [key, dst] : {std::pair{"vowel", &out.vowel}, std::pair{"vowelTo", &out.vowelTo}}) {
    if (const std::string* s = string(v, path, key, err)) {
      *dst = vowelIndex(*s);
      if (*dst < 0) return err.fail(join(path, key), "unknown vowel \"" + *s + "\" (a, e, i, o, u)");
    }
  }
  // Negative indexes mean that no vowel was given, which is why vowelIndex starts its results at
  // 0.
  if (out.vowelTo >= 0 && out.vowel < 0) return err.fail(join(path, "vowelTo"), "needs vowel");
  // An inherited end pitch does not collide here, as mergeVoice drops the other form when a layer
  // or part gives its own. A bend of 0 is accepted beside to.
  if (out.sweepTo > 0 && out.bend != 0) return err.fail(join(path, "bend"), "give to or bend, not both");
  return !err.failed();
}

// --- instruments --------------------------------------------------------------

struct Instruments {
  // Borrowed from the recipe value, which must outlive this object; null when the recipe defines
  // no instruments.
  const Value* local = nullptr;  // the recipe's own "instruments"
  // Resolves "use" (with chains), merging the layer's voice fields on top.
  bool resolve(const std::string& name, const std::string& path, Value& out, Errors& err, int depth = 0) const {
    // Depth starts at 0, so a chain may hold five definitions and a sixth is taken for a loop.
    // Names are looked up the same way at each step, so a local "bass" with "use": "bass" finds
    // itself and not the built-in one.
    if (depth > 4) return err.fail(path, "instrument \"" + name + "\" uses itself");
    const Value* def = nullptr;
    if (local && local->hasOwn(name))
      def = &local->get(name);
    else if (builtinInstruments().hasOwn(name))
      def = &builtinInstruments().get(name);
    if (!def) return err.fail(path, "unknown instrument \"" + name + "\"");
    Value base = Value::object();
    if (def->hasOwn("use")) {
      if (!def->get("use").isString()) return err.fail(path, "instrument \"" + name + "\".use must be a string");
      if (!resolve(def->get("use").getString(), path, base, err, depth + 1)) return false;
    }
    // The copy is needed because `def` points into the recipe or the shared built-in table. "use"
    // has been followed by now and is not a voice field, so it is left out of the merge.
    Value own = *def;
    own.erase("use");
    out = mergeVoice(base, own);
    return true;
  }
};

// --- sequences -------------------------------------------------------------

// A note before it is turned into events: time and length in seconds, pitch
// as a MIDI number, or NaN for the voice's own pitch moved by `shift`
// semitones.
struct Note {
  // midi already includes the layer's transpose, which may be fractional; `shift` carries the
  // transpose only when midi is NaN.
  double time, dur, midi, shift, vol;
};

struct SeqTiming {
  double start, step, gate, swing;
  // Swing delays the odd steps, counted from 0: with step 0.2, swing 0.5 and start 0, step 1 falls
  // at 0.3 instead of 0.2, and step 2 stays at 0.4.
  double at(size_t i) const { return start + step * (static_cast<double>(i) + ((i % 2) ? swing : 0.0)); }
  // Gate shortens just the last step of a held note: step 0.2 and gate 0.85 give 0.17 for one step
  // and 0.2 * (3 - 0.15) = 0.57 for three.
  double length(size_t steps) const { return std::max(step * (static_cast<double>(steps) - (1 - gate)), step * 0.05); }
};

}  // namespace

// --- the parser ------------------------------------------------------------

namespace {

struct LayerContext {
  double unit;      // seconds per time unit (a beat with bpm, else 1)
  double barBeats;  // beats per bar (with bpm)
  bool hasBpm;
  bool loop;
  double loopLength;  // seconds, when looping
  uint32_t baseSeed;
};

constexpr uint32_t kNoiseVariants = 8;

// Works in stages: merge the voice, list the notes of one pass, read the repeat settings, then
// write the events. Voices and events are appended after the last check, so a layer that fails
// adds nothing to `out`. Times given in the layer are multiplied by ctx.unit as they are read, and
// are seconds from then on.
bool expandLayer(const Value& layer, size_t index, const LayerContext& ctx, const Instruments& instruments, Recipe& out,
                 Errors& err) {
  std::string path = "layers[" + std::to_string(index) + "]";
  if (!layer.isObject()) return err.fail(path, "must be an object");
  for (const auto& k : layer.keys())
    if (!kVoiceKeys.count(k) && !kLayerOnlyKeys.count(k)) return err.fail(join(path, k), "unknown field");

  // The voice: instrument + the layer's own voice fields.
  Value voice = voiceFieldsOf(layer);
  if (layer.hasOwn("use")) {
    const std::string* use = string(layer, path, "use", err);
    if (!use) return false;
    Value base;
    if (!instruments.resolve(*use, join(path, "use"), base, err)) return false;
    voice = mergeVoice(base, voice);
  }

  // Parts share the event; each inherits the voice and overrides it.
  std::vector<VoiceSpec> parts;
  std::vector<double> partPitch;  // a part's own pitch (Hz), 0 = the event's
  double ownPitch = 0;
  // The pitch is read from the merged voice before the parts are looked at, since it serves as the
  // fallback for each part without one.
  if (!parsePitch(voice, path, "freq", "note", ownPitch, err)) return false;
  Value partsValue = voice.get("parts");
  voice.erase("parts");
  if (!partsValue.isUndefined()) {
    if (!partsValue.isArray() || partsValue.size() == 0 || partsValue.size() > 16)
      return err.fail(join(path, "parts"), "must be a list of 1 to 16 voice objects");
    for (size_t p = 0; p < partsValue.size(); p++) {
      std::string pp = join(path, "parts") + "[" + std::to_string(p) + "]";
      const Value& part = partsValue.at(p);
      if (!part.isObject()) return err.fail(pp, "must be an object");
      if (!checkKeys(part, pp, kVoiceKeys, err)) return false;
      double pitch = 0;
      // Read from the part itself and not from the merged voice, so that an inherited pitch is not
      // mistaken for the part's own. A part's own pitch wins over the notes of a sequence.
      if (!parsePitch(part, pp, "freq", "note", pitch, err)) return false;
      Value merged = mergeVoice(voice, part);
      VoiceSpec spec;
      if (!parseVoice(merged, pp, spec, err)) return false;
      // A part's level, pitch ratio and offset are relative to its layer's.
      spec.vol = part.get("vol").numberOr(1) * voice.get("vol").numberOr(1);
      // Recomputed because merging lets the part's value replace the layer's: a part ratio of 2.73
      // in a layer with ratio 2 has to give 5.46, not 2.73.
      spec.ratio = part.get("ratio").numberOr(1) * voice.get("ratio").numberOr(1);
      spec.offset = part.get("offset").numberOr(0) + voice.get("offset").numberOr(0);
      parts.push_back(spec);
      partPitch.push_back(pitch);
    }
  } else {
    VoiceSpec spec;
    if (!parseVoice(voice, path, spec, err)) return false;
    parts.push_back(spec);
    partPitch.push_back(0);
  }
  // Taken from the layer's voice, so one detune applies to all its parts alike.
  double detune = number(voice, path, "detune", 0, 100, 0, err);

  // Layer timing.
  const double u = ctx.unit;
  double start = number(layer, path, "start", 0, 1000, 0, err) * u;
  bool drone = boolean(layer, path, "drone", false, err);
  // A layer's own seed gives the same result wherever the layer stands. Otherwise the position is
  // mixed in, so moving a layer changes its random values. The unsigned multiplication is meant to
  // wrap.
  uint32_t layerSeed =
      layer.hasOwn("seed")
          ? static_cast<uint32_t>(integer(layer, path, "seed", 0, 2147483647, 1, err)) * 2654435761u + 7
          : mix32(ctx.baseSeed, static_cast<uint32_t>(index) + 1);
  if (err.failed()) return false;

  // Each hasOwn counts as 0 or 1, so the sum is the number of sequence kinds given. The checks
  // below then refuse fields that the chosen kind would not use.
  int kinds = layer.hasOwn("notes") + layer.hasOwn("chords") + layer.hasOwn("pattern");
  if (kinds > 1) return err.fail(path, "give only one of notes, chords and pattern");
  bool sequence = kinds == 1;
  if (!sequence) {
    for (const char* k : {"step", "span", "gate", "rhythm", "octave", "swing"})
      if (layer.hasOwn(k)) return err.fail(join(path, k), "only for notes, chords or pattern layers");
  }
  if (!layer.hasOwn("chords")) {
    for (const char* k : {"rhythm", "span", "octave"})
      if (layer.hasOwn(k)) return err.fail(join(path, k), "only for chords layers");
  }

  std::vector<Note> notes;
  double seqLength = 0;  // seconds, for the default repeat interval
  double transpose = number(layer, path, "transpose", -48, 48, 0, err);
  const double nan = std::nan("");

  const VoiceSpec& first = parts.front();
  // The default length of a single tone is the first part's envelope up to the end of its decay.
  // Release is not included; it follows the event's end.
  double envLen = first.env.a + first.env.h + first.env.d;

  if (drone) {
    if (!ctx.loop) return err.fail(join(path, "drone"), "only in a looping recipe");
    if (sequence || layer.hasOwn("repeat") || layer.hasOwn("start") || layer.hasOwn("dur"))
      return err.fail(join(path, "drone"), "a drone sounds for the whole loop: no sequence, repeat, start or dur");
    // One note over the exact loop length, with no pitch of its own. The minimum length applied to
    // other events further down is skipped for drones.
    notes.push_back({0, ctx.loopLength, nan, transpose, 1});
  } else if (!sequence) {
    double dur = layer.hasOwn("dur") ? number(layer, path, "dur", 0, 60, 0, err) * u : envLen;
    notes.push_back({start, dur, nan, transpose, 1});
  } else {
    if (!layer.hasOwn("step")) return err.fail(join(path, "step"), "missing (the length of one step)");
    SeqTiming t{start, number(layer, path, "step", 0.001, 64, 0.25, err) * u,
                number(layer, path, "gate", 0.05, 1, 0.85, err), number(layer, path, "swing", 0, 0.75, 0, err)};
    if (layer.hasOwn("dur")) {
      if (!layer.hasOwn("pattern")) return err.fail(join(path, "dur"), "only for tone and pattern layers");
    }
    // -1 marks "not given", because a dur of 0 is allowed.
    double hitDur = layer.hasOwn("dur") ? number(layer, path, "dur", 0, 60, 0, err) * u : -1;
    if (err.failed()) return false;

    if (const Value* nv = &layer.get("notes"); !nv->isUndefined()) {
      if (!nv->isString()) return err.fail(join(path, "notes"), "must be a string of notes");
      auto toks = tokens(nv->getString());
      if (toks.empty() || toks.size() > 4096) return err.fail(join(path, "notes"), "must hold 1 to 4096 steps");
      for (size_t i = 0; i < toks.size(); i++) {
        const std::string& tok = toks[i];
        if (tok == ".") continue;
        // Holds are counted ahead from the note they extend, so they are passed over here. A hold
        // that follows a rest or opens the list is silent.
        if (tok == "-") continue;
        size_t holds = 0;
        while (i + 1 + holds < toks.size() && toks[i + 1 + holds] == "-") holds++;
        std::string one;
        size_t pos = 0;
        // "C4+E4+G4" becomes three notes with the same time and length. The loop also runs at pos
        // == size, so a trailing "+" yields an empty name and is reported as a bad note.
        while (pos <= tok.size()) {
          size_t plus = tok.find('+', pos);
          one = tok.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
          int midi = 0;
          if (!parseNoteName(one, midi))
            return err.fail(join(path, "notes"), "bad note \"" + one + "\" at step " + std::to_string(i + 1) +
                                                     " (notes like C4, F#3, Bb5; . rest; - hold)");
          notes.push_back({t.at(i), t.length(holds + 1), midi + transpose, 0, 1});
          if (plus == std::string::npos) break;
          pos = plus + 1;
        }
      }
      // Whole steps count, rests and holds included and gate ignored, so repeats stay on the beat.
      seqLength = t.step * static_cast<double>(toks.size());
    } else if (const Value* pv = &layer.get("pattern"); !pv->isUndefined()) {
      if (!pv->isString()) return err.fail(join(path, "pattern"), "must be a string like \"x..x\"");
      std::string s = stepChars(pv->getString());
      if (s.empty() || s.size() > 4096) return err.fail(join(path, "pattern"), "must hold 1 to 4096 steps");
      for (size_t i = 0; i < s.size(); i++) {
        char c = s[i];
        if (c == '.' || c == '-') continue;
        if (c != 'x' && c != 'o')
          return err.fail(join(path, "pattern"),
                          std::string("bad step '") + c + "' (x hit, o soft hit, . rest, - hold)");
        size_t holds = 0;
        while (i + 1 + holds < s.size() && s[i + 1 + holds] == '-') holds++;
        // A given dur fixes the length of each hit and overrides its holds.
        double d = hitDur >= 0 ? hitDur : t.length(holds + 1);
        notes.push_back({t.at(i), d, nan, transpose, c == 'x' ? 1.0 : 0.55});
      }
      seqLength = t.step * static_cast<double>(s.size());
    } else {
      const Value& cv = layer.get("chords");
      if (!cv.isString()) return err.fail(join(path, "chords"), "must be a string of chord names");
      auto names = tokens(cv.getString());
      if (names.empty() || names.size() > 512) return err.fail(join(path, "chords"), "must hold 1 to 512 chords");
      // With a bpm the default is one bar: 4 beats at 120 bpm are 2 seconds. Without one the 0 is
      // a placeholder that the next check turns into an error.
      double span = number(layer, path, "span", 0.01, 256, ctx.hasBpm ? ctx.barBeats : 0, err) * u;
      if (!layer.hasOwn("span") && !ctx.hasBpm)
        return err.fail(join(path, "span"), "missing (the length of each chord)");
      int octave = integer(layer, path, "octave", 0, 8, 4, err);
      const std::string* rhythm = string(layer, path, "rhythm", err);
      // The default "x" repeats like any other rhythm, so the chord is struck on each step and not
      // once per span.
      std::string r = rhythm ? stepChars(*rhythm) : std::string("x");
      if (r.empty()) return err.fail(join(path, "rhythm"), "must hold at least one step");
      for (char c : r)
        if (std::string_view("x13578o0.-").find(c) == std::string_view::npos)
          return err.fail(join(path, "rhythm"),
                          std::string("bad step '") + c +
                              "' (x chord, o soft chord, 1 3 5 7 chord tones, 8 octave, 0 low root, . rest, - hold)");
      if (err.failed()) return false;
      // Rounded to whole steps and at least one: a span of 1 s with steps of 0.3 s gets 3 steps.
      // The next chord still starts at its own multiple of span, so the rounding does not add up.
      size_t stepsPerChord = std::max<size_t>(1, static_cast<size_t>(std::llround(span / t.step)));
      for (size_t ci = 0; ci < names.size(); ci++) {
        int root = 0;
        std::vector<int> iv;
        if (!parseChord(names[ci], root, iv))
          return err.fail(join(path, "chords"), "bad chord \"" + names[ci] + "\" (like C, Am, F#m7, Bbmaj7, Gsus4)");
        std::vector<int> near = voiceNear(root, iv, octave);
        // x and o use the folded tones in `near`, while the digits count from this unfolded root.
        // For G at octave 4 that is 67, although the lowest voiced tone is 62.
        int rootMidi = 12 * (octave + 1) + root;
        for (size_t s = 0; s < stepsPerChord; s++) {
          char c = r[s % r.size()];
          if (c == '.' || c == '-') continue;
          // Holds wrap round the rhythm text but end with the chord. The rhythm starts again from
          // its first character at each new chord.
          size_t holds = 0;
          while (s + 1 + holds < stepsPerChord && r[(s + 1 + holds) % r.size()] == '-') holds++;
          // t.at(s) already contains the layer's start, so it is subtracted again to avoid
          // counting it twice.
          double time = t.start + span * static_cast<double>(ci) + (t.at(s) - t.start);
          double len = t.length(holds + 1);
          auto add = [&](int midi, double vol) { notes.push_back({time, len, midi + transpose, 0, vol}); };
          switch (c) {
            case 'x':
              for (int m : near) add(m, 1);
              break;
            case 'o':
              for (int m : near) add(m, 0.55);
              break;
            case '1':
              add(rootMidi, 1);
              break;
            case '3':
              // Picks by position in the shape: in a sus4 chord "3" plays the fourth. This
              // indexing needs at least three intervals in each shape, which a new entry in
              // chordShapes must keep to.
              add(rootMidi + iv[1], 1);
              break;
            case '5':
              add(rootMidi + iv[2], 1);
              break;
            case '7':
              // A triad has no fourth tone, so its octave sounds instead; in "C6" this step plays
              // the sixth.
              add(rootMidi + (iv.size() > 3 ? iv[3] : 12), 1);
              break;
            case '8':
              add(rootMidi + 12, 1);
              break;
            case '0':
              add(rootMidi - 12, 1);
              break;
            default:
              break;
          }
        }
      }
      seqLength = span * static_cast<double>(names.size());
    }
  }
  if (err.failed()) return false;

  // Repeats of the whole layer.
  int count = 1;
  double every = seqLength, pitchStep = 0, volStep = 1, jitter = 0, volJitter = 0, pitchJitter = 0;
  if (const Value* rep = object(layer, path, "repeat", err)) {
    std::string rp = join(path, "repeat");
    if (!checkKeys(*rep, rp, {"count", "every", "pitch", "vol", "jitter", "volJitter", "pitchJitter"}, err))
      return false;
    count = integer(*rep, rp, "count", 1, MAX_REPEAT, 1, err);
    // A single tone or drone has no sequence length to repeat by, so without "every" the copies
    // would all fall on the same moment.
    if (!rep->hasOwn("every") && !sequence && count > 1)
      return err.fail(join(rp, "every"), "missing (the time between repeats of a tone)");
    // seqLength is in seconds, so the fallback is divided by u to survive the multiplication that
    // follows.
    every = number(*rep, rp, "every", 0, 1000, every / u, err) * u;
    pitchStep = number(*rep, rp, "pitch", -24, 24, 0, err);
    volStep = number(*rep, rp, "vol", 0, 2, 1, err);
    jitter = number(*rep, rp, "jitter", 0, 100, 0, err) * u;
    volJitter = number(*rep, rp, "volJitter", 0, 1, 0, err);
    pitchJitter = number(*rep, rp, "pitchJitter", 0, 24, 0, err);
  }
  if (err.failed()) return false;
  // Counted before anything is written. 16 notes, 4 repeats, 2 parts and a detune make 16 * 4 * 2
  // * 2 = 256 events.
  if (notes.size() * static_cast<size_t>(count) * parts.size() * (detune > 0 ? 2 : 1) + out.events.size() > MAX_EVENTS)
    return err.fail(path, "makes more than " + std::to_string(MAX_EVENTS) + " notes");

  // Pitchless tones need a pitch from somewhere.
  for (size_t p = 0; p < parts.size(); p++) {
    // Noise does without a pitch. For the other waves a NaN note with neither a part nor a layer
    // pitch would come out at 0 Hz, so it is refused here.
    bool needsPitch = parts[p].wave != Wave::Noise && partPitch[p] == 0 && ownPitch == 0;
    if (!needsPitch) continue;
    for (const Note& n : notes)
      if (std::isnan(n.midi))
        return err.fail(
            parts.size() > 1 ? join(path, "parts") + "[" + std::to_string(p) + "].freq" : join(path, "freq"),
            "needs freq or note");
  }

  // Events refer to voices by index in the list shared by all layers, so this layer's parts start
  // where the earlier layers ended.
  int firstVoice = static_cast<int>(out.voices.size());
  for (const auto& p : parts) out.voices.push_back(p);

  Xorshift rng(layerSeed);
  uint32_t serial = 0;
  for (int rpt = 0; rpt < count; rpt++) {
    double shift = pitchStep * rpt;
    // Repeats scale by powers: a vol of 0.5 gives 1, 0.5, 0.25. With 0 the first pass still
    // sounds, because pow(0, 0) is 1.
    double vol = std::pow(volStep, rpt);
    double t0 = every * rpt;
    for (const Note& n : notes) {
      // Drawn once per note, outside the loop over parts, so the layers of one hit move together.
      // Each enabled jitter takes its own draw from the same generator, so the order of these
      // three lines and the conditions decide the sound for a given seed.
      double jt = jitter > 0 ? rng.unit() * jitter : 0;
      double jv = volJitter > 0 ? 1 - rng.unit() * volJitter : 1;
      double jp = pitchJitter > 0 ? (rng.unit() * 2 - 1) * pitchJitter : 0;
      for (size_t p = 0; p < parts.size(); p++) {
        const VoiceSpec& spec = parts[p];
        // Pitch: the part's own, else the note's, else the voice's own.
        double hz = partPitch[p];
        if (hz == 0) hz = std::isnan(n.midi) ? ownPitch * std::pow(2.0, n.shift / 12.0) : midiToHz(n.midi);
        // The pitch step of the repeat, the jitter and the ratio apply on top of whichever pitch
        // was chosen above. A part's own pitch therefore ignores transpose but follows these.
        double factor = std::pow(2.0, (shift + jp) / 12.0) * spec.ratio;
        for (int d = 0; d < (detune > 0 ? 2 : 1); d++) {
          // Detune is the distance between the two copies: 14 cents puts them at -7 and +7.
          double cents = detune > 0 ? (d == 0 ? -detune / 2 : detune / 2) : 0;
          Event ev;
          ev.time = n.time + t0 + jt + spec.offset;
          ev.dur = n.dur;
          // A percussive voice (no sustain) always rings out its decay; a
          // sustained one at least finishes its attack.
          if (!drone) ev.dur = std::max(n.dur, spec.env.s == 0 ? spec.env.a + spec.env.h + spec.env.d : spec.env.a);
          double tune = factor * std::pow(2.0, cents / 1200.0);
          ev.freq = hz * tune;
          // A target in Hz gets the same tuning factor as the start, so both ends move together
          // under repeats and detune. A bend is relative to the start: -12 ends at half of
          // ev.freq.
          if (spec.sweepTo > 0)
            ev.freqEnd = spec.sweepTo * tune;
          else if (spec.bend != 0)
            ev.freqEnd = ev.freq * std::pow(2.0, spec.bend / 12.0);
          // 0.7071 squared is 0.5, so two copies with unrelated phases carry about the power of
          // one voice.
          ev.vol = n.vol * vol * jv * (detune > 0 ? 0.7071 : 1.0);
          ev.voice = firstVoice + static_cast<int>(p);
          // Repeated hits take turns among a few noise variants, so alike
          // notes can be rendered once each.
          ev.seed = mix32(mix32(layerSeed, serial % kNoiseVariants), static_cast<uint32_t>(p * 2 + d));
          ev.drone = drone;
          out.events.push_back(ev);
        }
      }
      // Counts notes across repeats, so notes 0 and 8 share a noise variant; parts and detuned
      // copies of one note still get different seeds.
      serial++;
    }
  }
  return true;
}

}  // namespace

// On failure `out` may be partly filled and `error` holds the first message with its path; on
// success `error` is empty.
bool parseRecipe(const Value& recipe, Recipe& out, std::string& error) {
  out = Recipe{};
  Errors err;
  auto done = [&]() {
    error = err.message;
    return !err.failed();
  };
  if (!recipe.isObject()) {
    err.fail("recipe", "must be an object");
    return done();
  }
  if (!checkKeys(recipe, "", kRecipeKeys, err)) return done();

  int rate = integer(recipe, "", "rate", 8000, 48000, 22050, err);
  if (rate != 11025 && rate != 22050 && rate != 44100 && !err.failed())
    err.fail("rate", "must be 11025, 22050 or 44100");
  out.rate = rate;
  bool hasBpm = recipe.hasOwn("bpm");
  double bpm = number(recipe, "", "bpm", 20, 400, 120, err);
  double barBeats = integer(recipe, "", "beatsPerBar", 1, 16, 4, err);
  if (recipe.hasOwn("beatsPerBar") && !hasBpm) err.fail("beatsPerBar", "needs bpm");
  // At 120 bpm one unit is 0.5 s; without a bpm, times in the recipe are plain seconds.
  double unit = hasBpm ? 60.0 / bpm : 1.0;
  out.loop = boolean(recipe, "", "loop", false, err);
  out.rms = number(recipe, "", "rms", 0.005, 0.5, 0, err);
  // rms has to be read first, as the default peak depends on whether one was given; 0 means it was
  // not.
  out.peak = number(recipe, "", "peak", 0.01, 0.98, out.rms > 0 ? 0.95 : 0.7, err);
  uint32_t seed = static_cast<uint32_t>(integer(recipe, "", "seed", 0, 2147483647, 1, err));
  if (err.failed()) return done();

  if (recipe.hasOwn("bars")) {
    // The comma operator drops fail's result and returns done(), which also copies the message to
    // the caller.
    if (!hasBpm) return err.fail("bars", "needs bpm"), done();
    if (recipe.hasOwn("length")) return err.fail("length", "give bars or length, not both"), done();
    out.length = integer(recipe, "", "bars", 1, 64, 1, err) * barBeats * unit;
  } else if (recipe.hasOwn("length")) {
    out.length = number(recipe, "", "length", 0.001, 1000, 1, err) * unit;
  }
  if (out.length > MAX_LENGTH_S && !err.failed())
    err.fail(recipe.hasOwn("bars") ? "bars" : "length", "longer than " + fmtNumber(MAX_LENGTH_S) + " seconds");
  // A negative length means that none was given, so `out.length` must start out negative.
  if (out.loop && out.length < 0 && !err.failed()) err.fail("loop", "a looping sound needs length or bars");
  if (err.failed()) return done();

  if (const Value* e = object(recipe, "", "echo", err)) {
    checkKeys(*e, "echo", {"delay", "feedback", "mix"}, err);
    out.echo.on = true;
    // The limit of 2 seconds applies after scaling: a delay of 4 beats passes at 120 bpm and is
    // refused at 100 bpm, where it is 2.4 s.
    out.echo.delay = number(*e, "echo", "delay", 0.01, 4, 0.25, err) * unit;
    if (out.echo.delay > 2 && !err.failed()) err.fail("echo.delay", "longer than 2 seconds");
    out.echo.feedback = number(*e, "echo", "feedback", 0, 0.9, 0.3, err);
    out.echo.mix = number(*e, "echo", "mix", 0, 1, 0.3, err);
  }

  Instruments instruments;
  if (const Value* inst = object(recipe, "", "instruments", err)) {
    instruments.local = inst;
    for (const auto& name : inst->keys()) {
      std::string p = "instruments." + name;
      const Value& def = inst->get(name);
      if (!def.isObject()) {
        err.fail(p, "must be an object");
        break;
      }
      // Only the names of an instrument's own fields are checked here. Its values, parts and "use"
      // are examined when a layer refers to it, so the outcome for an instrument no layer uses
      // rests on its names alone.
      std::set<std::string, std::less<>> allowed = kVoiceKeys;
      allowed.insert("parts");
      allowed.insert("use");
      if (!checkKeys(def, p, allowed, err)) break;
    }
  }
  if (err.failed()) return done();

  const Value& layers = recipe.get("layers");
  if (!layers.isArray()) {
    err.fail("layers", "must be a list of layers");
    return done();
  }
  if (layers.size() == 0 && out.length < 0) {
    err.fail("layers", "an empty recipe needs a length (a silent sound)");
    return done();
  }
  if (layers.size() > 256) {
    err.fail("layers", "more than 256 layers");
    return done();
  }
  // out.length may still be negative in a recipe without a loop. The one reader of loopLength is
  // the drone, which is refused there.
  LayerContext ctx{unit, barBeats, hasBpm, out.loop, out.length, seed};
  for (size_t i = 0; i < layers.size(); i++)
    if (!expandLayer(layers.at(i), i, ctx, instruments, out, err)) return done();

  // Checked on the finished events, because repeats, jitter and offsets decide where a note ends.
  // The voice's release is added to the length, as it sounds after it.
  for (size_t i = 0; i < out.events.size(); i++) {
    const Event& ev = out.events[i];
    const VoiceSpec& v = out.voices[static_cast<size_t>(ev.voice)];
    if (ev.time + ev.dur + v.env.r > MAX_EVENT_END_S) {
      err.fail("layers", "a note ends after " + fmtNumber(MAX_EVENT_END_S) + " seconds");
      return done();
    }
  }
  return done();
}

}  // namespace rt::synth
