// sheet-pack: makes a contact sheet's PNG file smaller for keeping in the
// repository: every channel keeps its top BITS bits (the low bits repeat the
// top ones, so black stays 0 and white 255), which the PNG encoder then packs
// far tighter. At six bits the colours differ from the drawn ones by at most
// 3 in 255, which nobody looking at a sheet can see.
//
//   sheet-pack [--bits 6] IN.png [OUT.png]     (OUT defaults to IN)
//
// Exit status: 0 written, 1 the picture could not be read or written, 2 bad
// arguments.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/bitmap.h"
#include "rt/render.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: sheet-pack [--bits 6] IN.png [OUT.png]\n");
  return 2;
}

uint32_t packChannel(uint32_t v, int bits) {
  const uint32_t top = v & (0xFFu << (8 - bits)) & 0xFFu;
  uint32_t out = top;
  for (int shift = bits; shift < 8; shift += bits) out |= top >> shift;
  return out & 0xFFu;
}

}  // namespace

int main(int argc, char** argv) {
  int bits = 6;
  std::string in, out;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bits" && i + 1 < argc) {
      bits = std::atoi(argv[++i]);
      if (bits < 1 || bits > 8) return usage();
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else if (in.empty()) {
      in = a;
    } else if (out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (in.empty()) return usage();
  if (out.empty()) out = in;
  try {
    std::ifstream file(in, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open it");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto picture = rt::BitmapData::decodePNG(bytes.str());
    // Opaque pictures stay opaque (RGB in the file); others keep their alpha too.
    bool opaque = true;
    const int w = picture->width(), h = picture->height();
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t p = picture->getPixel32(x, y);
        opaque = opaque && (p >> 24) == 0xFF;
        uint32_t packed = 0;
        for (int shift = 0; shift < 32; shift += 8) packed |= packChannel((p >> shift) & 0xFF, bits) << shift;
        pixels[size_t(y) * w + x] = packed;
      }
    rt::writePNG(*rt::BitmapData::fromPixels(w, h, pixels, !opaque), out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sheet-pack: %s: %s\n", in.c_str(), e.what());
    return 1;
  }
  return 0;
}
