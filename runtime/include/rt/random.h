// The runtime's uniform random source on [0, 1). Tests seed it or replace
// it; games that need a repeatable sequence from a seed keep their own
// generator.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// A uniform draw from [0, 1); exactly 0 is possible.
double randomUniform();
// Restarts the built-in generator from a seed (deterministic sequence).
void seedRandom(uint64_t seed);
// Replaces the source (its results are clamped into [0, 1)); an empty
// function restores the built-in generator.
void setRandomSource(std::function<double()> source);

}  // namespace rt
