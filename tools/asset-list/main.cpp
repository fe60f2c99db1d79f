// asset-list: lists the art library's symbols with their frames, labels,
// children and frame actions.
//
//   asset-list [--dir assets] [--kind clip] [--family NAME] [--brief] [PATTERN...]
//
// Patterns match symbol names, '*' standing for any run of characters
// ("api_*_left"). Without --dir the compiled-in library is listed.
// Anonymous parts (names holding '/') are listed only when a pattern names
// them.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"

namespace {

// The pattern must cover the whole name, case included. A star first tries to stand for nothing,
// then takes one character and tries again, so "a*c" fits both "ac" and "abbc", but "a" does not
// fit "ab".
bool matches(const char* pat, const char* s) {
  if (*pat == 0) return *s == 0;
  if (*pat == '*') return matches(pat + 1, s) || (*s && matches(pat, s + 1));
  return *s && *pat == *s && matches(pat + 1, s + 1);
}

// Turns one frame action into the short text that listSymbol prints after the frame number.
std::string actionText(const rt::FrameAction& a) {
  using K = rt::FrameAction;
  // A label wins over the frame number and is put in quotes, so a jump to label idle reads "idle"
  // in quotes and one to frame 5 reads 5.
  auto target = [&] { return a.label.empty() ? std::to_string(a.frame) : "\"" + a.label + "\""; };
  switch (a.kind) {
    case K::Stop:
      return "stop";
    case K::Play:
      return "play";
    case K::GotoAndPlay:
      return "gotoAndPlay " + target();
    case K::GotoAndStop:
      return "gotoAndStop " + target();
    case K::SetValue:
      // Without a child the property stands alone; with one it reads like "set hat.visible =
      // false".
      return "set " + (a.child.empty() ? "" : a.child + ".") + a.name + " = " + a.value.toJson();
    case K::PlayChild:
      return "playChild " + a.child + " from " + target();
    case K::StopChild:
      return "stopChild " + a.child + " at " + target();
    case K::Pose: {
      std::string s = "pose";
      for (auto& p : a.pose) s += " " + p.slot + "=" + std::to_string(p.frame);
      return s;
    }
    case K::GotoRandomFrame:
      // base counts from zero while the listing counts frames from one, so base 4 with count 3
      // prints 5..7.
      return "randomFrame " + std::to_string(a.base + 1) + ".." + std::to_string(a.base + a.count) +
             (a.play ? " and play" : " and stop");
    case K::Script:
      return "script " + a.name;
  }
  // Reached only by a kind that no case above handles.
  return "?";
}

// Prints a heading line with kind, name and source file, then details that depend on which type
// the symbol's body holds. For clips the heading also carries the frame count and any class name.
void listSymbol(const rt::SymbolDef& d, bool brief) {
  std::printf("%-6s %s", rt::symbolKindName(d.kind), d.name.c_str());
  if (auto* c = std::get_if<rt::ClipSymbol>(&d.body)) {
    std::printf("  (%d frame%s)", c->totalFrames, c->totalFrames == 1 ? "" : "s");
    if (!c->className.empty()) std::printf("  class %s", c->className.c_str());
  }
  std::printf("  [%s]\n", d.sourceFile.c_str());
  // Brief output ends here, with one line per symbol.
  if (brief) return;
  if (auto* c = std::get_if<rt::ClipSymbol>(&d.body)) {
    if (!c->labels.empty()) {
      std::printf("    labels:");
      for (auto& [n, f] : c->labels) std::printf(" %s@%d", n.c_str(), f);
      std::printf("\n");
    }
    for (auto& p : c->placements) {
      // A placement without an instance name shows a dash, which keeps the columns in line.
      std::printf("    child %-18s %-28s frames %d-%d", p.instanceName.empty() ? "-" : p.instanceName.c_str(),
                  p.symbol.c_str(), p.firstFrame, p.lastFrame);
      // A single key is the plain case and is not mentioned; the number appears from two keys up.
      if (p.keys.size() > 1) std::printf(", %zu keys", p.keys.size());
      if (p.isMask) std::printf(", mask");
      if (!p.mask.empty()) std::printf(", masked by %s", p.mask.c_str());
      if (!p.props.empty()) std::printf(", props %s", rt::Value(p.props).toJson().c_str());
      std::printf("\n");
    }
    for (auto& [f, list] : c->actions) {
      std::printf("    frame %d:", f);
      // The separator goes before every action but the first, giving "frame 3: stop; play".
      for (size_t i = 0; i < list.size(); ++i) std::printf("%s %s", i ? ";" : "", actionText(list[i]).c_str());
      std::printf("\n");
    }
  } else if (auto* b = std::get_if<rt::ButtonSymbol>(&d.body)) {
    std::printf("    up %s, over %s, down %s, hit %s\n", b->up.c_str(), b->over.c_str(), b->down.c_str(),
                b->hit.c_str());
  } else if (auto* t = std::get_if<rt::TextSymbol>(&d.body)) {
    std::printf("    %s %g, box %s, \"%s\"\n", t->font.c_str(), t->size, t->box.toString().c_str(), t->text.c_str());
  } else if (auto* bm = std::get_if<rt::BitmapSymbol>(&d.body)) {
    std::printf("    %d x %d pixels\n", bm->width, bm->height);
  } else if (auto* f = std::get_if<rt::FontSymbol>(&d.body)) {
    std::printf("    family \"%s\"\n", f->family.c_str());
  }
}

}  // namespace

// Reads the options, loads one library and prints the symbols that pass every filter given. The
// exit status is 0 for a library without errors, 1 when loading found some and 2 for an unknown
// family.
int main(int argc, char** argv) {
  std::string dir, kind, family;
  bool brief = false;
  std::vector<std::string> patterns;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--dir" || a == "--kind" || a == "--family") && i + 1 < argc) {
      (a == "--dir" ? dir : a == "--kind" ? kind : family) = argv[++i];
    } else if (a == "--brief") {
      brief = true;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: asset-list [--dir assets] [--kind clip] [--family NAME] [--brief] [PATTERN...]\n");
      return 0;
    } else {
      patterns.push_back(a);
    }
  }
  rt::AssetSet set =
      dir.empty() ? slush::GameAssets::readCompiledIn() : rt::loadAssetFolder(dir, slush::GameAssets::loadOptions());
  // Errors go to stderr and do not stop the listing; what did load is still shown, and the exit
  // status tells of them at the end.
  for (auto& e : set.errors) std::fprintf(stderr, "%s\n", e.toString().c_str());
  std::set<std::string> inFamily;
  if (!family.empty()) {
    const rt::AssetFamily* f = set.family(family);
    if (!f) {
      std::fprintf(stderr, "asset-list: no family \"%s\"\n", family.c_str());
      return 2;
    }
    // A family holds a list of members, each with its own symbol names. They are flattened into
    // one set, where a name shared by two members is kept once.
    for (auto& m : f->symbols) inFamily.insert(m.begin(), m.end());
  }
  int shown = 0;
  for (const rt::SymbolDef& d : set.symbols) {
    // Compared with the same word that the listing prints in its first column, so a kind that
    // matches none of them simply lists 0 symbols.
    if (!kind.empty() && kind != rt::symbolKindName(d.kind)) continue;
    if (!family.empty() && !inFamily.count(d.name)) continue;
    bool anonymous = d.name.find('/') != std::string::npos;
    // Kind, family and patterns must all agree, but one matching pattern is enough. Without
    // patterns every name lacking a '/' passes; with patterns the name starts refused and must
    // match. A star also runs across '/', so the pattern "*" brings in the anonymous parts too.
    bool ok = patterns.empty() ? !anonymous : false;
    for (auto& p : patterns) ok |= matches(p.c_str(), d.name.c_str());
    if (!ok) continue;
    listSymbol(d, brief);
    ++shown;
  }
  std::printf("%d symbol%s\n", shown, shown == 1 ? "" : "s");
  return set.ok() ? 0 : 1;
}
