// The screen's change tracking (see render/damage.h). It walks the tree by
// the renderer's own rules (visibility, colour, masks) and keeps, for every
// object that paints, a signature of everything its pixels depend on: its
// content's own signature, its device transform, its concatenated colour,
// the masks above it and the object painted just before it (so a change of
// stacking order shows too).
#include "render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/one_picture.h"
#include "rt/display.h"

namespace rt {

PixelRect PixelRect::united(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
  PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixelRect{} : r;
}

namespace {

// A join costs this many pixels of waste before it is refused.
constexpr int64_t kJoinSlack = 64 * 64;
// Masks inside masks deeper than this are ignored, as the painter does.
constexpr int kMaxMaskDepth = 8;
// How far painting may reach past an object's bounds (anti-aliasing).
constexpr double kPad = 4;

bool usable(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && std::fabs(m.tx) < 1e8 && std::fabs(m.ty) < 1e8;
}

bool invisible(const ColorTransform& ct) {
  return ct.alphaMultiplier * 255 + ct.alphaOffset <= 0 && ct.alphaOffset <= 0;
}

bool joinable(const PixelRect& a, const PixelRect& b) {
  return a.overlaps(b) || a.united(b).area() <= a.area() + b.area() + kJoinSlack;
}

}  // namespace

uint64_t mixSignature(uint64_t h, uint64_t v) {
  v += 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  v ^= v >> 30;
  v *= 0xbf58476d1ce4e5b9ULL;
  v ^= v >> 27;
  v *= 0x94d049bb133111ebULL;
  v ^= v >> 31;
  return h ^ v;
}

uint64_t doubleBits(double d) {
  if (d == 0) d = 0;
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

std::vector<PixelRect> mergeRects(std::vector<PixelRect> in, size_t maxRects) {
  std::vector<PixelRect> out;
  for (const auto& r : in)
    if (!r.empty()) out.push_back(r);
  if (maxRects == 0) maxRects = 1;
  // Join neighbours that waste little until nothing more joins.
  for (bool joined = true; joined && out.size() > 1;) {
    joined = false;
    std::vector<PixelRect> next;
    next.reserve(out.size());
    for (const auto& r : out) {
      PixelRect cur = r;
      for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < next.size(); ++i)
          if (joinable(next[i], cur)) {
            cur = cur.united(next[i]);
            next[i] = next.back();
            next.pop_back();
            again = joined = true;
            break;
          }
      }
      next.push_back(cur);
    }
    out.swap(next);
  }
  // Many apart: group them into bands top to bottom first.
  if (out.size() > 4 * maxRects) {
    std::sort(out.begin(), out.end(), [](const PixelRect& a, const PixelRect& b) { return a.y0 + a.y1 < b.y0 + b.y1; });
    std::vector<PixelRect> bands(maxRects);
    for (size_t i = 0; i < out.size(); ++i) {
      auto& band = bands[i * maxRects / out.size()];
      band = band.united(out[i]);
    }
    out = mergeRects(std::move(bands), maxRects);
  }
  // Then join the pair that wastes least until few enough are left.
  while (out.size() > maxRects) {
    size_t bi = 0, bj = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t j = i + 1; j < out.size(); ++j) {
        int64_t waste = out[i].united(out[j]).area() - out[i].area() - out[j].area();
        if (waste < best) best = waste, bi = i, bj = j;
      }
    out[bi] = out[bi].united(out[bj]);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return out;
}

struct DamageTracker::Walker {
  std::unordered_map<const DisplayObject*, Record>& next;
  const Stage& stage;
  PixelRect screen;
  const std::unordered_set<const DisplayObject*>& redo;
  int forcing = 0;                          // inside a subtree whose painting is to be done again
  const DisplayObject* previous = nullptr;  // painted just before, in paint order
  uint64_t alwaysCounter = 0;
  int maskDepth = 0;

  void record(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode, uint64_t context,
              const Rect& local, uint64_t content) {
    if (local.isEmpty()) return;
    uint64_t h = mixSignature(context, content);
    if (content == DisplayObject::kAlwaysChanged)
      h = mixSignature(h, ++alwaysCounter ^ reinterpret_cast<uintptr_t>(&next));
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier,
                     ct.alphaMultiplier, ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
      h = mixSignature(h, doubleBits(v));
    h = mixSignature(h, uint64_t(maskMode) + 2 * reinterpret_cast<uintptr_t>(previous));
    Rect d = m.transformRect(local);
    PixelRect box;
    if (std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.width) && std::isfinite(d.height)) {
      double x0 = std::max(std::floor(d.x - kPad), double(screen.x0));
      double y0 = std::max(std::floor(d.y - kPad), double(screen.y0));
      double x1 = std::min(std::ceil(d.right() + kPad), double(screen.x1));
      double y1 = std::min(std::ceil(d.bottom() + kPad), double(screen.y1));
      if (x1 > x0 && y1 > y0) box = {int(x0), int(y0), int(x1), int(y1)};
    }
    auto [it, fresh] = next.try_emplace(&o);
    it->second.forced = it->second.forced || forcing > 0;
    if (fresh) {
      it->second.signature = h;
      it->second.box = box;
    } else {
      // Painted twice (a mask used twice): both paintings count.
      it->second.signature = mixSignature(it->second.signature, h);
      it->second.box = it->second.box.united(box);
    }
    previous = &o;
  }

  // Whether o or something below it is to be painted again.
  bool redoneWithin(const DisplayObject& o) const {
    for (const DisplayObject* r : redo)
      for (const DisplayObject* p = r; p; p = p->parent())
        if (p == &o) return true;
    return false;
  }

  void subtree(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode, uint64_t context) {
    if (!usable(m)) return;
    if (o.cacheAsBitmap() && !maskMode) {
      // One picture: a change of any part repaints all of it, as its
      // picture is made again (and painted part by part until then).
      OnePicture picture = describeOnePicture(o);
      if (picture.signature != 0) {
        const bool force = redoneWithin(o);
        forcing += force;
        record(o, m, ct, maskMode, context, picture.bounds, picture.signature);
        forcing -= force;
        return;
      }
    }
    const bool force = !redo.empty() && redo.count(&o);
    forcing += force;
    record(o, m, ct, maskMode, context, o.paintBounds(), o.paintSignature());
    forcing -= force;
    for (const auto& child : o.displayChildren())
      if (child) node(*child, m, ct, maskMode, context);
  }

  Matrix toStage(const DisplayObject& obj) const {
    Matrix m;
    for (const DisplayObject* o = &obj; o; o = o->parent()) {
      if (o == &stage) return m;
      m = m.then(o->matrix());
    }
    return obj.concatenatedMatrix().then(stage.concatenatedMatrix().inverted());
  }

  void masked(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode, uint64_t context) {
    const auto& mask = o.mask();
    if (!mask || mask.get() == &o || maskDepth >= kMaxMaskDepth) {
      subtree(o, m, ct, maskMode, context);
      return;
    }
    Matrix maskMatrix = toStage(*mask);
    if (!usable(maskMatrix)) return;
    uint64_t inner = mixSignature(context, reinterpret_cast<uintptr_t>(mask.get()));
    subtree(o, m, ct, maskMode, inner);
    ++maskDepth;
    subtree(*mask, maskMatrix, ColorTransform(), true, mixSignature(inner, 1));
    --maskDepth;
  }

  void node(const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentColor, bool maskMode,
            uint64_t context) {
    if (!o.visible() || o.isMaskObject()) return;
    ColorTransform ct = o.colorTransform().then(parentColor);
    if (!maskMode && invisible(ct)) return;
    masked(o, o.matrix().then(parentMatrix), ct, maskMode, context);
  }
};

std::vector<PixelRect> DamageTracker::update(const Stage& stage, const PixelRect& screen,
                                             const std::unordered_set<const DisplayObject*>& redo) {
  next_.clear();
  next_.reserve(last_.size() + 16);
  Walker w{next_, stage, screen, redo};
  for (const auto& child : stage.displayChildren())
    if (child) w.node(*child, Matrix(), ColorTransform(), false, 0);

  std::vector<PixelRect> damage;
  for (auto& [obj, rec] : next_) {
    auto it = last_.find(obj);
    if (it == last_.end()) {
      damage.push_back(rec.box);
      continue;
    }
    it->second.seen = true;
    if (it->second.signature != rec.signature || !(it->second.box == rec.box) || rec.forced) {
      damage.push_back(rec.box);
      damage.push_back(it->second.box);
    }
  }
  for (auto& [obj, rec] : last_)
    if (!rec.seen) damage.push_back(rec.box);
  last_.swap(next_);
  return mergeRects(std::move(damage), kMaxRects);
}

}  // namespace rt
