// promo-icon: makes and checks cross-promotion icons for the promotion
// server. An icon carries the link it opens in its own pixels: the rows from
// 144 down hold one pixel per character in the game's colour code (see
// game/utils/PromoColorCode.h), read row by row, left to right; black pads.
//
//   promo-icon encode --link URL [--in ART.png | --size WxH] -o ICON.png
//       Writes the link into the picture's rows from 144 (the rows are
//       added below when the picture is shorter, or too narrow for the
//       link). Without --in, a plain 110 by 110 tile is used.
//   promo-icon decode ICON.png     prints the link an icon carries
//   promo-icon table               prints the colour code, one entry a line
//
// The server names the icons <platform>_<sku>_icon<n>.png, for instance
// android_slushmonthd_icon2.png. The game opens an icon's link only when it
// is an https address on one of its permitted hosts (SLUSH_PROMO_LINK_HOSTS)
// and at most 512 characters long. Presses count above row 108 only, so
// keep the picture's pressable art in rows 0 to 107.
// Exit status: 0 done, 1 failure, 2 bad arguments.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "rt/bitmap.h"
#include "rt/net.h"
#include "utils/AppPromoLoader.h"
#include "utils/PromoColorCode.h"

namespace {

using slush::PromoColorCode;

int usage() {
  std::fprintf(stderr,
               "usage: promo-icon encode --link URL [--in ART.png | --size WxH] -o ICON.png\n"
               "       promo-icon decode ICON.png\n"
               "       promo-icon table\n");
  return 2;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

int table() {
  const auto& colors = PromoColorCode::colorTable();
  const auto& texts = PromoColorCode::textTable();
  for (int i = 0; i < PromoColorCode::TABLE_SIZE; ++i)
    std::printf("%2d  #%06X  %s\n", i, colors[i], texts[i].empty() ? "(nothing)" : texts[i].c_str());
  return 0;
}

int decode(const std::string& path) {
  std::string bytes;
  if (!readFile(path, bytes)) {
    std::fprintf(stderr, "promo-icon: cannot read %s\n", path.c_str());
    return 1;
  }
  try {
    rt::ImagePixels pixels = rt::decodePng(bytes);
    int unknown = 0;
    std::string link = PromoColorCode::read(pixels, PromoColorCode::START_ROW, [&](uint32_t, uint32_t) { ++unknown; });
    std::printf("%s\n", link.c_str());
    if (unknown) std::fprintf(stderr, "promo-icon: %d pixels of colours outside the code were skipped\n", unknown);
    if (pixels.height <= PromoColorCode::START_ROW)
      std::fprintf(stderr, "promo-icon: the picture has no row %d, so it carries no link\n", PromoColorCode::START_ROW);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "promo-icon: %s: %s\n", path.c_str(), e.what());
    return 1;
  }
}

int encode(const std::string& link, const std::string& in, int width, int height, const std::string& out) {
  std::vector<uint32_t> code;
  try {
    code = PromoColorCode::write(link);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "promo-icon: %s\n", e.what());
    return 1;
  }
  if (link.size() > slush::AppPromoLoader::MAX_LINK_LENGTH || link.rfind("https://", 0) != 0)
    std::fprintf(stderr, "promo-icon: warning: the game opens only https links of at most %zu characters\n",
                 slush::AppPromoLoader::MAX_LINK_LENGTH);
  try {
    std::shared_ptr<rt::BitmapData> art;
    if (!in.empty()) {
      std::string bytes;
      if (!readFile(in, bytes)) {
        std::fprintf(stderr, "promo-icon: cannot read %s\n", in.c_str());
        return 1;
      }
      art = rt::BitmapData::decodePNG(bytes);
      width = art->width();
    }
    const int start = PromoColorCode::START_ROW;
    const int codeRows = static_cast<int>((code.size() + width - 1) / width);
    int artRows = art ? std::min(art->height(), start) : height;
    const int total = std::max(art ? art->height() : height, start + std::max(codeRows, 1));
    auto icon = rt::BitmapData::create(width, total, true, 0x00000000);
    if (art) {
      icon->copyPixels(*art, rt::Rect(0, 0, width, artRows), rt::Point(0, 0));
    } else {
      icon->fillRect(rt::Rect(0, 0, width, artRows), 0xFFF7A1B5);
    }
    // The code rows: black padding, then one opaque pixel per character.
    icon->fillRect(rt::Rect(0, start, width, total - start), 0xFF000000);
    for (size_t i = 0; i < code.size(); ++i)
      icon->setPixel32(static_cast<double>(i % width), static_cast<double>(start + i / width), 0xFF000000 | code[i]);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::string png = icon->encodePNG();
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!file) {
      std::fprintf(stderr, "promo-icon: cannot write %s\n", out.c_str());
      return 1;
    }
    // Check what the game will read back.
    std::string back = PromoColorCode::read(rt::decodePng(png));
    if (back != link) {
      std::fprintf(stderr, "promo-icon: the icon reads back as \"%s\"\n", back.c_str());
      return 1;
    }
    std::printf("%s: %dx%d, link in rows %d to %d\n", out.c_str(), width, total, start, start + codeRows - 1);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "promo-icon: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "table") return argc == 2 ? table() : usage();
  if (command == "decode") return argc == 3 ? decode(argv[2]) : usage();
  if (command != "encode") return usage();

  std::string link, in, out;
  int width = 110, height = 110;
  bool haveLink = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!v) return usage();
    ++i;
    if (a == "--link") {
      link = v;
      haveLink = true;
    } else if (a == "--in") {
      in = v;
    } else if (a == "-o") {
      out = v;
    } else if (a == "--size") {
      char x = 0;
      if (std::sscanf(v, "%d%c%d", &width, &x, &height) != 3 || (x != 'x' && x != 'X') || width < 1 || height < 1 ||
          width > 4096 || height > 4096)
        return usage();
    } else {
      return usage();
    }
  }
  if (!haveLink || out.empty()) return usage();
  return encode(link, in, width, height, out);
}
