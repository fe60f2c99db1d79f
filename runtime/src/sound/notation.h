// The recipes' musical notation: chord names, note lists and step patterns
// as written in a sequence, and chord tones voiced near a centre pitch. (Note
// names and pitches, parseNoteName and midiToHz, are in recipe.h.)
#pragma once

#include <string>
#include <vector>

#include "sound/recipe.h"

namespace rt::synth {

// "C", "F#m7", "Bbmaj7" -> root pitch class and intervals; false for any
// other text.
bool parseChord(const std::string& s, int& root, std::vector<int>& intervals);
// The words of a list, split at blanks, with the bar lines "|" dropped.
std::vector<std::string> tokens(const std::string& s);
// A step pattern without its blanks and bar lines.
std::string stepChars(const std::string& s);
// Chord tones placed near a centre pitch, so that successive chords move
// little (the way a player keeps a hand in one place).
std::vector<int> voiceNear(int root, const std::vector<int>& intervals, int octave);

}  // namespace rt::synth
