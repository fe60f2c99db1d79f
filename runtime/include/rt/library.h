// The library: symbols of the art by name, and the game's own classes by
// name.
//
// Symbols: the asset loader adds SymbolDefs; create(name) builds a display
// object from one (clip, button, shape, text, bitmap). Text and bitmap
// symbols are built by factories that the text and bitmap modules register
// with setKindFactory. A clip symbol whose ClipSymbol::className is set, or
// that has a clip class registered under its own name, is built as that
// MovieClip subclass (figure rigs add frame scripts in C++ that way).
//
// Code classes: registerClass(name, factory) and createInstance<T>(name,
// args...) make the game's own objects by class path (hosted screens such as
// "frostPlay.screens.EndOfDayScreen" with (game module, container, parameter
// object), "Main", "Topping_" + id). Arguments travel as a ClassArgs pack of
// std::any, so a factory reads each with the exact type the caller passed
// (a shared_ptr<Derived> is not a shared_ptr<Base>: pass what the factory
// documents). A class is registered under the static type it is handed out
// as, and createInstance<T> checks that T is that type.
//
// Clip classes are made through the library (create / createClip), which
// runs frame 1 after the constructor; a MovieClip subclass made with
// make_shared alone has no timeline.
//
// Strict mode (tests): asking for a symbol, class, child or label that does
// not exist is recorded (and still throws), unless the code asked whether it
// exists first (hasSymbol, findChild, hasLabel). See rt/strict.h.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "rt/display.h"
#include "rt/strict.h"
#include "rt/symbols.h"

namespace rt {

class Library;

// A symbol definition that breaks the rules (frames out of range, ...).
struct SymbolError : DisplayError {
  using DisplayError::DisplayError;
};
// createInstance of a name that is not registered.
struct UnknownClass : UnknownSymbol {
  using UnknownSymbol::UnknownSymbol;
};

// Positional arguments for a code class factory.
class ClassArgs {
 public:
  ClassArgs() = default;
  explicit ClassArgs(std::vector<std::any> a) : args_(std::move(a)) {}
  size_t size() const { return args_.size(); }
  bool has(size_t i) const { return i < args_.size() && args_[i].has_value(); }
  const std::any& raw(size_t i) const;
  // The argument as a T; throws DisplayError when it is missing or not a T.
  template <class T>
  T get(size_t i) const {
    const std::any& a = raw(i);
    if (const T* p = std::any_cast<T>(&a)) return *p;
    throwBadType(i, typeid(T).name());
  }
  // The argument as a T, or `fallback` when it is missing.
  template <class T>
  T getOr(size_t i, T fallback) const {
    return has(i) ? get<T>(i) : fallback;
  }

 private:
  [[noreturn]] void throwBadType(size_t i, const char* wanted) const;
  std::vector<std::any> args_;
};

using ClassFactory = std::function<std::shared_ptr<void>(const ClassArgs&)>;
using ClipFactory = std::function<std::shared_ptr<MovieClip>()>;
using KindFactory = std::function<std::shared_ptr<DisplayObject>(const SymbolDef&, Library&)>;

// What the library keeps per symbol name; clips share it.
struct SymbolEntry {
  std::string name;
  SymbolDefPtr def;                                 // null until the symbol is added
  std::map<int, std::vector<FrameScript>> scripts;  // registered C++ frame scripts
  ClipFactory clipClass;                            // registered under this name
};

class Library : public std::enable_shared_from_this<Library> {
 public:
  Library();
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The library the game uses; tests may install a fresh one.
  static std::shared_ptr<Library> global();
  static void setGlobal(std::shared_ptr<Library> lib);

  // --- symbols
  // Checks the definition and adds it. Throws SymbolError naming the symbol,
  // its source file and the field for a broken definition, and for a name
  // that is already taken.
  void addSymbol(SymbolDef def);
  void addSymbol(std::shared_ptr<const SymbolDef> def);
  bool hasSymbol(std::string_view name) const;
  // nullptr when there is none.
  SymbolDefPtr find(std::string_view name) const;
  std::vector<std::string> symbolNames() const;
  void clear();

  // Builds a display object from a symbol. Throws UnknownSymbol for an
  // unknown name and DisplayError for a symbol that is not displayable.
  std::shared_ptr<DisplayObject> create(std::string_view name);
  // Throws UnknownSymbol, or DisplayError when the symbol is not a clip.
  std::shared_ptr<MovieClip> createClip(std::string_view name);
  template <class T>
  std::shared_ptr<T> createAs(std::string_view name) {
    auto obj = std::dynamic_pointer_cast<T>(create(name));
    if (!obj) throw DisplayError("symbol '" + std::string(name) + "' is not of the requested type");
    return obj;
  }

  // Factory for the symbol kinds other modules build (Text, Bitmap); an
  // empty function removes it.
  void setKindFactory(SymbolKind kind, KindFactory fn);
  bool hasKindFactory(SymbolKind kind) const;

  // --- clip classes and frame scripts
  // A MovieClip subclass built for the symbol of that name, or for symbols
  // whose className is that name.
  void registerClipClass(std::string_view name, ClipFactory fn);
  template <class T>
  void registerClipClass(std::string_view name) {
    registerClipClass(name, [] { return std::static_pointer_cast<MovieClip>(std::make_shared<T>()); });
  }
  bool hasClipClass(std::string_view name) const;
  // A C++ script run when any clip of `symbol` enters `frame` (after the
  // frame's data actions).
  void registerFrameScript(std::string_view symbol, int frame, FrameScript fn);
  // A named script for FrameAction::Script.
  void registerScript(std::string_view name, FrameScript fn);
  const FrameScript* findScript(std::string_view name) const;

  // --- code classes
  void registerClass(std::string_view name, std::type_index type, ClassFactory fn);
  // Registers a factory handing out shared_ptr<T>.
  template <class T>
  void registerClass(std::string_view name, std::function<std::shared_ptr<T>(const ClassArgs&)> fn) {
    registerClass(name, std::type_index(typeid(T)),
                  [fn = std::move(fn)](const ClassArgs& a) -> std::shared_ptr<void> { return fn(a); });
  }
  bool hasClass(std::string_view name) const;
  // Throws UnknownClass for an unknown name and DisplayError when the class
  // was registered as another type than T.
  template <class T, class... A>
  std::shared_ptr<T> createInstance(std::string_view name, A&&... args) {
    std::vector<std::any> pack;
    (pack.emplace_back(std::forward<A>(args)), ...);
    return std::static_pointer_cast<T>(createInstanceRaw(name, std::type_index(typeid(T)), ClassArgs(std::move(pack))));
  }
  std::shared_ptr<void> createInstanceRaw(std::string_view name, std::type_index type, const ClassArgs& args);

  // Cache trimming on a garbage-collection request (nothing cached yet).
  void trim() {}

 private:
  friend class MovieClip;
  std::shared_ptr<SymbolEntry> entryFor(std::string_view name);
  std::shared_ptr<const SymbolEntry> findEntry(std::string_view name) const;
  // Builds the object; a clip's first frame is left to the caller when
  // `startClip` is false (timeline children are placed first).
  std::shared_ptr<DisplayObject> build(std::string_view name, bool startClip);
  std::shared_ptr<DisplayObject> buildFrom(const std::shared_ptr<const SymbolEntry>& entry, bool startClip);

  std::map<std::string, std::shared_ptr<SymbolEntry>, std::less<>> entries_;
  std::map<SymbolKind, KindFactory> kindFactories_;
  std::map<std::string, ClipFactory, std::less<>> clipClasses_;
  std::map<std::string, FrameScript, std::less<>> scripts_;
  struct ClassEntry {
    std::type_index type;
    ClassFactory fn;
  };
  std::map<std::string, ClassEntry, std::less<>> classes_;
};

}  // namespace rt
