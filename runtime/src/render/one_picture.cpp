// What a subtree drawn as one picture shows (see render/one_picture.h). The
// walk follows the painter's rules: hidden children and mask objects are
// passed over, a mask is painted through the object it cuts.
#include "render/one_picture.h"

#include "render/damage.h"
#include "rt/display.h"

namespace rt {

namespace {

// Masks inside masks deeper than this are not followed (the painter stops
// there too); such a subtree is painted part by part.
constexpr int kMaxMaskDepth = 8;

struct Describer {
  const DisplayObject& root;
  uint64_t h;
  Rect bounds;
  bool ok;
  int maskDepth;

  bool inside(const DisplayObject& o) const {
    for (const DisplayObject* p = &o; p; p = p->parent())
      if (p == &root) return true;
    return false;
  }

  Matrix toRoot(const DisplayObject& o) const {
    Matrix m;
    for (const DisplayObject* p = &o; p && p != &root; p = p->parent()) m = m.then(p->matrix());
    return m;
  }

  void content(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
    Rect local = o.paintBounds();
    if (local.isEmpty()) return;
    uint64_t signature = o.paintSignature();
    if (signature == 0 || signature == DisplayObject::kAlwaysChanged) {
      ok = false;
      return;
    }
    h = mixSignature(h, signature);
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier,
                     ct.alphaMultiplier, ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
      h = mixSignature(h, doubleBits(v));
    h = mixSignature(h, uint64_t(maskMode));
    if (!maskMode) bounds = bounds.unite(m.transformRect(local));
  }

  void node(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
    h = mixSignature(h, reinterpret_cast<uintptr_t>(&o));
    content(o, m, ct, maskMode);
    if (!ok) return;
    if (const auto& mask = o.mask(); mask && mask.get() != &o) {
      if (!inside(*mask) || maskDepth >= kMaxMaskDepth) {
        ok = false;
        return;
      }
      ++maskDepth;
      node(*mask, toRoot(*mask), ColorTransform(), true);
      --maskDepth;
      if (!ok) return;
    }
    for (const auto& child : o.displayChildren()) {
      if (!child) continue;
      if (!child->visible() || child->isMaskObject()) {
        h = mixSignature(h, 0x68696464656eULL);
        continue;
      }
      node(*child, child->matrix().then(m), child->colorTransform().then(ct), maskMode);
      if (!ok) return;
    }
  }
};

}  // namespace

OnePicture describeOnePicture(const DisplayObject& root) {
  Describer d{root, 0x6f6e652d70696331ULL, Rect(), true, 0};
  d.node(root, Matrix(), ColorTransform(), false);
  if (!d.ok) return {};
  return {d.h == 0 ? 1 : d.h, d.bounds};
}

}  // namespace rt
