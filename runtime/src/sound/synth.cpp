// Renders parsed recipes into PCM. Every voice event is rendered on its own
// (oscillator -> drive -> filter or vowel formants -> envelope, tremolo,
// level) and added into one buffer; then the echo, the wrap of a loop's tail
// onto its start, and the scaling to the recipe's peak.
#include <algorithm>
#include <array>
#include <cmath>

#include "rt/synth.h"
#include "sound/recipe.h"

namespace rt {

namespace {

using namespace synth;

constexpr double kPi = 3.14159265358979323846;

// One cycle of a sine in a table; lookups interpolate linearly. Faster than
// std::sin and the same on every machine.
struct SineTable {
  static constexpr int N = 4096;
  std::array<float, N + 1> t;
  SineTable() {
    for (int i = 0; i <= N; i++) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * kPi * i / N));
  }
  // phase in cycles, any value
  float operator()(double phase) const {
    phase -= std::floor(phase);
    double x = phase * N;
    int i = static_cast<int>(x);
    if (i >= N) i = N - 1;
    float f = static_cast<float>(x - i);
    return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * f;
  }
};
const SineTable& sine() {
  static const SineTable table;
  return table;
}

// Band-limited step correction for saw and square (removes most aliasing).
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

inline double softClip(double x) {
  if (x > 3) return 1;
  if (x < -3) return -1;
  return x * (27 + x * x) / (27 + 9 * x * x);
}

struct NoiseGen {
  uint32_t s;
  explicit NoiseGen(uint32_t seed) : s(seed ? seed : 0x12345u) {}
  double next() {  // [-1, 1)
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s >> 8) * (2.0 / 16777216.0) - 1.0;
  }
};

// Topology-preserving state-variable filter.
struct Svf {
  double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
  void set(double fc, double q, double fs) {
    fc = std::clamp(fc, 20.0, fs * 0.45);
    double g = std::tan(kPi * fc / fs);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low, band (normalised to unity at the centre) and high.
  void run(double v0, double& low, double& band, double& high) {
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = k * v1;
    high = v0 - k * v1 - v2;
  }
};

// Formant frequencies and levels of the five vowels.
struct Formants {
  double f[3];
  double g[3];
};
constexpr Formants kVowels[5] = {
    {{800, 1150, 2900}, {1.0, 0.5, 0.25}},  // a
    {{400, 1700, 2600}, {1.0, 0.45, 0.3}},  // e
    {{300, 2200, 3000}, {1.0, 0.35, 0.3}},  // i
    {{450, 800, 2830}, {1.0, 0.6, 0.2}},    // o
    {{325, 700, 2530}, {1.0, 0.3, 0.1}},    // u
};

constexpr double kCurve = 5.0;                   // steepness of decays and releases
const double kCurveFloor = std::exp(-kCurve);    // where the curve reaches 0

// Attack (linear), hold, decay to sustain, release: decays and releases are
// exponential curves that reach their target exactly at their end.
struct Envelope {
  const EnvSpec& e;
  double fs;
  double offTime;  // seconds at which the release starts
  explicit Envelope(const EnvSpec& spec, double sampleRate, double off) : e(spec), fs(sampleRate), offTime(off) {}
  double levelBeforeOff(double t) const {
    if (t < e.a) return e.a > 0 ? t / e.a : 1;
    t -= e.a;
    if (t < e.h) return 1;
    t -= e.h;
    if (t < e.d) {
      double c = (std::exp(-kCurve * t / e.d) - kCurveFloor) / (1 - kCurveFloor);
      return e.s + (1 - e.s) * c;
    }
    return e.s;
  }
  double level(double t) const {
    if (t < offTime) return levelBeforeOff(t);
    double l0 = levelBeforeOff(offTime);
    double x = e.r > 0 ? (t - offTime) / e.r : 1;
    if (x >= 1) return 0;
    return l0 * (std::exp(-kCurve * x) - kCurveFloor) / (1 - kCurveFloor);
  }
};

void renderEvent(const Recipe& r, const Event& ev, std::vector<float>& buf, size_t loopFrames) {
  const VoiceSpec& v = r.voices[static_cast<size_t>(ev.voice)];
  const double fs = r.rate;
  const double inv = 1.0 / fs;

  double total;  // seconds rendered
  size_t xfade = 0;
  if (ev.drone) {
    double xf = std::max(v.env.r, 0.01);
    xfade = static_cast<size_t>(xf * fs);
    total = static_cast<double>(loopFrames + xfade) * inv;
  } else {
    total = ev.dur + v.env.r;
    if (v.env.s == 0) total = std::min(total, v.env.a + v.env.h + v.env.d + 1e-9);
  }
  size_t i0 = static_cast<size_t>(std::llround(ev.time * fs));
  size_t n = static_cast<size_t>(std::ceil(total * fs));
  if (n == 0) return;
  if (buf.size() < i0 + n) buf.resize(i0 + n, 0.0f);

  Envelope env(v.env, fs, ev.dur);

  // Pitch: start, sweep, vibrato.
  double f = ev.freq;
  bool sweeping = ev.freqEnd > 0 && f > 0 && ev.freqEnd != f;
  double sweepT = v.sweepTime > 0 ? v.sweepTime : std::max(ev.dur, v.env.a + v.env.h + v.env.d);
  if (sweepT <= 0) sweepT = total;
  size_t sweepN = std::max<size_t>(1, static_cast<size_t>(sweepT * fs));
  double sweepMul = sweeping ? std::pow(ev.freqEnd / f, 1.0 / static_cast<double>(sweepN)) : 1;
  double sweepAdd = sweeping ? (ev.freqEnd - f) / static_cast<double>(sweepN) : 0;

  // Filter and its sweep.
  Svf svf;
  bool filtered = v.filter.type != FilterType::None;
  double fc = v.filter.freq;
  bool fSweep = filtered && v.filter.to > 0 && v.filter.to != v.filter.freq;
  double fT = v.filter.time > 0 ? v.filter.time : std::max(ev.dur, v.env.a + v.env.h + v.env.d);
  if (fT <= 0) fT = total;
  double fcMul = fSweep ? std::pow(v.filter.to / v.filter.freq, 1.0 / (fT * fs)) : 1;
  size_t fcN = static_cast<size_t>(fT * fs);
  if (filtered) svf.set(fc, v.filter.q, fs);

  // Vowel formants.
  std::array<Svf, 3> formant;
  bool vowel = v.vowel >= 0;
  auto setFormants = [&](double x) {
    const Formants& a = kVowels[v.vowel];
    const Formants& b = kVowels[v.vowelTo >= 0 ? v.vowelTo : v.vowel];
    for (int k = 0; k < 3; k++) {
      double fk = a.f[k] + (b.f[k] - a.f[k]) * x;
      formant[static_cast<size_t>(k)].set(fk, std::clamp(fk / 90.0, 2.0, 12.0), fs);
    }
  };
  auto formantGain = [&](int k, double x) {
    const Formants& a = kVowels[v.vowel];
    const Formants& b = kVowels[v.vowelTo >= 0 ? v.vowelTo : v.vowel];
    return a.g[k] + (b.g[k] - a.g[k]) * x;
  };
  double vowelT = std::max(ev.dur, 1e-3);
  if (vowel) setFormants(0);

  NoiseGen noise(ev.seed);
  double held = noise.next();
  double phase = 0, modPhase = 0, holdPhase = 0;
  double fmIndex = v.fm.index;
  double fmMul = v.fm.on && v.fm.decay > 0 ? std::exp(-inv / v.fm.decay) : 1;
  double driveGain = 1 + 9 * v.drive;
  double driveNorm = v.drive > 0 ? 1 / softClip(driveGain) : 1;
  const SineTable& sin = sine();
  const double level = v.vol * ev.vol;

  for (size_t k = 0; k < n; k++) {
    double t = static_cast<double>(k) * inv;
    double freq = f;
    if (v.vibrato.on && t >= v.vibrato.delay)
      freq *= std::exp2(v.vibrato.depth / 12.0 * sin(v.vibrato.rate * (t - v.vibrato.delay)));
    double dt = std::min(freq * inv, 0.49);

    double x;
    switch (v.wave) {
      case Wave::Sine:
        if (v.fm.on) {
          x = sin(phase + fmIndex / (2 * kPi) * sin(modPhase));
          modPhase += dt * v.fm.ratio;
          if (modPhase >= 1) modPhase -= std::floor(modPhase);
          fmIndex *= fmMul;
        } else {
          x = sin(phase);
        }
        break;
      case Wave::Square: {
        double d = v.duty;
        x = (phase < d ? 1.0 : -1.0) + polyBlep(phase, dt);
        double p2 = phase + 1 - d;
        p2 -= std::floor(p2);
        x -= polyBlep(p2, dt);
        x -= 2 * d - 1;  // no DC for narrow pulses
        break;
      }
      case Wave::Triangle:
        x = 4 * std::abs(phase - 0.5) - 1;
        break;
      case Wave::Saw:
        x = 2 * phase - 1 - polyBlep(phase, dt);
        break;
      case Wave::Noise:
      default:
        if (v.hold > 0) {
          x = held;
          holdPhase += v.hold * inv;
          if (holdPhase >= 1) {
            holdPhase -= std::floor(holdPhase);
            held = noise.next();
          }
        } else {
          x = noise.next();
        }
        break;
    }
    phase += dt;
    if (phase >= 1) phase -= std::floor(phase);
    if (sweeping && k < sweepN) f = v.expSweep ? f * sweepMul : f + sweepAdd;

    if (v.drive > 0) x = softClip(x * driveGain) * driveNorm;

    if (filtered) {
      if (fSweep && k < fcN && (k & 15) == 0) {
        svf.set(fc, v.filter.q, fs);
      }
      if (fSweep && k < fcN) fc *= fcMul;
      double lo, bp, hi;
      svf.run(x, lo, bp, hi);
      x = v.filter.type == FilterType::Lowpass ? lo : v.filter.type == FilterType::Highpass ? hi : bp;
    }
    if (vowel) {
      double m = v.vowelTo >= 0 ? std::min(t / vowelT, 1.0) : 0;
      if (v.vowelTo >= 0 && (k & 31) == 0) setFormants(m);
      double sum = 0;
      for (int j = 0; j < 3; j++) {
        double lo, bp, hi;
        formant[static_cast<size_t>(j)].run(x, lo, bp, hi);
        sum += bp * formantGain(j, m);
      }
      x = sum * 2.5;
    }

    double g;
    if (ev.drone) {
      g = 1;
      if (k < xfade) g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(k) / static_cast<double>(xfade));
      else if (k >= loopFrames) g = 0.5 + 0.5 * std::cos(kPi * static_cast<double>(k - loopFrames) / static_cast<double>(xfade));
    } else {
      g = env.level(t);
    }
    if (v.tremolo.on && t >= v.tremolo.delay)
      g *= 1 - v.tremolo.depth * 0.5 * (1 - sin(v.tremolo.rate * (t - v.tremolo.delay) + 0.25));
    buf[i0 + k] += static_cast<float>(x * g * level);
  }
}

double echoTail(const Echo& e) {
  if (!e.on || e.mix <= 0) return 0;
  int taps = e.feedback > 0 ? static_cast<int>(std::ceil(std::log(0.001 / e.mix) / std::log(e.feedback))) : 1;
  taps = std::clamp(taps, 1, 64);
  return std::min(e.delay * taps, 10.0);
}

void applyEcho(const Echo& e, std::vector<float>& buf, double fs) {
  size_t d = std::max<size_t>(1, static_cast<size_t>(e.delay * fs));
  std::vector<float> line(buf.size(), 0.0f);  // the feedback line y
  for (size_t i = 0; i < buf.size(); i++) {
    float x = buf[i];
    float back = i >= d ? line[i - d] : 0.0f;
    line[i] = x + static_cast<float>(e.feedback) * back;
    buf[i] = x + static_cast<float>(e.mix) * back;
  }
}

}  // namespace

std::string validateSoundRecipe(const Value& recipe) {
  synth::Recipe parsed;
  std::string error;
  synth::parseRecipe(recipe, parsed, error);
  return error;
}

std::vector<std::string> builtinInstrumentNames() { return synth::builtinInstruments().keys(); }

SynthResult synthesizeSound(const Value& recipe) {
  SynthResult out;
  synth::Recipe r;
  if (!synth::parseRecipe(recipe, r, out.error)) return out;
  out.ok = true;
  out.sampleRate = r.rate;
  out.loop = r.loop;
  const double fs = r.rate;

  size_t loopFrames = r.loop ? static_cast<size_t>(std::llround(r.length * fs)) : 0;
  std::vector<float> buf;
  size_t wanted = r.length >= 0 ? static_cast<size_t>(std::llround(r.length * fs)) : 0;
  buf.reserve(wanted + static_cast<size_t>(fs));
  for (const Event& ev : r.events) renderEvent(r, ev, buf, loopFrames);

  if (r.echo.on) {
    buf.resize(std::max(buf.size(), r.loop ? loopFrames : buf.size()) + static_cast<size_t>(echoTail(r.echo) * fs), 0.0f);
    applyEcho(r.echo, buf, fs);
  }

  if (r.loop) {
    // Everything that sounds past the end wraps onto the start, so the last
    // sample flows into the first.
    buf.resize(std::max(buf.size(), loopFrames), 0.0f);
    for (size_t i = loopFrames; i < buf.size(); i++) buf[i % loopFrames] += buf[i];
    buf.resize(loopFrames);
  } else {
    if (r.length >= 0) {
      buf.resize(wanted, 0.0f);
    } else {
      // Drop a tail too quiet to hear (echo repeats fading out).
      float peak = 0;
      for (float s : buf) peak = std::max(peak, std::abs(s));
      size_t end = buf.size();
      while (end > 0 && std::abs(buf[end - 1]) <= peak * 0.0005f) end--;
      buf.resize(end);
    }
    // A short fade at the very end, so a cut never clicks.
    size_t fade = std::min(buf.size(), static_cast<size_t>(0.003 * fs));
    for (size_t i = 0; i < fade; i++) buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }

  float peak = 0;
  double sumSq = 0;
  for (float s : buf) {
    peak = std::max(peak, std::abs(s));
    sumSq += double(s) * s;
  }
  double scale = peak > 0 ? r.peak / peak : 0;
  if (r.rms > 0 && peak > 0) scale = std::min(scale, r.rms / std::sqrt(sumSq / double(buf.size())));
  out.gain = scale;
  out.samples.resize(buf.size());
  for (size_t i = 0; i < buf.size(); i++) {
    double v = std::round(buf[i] * scale * 32767.0);
    out.samples[i] = static_cast<int16_t>(std::clamp(v, -32767.0, 32767.0));
  }
  return out;
}

}  // namespace rt
