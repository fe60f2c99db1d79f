/*
 * Finds the game's font faces among the installed system fonts and registers each under the family
 * name the game uses. Faces that are missing or unreadable become messages, which are logged and
 * returned to the caller.
 */
#include "core/GameFonts.h"

#include "rt/log.h"
#include "rt/text.h"

namespace slush {

const std::vector<GameFonts::Face>& GameFonts::faces() {
  static const std::vector<Face> list = {
      {SANS, "Liberation Sans", false, false}, {SANS, "Liberation Sans", true, false},
      {SANS, "Liberation Sans", false, true},  {SANS, "Liberation Sans", true, true},
      {DISPLAY, "Roboto Black", false, false},
  };
  return list;
}

const std::vector<std::string>& GameFonts::install() {
  // The static initialiser runs once. Later calls return the same list without searching or
  // logging again, even if fonts were installed since.
  static const std::vector<std::string> problems = [] {
    std::vector<std::string> out;
    const rt::SystemFonts system;
    for (const Face& f : faces()) {
      // Gives "bold", "italic", "bold italic" or "regular" for the messages.
      const std::string style = std::string(f.bold ? "bold" : "") + (f.bold && f.italic ? " " : "") +
                                (f.italic ? "italic" : "") + (f.bold || f.italic ? "" : "regular");
      const std::string file = system.find(f.installed, f.bold, f.italic);
      if (file.empty()) {
        out.push_back("Fonts: \"" + std::string(f.installed) + "\" (" + style +
                      ") is not installed; run scripts/install-deps (fonts-liberation2, fonts-roboto-unhinted)");
      } else if (!rt::FontRegistry::instance().addFont(f.family, file, f.bold, f.italic)) {
        out.push_back("Fonts: " + file + " could not be read as \"" + f.family + "\" (" + style + ")");
      }
    }
    for (const std::string& p : out) rt::logError(p);
    return out;
  }();
  return problems;
}

}  // namespace slush
