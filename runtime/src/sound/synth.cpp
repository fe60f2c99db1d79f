// Renders parsed recipes into PCM. Every voice event is rendered on its own
// (oscillator -> drive -> filter or vowel formants -> envelope, tremolo,
// level) and added into one buffer; then the echo, the wrap of a loop's tail
// onto its start, and the scaling to the recipe's peak.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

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
  float operator()(double phase) const { return wrapped(phase - std::floor(phase)); }
  // phase in cycles, 0 <= phase < 1
  float wrapped(double phase) const {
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

// Attack (linear), hold, decay to sustain, release: decays and releases are
// exponential curves that reach their target exactly at their end. Stepped
// one sample at a time without calling exp().
class Envelope {
 public:
  Envelope(const EnvSpec& e, double fs, double offTime)
      : s_(e.s),
        aN_(static_cast<size_t>(e.a * fs)),
        hEnd_(aN_ + static_cast<size_t>(e.h * fs)),
        dN_(static_cast<size_t>(e.d * fs)),
        dEnd_(hEnd_ + dN_),
        offN_(static_cast<size_t>(offTime * fs)),
        rN_(static_cast<size_t>(e.r * fs)),
        dMul_(dN_ ? std::exp(-kCurve / static_cast<double>(dN_)) : 0),
        rMul_(rN_ ? std::exp(-kCurve / static_cast<double>(rN_)) : 0),
        aInv_(aN_ ? 1.0 / static_cast<double>(aN_) : 0) {}

  double next() {
    double l;
    if (k_ < offN_) {
      l = beforeOff();
    } else {
      if (k_ == offN_) {
        l0_ = beforeOff();
        c_ = 1;
      }
      size_t j = k_ - offN_;
      l = j >= rN_ ? 0 : l0_ * (c_ - kFloor) * kNorm;
      c_ *= rMul_;
    }
    k_++;
    return l;
  }

 private:
  static constexpr double kCurve = 5.0;                   // steepness of decays and releases
  static constexpr double kFloor = 0.006737946999085467;  // exp(-kCurve): where the curve reaches 0
  static constexpr double kNorm = 1 / (1 - kFloor);

  double beforeOff() {
    if (k_ < aN_) return static_cast<double>(k_) * aInv_;
    if (k_ < hEnd_) return 1;
    if (k_ < dEnd_) {
      if (k_ == hEnd_) dc_ = 1;
      double l = s_ + (1 - s_) * (dc_ - kFloor) * kNorm;
      dc_ *= dMul_;
      return l;
    }
    return s_;
  }

  double s_;
  size_t aN_, hEnd_, dN_, dEnd_, offN_, rN_;
  double dMul_, rMul_, aInv_;
  size_t k_ = 0;
  double dc_ = 1, c_ = 1, l0_ = 0;
};

// Renders one event at level 1 (its own volume is applied when it is
// added), in passes over the event's buffer: oscillator, drive, filter,
// vowel formants, then envelope and tremolo.
std::vector<float> renderEvent(const Recipe& r, const Event& ev, size_t loopFrames) {
  const VoiceSpec& v = r.voices[static_cast<size_t>(ev.voice)];
  const double fs = r.rate;
  const double inv = 1.0 / fs;
  std::vector<float> buf;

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
  const size_t n = static_cast<size_t>(std::ceil(total * fs));
  if (n == 0) return buf;
  buf.resize(n);
  float* out = buf.data();
  const SineTable& sin = sine();
  const double shape = std::max(ev.dur, v.env.a + v.env.h + v.env.d);  // the note's length, for sweeps

  // The slow modulators (vibrato, tremolo) are worked out every kBlock
  // samples and ramped linearly in between.
  constexpr size_t kBlock = 16;
  auto lfoRamp = [&](const LfoSpec& l, auto&& valueAt, float* dst) {
    double a = valueAt(0.0);
    for (size_t k0 = 0; k0 < n; k0 += kBlock) {
      double b = valueAt(static_cast<double>(k0 + kBlock) * inv);
      size_t end = std::min(n, k0 + kBlock);
      double step = (b - a) / kBlock;
      for (size_t k = k0; k < end; k++) dst[k] = static_cast<float>(a + step * static_cast<double>(k - k0));
      a = b;
    }
    (void)l;
  };

  // 1. Oscillator.
  {
    std::vector<float> vib;
    if (v.vibrato.on) {
      vib.resize(n);
      lfoRamp(
          v.vibrato,
          [&](double t) {
            return t >= v.vibrato.delay
                       ? std::exp2(v.vibrato.depth / 12.0 * sin(v.vibrato.rate * (t - v.vibrato.delay)))
                       : 1.0;
          },
          vib.data());
    }
    double f = ev.freq;
    const bool sweeping = ev.freqEnd > 0 && f > 0 && ev.freqEnd != f;
    const double sweepT = v.sweepTime > 0 ? v.sweepTime : (shape > 0 ? shape : total);
    const size_t sweepN = std::max<size_t>(1, static_cast<size_t>(sweepT * fs));
    const double sweepMul = sweeping ? std::pow(ev.freqEnd / f, 1.0 / static_cast<double>(sweepN)) : 1;
    const double sweepAdd = sweeping ? (ev.freqEnd - f) / static_cast<double>(sweepN) : 0;
    auto dtAt = [&](size_t k) {
      double freq = vib.empty() ? f : f * vib[k];
      if (sweeping && k < sweepN) f = v.expSweep ? f * sweepMul : f + sweepAdd;
      return std::min(freq * inv, 0.49);
    };
    double phase = 0;
    switch (v.wave) {
      case Wave::Sine:
        if (v.fm.on) {
          double modPhase = 0, index = v.fm.index / (2 * kPi);
          const double indexMul = v.fm.decay > 0 ? std::exp(-inv / v.fm.decay) : 1;
          for (size_t k = 0; k < n; k++) {
            double dt = dtAt(k);
            out[k] = sin(phase + index * sin.wrapped(modPhase));
            modPhase += dt * v.fm.ratio;
            modPhase -= std::floor(modPhase);
            index *= indexMul;
            phase += dt;
            if (phase >= 1) phase -= 1;
          }
        } else {
          for (size_t k = 0; k < n; k++) {
            double dt = dtAt(k);
            out[k] = sin.wrapped(phase);
            phase += dt;
            if (phase >= 1) phase -= 1;
          }
        }
        break;
      case Wave::Square: {
        const double d = v.duty, dc = 2 * d - 1;  // no DC for narrow pulses
        for (size_t k = 0; k < n; k++) {
          double dt = dtAt(k);
          double p2 = phase + 1 - d;
          if (p2 >= 1) p2 -= 1;
          out[k] = static_cast<float>((phase < d ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(p2, dt) - dc);
          phase += dt;
          if (phase >= 1) phase -= 1;
        }
        break;
      }
      case Wave::Triangle:
        for (size_t k = 0; k < n; k++) {
          double dt = dtAt(k);
          out[k] = static_cast<float>(4 * std::abs(phase - 0.5) - 1);
          phase += dt;
          if (phase >= 1) phase -= 1;
        }
        break;
      case Wave::Saw:
        for (size_t k = 0; k < n; k++) {
          double dt = dtAt(k);
          out[k] = static_cast<float>(2 * phase - 1 - polyBlep(phase, dt));
          phase += dt;
          if (phase >= 1) phase -= 1;
        }
        break;
      case Wave::Noise: {
        Xorshift noise(ev.seed);
        if (v.hold > 0) {
          double held = noise.signedUnit(), holdPhase = 0, step = v.hold * inv;
          for (size_t k = 0; k < n; k++) {
            out[k] = static_cast<float>(held);
            holdPhase += step;
            if (holdPhase >= 1) {
              holdPhase -= std::floor(holdPhase);
              held = noise.signedUnit();
            }
          }
        } else {
          for (size_t k = 0; k < n; k++) out[k] = static_cast<float>(noise.signedUnit());
        }
        break;
      }
    }
  }

  // 2. Drive.
  if (v.drive > 0) {
    const double gain = 1 + 9 * v.drive, norm = 1 / softClip(gain);
    for (size_t k = 0; k < n; k++) out[k] = static_cast<float>(softClip(out[k] * gain) * norm);
  }

  // 3. Filter, its cutoff swept exponentially.
  if (v.filter.type != FilterType::None) {
    Svf svf;
    double fc = v.filter.freq;
    const bool sweep = v.filter.to > 0 && v.filter.to != v.filter.freq;
    const double fT = v.filter.time > 0 ? v.filter.time : (shape > 0 ? shape : total);
    const size_t fcN = static_cast<size_t>(fT * fs);
    const double blockMul = sweep ? std::pow(v.filter.to / v.filter.freq, 16.0 / (fT * fs)) : 1;
    svf.set(fc, v.filter.q, fs);
    const FilterType type = v.filter.type;
    for (size_t k = 0; k < n; k++) {
      if (sweep && (k & 15) == 0 && k < fcN) {
        svf.set(fc, v.filter.q, fs);
        fc *= blockMul;
      }
      double lo, bp, hi;
      svf.run(out[k], lo, bp, hi);
      out[k] = static_cast<float>(type == FilterType::Lowpass ? lo : type == FilterType::Highpass ? hi : bp);
    }
  }

  // 4. Vowel formants: three band-passes in parallel, morphing to vowelTo.
  if (v.vowel >= 0) {
    const Formants& a = kVowels[v.vowel];
    const Formants& b = kVowels[v.vowelTo >= 0 ? v.vowelTo : v.vowel];
    const double morphN = std::max(ev.dur, 1e-3) * fs;
    std::array<Svf, 3> formant;
    std::array<double, 3> gain{};
    for (size_t k = 0; k < n; k++) {
      if ((k & 31) == 0) {
        double m = std::min(static_cast<double>(k) / morphN, 1.0);
        for (size_t j = 0; j < 3; j++) {
          double fk = a.f[j] + (b.f[j] - a.f[j]) * m;
          formant[j].set(fk, std::clamp(fk / 90.0, 2.0, 12.0), fs);
          gain[j] = a.g[j] + (b.g[j] - a.g[j]) * m;
        }
      }
      double sum = 0;
      for (size_t j = 0; j < 3; j++) {
        double lo, bp, hi;
        formant[j].run(out[k], lo, bp, hi);
        sum += bp * gain[j];
      }
      out[k] = static_cast<float>(sum * 2.5);
    }
  }

  // 5. Level: the envelope (or a drone's cross-fade ramps), tremolo, volume.
  const float level = static_cast<float>(v.vol);
  if (ev.drone) {
    for (size_t k = 0; k < n; k++) {
      double g = 1;
      if (k < xfade)
        g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(k) / static_cast<double>(xfade));
      else if (k >= loopFrames)
        g = 0.5 + 0.5 * std::cos(kPi * static_cast<double>(k - loopFrames) / static_cast<double>(xfade));
      out[k] *= static_cast<float>(g) * level;
    }
  } else {
    Envelope env(v.env, fs, ev.dur);
    for (size_t k = 0; k < n; k++) out[k] *= static_cast<float>(env.next()) * level;
  }
  if (v.tremolo.on) {
    std::vector<float> trem(n);
    lfoRamp(
        v.tremolo,
        [&](double t) {
          return t >= v.tremolo.delay
                     ? 1 - v.tremolo.depth * 0.5 * (1 - sin(v.tremolo.rate * (t - v.tremolo.delay) + 0.25))
                     : 1.0;
        },
        trem.data());
    for (size_t k = 0; k < n; k++) out[k] *= trem[k];
  }
  return buf;
}

// Events that sound the same (voice, pitch, length, noise seed) are
// rendered once and added at each of their times.
struct EventKey {
  int voice;
  double freq, freqEnd, dur;
  uint32_t seed;
  bool drone;
  auto operator<=>(const EventKey&) const = default;
};
EventKey keyOf(const Event& e) {
  return {e.voice, e.freq, e.freqEnd, e.dur, e.seed, e.drone};
}

void renderAll(const Recipe& r, std::vector<float>& buf, size_t loopFrames) {
  std::map<EventKey, int> uses;
  for (const Event& ev : r.events) uses[keyOf(ev)]++;
  std::map<EventKey, std::vector<float>> cache;
  for (const Event& ev : r.events) {
    EventKey key = keyOf(ev);
    std::vector<float> once;
    const std::vector<float>* wave;
    if (uses[key] > 1) {
      auto it = cache.find(key);
      if (it == cache.end()) it = cache.emplace(key, renderEvent(r, ev, loopFrames)).first;
      wave = &it->second;
    } else {
      once = renderEvent(r, ev, loopFrames);
      wave = &once;
    }
    size_t i0 = static_cast<size_t>(std::llround(ev.time * r.rate));
    if (buf.size() < i0 + wave->size()) buf.resize(i0 + wave->size(), 0.0f);
    const float vol = static_cast<float>(ev.vol);
    float* out = buf.data() + i0;
    for (size_t k = 0; k < wave->size(); k++) out[k] += (*wave)[k] * vol;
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

std::vector<std::string> builtinInstrumentNames() {
  return synth::builtinInstruments().keys();
}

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
  renderAll(r, buf, loopFrames);

  if (r.echo.on) {
    buf.resize(std::max(buf.size(), r.loop ? loopFrames : buf.size()) + static_cast<size_t>(echoTail(r.echo) * fs),
               0.0f);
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
