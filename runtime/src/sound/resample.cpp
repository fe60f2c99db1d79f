/*
 * Maps each output frame back to a fractional input position and blends the samples around it.
 */
#include "sound/resample.h"

#include <cmath>

namespace rt::synth {

std::vector<int16_t> resampleLinear(const std::vector<int16_t>& in, int fromRate, int toRate, bool loop) {
  if (fromRate == toRate || fromRate <= 0 || toRate <= 0) return in;
  const size_t n = in.size();
  const double ratio = static_cast<double>(fromRate) / toRate;
  // From 22050 to 44100 the ratio is 0.5, so 100 samples give 200 frames.
  const size_t frames = static_cast<size_t>(std::llround(static_cast<double>(n) / ratio));
  std::vector<int16_t> out(frames);
  for (size_t j = 0; j < frames; j++) {
    double pos = static_cast<double>(j) * ratio;
    size_t i = static_cast<size_t>(pos);
    double f = pos - static_cast<double>(i);
    double a = i < n ? in[i] : 0;
    // Past the last sample, a one-shot blends towards silence.
    double b = i + 1 < n ? in[i + 1] : (loop && n ? in[0] : 0);
    // The blend stays between two 16-bit samples, so it fits.
    out[j] = static_cast<int16_t>(std::lround(a + (b - a) * f));
  }
  return out;
}

}  // namespace rt::synth
