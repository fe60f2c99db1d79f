// Sound synthesis: every sound of the game is made from a short JSON recipe
// (oscillators, envelopes, filters, pitch sweeps, note and chord sequences,
// drum patterns, layering, repeats) instead of a recorded file. The recipe
// format is documented in assets/sounds/README.md.
//
// Synthesis is deterministic: the same recipe gives the same samples on every
// run; noise and random jitter come from generators seeded by the recipe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rt/value.h"

namespace rt {

// Empty when the recipe is valid, else one message that names the field
// ("layers[2].env.d: must be a number from 0 to 10").
std::string validateSoundRecipe(const Value& recipe);

struct SynthResult {
  bool ok = false;
  std::string error;  // set when !ok
  int sampleRate = 22050;
  bool loop = false;             // made to repeat seamlessly
  std::vector<int16_t> samples;  // mono PCM
  double gain = 0;               // the factor the mix was scaled by to reach the recipe's peak
};

// Renders a recipe. An invalid recipe gives ok = false and the same message
// as validateSoundRecipe.
SynthResult synthesizeSound(const Value& recipe);

// Names of the built-in instruments a layer can start from with "use".
std::vector<std::string> builtinInstrumentNames();

}  // namespace rt
