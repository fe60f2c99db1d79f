// Sound recipes: validation, synthesis and the sound bank.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/log.h"
#include "rt/sound.h"
#include "rt/symbols.h"
#include "rt/synth.h"

using namespace rt;

namespace {

Value json(const char* text) {
  std::string err;
  Value v = Value::fromJson(text, &err);
  EXPECT_TRUE(err.empty()) << err << " in " << text;
  return v;
}

// Synthesises a recipe that is meant to be valid. A failure is reported with its error text but
// does not stop the test, because a fatal assertion cannot be used in a function that returns a
// value.
SynthResult synth(const char* text) {
  SynthResult r = synthesizeSound(json(text));
  EXPECT_TRUE(r.ok) << r.error;
  return r;
}

// Loudness of the samples from `from` up to but not including `to`, where 1.0 is full scale. The
// range must not be empty, since its length is the divisor. Squares are summed as doubles so that
// long ranges cannot overflow.
double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; i++) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from)) / 32767.0;
}

// Frequency of a clean tone from its upward zero crossings.
double pitchOf(const std::vector<int16_t>& s, int rate, size_t from, size_t to) {
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = from + 1; i < to; i++)
    if (s[i - 1] < 0 && s[i] >= 0) {
      // Set only at the first crossing, while `last` moves on with each one.
      if (!crossings) first = i;
      last = i;
      crossings++;
    }
  // N crossings enclose N - 1 whole periods. Measuring from the first to the last spreads the
  // error of placing a crossing on a whole sample over all of them: 440 Hz at 22,050 has about 50
  // samples a period, so 9,000 samples average some 179 periods. Fewer than two crossings give 0,
  // which fails a pitch check.
  return crossings > 1 ? (crossings - 1) * double(rate) / double(last - first) : 0;
}

// Each recipe breaks one rule, and the error must begin with the path of the field at fault, with
// indexes counted from 0. Some faults belong to no single inner field: the kick repeated 1,000
// times is reported against the layers as a whole. A broken instrument is reported even when no
// layer uses it.
TEST(SoundRecipe, BadRecipesAreRejectedNamingTheField) {
  struct Case {
    const char* recipe;
    const char* field;
  } cases[] = {
      {R"([1, 2])", "recipe"},
      {R"({"layers": [{"wave": "sine", "freq": 440}], "volume": 1})", "volume: unknown field"},
      {R"({"layers": "sine"})", "layers"},
      {R"({})", "layers"},
      {R"({"layers": []})", "layers"},
      {R"({"rate": 12345, "layers": [{"wave": "sine", "freq": 440}]})", "rate"},
      {R"({"layers": [{"wave": "sinus", "freq": 440}]})", "layers[0].wave"},
      {R"({"layers": [{"wave": "sine"}]})", "layers[0].freq"},
      {R"({"layers": [{"wave": "sine", "freq": -3}]})", "layers[0].freq"},
      {R"({"layers": [{"wave": "sine", "freq": 440}, {"wave": "sine", "note": "H4"}]})", "layers[1].note"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "note": "A4"}]})", "layers[0].note"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "env": {"a": "fast"}}]})", "layers[0].env.a"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "env": {"attack": 0.1}}]})", "layers[0].env.attack"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "env": {"s": 2}}]})", "layers[0].env.s"},
      {R"({"layers": [{"wave": "saw", "freq": 440, "filter": {"freq": 900}}]})", "layers[0].filter.type"},
      {R"({"layers": [{"wave": "saw", "freq": 440, "filter": {"type": "notch"}}]})", "layers[0].filter.type"},
      {R"({"layers": [{"wave": "saw", "freq": 440, "vowel": "y"}]})", "layers[0].vowel"},
      {R"({"layers": [{"use": "kazoo", "note": "C4"}]})", "layers[0].use"},
      {R"({"layers": [{"use": "bell", "notes": "C4 D4 Q4", "step": 0.1}]})", "layers[0].notes"},
      {R"({"layers": [{"use": "bell", "notes": "C4 D4"}]})", "layers[0].step"},
      {R"({"bpm": 120, "layers": [{"use": "pad", "chords": "C Xm", "step": 1}]})", "layers[0].chords"},
      {R"({"bpm": 120, "layers": [{"use": "pad", "chords": "C", "rhythm": "x.y.", "step": 1}]})", "layers[0].rhythm"},
      {R"({"layers": [{"use": "kick", "pattern": "x..q", "step": 0.1}]})", "layers[0].pattern"},
      {R"({"layers": [{"use": "kick", "pattern": "x...", "step": 0.1, "repeat": {"count": 0}}]})",
       "layers[0].repeat.count"},
      {R"({"layers": [{"use": "kick", "repeat": {"count": 3}}]})", "layers[0].repeat.every"},
      {R"({"layers": [{"use": "kick", "parts": [{"wave": "noise", "colour": 1}]}]})", "layers[0].parts[0].colour"},
      {R"({"loop": true, "layers": [{"wave": "sine", "freq": 440}]})", "loop"},
      {R"({"bars": 4, "layers": [{"wave": "sine", "freq": 440}]})", "bars"},
      {R"({"length": 500, "layers": [{"wave": "sine", "freq": 440}]})", "length"},
      {R"({"layers": [{"wave": "sine", "freq": 440, "drone": true}]})", "layers[0].drone"},
      {R"({"layers": [{"use": "kick", "pattern": "x", "step": 1, "repeat": {"count": 1000, "every": 1}}]})", "layers"},
      {R"({"instruments": {"mine": {"wave": "sine", "pitch": 3}}, "layers": []})", "instruments.mine.pitch"},
      {R"({"echo": {"delay": 9}, "layers": [{"wave": "sine", "freq": 440}]})", "echo.delay"},
  };
  for (const auto& c : cases) {
    std::string err = validateSoundRecipe(json(c.recipe));
    EXPECT_FALSE(err.empty()) << c.recipe;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the error begins with the field. A path that merely turns up later in the message does not
    // count.
    EXPECT_EQ(err.rfind(c.field, 0), 0u) << "recipe " << c.recipe << "\n  gave: " << err;
    // Synthesis has to refuse the recipe by itself, for callers that did not validate it first.
    EXPECT_FALSE(synthesizeSound(json(c.recipe)).ok);
  }
}

TEST(SoundSynth, PitchLengthAndPeakFollowTheRecipe) {
  auto r = synth(R"({"peak": 0.5, "layers": [{"wave": "sine", "note": "A4", "dur": 0.5, "env": {"r": 0.1}}]})");
  EXPECT_EQ(r.sampleRate, 22050);
  // The release comes after the duration: 0.5 + 0.1 = 0.6 s, or 13,230 samples. The tolerance of
  // 0.002 s is about 44 samples.
  EXPECT_NEAR(r.samples.size() / 22050.0, 0.6, 0.002);
  // The window runs from about 45 to 454 ms, inside the 500 ms before the release begins.
  EXPECT_NEAR(pitchOf(r.samples, 22050, 1000, 10000), 440, 1);
  int peak = 0;
  for (auto s : r.samples) peak = std::max(peak, std::abs(int(s)));
  // The loudest sample is brought to the recipe's peak, here 16,383.5, and the tolerance of 1
  // covers the rounding to a whole number.
  EXPECT_NEAR(peak, 0.5 * 32767, 1);
  // Silent at both ends: no click when it starts or stops.
  EXPECT_LT(std::abs(r.samples.front()), 200);
  EXPECT_EQ(r.samples.back(), 0);

  // A falling sweep: higher at the start than at the end.
  auto s = synth(R"({"rate": 44100, "layers": [{"wave": "sine", "freq": 1200, "to": 300, "dur": 0.4}]})");
  // The windows cover the first 45 ms and roughly 340 to 399 ms of the 400 ms sweep. The pitch
  // moves within each window, so each result is an average and the limits below are loose.
  double early = pitchOf(s.samples, 44100, 0, 2000), late = pitchOf(s.samples, 44100, 15000, 17600);
  EXPECT_GT(early, 1000);
  EXPECT_LT(late, 400);

  // Time in beats with a tempo: four bars of 4/4 at 120 bpm last 8 s.
  auto m = synth(R"({"bpm": 120, "bars": 4, "loop": true, "layers": [{"use": "kick", "pattern": "x...", "step": 1}]})");
  // Four bars of four beats at half a second each are 8 s, or 176,400 samples. The count must be
  // exact, because a loop that is even slightly off would drift from its tempo with each repeat.
  EXPECT_EQ(m.samples.size(), 8u * 22050);
  EXPECT_TRUE(m.loop);
}

TEST(SoundSynth, SequencesPlaceNotesOnTheirSteps) {
  // Three notes a quarter second apart, a rest, then a held note of two steps.
  auto r = synth(R"({"rate": 44100, "layers": [{"wave": "sine", "notes": "A4 A5 A3 . E5 -", "step": 0.25,
                     "env": {"a": 0.005, "r": 0.01}}]})");
  const int sr = 44100;
  // Takes a window in seconds and measures its pitch. The windows below start 20 ms after a note
  // begins and end 50 ms or more before it is over, which keeps attacks, releases and neighbouring
  // notes out of the result.
  auto at = [&](double t0, double t1) { return pitchOf(r.samples, sr, size_t(t0 * sr), size_t(t1 * sr)); };
  EXPECT_NEAR(at(0.02, 0.2), 440, 3);
  EXPECT_NEAR(at(0.27, 0.45), 880, 5);
  EXPECT_NEAR(at(0.52, 0.7), 220, 2);
  // The third note ends at 0.75 s and its release takes 10 ms more, so from 0.8 s nothing of it is
  // left.
  EXPECT_LT(rms(r.samples, size_t(0.8 * sr), size_t(0.95 * sr)), 0.001);  // the rest
  EXPECT_NEAR(at(1.02, 1.4), 659.3, 4);                                   // held over two steps
  // A chord layer plays the chord's tones together.
  auto c = synth(R"({"bpm": 60, "layers": [{"wave": "sine", "chords": "Am", "rhythm": "1", "step": 1, "octave": 3}]})");
  // 220 Hz is the A of octave 3, the root of Am. At 60 bpm the single step lasts a second, and the
  // window ends at about 0.68 s.
  EXPECT_NEAR(pitchOf(c.samples, 22050, 500, 15000), 220, 2);
}

TEST(SoundSynth, LoopTailsWrapOntoTheStart) {
  // One note near the end of a one-second loop rings past the end: its tail
  // must be heard at the start, and the wrap must not jump.
  auto r = synth(R"({"length": 1, "loop": true, "layers": [
                     {"wave": "triangle", "freq": 330, "start": 0.85, "dur": 0.1, "env": {"a": 0.01, "r": 0.2}}]})");
  // The length stays at one second although the note rings until 0.85 + 0.1 + 0.2 = 1.15 s. The
  // last 0.15 s, about 3,307 samples, must go to the start.
  ASSERT_EQ(r.samples.size(), 22050u);
  // The first 1,500 samples lie well inside the wrapped tail.
  EXPECT_GT(rms(r.samples, 0, 1500), 0.01);
  // Between the end of the tail, near sample 3,307, and the note's start, near 18,742, there must
  // be silence.
  EXPECT_LT(rms(r.samples, 6000, 15000), 1e-4);
  // The largest step between neighbours inside the loop is the measure for the seam. If the step
  // from the last sample back to the first is no larger, the repeat does not click.
  int maxStep = 0;
  for (size_t i = 1; i < r.samples.size(); i++) maxStep = std::max(maxStep, std::abs(r.samples[i] - r.samples[i - 1]));
  EXPECT_LE(std::abs(r.samples.back() - r.samples.front()), maxStep);

  // A drone (a sound held for the whole loop) is cross-faded into its own
  // continuation, whatever its pitch.
  auto d = synth(R"({"length": 0.777, "loop": true, "layers": [
                     {"wave": "saw", "freq": 97.3, "drone": true, "filter": {"type": "lowpass", "freq": 900}}]})");
  // In 0.777 s a 97.3 Hz wave makes about 75.6 cycles, so its end does not meet its start by
  // itself. The lowpass rounds off the saw's own sharp edge, which would otherwise raise this
  // limit and weaken the check.
  int dStep = 0;
  for (size_t i = 1; i < d.samples.size(); i++) dStep = std::max(dStep, std::abs(d.samples[i] - d.samples[i - 1]));
  EXPECT_LE(std::abs(d.samples.back() - d.samples.front()), dStep);
  // A seam hidden by fading out and in again would pass the step check, but would leave these
  // first 23 ms too quiet.
  EXPECT_GT(rms(d.samples, 0, 500), 0.1);  // no dip at the seam
}

TEST(SoundSynth, SameRecipeSameSamplesAndNoiseIsSeeded) {
  // Chance enters this recipe twice, through the noise itself and through the jitter of the
  // repeats, and both have to come out the same on each run.
  const char* noisy = R"({"layers": [{"wave": "noise", "dur": 0.2, "filter": {"type": "bandpass", "freq": 2000}},
                                      {"use": "clap", "repeat": {"count": 5, "every": 0.05, "jitter": 0.04}}]})";
  auto a = synth(noisy), b = synth(noisy);
  EXPECT_EQ(a.samples, b.samples);
  auto s1 = synth(R"({"seed": 1, "layers": [{"wave": "noise", "dur": 0.1}]})");
  auto s2 = synth(R"({"seed": 2, "layers": [{"wave": "noise", "dur": 0.1}]})");
  EXPECT_NE(s1.samples, s2.samples);
  // A layer's own seed fixes its noise whatever else the recipe holds.
  auto l1 = synth(R"({"seed": 1, "layers": [{"wave": "noise", "dur": 0.1, "seed": 9}]})");
  // The recipe seeds differ, 1 and 5, and only the layer's 9 is shared, so equal samples show that
  // the layer's seed decides.
  auto l2 = synth(R"({"seed": 5, "layers": [{"wave": "noise", "dur": 0.1, "seed": 9}]})");
  EXPECT_EQ(l1.samples, l2.samples);
}

TEST(SoundSynth, EmptyRecipeWithALengthIsSilence) {
  // An empty layer list is accepted here because the length is given; without one, the same list
  // is rejected as a bad recipe.
  auto r = synth(R"({"length": 0.25, "loop": true, "layers": []})");
  // 0.25 s is 5,512.5 samples, which rounds up to 5,513.
  EXPECT_EQ(r.samples.size(), size_t(std::lround(0.25 * 22050)));
  for (auto s : r.samples) ASSERT_EQ(s, 0);
}

TEST(SoundBankTest, SynthesisesOnFirstUseAndCaches) {
  SoundBank bank;
  // An empty string means the recipe was accepted; otherwise the return value is the error.
  EXPECT_EQ(bank.addRecipe("beep.wav", json(R"({"layers": [{"use": "blip", "note": "C6"}]})")), "");
  EXPECT_TRUE(bank.has("beep.wav"));
  // Adding a recipe only checks and stores it. Nothing is synthesised until the first get.
  EXPECT_EQ(bank.cachedBytes(), 0u);
  SoundPtr a = bank.get("beep.wav");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "beep.wav");
  // Compares pointers, not samples: the second get must hand out the very same sound.
  EXPECT_EQ(bank.get("beep.wav"), a);
  EXPECT_EQ(bank.cachedBytes(), a->byteSize());
  // Replacing a recipe drops the cached sound.
  bank.addRecipe("beep.wav", json(R"({"layers": [{"wave": "sine", "note": "C5", "dur": 0.3}]})"));
  SoundPtr b = bank.get("beep.wav");
  ASSERT_TRUE(b);
  // `a` is still held here, so the new sound cannot have landed at its old address and the
  // comparison of pointers means something.
  EXPECT_NE(b, a);
  EXPECT_GT(b->frameCount(), a->frameCount());
  EXPECT_EQ(bank.get("nothing.wav"), nullptr);

  LogCapture log;
  // A rejected recipe leaves no entry behind, and the log names the sound so that its source can
  // be found.
  EXPECT_NE(bank.addRecipe("bad.wav", json(R"({"layers": [{"wave": "sine"}]})")), "");
  EXPECT_FALSE(bank.has("bad.wav"));
  EXPECT_TRUE(log.contains("bad.wav"));
}

// The bank may be asked for a sound, or given a new recipe, while its threads are still working.
// How far they have got differs from run to run, so the whole sequence is repeated three times and
// the checks must hold for any timing.
TEST(SoundBankTest, SoundsPreparedInTheBackgroundAreWaitedForAndReplacedRecipesWin) {
  const char* longer = R"({"layers": [{"wave": "sine", "note": "C5", "dur": 0.6}]})";
  for (int round = 0; round < 3; ++round) {
    SoundBank bank;
    // Set before prepare, so that the threads make the loops at this rate from the start.
    bank.setLoopRate(44100);
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
      names.push_back("loop" + std::to_string(i));
      EXPECT_EQ(bank.addRecipe(names.back(), json(R"({"bpm": 120, "bars": 1, "loop": true,
                                   "layers": [{"use": "kick", "pattern": "x.x.", "step": 1}]})")),
                "");
    }
    bank.prepare(names, 3);
    // Asked for while the threads may be making it: the one made is given.
    SoundPtr first = bank.get("loop0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sampleRate(), 44100);
    // A recipe replaced while it may be being made: the new one is what
    // the bank gives afterwards, never the old one's late result.
    bank.addRecipe("loop5", json(longer));
    // Waits until the threads are done, so a late result for the old loop5 would already have
    // arrived when the bank is asked below.
    bank.finishPreparing();
    // The sound handed out earlier must still be the cached one. A thread that finished the same
    // loop later must not have put its own copy in its place.
    EXPECT_EQ(bank.get("loop0"), first);
    SoundPtr replaced = bank.get("loop5");
    ASSERT_TRUE(replaced);
    // The old recipe is a loop and the new one is not, which tells whose result this is.
    EXPECT_FALSE(replaced->isLoop());
    for (const std::string& n : names) EXPECT_TRUE(bank.get(n)) << n;
    // Made on another thread, the same samples as made on this one.
    SoundBank here;
    here.setLoopRate(44100);
    here.addRecipe("loop0", bank.recipe("loop0"));
    // Sharing work between threads must not change the sound: the samples have to be equal one by
    // one.
    EXPECT_EQ(here.get("loop0")->samples(), first->samples());
  }
  // Dropping the bank while it still prepares waits for its threads.
  SoundBank bank;
  bank.addRecipe("tone", json(longer));
  // The test ends right here, so the bank is destroyed with work possibly still running. Nothing
  // is checked afterwards; the test passes if it ends without a crash or a hang.
  bank.prepare({"tone"});
}

// One bad entry must not keep the others out. Of the six symbols one is added, four are errors,
// and the clip is passed over as neither.
TEST(SoundBankTest, SymbolFileRegistersTheGoodAndReportsTheBad) {
  SoundBank bank;
  LogCapture log;
  auto result = bank.loadSymbolFile(json(R"({"symbols": [
      {"name": "a.wav", "kind": "sound", "recipe": {"layers": [{"use": "blip", "note": "C6"}]}},
      {"name": "b.wav", "kind": "sound", "recipe": {"layers": [{"use": "blip", "note": "C6", "env": {"d": -1}}]}},
      {"name": "panel", "kind": "clip", "frames": []},
      {"kind": "sound", "recipe": {"layers": []}},
      {"name": "c.wav", "kind": "sound"},
      {"name": "d.wav", "kind": "sound", "recipe": {"layers": [{"use": "thump"}]}, "loudness": 3}
  ]})"),
                                    "shell.json");
  EXPECT_EQ(result.added, 1);
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(result.errors.size(), 4u);
  // An error gives the file, the symbol's index and name, and then the path inside the recipe. The
  // index counts all entries, the clip too, so the nameless symbol after it is number 3.
  EXPECT_EQ(result.errors[0],
            "shell.json: symbols[1] \"b.wav\": recipe.layers[0].env.d: must be a number from 0 to 10");
  EXPECT_EQ(result.errors[1].rfind("shell.json: symbols[3].name", 0), 0u);
  EXPECT_EQ(result.errors[2], "shell.json: symbols[4] \"c.wav\": recipe: missing");
  EXPECT_EQ(result.errors[3], "shell.json: symbols[5] \"d.wav\": loudness: unknown field");
  EXPECT_EQ(bank.names(), std::vector<std::string>{"a.wav"});
  EXPECT_TRUE(log.contains("b.wav"));
  // A misspelt top-level key is reported, not taken for a file without sounds.
  EXPECT_FALSE(bank.loadSymbolFile(json(R"({"symbol": []})"), "x.json").errors.empty());
}

TEST(SoundBankTest, TakesTheSoundsOfTheAssetLoader) {
  std::vector<SymbolDef> defs(3);
  defs[0].name = "good.wav";
  defs[0].kind = SymbolKind::Sound;
  defs[0].sourceFile = "floor.json";
  defs[0].body = SoundSymbol{json(R"({"layers": [{"use": "click"}]})")};
  // Copies the kind and the source file, so only the name and the recipe differ from the good one.
  defs[1] = defs[0];
  defs[1].name = "bad.wav";
  defs[1].body = SoundSymbol{json(R"({"layers": [{"use": "click", "vol": -2}]})")};
  defs[2].name = "panelMC";  // a clip: not the bank's
  SoundBank bank;
  std::vector<std::string> errors;
  LogCapture log;
  EXPECT_EQ(bank.addSymbols(defs, &errors), 1);
  EXPECT_EQ(bank.names(), std::vector<std::string>{"good.wav"});
  ASSERT_EQ(errors.size(), 1u);
  // Definitions from the loader carry their own file name, so the error is built from that and the
  // symbol's name, with no index.
  EXPECT_EQ(errors[0], "floor.json: bad.wav: recipe.layers[0].vol: must be a number from 0 to 4");
}

TEST(SoundBankTest, PreloadMakesSoundsOnSeveralThreads) {
  SoundBank bank;
  std::vector<std::string> names;
  for (int i = 0; i < 6; i++) {
    names.push_back("tone" + std::to_string(i));
    bank.addRecipe(names.back(), json(R"({"layers": [{"use": "bell", "note": "C5"}]})"));
  }
  bank.preload(names, 3);
  // Read straight after preload, with no separate wait, so preload must return only when its
  // sounds are made. It is also read before get, which could otherwise make a missing sound
  // itself.
  size_t bytes = bank.cachedBytes();
  EXPECT_GT(bytes, 0u);
  // The six recipes are identical, so the total must be six times one sound. A sound left out or
  // counted twice would show.
  EXPECT_EQ(bytes, 6 * bank.get("tone0")->byteSize());
}

}  // namespace

namespace {

// Music is held once, at the rate the audio device plays: the bank makes each
// loop at that rate (a one-shot keeps its own), and a loop already made is
// made again when the rate changes.
TEST(SoundBankLoopRate, LoopsAreHeldAtTheDeviceRate) {
  SoundBank bank;
  ASSERT_TRUE(bank.addRecipe("hum", json(R"({"length": 0.5, "loop": true, "layers": [{"wave": "sine", "freq": 220}]})"))
                  .empty());
  ASSERT_TRUE(
      bank.addRecipe("ding", json(R"({"layers": [{"wave": "sine", "freq": 880, "env": {"d": 0.1}}]})")).empty());
  // No loop rate has been set yet, so the loop comes out at the recipe's rate: 0.5 s is 11,025
  // samples. Keeping this handle gives the later checks something to compare with.
  SoundPtr own = bank.get("hum");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->sampleRate(), 22050);

  bank.setLoopRate(44100);
  SoundPtr hum = bank.get("hum");
  ASSERT_TRUE(hum);
  // The rate change must not go on serving the cached loop, and `own` is still alive, so a
  // different pointer means a different sound.
  EXPECT_NE(hum, own) << "made again at the new rate";
  EXPECT_EQ(hum->sampleRate(), 44100);
  EXPECT_NEAR(hum->lengthMs(), own->lengthMs(), 0.1);
  EXPECT_EQ(hum->samples().size(), own->samples().size() * 2);
  // Every other sample is the original one; the ones between lie between.
  for (size_t i = 0; i + 1 < own->samples().size(); i += 97) {
    // Doubling the rate puts original sample i at 2 * i: sample 97 is found again at 194, and 195
    // has to lie between originals 97 and 98. The stride of 97 checks a spread of places without
    // visiting each one.
    EXPECT_EQ(hum->samples()[2 * i], own->samples()[i]);
    const int lo = std::min(own->samples()[i], own->samples()[i + 1]);
    const int hi = std::max(own->samples()[i], own->samples()[i + 1]);
    EXPECT_GE(hum->samples()[2 * i + 1], lo);
    EXPECT_LE(hum->samples()[2 * i + 1], hi);
  }
  EXPECT_EQ(bank.get("ding")->sampleRate(), 22050) << "one-shots keep their own rate";
  // Once remade, the loop is cached again, so asking twice gives the same sound.
  EXPECT_EQ(bank.get("hum"), hum) << "held once";
}

}  // namespace
