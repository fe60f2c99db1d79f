// The game's two type families, registered with the runtime's font set
// before the first text is laid out: Liberation Sans in its four styles, and
// the heavy display face the art names "Archivo Black Regular", served by
// Roboto Black. Their files are found among the installed fonts (Debian's
// fonts-liberation2 and fonts-roboto-unhinted, see scripts/install-deps).
#pragma once

#include <string>
#include <vector>

namespace slush {

class GameFonts {
 public:
  static constexpr const char* SANS = "Liberation Sans";
  static constexpr const char* DISPLAY = "Archivo Black Regular";

  struct Face {
    const char* family;     // the family the art's text asks for
    const char* installed;  // the installed family whose file serves it
    bool bold;
    bool italic;
  };
  static const std::vector<Face>& faces();

  // Registers every face once per run (later calls do nothing) and returns
  // what could not be registered, one message per face, each also logged as
  // an error; that face's text is then drawn in the sans.
  static const std::vector<std::string>& install();
};

}  // namespace slush
