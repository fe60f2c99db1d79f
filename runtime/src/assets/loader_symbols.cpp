// Symbols by kind: names and references, buttons, shapes, text, bitmaps,
// sounds and fonts.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"
#include "rt/synth.h"

namespace rt::assets {

// Registers a name; a second definition is an error.
bool Loader::claimName(const std::string& name, const Where& w, int line) {
  // emplace leaves an existing entry alone, so on a clash `it` still points to the first
  // definition, which is the place the error names.
  auto [it, fresh] = origins_.emplace(name, Origin{w.file, line});
  if (!fresh) {
    error(w.at("name"), line,
          "symbol \"" + name + "\" is already defined at " + it->second.file + ":" + std::to_string(it->second.line));
    return false;
  }
  return true;
}

// Appends the symbol and records its position. The index is taken before the push, when the list's
// size is the place the new symbol will get. Callers claim the name first; a second symbol of the
// same name would redirect the index to itself.
void Loader::addSymbol(SymbolDef def) {
  index_[def.name] = out_.symbols.size();
  out_.symbols.push_back(std::move(def));
}

// A symbol reference: a name (checked once every symbol is known) or an
// inline definition, which becomes an anonymous symbol.
std::string Loader::symbolRef(const JNode& n, const Where& w, const std::string& anonName) {
  if (n.isString()) {
    // The name is handed back unchecked, since the symbol may be defined further on; requireSymbol
    // queues the check.
    requireSymbol(n.str, w, n.line);
    return n.str;
  }
  if (n.isObject()) {
    if (const JNode* nm = n.find("name")) {
      error(w.at("name"), nm->line, "an inline symbol takes its name from where it stands; leave out \"name\"");
    }
    // The anonymous name is returned even if the build fails, in which case the failure has been
    // reported there.
    buildSymbol(n, w, anonName);
    return anonName;
  }
  error(w, n.line, std::string("must be a symbol name or an inline symbol, not ") + n.typeName());
  return "";
}

// Queues the check that a name exists and can be shown. The closure copies name, place and line
// because it runs after this call has returned, when index_ holds symbols defined later too. A
// name found only in external_ is accepted without a look at its kind.
void Loader::requireSymbol(const std::string& name, const Where& w, int line) {
  later_.push_back([this, name, w, line] {
    if (index_.count(name) || external_.count(name)) {
      auto it = index_.find(name);
      if (it != index_.end()) {
        SymbolKind k = out_.symbols[it->second].kind;
        if (k == SymbolKind::Sound || k == SymbolKind::Font)
          error(w, line, std::string("\"") + name + "\" is a " + symbolKindName(k) + " and cannot be shown");
      }
      return;
    }
    std::vector<std::string> names;
    // Anonymous symbols carry a '/' in their names and cannot be meant by a reference, so they are
    // not suggested.
    for (auto& [k, v] : index_)
      if (k.find('/') == std::string::npos) names.push_back(k);
    error(w, line, "no symbol named \"" + name + "\"" + suggestion(name, names));
  });
}

// Builds a symbol from its definition. `anonName` names an inline one.
void Loader::buildSymbol(const JNode& n, const Where& w0, const std::string& anonName) {
  // A copy, because a named symbol restarts the place that errors report: its own name, with no
  // field.
  Where w = w0;
  if (!n.isObject()) {
    error(w, n.line, "a symbol must be an object");
    return;
  }
  SymbolDef def;
  def.sourceFile = w.file;
  if (anonName.empty()) {
    const JNode* nm = n.find("name");
    if (!nm || !nm->isString()) {
      error(w.at("name"), nm ? nm->line : n.line, "every symbol needs a name");
      return;
    }
    def.name = nm->str;
    w.symbol = def.name;
    w.field.clear();
    if (!validSymbolName(def.name)) {
      error(w.at("name"), nm->line, "a symbol name may not be empty or hold blanks or '/'");
      return;
    }
    // The name is claimed before the body is read, so a duplicate is dropped whole and its body
    // brings no further errors or inline symbols.
    if (!claimName(def.name, w, nm->line)) return;
  } else {
    def.name = anonName;
    if (!claimName(def.name, w, n.line)) return;
  }
  // A definition without a kind is a clip. One whose kind is not a string is reported and then
  // read as a clip as well.
  std::string kind = "clip";
  if (const JNode* k = n.find("kind")) {
    if (!k->isString())
      error(w.at("kind"), k->line, "must be a string");
    else
      kind = k->str;
  }
  if (!buildBody(kind, n, w, anonName.empty(), def)) return;
  // Added only once the body is complete, so a button's inline states stand before the button in
  // the symbol list.
  addSymbol(std::move(def));
}

// Fills in the symbol's kind and body together. False means only that the kind is unknown; faults
// inside a body are reported but the symbol is still kept, so references to it do not raise errors
// of their own. `named` tells whether "name" is an allowed field.
bool Loader::buildBody(const std::string& kind, const JNode& n, const Where& w, bool named, SymbolDef& def) {
  if (kind == "clip") {
    def.kind = SymbolKind::Clip;
    def.body = buildClip(n, w, def.name, named);
  } else if (kind == "button") {
    def.kind = SymbolKind::Button;
    def.body = buildButton(n, w, def.name);
  } else if (kind == "shape") {
    def.kind = SymbolKind::Shape;
    ShapeSymbol s;
    checkKeys(n, w, withName({"kind", "about", "draw"}, named));
    if (const JNode* d = n.find("draw"))
      readDraw(*d, w.at("draw"), s.graphics);
    else
      error(w.at("draw"), n.line, "a shape needs a draw list");
    def.body = std::move(s);
  } else if (kind == "text") {
    def.kind = SymbolKind::Text;
    TextSymbol t;
    readText(n, w, t, withName({"kind"}, named));
    def.body = std::move(t);
  } else if (kind == "bitmap") {
    def.kind = SymbolKind::Bitmap;
    def.body = buildBitmap(n, w, named);
  } else if (kind == "sound") {
    def.kind = SymbolKind::Sound;
    def.body = buildSound(n, w, named);
  } else if (kind == "font") {
    def.kind = SymbolKind::Font;
    def.body = buildFont(n, w, named);
  } else {
    // "kind" must be present here: without it the kind would be "clip" and the first branch taken.
    error(w.at("kind"), n.find("kind")->line,
          "unknown kind \"" + kind + "\" (clip, button, shape, text, bitmap, sound or font)");
    return false;
  }
  return true;
}

SoundSymbol Loader::buildSound(const JNode& n, const Where& w, bool named) {
  SoundSymbol s;
  checkKeys(n, w, withName({"kind", "about", "recipe"}, named));
  const JNode* r = n.find("recipe");
  if (!r || !r->isObject()) {
    error(w.at("recipe"), r ? r->line : n.line, "a sound needs a recipe object");
    return s;
  }
  checkTreeRepeats(*r, w.at("recipe"));
  s.recipe = r->toValue();
  // "layers[2].env.d: must be ..." names the recipe field at fault.
  if (std::string msg = validateSoundRecipe(s.recipe); !msg.empty()) {
    size_t colon = msg.find(": ");
    // The part before the colon counts as a field path only if it holds no blank.
    // "layers[2].env.d: must be" has its colon at 15 and its first blank at 16, so it is split; a
    // plain sentence with a colon further on is reported whole against the recipe.
    if (colon != std::string::npos && msg.find(' ') > colon)
      error(w.at("recipe").at(msg.substr(0, colon)), r->line, msg.substr(colon + 2));
    else
      error(w.at("recipe"), r->line, msg);
  }
  return s;
}

FontSymbol Loader::buildFont(const JNode& n, const Where& w, bool named) {
  FontSymbol f;
  checkKeys(n, w, withName({"kind", "about", "family", "file", "bold"}, named));
  if (!optString(n, "family", w, f.family) || f.family.empty())
    error(w.at("family"), n.line, "a font needs the family name the game asks for");
  optString(n, "file", w, f.file);
  optBool(n, "bold", w, f.bold);
  // Families are gathered across all fonts read, as readText gathers the places where a text field
  // names a font.
  fontFamilies_.insert(f.family);
  return f;
}

std::vector<std::string> Loader::withName(std::vector<std::string> keys, bool named) {
  if (named) keys.push_back("name");
  return keys;
}

ButtonSymbol Loader::buildButton(const JNode& n, const Where& w, const std::string& name) {
  ButtonSymbol b;
  checkKeys(n, w, withName({"kind", "about", "up", "over", "down", "hit"}, true));
  const JNode* up = n.find("up");
  if (!up) {
    error(w.at("up"), n.line, "a button needs an up state");
    return b;
  }
  b.up = symbolRef(*up, w.at("up"), name + "/up");
  // States left out fall back in a chain, so the order of these lines matters: over takes up, down
  // takes the over just settled, and hit takes up. A button with only up and over shows over when
  // pressed and keeps up as its hit area.
  b.over = b.up;
  if (const JNode* s = n.find("over")) b.over = symbolRef(*s, w.at("over"), name + "/over");
  b.down = b.over;
  if (const JNode* s = n.find("down")) b.down = symbolRef(*s, w.at("down"), name + "/down");
  b.hit = b.up;
  if (const JNode* s = n.find("hit")) b.hit = symbolRef(*s, w.at("hit"), name + "/hit");
  return b;
}

}  // namespace rt::assets
