// The compositor for placed pictures (see render/composite.h).
//
// Positions are fixed point with 32 fraction bits, worked out for a row from
// the device position (0, y) and advanced by whole steps along it: integer
// sums are exact, so the position at any pixel is the same whichever pixel
// a row's painting starts at.
//
// Colours: the bilinear weights have 14 bits; the sampled colour is kept at
// 1/256 of a level and rounded once to whole levels; OVER takes what lies
// beneath times (255 - alpha) / 255, rounded once. A composite lands within
// one level of the exact result. The same integer steps are written with
// SSE2 where the processor has it and channel by channel elsewhere, with
// the same results.
#include "render/composite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include <pixman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

constexpr double kUnit = 4294967296.0;  // 2^32: one source pixel in fixed point
constexpr int64_t kHalf = int64_t(1) << 31;
constexpr uint32_t kWeight = 1u << 14;  // bilinear weights: 1 is 2^14

#if defined(__SSE2__)
// A colour in flight: four 16-bit lanes (blue, green, red, alpha) at 1/256
// of a level, premultiplied, in the low half of a register.
using Fine = __m128i;

inline Fine fineOf(uint32_t p) {
  return _mm_slli_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), _mm_setzero_si128()), 8);
}

// top: the pixels (x, y), (x + 1, y); bottom: (x, y + 1), (x + 1, y + 1).
inline Fine bilinear(__m128i top, __m128i bottom, uint32_t fx, uint32_t fy) {
  __m128i zero = _mm_setzero_si128();
  __m128i a = _mm_unpacklo_epi8(top, zero), b = _mm_unpacklo_epi8(bottom, zero);
  __m128i wy = _mm_set1_epi32(int((fy << 16) | (kWeight - fy)));
  // Down each column first, to 1/128 of a level.
  __m128i c0 = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), wy), 7);
  __m128i c1 = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), wy), 7);
  __m128i cols = _mm_packs_epi32(c0, c1);
  __m128i wx = _mm_set1_epi32(int((fx << 16) | (kWeight - fx)));
  __m128i s = _mm_madd_epi16(_mm_unpacklo_epi16(cols, _mm_srli_si128(cols, 8)), wx);
  s = _mm_srli_epi32(_mm_add_epi32(s, _mm_set1_epi32(1 << 13)), 14);
  return _mm_slli_epi16(_mm_packs_epi32(s, s), 1);
}
inline Fine bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
  return bilinear(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p00)), _mm_cvtsi32_si128(int(p10))),
                  _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p01)), _mm_cvtsi32_si128(int(p11))), fx, fy);
}
inline Fine bilinearAt(const uint32_t* r0, const uint32_t* r1, uint32_t fill, uint32_t fx, uint32_t fy) {
  __m128i f = _mm_set1_epi32(int(fill));
  return bilinear(_mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), f),
                  _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1)), f), fx, fy);
}
inline Fine faded(Fine s, uint32_t alpha16) {
  return _mm_mulhi_epu16(s, _mm_set1_epi16(short(alpha16)));
}
// s OVER d.
inline uint32_t over(uint32_t d, Fine s) {
  __m128i s8 = _mm_srli_epi16(_mm_adds_epu16(s, _mm_set1_epi16(128)), 8);
  __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(s8, 0xFF));
  __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(d)), _mm_setzero_si128());
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, keep), _mm_set1_epi16(128));
  t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  __m128i out = _mm_add_epi16(t, s8);
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
}
#else
struct Fine {
  uint32_t c[4];
};

inline Fine fineOf(uint32_t p) {
  return {{(p & 0xFF) << 8, ((p >> 8) & 0xFF) << 8, ((p >> 16) & 0xFF) << 8, (p >> 24) << 8}};
}
inline Fine bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
  Fine f;
  for (int i = 0; i < 4; ++i) {
    auto ch = [i](uint32_t p) { return (p >> (8 * i)) & 0xFF; };
    uint32_t c0 = (ch(p00) * (kWeight - fy) + ch(p01) * fy) >> 7, c1 = (ch(p10) * (kWeight - fy) + ch(p11) * fy) >> 7;
    f.c[i] = ((c0 * (kWeight - fx) + c1 * fx + (1u << 13)) >> 14) << 1;
  }
  return f;
}
inline Fine bilinearAt(const uint32_t* r0, const uint32_t* r1, uint32_t fill, uint32_t fx, uint32_t fy) {
  return bilinear(r0[0] | fill, r0[1] | fill, r1[0] | fill, r1[1] | fill, fx, fy);
}
inline Fine faded(Fine s, uint32_t alpha16) {
  for (uint32_t& c : s.c) c = (c * alpha16) >> 16;
  return s;
}
inline uint32_t over(uint32_t d, Fine s) {
  uint32_t keep = 255 - ((s.c[3] + 128) >> 8), out = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t t = ((d >> (8 * i)) & 0xFF) * keep + 128;
    out |= std::min(((t + (t >> 8)) >> 8) + ((s.c[i] + 128) >> 8), 255u) << (8 * i);
  }
  return out;
}
#endif

struct Placement {
  const PixelSource& src;
  uint32_t alpha16;  // 0..65535; 65536: opaque
  uint32_t fill;     // or-ed into every source pixel: an opaque source's alpha
  const uint32_t* row(int y) const {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(src.pixels) +
                                             size_t(y) * size_t(src.stride));
  }
  uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= src.width || y >= src.height) return 0;
    return row(y)[x] | fill;
  }
  void put(uint32_t& d, Fine s) const { d = over(d, alpha16 < 65536 ? faded(s, alpha16) : s); }
};

uint32_t* targetRow(const PixelTarget& dst, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(dst.pixels) +
                                     size_t(y - dst.y0) * size_t(dst.stride)) -
         dst.x0;
}

// s OVER d for n pixels at full opacity, d's channels taken times
// (255 - alpha) / 255 rounded once: four pixels at a time where the
// processor has the instructions.
void overRow(uint32_t* d, const uint32_t* s, int n, uint32_t fill) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i fills = _mm_set1_epi32(int(fill)), zero = _mm_setzero_si128();
  const __m128i alphas = _mm_set1_epi32(int(0xFF000000u)), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  for (; x + 4 <= n; x += 4) {
    __m128i sv = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), fills);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue;
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    auto half = [&](__m128i s16, __m128i d16) {
      __m128i keep = _mm_sub_epi16(c255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF));
      __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, keep), c128);
      return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_adds_epu8(_mm_packus_epi16(lo, hi), sv));
  }
#endif
  for (; x < n; ++x) {
    uint32_t v = s[x] | fill, keep = 255 - (v >> 24);
    if (v == 0) continue;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      uint32_t t = ((d[x] >> shift) & 0xFF) * keep + 128;
      out |= std::min(((v >> shift) & 0xFF) + ((t + (t >> 8)) >> 8), 255u) << shift;
    }
    d[x] = out;
  }
}

// Whole source pixels onto whole device pixels.
void translated(const PixelTarget& dst, const PixelRect& area, const Placement& p, int tx, int ty) {
  PixelRect r = area.intersected({tx, ty, tx + p.src.width, ty + p.src.height});
  const RowSpans* spans = p.src.opaque ? nullptr : p.src.spans;
  for (int y = r.y0; y < r.y1; ++y) {
    uint32_t* d = targetRow(dst, y);
    const uint32_t* s = p.row(y - ty) - tx;
    int x0 = r.x0, x1 = r.x1;
    if (spans) {
      // Only the part of the row that is not clear; its opaque run is copied.
      size_t sy = size_t(y - ty);
      x0 = std::max(x0, spans->lo[sy] + tx);
      x1 = std::min(x1, spans->hi[sy] + tx);
      if (x0 >= x1) continue;
      int s0 = std::max(x0, spans->solidLo[sy] + tx), s1 = std::min(x1, spans->solidHi[sy] + tx);
      if (p.alpha16 >= 65536 && s1 - s0 >= 16) {
        overRow(d + x0, s + x0, s0 - x0, p.fill);
        std::copy(s + s0, s + s1, d + s0);
        overRow(d + s1, s + s1, x1 - s1, p.fill);
        continue;
      }
    }
    if (p.alpha16 >= 65536) {
      overRow(d + x0, s + x0, x1 - x0, p.fill);
      continue;
    }
    for (int x = x0; x < x1; ++x)
      if (uint32_t v = s[x] | p.fill) p.put(d[x], fineOf(v));
  }
}

// The pixels of row y between x0 and x1 whose samples can touch the
// picture: u(x) = u + x du, v(x) = v + x dv must come within (lo, hi) of
// the picture's rectangle, widened by a pixel (the exact test is made
// pixel by pixel).
void span(double u, double du, double w, double v, double dv, double h, int& x0, int& x1) {
  auto clamp = [&](double p, double dp, double size) {
    if (dp == 0) {
      if (p <= -2 || p >= size + 2) x1 = x0;
      return;
    }
    double a = (-2 - p) / dp, b = (size + 2 - p) / dp;
    if (a > b) std::swap(a, b);
    double lo = std::floor(a), hi = std::ceil(b) + 1;
    if (lo > x0) x0 = lo >= x1 ? x1 : int(lo);
    if (hi < x1) x1 = hi <= x0 ? x0 : int(hi);
  };
  clamp(u, du, w);
  clamp(v, dv, h);
}

// Narrows the pixels x0..x1 of a row whose bilinear footprint, at
// (u + x du, v + x dv) less half a pixel, can touch a pixel that is not
// clear: over the pairs of source rows the row crosses, a pixel or so
// wider than exact (the exact test is made pixel by pixel). Left as it is
// where the row crosses too many source rows for this to pay.
void narrowToSpans(const RowSpans& spans, int height, double u, double du, double v, double dv, int& x0, int& x1) {
  double va = v + x0 * dv, vb = v + (x1 - 1) * dv;
  int k0 = std::max(-1, int(std::floor(std::min(va, vb)))),
      k1 = std::min(height - 1, int(std::floor(std::max(va, vb))));
  if (k1 - k0 > (x1 - x0) / 4 + 2) return;
  // The x where lo <= p + x dp < hi (`inv` is 1 / dp).
  auto within = [](double p, double dp, double inv, double lo, double hi, double& a, double& b) {
    if (dp == 0) {
      if (!(p >= lo && p < hi)) a = 1, b = 0;
      return;
    }
    double s = (lo - p) * inv, t = (hi - p) * inv;
    a = std::max(a, std::min(s, t));
    b = std::min(b, std::max(s, t));
  };
  const double invU = du == 0 ? 0 : 1 / du, invV = dv == 0 ? 0 : 1 / dv;
  double first = 1e18, last = -1e18;
  for (int k = k0; k <= k1; ++k) {
    size_t i = size_t(k + 1);
    if (spans.pairLo[i] >= spans.pairHi[i]) continue;
    double a = x0 - 1, b = x1 + 1;
    within(v, dv, invV, k, k + 1, a, b);
    within(u, du, invU, spans.pairLo[i] - 1, spans.pairHi[i], a, b);
    if (a > b) continue;
    first = std::min(first, a);
    last = std::max(last, b);
  }
  if (first > last) {
    x1 = x0;
    return;
  }
  x0 = std::max(x0, int(std::floor(first)) - 1);
  x1 = std::min(x1, int(std::ceil(last)) + 2);
}

}  // namespace

void compositeOver(const PixelTarget& dst, const PixelRect& area, const PixelSource& src, const Matrix& toDevice,
                   Sampling sampling, double alpha) {
  if (area.empty() || !src.pixels || src.width <= 0 || src.height <= 0 || !(alpha > 0)) return;
  uint32_t alpha16 = alpha >= 1 ? 65536 : uint32_t(std::lround(alpha * 65535));
  if (alpha16 == 0) return;
  Placement p{src, alpha16, src.opaque ? 0xFF000000u : 0u};
  const Matrix& m = toDevice;
  if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty) &&
      std::fabs(m.tx) < 1e8 && std::fabs(m.ty) < 1e8) {
    // Either filter takes the source pixels as they are.
    translated(dst, area, p, int(m.tx), int(m.ty));
    return;
  }
  Matrix inv = m.inverted();  // device -> source
  // A picture shrunk more than a thousand times shows nothing; beyond that
  // the fixed-point positions could overflow.
  double reach = std::fabs(inv.a) + std::fabs(inv.b) + std::fabs(inv.c) + std::fabs(inv.d);
  if (!std::isfinite(reach) || reach > 1024 || !std::isfinite(inv.tx) || !std::isfinite(inv.ty)) return;
  const int64_t du = std::llround(inv.a * kUnit), dv = std::llround(inv.b * kUnit);
  const int width = src.width, height = src.height;
  // Positions whose four neighbours all lie inside, as one unsigned test.
  const uint64_t insideU = uint64_t(width - 1) << 32, insideV = uint64_t(height - 1) << 32;
  const bool nearest = sampling == Sampling::Nearest;
  const RowSpans* spans = src.opaque ? nullptr : src.spans;
  const bool solid = alpha16 >= 65536;
  for (int y = area.y0; y < area.y1; ++y) {
    // The source position of the device pixel (0, y)'s centre.
    double cy = y + 0.5;
    double u0 = inv.a * 0.5 + inv.c * cy + inv.tx, v0 = inv.b * 0.5 + inv.d * cy + inv.ty;
    if (std::fabs(u0) * kUnit > 4e18 || std::fabs(v0) * kUnit > 4e18) continue;
    int x0 = area.x0, x1 = area.x1;
    span(u0, inv.a, width, v0, inv.b, height, x0, x1);
    if (x0 >= x1) continue;
    const int64_t U0 = std::llround(u0 * kUnit), V0 = std::llround(v0 * kUnit);
    // Exact integer sums: the same at x whatever x0 is.
    int64_t U = U0 + int64_t(x0) * du, V = V0 + int64_t(x0) * dv;
    uint32_t* d = targetRow(dst, y);
    if (nearest) {
      for (int x = x0; x < x1; ++x, U += du, V += dv) {
        // The pixel the centre falls in (one on an edge goes up and left).
        int ix = int((U - 1) >> 32), iy = int((V - 1) >> 32);
        if (ix < 0 || iy < 0 || ix >= width || iy >= height) continue;
        if (uint32_t v = p.row(iy)[ix] | p.fill) p.put(d[x], fineOf(v));
      }
      continue;
    }
    // Sampled between pixel centres.
    U -= kHalf;
    V -= kHalf;
    if (spans) {
      int n0 = x0;
      narrowToSpans(*spans, height, double(U0 - kHalf) / kUnit, double(du) / kUnit, double(V0 - kHalf) / kUnit,
                    double(dv) / kUnit, x0, x1);
      if (x0 >= x1) continue;
      U += int64_t(x0 - n0) * du;
      V += int64_t(x0 - n0) * dv;
    }
    for (int x = x0; x < x1; ++x, U += du, V += dv) {
      int ix = int(U >> 32), iy = int(V >> 32);
      uint32_t fx = uint32_t(U) >> 18, fy = uint32_t(V) >> 18;
      if (spans) {
        // Clear footprints are skipped, and opaque ones at full opacity
        // replace what lies beneath, without reading either.
        if (iy < -1 || iy >= height) continue;
        size_t k = size_t(iy + 1);
        if (ix + 1 < spans->pairLo[k] || ix >= spans->pairHi[k]) continue;
        if (solid && ix >= spans->pairSolidLo[k] && ix + 1 < spans->pairSolidHi[k]) {
          d[x] = over(0, bilinearAt(p.row(iy) + ix, p.row(iy + 1) + ix, 0, fx, fy));
          continue;
        }
      }
      if (uint64_t(U) < insideU && uint64_t(V) < insideV) {
        const uint32_t* r0 = p.row(iy) + ix;
        const uint32_t* r1 = p.row(iy + 1) + ix;
        if ((r0[0] | r0[1] | r1[0] | r1[1]) == 0) continue;
        p.put(d[x], bilinearAt(r0, r1, p.fill, fx, fy));
        continue;
      }
      if (ix < -1 || iy < -1 || ix >= width || iy >= height) continue;
      uint32_t p00 = p.at(ix, iy), p10 = p.at(ix + 1, iy), p01 = p.at(ix, iy + 1), p11 = p.at(ix + 1, iy + 1);
      if ((p00 | p10 | p01 | p11) == 0) continue;
      p.put(d[x], bilinear(p00, p10, p01, p11, fx, fy));
    }
  }
}

RowSpans rowSpansOf(const uint32_t* pixels, int width, int height, int stride) {
  RowSpans s;
  size_t h = size_t(std::max(0, height));
  s.lo.assign(h, 0);
  s.hi.assign(h, 0);
  s.solidLo.assign(h, 0);
  s.solidHi.assign(h, 0);
  for (size_t y = 0; y < h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) + y * size_t(stride));
    int lo = 0, hi = width;
    while (lo < hi && row[lo] == 0) ++lo;
    while (hi > lo && row[hi - 1] == 0) --hi;
    s.lo[y] = lo;
    s.hi[y] = std::max(lo, hi);
    int best = 0, bestAt = lo;
    for (int x = lo; x < hi;) {
      if (row[x] >> 24 != 0xFF) {
        ++x;
        continue;
      }
      int start = x;
      while (x < hi && row[x] >> 24 == 0xFF) ++x;
      if (x - start > best) best = x - start, bestAt = start;
    }
    s.solidLo[y] = bestAt;
    s.solidHi[y] = bestAt + best;
  }
  // Pairs of rows, from (-1, 0) to (height - 1, height).
  s.pairLo.assign(h + 1, 0);
  s.pairHi.assign(h + 1, 0);
  s.pairSolidLo.assign(h + 1, 0);
  s.pairSolidHi.assign(h + 1, 0);
  for (size_t k = 0; k <= h; ++k) {
    bool top = k > 0, bottom = k < h;
    int lo = INT32_MAX, hi = INT32_MIN;
    if (top && s.hi[k - 1] > s.lo[k - 1]) lo = std::min(lo, s.lo[k - 1]), hi = std::max(hi, s.hi[k - 1]);
    if (bottom && s.hi[k] > s.lo[k]) lo = std::min(lo, s.lo[k]), hi = std::max(hi, s.hi[k]);
    if (lo < hi) s.pairLo[k] = lo, s.pairHi[k] = hi;
    if (top && bottom) {
      int a = std::max(s.solidLo[k - 1], s.solidLo[k]), b = std::min(s.solidHi[k - 1], s.solidHi[k]);
      if (a < b) s.pairSolidLo[k] = a, s.pairSolidHi[k] = b;
    }
  }
  return s;
}

void fillOpaque(const PixelTarget& dst, const PixelRect& area, uint32_t rgb) {
  if (area.empty()) return;
  pixman_fill(dst.pixels, dst.stride / 4, 32, area.x0 - dst.x0, area.y0 - dst.y0, area.x1 - area.x0, area.y1 - area.y0,
              0xFF000000u | rgb);
}

}  // namespace rt
