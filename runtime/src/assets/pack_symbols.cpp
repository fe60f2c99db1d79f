// Symbol definitions to and from the compact art form. Every field of every
// kind is written, in declaration order, so a symbol read back is the symbol
// that was written.
#include "assets/pack_symbols.h"

#include <bit>
#include <utility>

namespace rt::assets {

namespace {

// ---------------------------------------------------------------- values

enum ValueTag : uint8_t { kUndefined, kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };

// ---------------------------------------------------------------- drawing

void writeGraphics(PackWriter& w, const Graphics& g) {
  // Fill and line are optional, so a flag goes before each to tell the reader whether its fields
  // follow. A segment stores only the points its kind uses: Close is a single byte, a Quad has one
  // control point and a Cubic two, each followed by the end point. readGraphics must make the same
  // choices in the same order.
  const auto& paths = g.paths();
  w.count(paths.size());
  for (const GraphicsPath& p : paths) {
    w.flag(p.fill.has_value());
    if (p.fill) {
      w.u32(p.fill->rgb);
      w.f64(p.fill->alpha);
    }
    w.flag(p.line.has_value());
    if (p.line) {
      w.f64(p.line->thickness);
      w.u32(p.line->rgb);
      w.f64(p.line->alpha);
      w.u8(static_cast<uint8_t>(p.line->caps));
      w.u8(static_cast<uint8_t>(p.line->joints));
      w.f64(p.line->miterLimit);
    }
    w.count(p.segments.size());
    for (const PathSegment& s : p.segments) {
      w.u8(static_cast<uint8_t>(s.kind));
      if (s.kind == PathSegment::Close) continue;
      if (s.kind == PathSegment::Quad || s.kind == PathSegment::Cubic) {
        w.f64(s.c1x);
        w.f64(s.c1y);
      }
      if (s.kind == PathSegment::Cubic) {
        w.f64(s.c2x);
        w.f64(s.c2y);
      }
      w.f64(s.x);
      w.f64(s.y);
    }
  }
}

void readGraphics(PackReader& r, Graphics& g) {
  // The argument is a lower bound for the size of one path. The smallest takes 6 bytes, two flags
  // and a segment count, so 3 refuses no valid list.
  size_t n = r.count(3);
  for (size_t i = 0; i < n && !r.failed(); ++i) {
    GraphicsPath p;
    // Values in a braced initializer are evaluated from left to right, so the colour is read
    // before the alpha, as written.
    if (r.flag()) p.fill = FillStyle{r.u32(), r.f64()};
    if (r.flag()) {
      LineStyle ls;
      ls.thickness = r.f64();
      ls.rgb = r.u32();
      ls.alpha = r.f64();
      ls.caps = r.pick<CapsStyle>(2, "line cap");
      ls.joints = r.pick<JointStyle>(2, "line joint");
      ls.miterLimit = r.f64();
      p.line = ls;
    }
    size_t segments = r.count(1);
    // A Close segment is one byte long, so a larger minimum here could refuse valid paths.
    p.segments.resize(segments);
    for (PathSegment& s : p.segments) {
      // Close serves as the highest kind accepted; a kind added after it would be refused until
      // this limit is raised.
      s.kind = r.pick<PathSegment::Kind>(PathSegment::Close, "path segment");
      if (s.kind == PathSegment::Close) continue;
      if (s.kind == PathSegment::Quad || s.kind == PathSegment::Cubic) {
        s.c1x = r.f64();
        s.c1y = r.f64();
      }
      if (s.kind == PathSegment::Cubic) {
        s.c2x = r.f64();
        s.c2y = r.f64();
      }
      s.x = r.f64();
      s.y = r.f64();
    }
    // After a failure the remaining reads give zeros, so the path is dropped instead of being
    // added half filled.
    if (!r.failed()) g.addPath(std::move(p));
  }
}

// ---------------------------------------------------------------- clips

void writeColor(PackWriter& w, const ColorTransform& c) {
  for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset, c.greenOffset,
                   c.blueOffset, c.alphaOffset})
    w.f64(v);
}

ColorTransform readColor(PackReader& r) {
  ColorTransform c;
  // The fields are bare numbers without names, so this list must keep the order of writeColor; a
  // swap would go unnoticed and only change the colours.
  for (double* v : {&c.redMultiplier, &c.greenMultiplier, &c.blueMultiplier, &c.alphaMultiplier, &c.redOffset,
                    &c.greenOffset, &c.blueOffset, &c.alphaOffset})
    *v = r.f64();
  return c;
}

// A key has a fixed size of 134 bytes: 4 for the frame, 16 numbers of 8 bytes (eight for the
// transform, eight for the colour) and two flags. readPlacement uses this size to check its list
// length, so a new field means a change there and in readKey.
void writeKey(PackWriter& w, const Keyframe& k) {
  w.i32(k.frame);
  for (double v : {k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.skewX, k.skewY, k.alpha}) w.f64(v);
  writeColor(w, k.color);
  w.flag(k.visible);
  w.flag(k.tween);
}

Keyframe readKey(PackReader& r) {
  Keyframe k;
  k.frame = r.i32();
  for (double* v : {&k.x, &k.y, &k.scaleX, &k.scaleY, &k.rotation, &k.skewX, &k.skewY, &k.alpha}) *v = r.f64();
  k.color = readColor(r);
  k.visible = r.flag();
  k.tween = r.flag();
  return k;
}

void writePlacement(PackWriter& w, const Placement& p) {
  w.str(p.instanceName);
  w.str(p.symbol);
  w.i32(p.firstFrame);
  w.i32(p.lastFrame);
  w.count(p.keys.size());
  for (const Keyframe& k : p.keys) writeKey(w, k);
  w.str(p.mask);
  w.flag(p.isMask);
  // Wrapped as a value so that the props go through the same recursive writer as sound recipes,
  // with an object tag in front.
  writeValue(w, Value(p.props));
}

void readPlacement(PackReader& r, Placement& p) {
  p.instanceName = r.str();
  p.symbol = r.str();
  p.firstFrame = r.i32();
  p.lastFrame = r.i32();
  // The exact size of one key, as writeKey lays it out. With 1340 bytes left, at most 10 keys are
  // accepted, which also limits the memory reserved.
  size_t keys = r.count(4 + 8 * 16 + 2);
  p.keys.reserve(keys);
  for (size_t i = 0; i < keys && !r.failed(); ++i) p.keys.push_back(readKey(r));
  p.mask = r.str();
  p.isMask = r.flag();
  Value props = readValue(r);
  // A well-formed placement has an object here even if it names no values. After an earlier
  // failure readValue gives undefined, and the first reason is kept.
  if (props.isObject())
    p.props = std::move(props.getObject());
  else if (!r.failed())
    r.fail("a placement's named values are not an object");
}

// Writes the fields of an action whatever its kind, so unused ones take room as empty strings or
// numbers, but readAction needs no case for each kind.
void writeAction(PackWriter& w, const FrameAction& a) {
  w.u8(static_cast<uint8_t>(a.kind));
  w.str(a.label);
  w.i32(a.frame);
  w.str(a.child);
  w.str(a.name);
  writeValue(w, a.value);
  w.count(a.pose.size());
  for (const auto& s : a.pose) {
    w.str(s.slot);
    w.i32(s.frame);
  }
  w.i32(a.base);
  w.i32(a.count);
  w.flag(a.play);
}

FrameAction readAction(PackReader& r) {
  FrameAction a;
  a.kind = r.pick<FrameAction::Kind>(FrameAction::Script, "frame action");
  a.label = r.str();
  a.frame = r.i32();
  a.child = r.str();
  a.name = r.str();
  a.value = readValue(r);
  // A pose setting takes at least 8 bytes: a string length and a frame.
  size_t n = r.count(8);
  for (size_t i = 0; i < n && !r.failed(); ++i) {
    FrameAction::PoseSetting s;
    s.slot = r.str();
    s.frame = r.i32();
    a.pose.push_back(std::move(s));
  }
  a.base = r.i32();
  a.count = r.i32();
  a.play = r.flag();
  return a;
}

// Labels, placements and actions are each written as a count followed by the items. Actions are
// grouped by frame, with a second count for the actions on that frame.
void writeClip(PackWriter& w, const ClipSymbol& c) {
  w.i32(c.totalFrames);
  w.count(c.labels.size());
  for (const auto& [name, frame] : c.labels) {
    w.str(name);
    w.i32(frame);
  }
  w.count(c.placements.size());
  for (const Placement& p : c.placements) writePlacement(w, p);
  w.count(c.actions.size());
  for (const auto& [frame, list] : c.actions) {
    w.i32(frame);
    w.count(list.size());
    for (const FrameAction& a : list) writeAction(w, a);
  }
  writeGraphics(w, c.graphics);
  w.str(c.className);
}

void readClip(PackReader& r, ClipSymbol& c) {
  c.totalFrames = r.i32();
  size_t labels = r.count(8);
  for (size_t i = 0; i < labels && !r.failed(); ++i) {
    // The name is read in a statement of its own, because the order in which a call's arguments
    // are evaluated is not fixed and the frame might otherwise be read first.
    std::string name = r.str();
    c.labels.emplace_back(std::move(name), r.i32());
  }
  size_t placements = r.count(24);
  c.placements.resize(placements);
  // No check for failure is needed in the loop: once the reader has failed, further reads return
  // at once with empty values.
  for (Placement& p : c.placements) readPlacement(r, p);
  size_t frames = r.count(8);
  for (size_t i = 0; i < frames && !r.failed(); ++i) {
    int frame = r.i32();
    size_t n = r.count(20);
    std::vector<FrameAction> list;
    list.reserve(n);
    for (size_t j = 0; j < n && !r.failed(); ++j) list.push_back(readAction(r));
    // If a frame number comes up twice, the later list replaces the earlier one.
    c.actions[frame] = std::move(list);
  }
  readGraphics(r, c.graphics);
  c.className = r.str();
}

// ---------------------------------------------------------------- the other kinds

void writeText(PackWriter& w, const TextSymbol& t) {
  for (double v : {t.box.x, t.box.y, t.box.width, t.box.height}) w.f64(v);
  w.str(t.font);
  w.f64(t.size);
  w.u32(t.color);
  for (bool b : {t.bold, t.italic}) w.flag(b);
  w.str(t.align);
  w.f64(t.letterSpacing);
  w.f64(t.leading);
  for (bool b : {t.kerning, t.wordWrap, t.multiline, t.html, t.input, t.selectable}) w.flag(b);
  w.i32(t.maxChars);
  w.str(t.restrict);
  w.str(t.text);
}

// Mirrors writeText field by field. Each flag is a byte of its own, so a flag added to one list
// must go at the same place in the other.
void readText(PackReader& r, TextSymbol& t) {
  for (double* v : {&t.box.x, &t.box.y, &t.box.width, &t.box.height}) *v = r.f64();
  t.font = r.str();
  t.size = r.f64();
  t.color = r.u32();
  for (bool* b : {&t.bold, &t.italic}) *b = r.flag();
  t.align = r.str();
  t.letterSpacing = r.f64();
  t.leading = r.f64();
  for (bool* b : {&t.kerning, &t.wordWrap, &t.multiline, &t.html, &t.input, &t.selectable}) *b = r.flag();
  t.maxChars = r.i32();
  t.restrict = r.str();
  t.text = r.str();
}

void writeBitmap(PackWriter& w, const BitmapSymbol& b) {
  w.i32(b.width);
  w.i32(b.height);
  w.flag(b.smoothing);
  w.count(b.pixels.size());
  // On a little-endian machine the pixels in memory already have the byte order of the format and
  // can be copied in one go. Elsewhere they are written one at a time, with the same bytes as the
  // result.
  if constexpr (std::endian::native == std::endian::little)
    w.bytes(b.pixels.data(), b.pixels.size() * sizeof(uint32_t));
  else
    for (uint32_t p : b.pixels) w.u32(p);
}

void readBitmap(PackReader& r, BitmapSymbol& b) {
  b.width = r.i32();
  b.height = r.i32();
  b.smoothing = r.flag();
  size_t n = r.count(4);
  // The signs are checked before the conversion to size_t. Otherwise a width and height of -1
  // would wrap around, multiply to 1 and match a bitmap of one pixel.
  if (!r.failed() && (b.width < 0 || b.height < 0 || size_t(b.width) * size_t(b.height) != n)) {
    r.fail("a bitmap's pixels do not match its size");
    return;
  }
  b.pixels.resize(n);
  if constexpr (std::endian::native == std::endian::little)
    r.bytes(b.pixels.data(), n * sizeof(uint32_t));
  else
    for (uint32_t& p : b.pixels) p = r.u32();
}

}  // namespace

// ---------------------------------------------------------------- values

void writeValue(PackWriter& w, const Value& v) {
  // Writes a tag byte and then whatever the type needs: nothing for undefined, null and booleans,
  // 8 bytes for a number, a length and contents for the rest. The tag numbers follow the order of
  // ValueTag, so reordering that list changes the meaning of files already written.
  switch (v.type()) {
    case Value::Type::Undefined:
      w.u8(kUndefined);
      break;
    case Value::Type::Null:
      w.u8(kNull);
      break;
    case Value::Type::Bool:
      w.u8(v.getBool() ? kTrue : kFalse);
      break;
    case Value::Type::Number:
      w.u8(kNumber);
      w.f64(v.getNumber());
      break;
    case Value::Type::String:
      w.u8(kString);
      w.str(v.getString());
      break;
    case Value::Type::Array:
      w.u8(kArray);
      w.count(v.getArray().size());
      for (const Value& item : v.getArray()) writeValue(w, item);
      break;
    case Value::Type::Object:
      w.u8(kObject);
      w.count(v.getObject().size());
      for (const auto& [k, item] : v.getObject()) {
        w.str(k);
        writeValue(w, item);
      }
      break;
  }
}

Value readValue(PackReader& r, int depth) {
  // Each array or object adds one level, so this bounds the recursion whatever the data says. The
  // failure also ends the loops of the levels above.
  if (depth > kPackMaxValueDepth) {
    r.fail("named values nest too deep");
    return {};
  }
  // A failed reader returns 0 here, which is kUndefined, so a broken read ends as undefined
  // without a second error.
  switch (r.u8()) {
    case kUndefined:
      return {};
    case kNull:
      return Value(nullptr);
    case kFalse:
      return Value(false);
    case kTrue:
      return Value(true);
    case kNumber:
      return Value(r.f64());
    case kString:
      return Value(r.str());
    case kArray: {
      size_t n = r.count(1);
      ValueArray items;
      items.reserve(n);
      for (size_t i = 0; i < n && !r.failed(); ++i) items.push_back(readValue(r, depth + 1));
      return Value(std::move(items));
    }
    case kObject: {
      // A member takes at least 5 bytes: 4 for the length of its name and 1 for the tag of its
      // value.
      size_t n = r.count(5);
      ValueObject members;
      for (size_t i = 0; i < n && !r.failed(); ++i) {
        // The name must be read before the statement that stores the value: an assignment
        // evaluates its right side first, so reading both there would take the value before the
        // name.
        std::string k = r.str();
        members[std::move(k)] = readValue(r, depth + 1);
      }
      return Value(std::move(members));
    }
    default:
      r.fail("an unknown kind of named value");
      return {};
  }
}

// ---------------------------------------------------------------- symbols

void writeSymbol(PackWriter& w, const SymbolDef& def) {
  w.str(def.name);
  w.u8(static_cast<uint8_t>(def.kind));
  w.str(def.sourceFile);
  // The body's position in the variant tells the reader which layout follows. The case numbers in
  // readSymbol are these positions, so the variant's order is part of the format.
  w.u8(static_cast<uint8_t>(def.body.index()));
  if (auto* c = std::get_if<ClipSymbol>(&def.body)) {
    writeClip(w, *c);
  } else if (auto* b = std::get_if<ButtonSymbol>(&def.body)) {
    for (const std::string* s : {&b->up, &b->over, &b->down, &b->hit}) w.str(*s);
  } else if (auto* s = std::get_if<ShapeSymbol>(&def.body)) {
    writeGraphics(w, s->graphics);
  } else if (auto* t = std::get_if<TextSymbol>(&def.body)) {
    writeText(w, *t);
  } else if (auto* bm = std::get_if<BitmapSymbol>(&def.body)) {
    writeBitmap(w, *bm);
  } else if (auto* snd = std::get_if<SoundSymbol>(&def.body)) {
    writeValue(w, snd->recipe);
  } else if (auto* f = std::get_if<FontSymbol>(&def.body)) {
    w.str(f->family);
    w.str(f->file);
    w.flag(f->bold);
  }
}

// Reads one symbol in the order writeSymbol uses and returns false if the reader has failed, now
// or earlier. The definition may then be partly filled and should not be used; the reason is kept
// in the reader.
bool readSymbol(PackReader& r, SymbolDef& def) {
  def.name = r.str();
  // Font is the highest kind accepted, so a kind added after it needs this limit raised.
  def.kind = r.pick<SymbolKind>(static_cast<uint8_t>(SymbolKind::Font), "symbol kind");
  def.sourceFile = r.str();
  switch (r.u8()) {
    case 0:
      // emplace puts an empty body of the right type in place first, and the reader then fills it
      // where it stands, without a copy.
      readClip(r, def.body.emplace<ClipSymbol>());
      break;
    case 1: {
      ButtonSymbol& b = def.body.emplace<ButtonSymbol>();
      for (std::string* s : {&b.up, &b.over, &b.down, &b.hit}) *s = r.str();
      break;
    }
    case 2:
      readGraphics(r, def.body.emplace<ShapeSymbol>().graphics);
      break;
    case 3:
      readText(r, def.body.emplace<TextSymbol>());
      break;
    case 4:
      readBitmap(r, def.body.emplace<BitmapSymbol>());
      break;
    case 5:
      def.body.emplace<SoundSymbol>().recipe = readValue(r);
      break;
    case 6: {
      FontSymbol& f = def.body.emplace<FontSymbol>();
      f.family = r.str();
      f.file = r.str();
      f.bold = r.flag();
      break;
    }
    default:
      r.fail("symbol \"" + def.name + "\" has an unknown body");
  }
  return !r.failed();
}

}  // namespace rt::assets
