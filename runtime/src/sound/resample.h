// Mono PCM from one rate to another, interpolated linearly; a loop
// interpolates across its wrap so it stays seamless.
#pragma once

#include <cstdint>
#include <vector>

namespace rt::synth {

std::vector<int16_t> resampleLinear(const std::vector<int16_t>& in, int fromRate, int toRate, bool loop);

}  // namespace rt::synth
