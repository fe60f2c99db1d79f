/*
 * Keeps the application's identity for the whole process and builds per-user folder paths from it.
 * The folder name is checked when it is set, because userFolder() appends it to a base path as it
 * stands. userFolder() only computes a path and creates nothing.
 */
#include "rt/identity.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "rt/log.h"

namespace rt {

namespace {

AppIdentity& current() {
  static AppIdentity identity;
  return identity;
}

bool isPlainComponent(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace

void setAppIdentity(AppIdentity identity) {
  // Checked before the assignment, so a rejected name leaves the earlier identity in place.
  if (!isPlainComponent(identity.folderName))
    throw std::invalid_argument("an application folder name must be one plain path component: \"" +
                                identity.folderName + "\"");
  current() = std::move(identity);
}

const AppIdentity& appIdentity() {
  return current();
}

std::filesystem::path userFolder(const char* xdgVariable, const char* homeFallback) {
  namespace fs = std::filesystem;
  const std::string& folder = current().folderName;
  const char* xdg = std::getenv(xdgVariable);
  // Only an absolute path counts; an unset, empty or relative variable falls through to the home
  // folder.
  if (xdg && xdg[0] == '/') return fs::path(xdg) / folder;
  const char* home = std::getenv("HOME");
  std::string homeDir = home ? home : "";
  if (homeDir.empty()) {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // pw_dir points into buf, so it is copied into homeDir while buf is still alive.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
      homeDir = found->pw_dir;
  }
  if (homeDir.empty()) {
    logWarn("No home folder found; using ./" + std::string(homeFallback) + "/" + folder);
    homeDir = ".";
  }
  return fs::path(homeDir) / homeFallback / folder;
}

}  // namespace rt
