// sound-render: writes sounds of the art library to .wav files so they can
// be listened to, and checks them (clipping, clicks at the ends, the seam of
// a loop, length).
//
//   sound-render                       every sound to ./sounds-out/
//   sound-render --check               every sound checked, nothing written
//   sound-render --out /tmp/s title_music buttonclick.wav
//   sound-render --repeat 3 title_music   a loop written three times over, to hear its wrap
//   sound-render --dir path/to/sounds  symbol files read from another folder
//   sound-render --layers title_music  how loud each layer is in the mix (for balancing)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "rt/sound.h"
#include "rt/synth.h"
#include "rt/value.h"

namespace fs = std::filesystem;

namespace {

bool writeWav(const fs::path& path, const std::vector<int16_t>& pcm, int rate) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
  return static_cast<bool>(out);
}

struct Report {
  double lengthS, peak, rms, seam, maxStep, p99Step, edge;
};

Report analyse(const rt::Sound& s) {
  const auto& x = s.samples();
  Report r{s.lengthMs() / 1000, 0, 0, 0, 0, 0, 0};
  if (x.empty()) return r;
  double sum = 0;
  std::vector<double> steps;
  for (size_t i = 0; i < x.size(); i++) {
    double v = x[i] / 32767.0;
    r.peak = std::max(r.peak, std::abs(v));
    sum += v * v;
    if (i) steps.push_back(std::abs(v - x[i - 1] / 32767.0));
  }
  if (!steps.empty()) {
    r.maxStep = *std::max_element(steps.begin(), steps.end());
    auto k = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), k, steps.end());
    r.p99Step = *k;
  }
  r.rms = std::sqrt(sum / static_cast<double>(x.size()));
  if (s.isLoop()) r.seam = std::abs(x.front() - x.back()) / 32767.0;
  r.edge = std::max(std::abs(x.front()), std::abs(x.back())) / 32767.0;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = SLUSH_SOUND_DIR;
  fs::path outDir = "sounds-out";
  bool check = false, layers = false;
  int repeat = 1;
  std::vector<std::string> names;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc)
      dir = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      outDir = argv[++i];
    else if (a == "--check")
      check = true;
    else if (a == "--layers")
      layers = true;
    else if (a == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (a == "--help" || a == "-h") {
      std::cout << "usage: sound-render [--dir DIR] [--out DIR] [--check] [--repeat N] [NAME...]\n";
      return 0;
    } else
      names.push_back(a);
  }

  rt::SoundBank& bank = rt::SoundBank::instance();
  int errors = 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string err;
    rt::Value doc = rt::Value::fromJson(ss.str(), &err);
    if (doc.isUndefined()) {
      std::cerr << f.filename().string() << ": " << err << "\n";
      errors++;
      continue;
    }
    errors += static_cast<int>(bank.loadSymbolFile(doc, f.filename().string()).errors.size());
  }
  if (names.empty()) names = bank.names();
  if (layers) {
    // Each layer rendered alone, at the level it has in the mix.
    for (const auto& name : names) {
      rt::Value recipe = bank.recipe(name);
      auto rmsOf = [](const rt::SynthResult& r) {
        double sum = 0;
        for (auto v : r.samples) sum += double(v) * v;
        return r.samples.empty() || r.gain <= 0 ? 0.0 : std::sqrt(sum / double(r.samples.size())) / 32767.0 / r.gain;
      };
      double whole = rmsOf(rt::synthesizeSound(recipe));
      std::printf("%s\n", name.c_str());
      const rt::Value& all = recipe.get("layers");
      for (size_t i = 0; i < all.size(); i++) {
        rt::Value one = recipe;
        one.set("layers", rt::Value::array({all.at(i)}));
        double lr = rmsOf(rt::synthesizeSound(one));
        std::string what = all.at(i).get("use").stringOr(all.at(i).get("wave").stringOr("?"));
        std::printf("  %2zu %-10s %6.1f dB\n", i, what.c_str(), lr > 0 ? 20 * std::log10(lr / whole) : -99.0);
      }
    }
    return 0;
  }
  if (!check) fs::create_directories(outDir);

  std::printf("%-28s %7s %6s %6s %7s %7s %8s\n", "sound", "length", "peak", "rms", "seam*", "edge", "synth");
  for (const auto& name : names) {
    auto t0 = std::chrono::steady_clock::now();
    rt::SoundPtr s = bank.get(name);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!s) {
      std::cerr << name << ": unknown or broken\n";
      errors++;
      continue;
    }
    Report r = analyse(*s);
    // A loop's wrap is one more step of the sound: shown against the 99th
    // percentile of its steps, and a click when it is larger than them all.
    double seam = s->isLoop() ? r.seam / std::max(r.p99Step, 1e-4) : 0.0;
    bool bad = r.peak > 0.99 || (s->isLoop() ? r.seam > r.maxStep : r.edge > 0.01);
    std::printf("%-28s %6.2fs %6.3f %6.3f %7.3f %7.4f %6.1fms%s\n", name.c_str(), r.lengthS, r.peak, r.rms, seam,
                r.edge, ms, bad ? "  <-- check" : "");
    if (bad) errors++;
    if (!check) {
      std::vector<int16_t> pcm;
      for (int k = 0; k < (s->isLoop() ? repeat : 1); k++)
        pcm.insert(pcm.end(), s->samples().begin(), s->samples().end());
      std::string file = name;
      if (file.size() < 4 || file.substr(file.size() - 4) != ".wav") file += ".wav";
      if (!writeWav(outDir / file, pcm, s->sampleRate())) {
        std::cerr << "cannot write " << (outDir / file).string() << "\n";
        errors++;
      }
    }
  }
  std::printf(
      "seam*: the jump at a loop's wrap over the 99th percentile of its sample steps (about 1 or less: seamless)\n");
  return errors ? 1 : 0;
}
