/*
 * Stores symbol definitions, clip classes, frame scripts and class factories by name, and builds
 * display objects from them. A symbol's definition, clip class and frame scripts meet in one
 * shared entry, so they can be registered in whatever order suits the caller. Definitions are
 * checked when added and are const from then on. Creation by name goes through build(), which
 * finds the entry, and buildFrom(), which picks the kind of object; button states come back
 * through build(). Unknown names are recorded with the strict module before the exception is
 * thrown.
 */
#include "rt/library.h"

#include <algorithm>
#include <cmath>

#include "rt/log.h"
#include "rt/text.h"

namespace rt {

// --- ClassArgs --------------------------------------------------------------

const std::any& ClassArgs::raw(size_t i) const {
  // An index past the end yields a shared empty value instead of throwing, and the static keeps
  // the returned reference valid.
  static const std::any kNone;
  return i < args_.size() ? args_[i] : kNone;
}

// Tells an absent argument from one of the wrong type; the type name comes from type_info, so its
// spelling depends on the compiler.
void ClassArgs::throwBadType(size_t i, const char* wanted) const {
  if (i >= args_.size())
    throw DisplayError("class argument " + std::to_string(i) + " is missing (" + std::to_string(args_.size()) +
                       " given)");
  throw DisplayError("class argument " + std::to_string(i) + " is a " + args_[i].type().name() + ", not a " + wanted);
}

// --- checking definitions ---------------------------------------------------

namespace {

// Joins symbol, source file and field into one message, such as "symbol 'door' in a.txt:
// totalFrames: must be at least 1, is 0". It does not return, so the checks below can go on as if
// their condition held.
[[noreturn]] void bad(const SymbolDef& d, const std::string& field, const std::string& msg) {
  std::string where = d.sourceFile.empty() ? std::string() : " in " + d.sourceFile;
  throw SymbolError("symbol '" + d.name + "'" + where + ": " + field + ": " + msg);
}

// Checks one clip definition and throws at the first fault found. It also changes the definition,
// by putting its labels in frame order.
void checkClip(SymbolDef& d) {
  ClipSymbol& c = d.clip();
  if (c.totalFrames < 1) bad(d, "totalFrames", "must be at least 1, is " + std::to_string(c.totalFrames));
  const int n = c.totalFrames;
  auto inRange = [&](int f) { return f >= 1 && f <= n; };
  // The sort is stable, so labels on the same frame keep their given order. Indexes in the label
  // messages below count in this sorted order.
  std::stable_sort(c.labels.begin(), c.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
  for (size_t i = 0; i < c.labels.size(); ++i) {
    const auto& [name, f] = c.labels[i];
    std::string field = "labels[" + std::to_string(i) + "]";
    if (name.empty()) bad(d, field, "empty label name");
    if (!inRange(f))
      bad(d, field, "label '" + name + "' on frame " + std::to_string(f) + " outside 1.." + std::to_string(n));
    // Comparing with earlier labels is enough: the later of two equal names is the one reported.
    for (size_t j = 0; j < i; ++j)
      if (c.labels[j].first == name) bad(d, field, "label '" + name + "' appears twice");
  }
  for (size_t i = 0; i < c.placements.size(); ++i) {
    Placement& p = c.placements[i];
    std::string field =
        "placements[" + std::to_string(i) + "]" + (p.instanceName.empty() ? "" : " '" + p.instanceName + "'");
    if (p.symbol.empty()) bad(d, field, "no symbol");
    // A clip that placed itself would need another copy of itself inside each copy, without end.
    if (p.symbol == d.name) bad(d, field, "a symbol cannot place itself");
    // Both ends of the span are inclusive and count from 1: in a 10-frame clip, 10..10 passes,
    // while 0..4, 8..11 and 6..5 are refused.
    if (!inRange(p.firstFrame) || !inRange(p.lastFrame) || p.firstFrame > p.lastFrame)
      bad(d, field,
          "span " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + " outside 1.." +
              std::to_string(n));
    for (size_t k = 0; k < p.keys.size(); ++k) {
      const Keyframe& key = p.keys[k];
      std::string kf = field + ".keys[" + std::to_string(k) + "]";
      if (key.frame < p.firstFrame || key.frame > p.lastFrame)
        bad(d, kf, "frame " + std::to_string(key.frame) + " outside the span");
      // Equal frames are refused too: keys on 3, 7, 7 fail at the third. Gaps between keys are
      // allowed.
      if (k > 0 && key.frame <= p.keys[k - 1].frame) bad(d, kf, "keyframes must be in increasing frame order");
      for (double v : {key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.skewX, key.skewY, key.alpha})
        if (!std::isfinite(v)) bad(d, kf, "a value is not a finite number");
    }
  }
  for (const auto& [f, list] : c.actions) {
    std::string field = "actions[frame " + std::to_string(f) + "]";
    if (!inRange(f)) bad(d, field, "frame outside 1.." + std::to_string(n));
    for (const FrameAction& a : list) {
      switch (a.kind) {
        case FrameAction::GotoAndPlay:
        case FrameAction::GotoAndStop:
          if (!a.label.empty() &&
              std::none_of(c.labels.begin(), c.labels.end(), [&](auto& l) { return l.first == a.label; }))
            bad(d, field, "jump to unknown label '" + a.label + "'");
          break;
        case FrameAction::SetValue:
          if (a.name.empty()) bad(d, field, "set value without a name");
          break;
        case FrameAction::PlayChild:
        case FrameAction::StopChild:
          if (a.child.empty()) bad(d, field, "child action without a child");
          break;
        case FrameAction::Script:
          if (a.name.empty()) bad(d, field, "script action without a name");
          break;
        case FrameAction::GotoRandomFrame:
          if (a.count < 0) bad(d, field, "random frame count below 0");
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

// --- Library ----------------------------------------------------------------

// Text symbols of the art are built as text fields by every library.
Library::Library() {
  registerTextFields(*this);
}
Library::~Library() = default;

namespace {
// Being a local static, the slot is made on first use, so code running during static
// initialization can reach it.
std::shared_ptr<Library>& globalSlot() {
  static std::shared_ptr<Library> lib;
  return lib;
}
}  // namespace

// Makes a library on demand, so the result is not null. After setGlobal(nullptr), the next call
// here starts a fresh one.
std::shared_ptr<Library> Library::global() {
  auto& g = globalSlot();
  if (!g) g = std::make_shared<Library>();
  return g;
}

void Library::setGlobal(std::shared_ptr<Library> lib) {
  globalSlot() = std::move(lib);
}

// Finds or creates the entry. Use it for registering; lookups go through findEntry(), which leaves
// the table unchanged when the name is unknown.
std::shared_ptr<SymbolEntry> Library::entryFor(std::string_view name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) return it->second;
  auto e = std::make_shared<SymbolEntry>();
  e->name = std::string(name);
  entries_.emplace(e->name, e);
  return e;
}

std::shared_ptr<const SymbolEntry> Library::findEntry(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second;
}

// Takes the definition by value because checkClip() reorders its labels. The checks come before
// entryFor(), so a refused definition leaves no entry behind.
void Library::addSymbol(SymbolDef def) {
  if (def.name.empty())
    throw SymbolError("a symbol" + (def.sourceFile.empty() ? "" : " in " + def.sourceFile) + " has no name");
  if (def.kind == SymbolKind::Clip) {
    if (!std::holds_alternative<ClipSymbol>(def.body)) bad(def, "kind", "clip symbol without clip data");
    checkClip(def);
  }
  // An entry alone is no duplicate: scripts or a clip class may have been registered under this
  // name earlier.
  if (auto e = findEntry(def.name); e && e->def) {
    std::string first = e->def->sourceFile.empty() ? "" : " (first defined in " + e->def->sourceFile + ")";
    bad(def, "name", "defined twice" + first);
  }
  auto entry = entryFor(def.name);
  entry->def = std::make_shared<const SymbolDef>(std::move(def));
}

void Library::addSymbol(std::shared_ptr<const SymbolDef> def) {
  if (!def) throw SymbolError("addSymbol: no definition given");
  // Adds a copy, so the caller's shared definition is neither reordered nor moved from.
  addSymbol(SymbolDef(*def));
}

// A name that has only frame scripts does not count, which matches what build() accepts.
bool Library::hasSymbol(std::string_view name) const {
  auto e = findEntry(name);
  return e && (e->def || e->clipClass);
}

SymbolDefPtr Library::find(std::string_view name) const {
  auto e = findEntry(name);
  return e ? e->def : nullptr;
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_)
    if (e->def) out.push_back(name);
  return out;
}

// Kind factories are kept, so the ones set up at construction go on working for symbols added
// later.
void Library::clear() {
  entries_.clear();
  clipClasses_.clear();
  scripts_.clear();
  classes_.clear();
}

// An empty function removes the factory, so hasKindFactory() does not report one that cannot be
// called.
void Library::setKindFactory(SymbolKind kind, KindFactory fn) {
  if (fn)
    kindFactories_[kind] = std::move(fn);
  else
    kindFactories_.erase(kind);
}
bool Library::hasKindFactory(SymbolKind kind) const {
  return kindFactories_.count(kind) != 0;
}

// Stores the factory twice: under the class name, for definitions whose className refers to it,
// and on the entry of that name, so that build() can make the clip without a definition.
void Library::registerClipClass(std::string_view name, ClipFactory fn) {
  clipClasses_[std::string(name)] = fn;
  entryFor(name)->clipClass = std::move(fn);
}

bool Library::hasClipClass(std::string_view name) const {
  return clipClasses_.find(name) != clipClasses_.end();
}

void Library::registerFrameScript(std::string_view symbol, int frame, FrameScript fn) {
  // Scripts add up, in order of registration, when several are given for one frame;
  // registerScript() replaces instead. An empty function is dropped without creating an entry.
  if (fn) entryFor(symbol)->scripts[frame].push_back(std::move(fn));
}

void Library::registerScript(std::string_view name, FrameScript fn) {
  scripts_[std::string(name)] = std::move(fn);
}

// The result points into scripts_, so it must not be used after clear().
const FrameScript* Library::findScript(std::string_view name) const {
  auto it = scripts_.find(name);
  return it == scripts_.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> Library::create(std::string_view name) {
  return build(name, true);
}

// The type is known only after building, so a symbol of another kind is fully built and then
// dropped before the throw.
std::shared_ptr<MovieClip> Library::createClip(std::string_view name) {
  auto obj = build(name, true);
  auto clip = std::dynamic_pointer_cast<MovieClip>(obj);
  if (!clip) throw DisplayError("symbol '" + std::string(name) + "' is not a clip");
  return clip;
}

std::shared_ptr<DisplayObject> Library::build(std::string_view name, bool startClip) {
  auto entry = findEntry(name);
  if (!entry || (!entry->def && !entry->clipClass)) {
    std::string what = "symbol '" + std::string(name) + "'";
    strict::recordMiss(what);
    throw UnknownSymbol("unknown library " + what);
  }
  return buildFrom(entry, startClip);
}

// An entry without a definition is built as a clip, from its registered class. For clips, a
// className in the definition wins over the class on the entry, and a plain MovieClip is the
// fallback.
std::shared_ptr<DisplayObject> Library::buildFrom(const std::shared_ptr<const SymbolEntry>& entry, bool startClip) {
  const SymbolDefPtr& def = entry->def;
  if (!def || def->kind == SymbolKind::Clip) {
    std::shared_ptr<MovieClip> clip;
    // The conditional yields a temporary string, whose life is extended by the const reference.
    const std::string& cls = def ? def->clip().className : std::string();
    if (!cls.empty()) {
      auto it = clipClasses_.find(cls);
      if (it == clipClasses_.end()) {
        std::string what = "clip class '" + cls + "' of symbol '" + entry->name + "'";
        strict::recordMiss(what);
        throw UnknownClass("unknown " + what);
      }
      clip = it->second();
    } else if (entry->clipClass) {
      clip = entry->clipClass();
    } else {
      clip = std::make_shared<MovieClip>();
    }
    if (!clip) throw DisplayError("the clip class of '" + entry->name + "' made nothing");
    // The clip must know its entry before its timeline starts. The library is passed as a weak
    // pointer, so this link alone does not keep it alive.
    clip->attach(entry, weak_from_this());
    // The pointer aims at the drawing inside the definition but shares ownership of the whole
    // definition, so the drawing is not copied and cannot outlive its owner.
    if (def && !def->clip().graphics.empty())
      clip->shareGraphics(std::shared_ptr<Graphics>(def, const_cast<Graphics*>(&def->clip().graphics)));
    // With startClip false, the clip is returned attached but not started, and starting it is up
    // to the caller.
    if (startClip) clip->startTimeline();
    return clip;
  }
  switch (def->kind) {
    case SymbolKind::Button: {
      const auto& b = std::get<ButtonSymbol>(def->body);
      // An empty name means no object for that state. Each named state is built anew and started,
      // whatever startClip says, and an unknown name makes the whole button fail.
      auto state = [&](const std::string& n) -> std::shared_ptr<DisplayObject> {
        if (n.empty()) return nullptr;
        return build(n, true);
      };
      return std::make_shared<SimpleButton>(state(b.up), state(b.over), state(b.down), state(b.hit));
    }
    case SymbolKind::Shape: {
      auto s = std::make_shared<Shape>();
      const Graphics& g = std::get<ShapeSymbol>(def->body).graphics;
      s->shareGraphics(std::shared_ptr<Graphics>(def, const_cast<Graphics*>(&g)));
      return s;
    }
    case SymbolKind::Text:
    case SymbolKind::Bitmap: {
      auto it = kindFactories_.find(def->kind);
      if (it == kindFactories_.end())
        throw DisplayError(std::string("no factory for ") + symbolKindName(def->kind) + " symbols (symbol '" +
                           entry->name + "')");
      auto obj = it->second(*def, *this);
      if (!obj) throw DisplayError("the factory made nothing for symbol '" + entry->name + "'");
      return obj;
    }
    default:
      throw DisplayError("symbol '" + entry->name + "' is a " + symbolKindName(def->kind) +
                         " symbol, not a display object");
  }
}

void Library::registerClass(std::string_view name, std::type_index type, ClassFactory fn) {
  // insert_or_assign is needed because type_index has no default constructor, which operator[]
  // would require.
  classes_.insert_or_assign(std::string(name), ClassEntry{type, std::move(fn)});
}

bool Library::hasClass(std::string_view name) const {
  return classes_.find(name) != classes_.end();
}

std::shared_ptr<void> Library::createInstanceRaw(std::string_view name, std::type_index type, const ClassArgs& args) {
  auto it = classes_.find(name);
  if (it == classes_.end()) {
    std::string what = "class '" + std::string(name) + "'";
    strict::recordMiss(what);
    throw UnknownClass("unknown " + what);
  }
  // The result is a void pointer, so the type must match exactly before the caller casts it;
  // asking for a base of the registered class is refused.
  if (it->second.type != type)
    throw DisplayError("class '" + std::string(name) + "' is registered as " + it->second.type.name() + ", not as " +
                       type.name());
  auto obj = it->second.fn(args);
  if (!obj) throw DisplayError("the factory of class '" + std::string(name) + "' made nothing");
  return obj;
}

}  // namespace rt
