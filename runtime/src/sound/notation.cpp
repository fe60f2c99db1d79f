/*
 * Translates the text notation of recipes into numbers. Chord names become a root and semitone
 * intervals, which voiceNear folds into one octave of MIDI pitches; note names become MIDI
 * numbers, which midiToHz tunes to A4 = 440 Hz. The two splitters cut sequence text into words or
 * single step characters.
 */
#include "sound/notation.h"

#include <algorithm>
#include <cmath>

namespace rt::synth {

namespace {

struct ChordShape {
  const char* name;
  std::vector<int> intervals;
};

const std::vector<ChordShape>& chordShapes() {
  // Longest names first so "maj7" is not read as "m" + "aj7".
  static const std::vector<ChordShape> shapes = {
      {"maj7", {0, 4, 7, 11}},   {"7sus4", {0, 5, 7, 10}}, {"dim7", {0, 3, 6, 9}}, {"add9", {0, 4, 7, 14}},
      {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},      {"m7", {0, 3, 7, 10}},  {"m6", {0, 3, 7, 9}},
      {"m9", {0, 3, 7, 10, 14}}, {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},     {"9", {0, 4, 7, 10, 14}},
      {"7", {0, 4, 7, 10}},      {"6", {0, 4, 7, 9}},      {"m", {0, 3, 7}},       {"", {0, 4, 7}},
  };
  return shapes;
}

}  // namespace

// "C", "F#m7", "Bbmaj7" -> root pitch class and intervals.
bool parseChord(const std::string& s, int& root, std::vector<int>& intervals) {
  if (s.empty()) return false;
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  char c = s[0];
  if (c < 'A' || c > 'G') return false;
  root = base[c - 'A'];
  size_t i = 1;
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
    // The root is not wrapped into 0..11: "Cb" gives -1 and "B#" gives 12, which keeps both next
    // to their letter when an octave is added.
    root += s[i] == '#' ? 1 : -1;
    i++;
  }
  // The whole rest must equal a shape's name: "Bbmaj7" leaves "maj7", and "C" leaves the empty
  // name, a major triad.
  std::string quality = s.substr(i);
  for (const auto& shape : chordShapes())
    if (quality == shape.name) {
      intervals = shape.intervals;
      return true;
    }
  return false;
}

std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.push_back(cur);
  // A bar line counts only as a word of its own; "C4|D4" stays one token.
  out.erase(std::remove(out.begin(), out.end(), "|"), out.end());
  return out;
}

std::string stepChars(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '|' && c != '\t' && c != '\n') out.push_back(c);
  return out;
}

// Chord tones placed near a centre pitch, so that successive chords move
// little (the way a player keeps a hand in one place).
std::vector<int> voiceNear(int root, const std::vector<int>& intervals, int octave) {
  // The window is centre - 6 up to, not including, centre + 6. Octave 4 gives 60 to 71, so G major
  // (67, 71, 74) becomes 62, 67, 71.
  int centre = 12 * (octave + 1) + 6;
  std::vector<int> out;
  for (int iv : intervals) {
    int m = 12 * (octave + 1) + root + iv;
    while (m >= centre + 6) m -= 12;
    while (m < centre - 6) m += 12;
    out.push_back(m);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool parseNoteName(std::string_view s, int& midi) {
  if (s.size() < 2) return false;
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};
  char c = s[0];
  if (c >= 'a' && c <= 'g') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'G') return false;
  int pc = base[c - 'A'];
  size_t i = 1;
  if (s[i] == '#') {
    pc++;
    i++;
  } else if (s[i] == 'b') {
    pc--;
    i++;
  }
  if (i >= s.size()) return false;
  bool neg = false;
  if (s[i] == '-') {
    neg = true;
    i++;
  }
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '9') return false;
  int octave = (s[i] - '0') * (neg ? -1 : 1);
  // "A4" gives 12 * 5 + 9 = 69 and "C-1" gives 0; "G#9" would be 128 and is refused.
  midi = 12 * (octave + 1) + pc;
  return midi >= 0 && midi <= 127;
}

double midiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace rt::synth
