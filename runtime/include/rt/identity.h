// Who the program is, as far as the runtime needs to know: the folder name
// its saves and logs live under and the name it gives in network requests.
// The program sets both once at start, before it opens a store or a window
// or loads anything; until then the runtime uses the neutral "rt-app".
#pragma once

#include <filesystem>
#include <string>

namespace rt {

struct AppIdentity {
  std::string folderName = "rt-app";  // one path component: no separators, not "." or ".."
  std::string userAgent = "rt-app";
  std::string windowTitle = "rt-app";
};

// Replaces the identity. A folder name that is not a single plain path
// component is refused (std::invalid_argument) and the old identity kept.
void setAppIdentity(AppIdentity identity);
const AppIdentity& appIdentity();

// $XDG_<kind>_HOME/<folder> when that variable holds an absolute path, else
// $HOME/<fallback>/<folder> (the password database's home when HOME is unset,
// "." when there is none). kind is "DATA" or "STATE"; fallback ".local/share"
// or ".local/state".
std::filesystem::path userFolder(const char* xdgVariable, const char* homeFallback);

}  // namespace rt
