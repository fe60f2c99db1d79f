/*
 * Turns an address into a checked https link and starts an outside command to open it. normalize()
 * rewrites known store schemes to https, has parseHttpsAddress() take the result apart, and
 * rebuilds the address from the pieces. open() adds it to the configured command and passes it to
 * the current launcher, both of which are process-wide settings. isAllowedLink() goes through the
 * same two steps to match the host against a list.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "rt/log.h"
#include "rt/net.h"

extern char** environ;

namespace rt {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool hasSpaceOrControl(const std::string& s) {
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
  // count as control characters.
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F) return true;
  return false;
}

bool startsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool isHostChar(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '-';
}

struct OpenerState {
  std::shared_ptr<LinkLauncher> launcher = std::make_shared<SpawnLinkLauncher>();
  std::vector<std::string> command{"xdg-open"};
};
OpenerState& state() {
  static OpenerState s;
  return s;
}

}  // namespace

// Splits an address into host, port and the rest, or returns nullopt if a part is malformed. From
// "Host:8443/a?b" after the slashes come the host "host", port 8443 and the rest "/a?b". Without a
// port, the port field keeps its initial value.
std::optional<HttpsAddress> parseHttpsAddress(const std::string& url) {
  if (url.size() > UrlOpener::MAX_URL_LENGTH || hasSpaceOrControl(url)) return std::nullopt;
  if (!startsWith(lower(url.substr(0, 8)), "https://")) return std::nullopt;
  size_t start = 8;
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // Text before an '@' is user information, not the host: "a@b" leads to b while looking like a.
  // Such addresses are refused.
  if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;

  HttpsAddress a;
  std::string portText;
  // A bracketed host is an IPv6 address, whose own colons must not be taken for the start of a
  // port.
  if (authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos || close == 1) return std::nullopt;
    for (size_t i = 1; i < close; ++i) {
      unsigned char c = static_cast<unsigned char>(authority[i]);
      if (!std::isxdigit(c) && c != ':' && c != '.') return std::nullopt;
    }
    // The brackets stay in the host, so normalize() can put a port behind it unambiguously.
    a.host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return std::nullopt;
      portText = authority.substr(close + 2);
      if (portText.empty()) return std::nullopt;
    }
  } else {
    size_t colon = authority.find(':');
    // Without a colon, npos as the length takes the whole authority. A second colon, as in
    // "a:1:2", lands in portText and fails the digit check.
    a.host = authority.substr(0, colon);
    if (colon != std::string::npos) {
      portText = authority.substr(colon + 1);
      if (portText.empty()) return std::nullopt;
    }
    if (a.host.empty()) return std::nullopt;
    for (unsigned char c : a.host)
      if (!isHostChar(c)) return std::nullopt;
  }
  if (!portText.empty()) {
    // Five digits at most keep std::stoi within int; 99999 still converts and is then refused by
    // the range check.
    if (portText.size() > 5) return std::nullopt;
    for (unsigned char c : portText)
      if (!std::isdigit(c)) return std::nullopt;
    a.port = std::stoi(portText);
    if (a.port < 1 || a.port > 65535) return std::nullopt;
  }
  // Host names ignore case, but paths and queries may not, so only the host is lowercased.
  a.host = lower(a.host);
  a.rest = url.substr(end);
  return a;
}

// Returns the https form of an address or throws LinkRefused. The result has a lowercase scheme
// and host and no default port, so different spellings of one host compare equal.
std::string UrlOpener::normalize(const std::string& url) {
  if (url.empty()) throw LinkRefused("no address to open");
  if (url.size() > MAX_URL_LENGTH)
    throw LinkRefused("address longer than " + std::to_string(MAX_URL_LENGTH) + " characters");
  if (hasSpaceOrControl(url)) throw LinkRefused("address holds spaces or control characters");
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) throw LinkRefused("not a web address: " + url);
  const std::string scheme = lower(url.substr(0, colon));
  // For "a/b:c" the slash before the colon fails here, so the text is reported as not being a web
  // address rather than as an unsupported scheme.
  for (unsigned char c : scheme)
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') throw LinkRefused("not a web address: " + url);
  const std::string rest = url.substr(colon + 1);  // after "scheme:"
  auto slashless = [&](const char* what) {
    if (!startsWith(rest, "//")) throw LinkRefused(std::string("malformed ") + what + " address: " + url);
    return rest.substr(2);
  };

  std::string https;
  if (scheme == "https") {
    https = url;
  } else if (scheme == "market") {
    std::string r = slashless("store");
    if (startsWith(r, "details?"))
      https = "https://play.google.com/store/apps/" + r;
    else if (startsWith(r, "search?"))
      https = "https://play.google.com/store/" + r;
    else
      throw LinkRefused("unknown store address: " + url);
  } else if (scheme == "itms-apps" || scheme == "itms-appss" || scheme == "itms" || scheme == "itmss") {
    https = "https://" + slashless("store");
  } else if (scheme == "amzn") {
    std::string r = slashless("store");
    if (!startsWith(r, "apps/android?")) throw LinkRefused("unknown store address: " + url);
    // Swaps the path but keeps the query: "apps/android?p=x" leaves "p=x" behind the new question
    // mark.
    https = "https://www.amazon.com/gp/mas/dl/android?" + r.substr(std::strlen("apps/android?"));
  } else {
    throw LinkRefused("only https addresses are opened, not " + scheme + ":");
  }

  // Rewritten store addresses pass through the same parser as plain https ones, so the host and
  // port rules hold for both.
  auto parsed = parseHttpsAddress(https);
  if (!parsed) throw LinkRefused("not a valid https address: " + url);
  std::string out = "https://" + parsed->host;
  if (parsed->port != 443) out += ":" + std::to_string(parsed->port);
  out += parsed->rest;
  if (out.size() > MAX_URL_LENGTH)
    throw LinkRefused("address longer than " + std::to_string(MAX_URL_LENGTH) + " characters");
  return out;
}

// Compares whole hosts without regard to case: an entry "b.c" does not admit "a.b.c". The port
// plays no part, and an address normalize() refuses is simply not allowed.
bool isAllowedLink(const std::string& url, const std::vector<std::string>& hosts) {
  std::string https;
  try {
    https = UrlOpener::normalize(url);
  } catch (const LinkRefused&) {
    return false;
  }
  auto parsed = parseHttpsAddress(https);
  if (!parsed) return false;
  for (const auto& h : hosts)
    if (lower(h) == parsed->host) return true;
  return false;
}

void UrlOpener::open(const std::string& url, const std::string& target) {
  LinkRequest request;
  request.url = normalize(url);
  request.target = target;
  request.argv = state().command;
  // The address is a single argument and no shell reads it, so characters such as '&' or ';' keep
  // their plain meaning.
  request.argv.push_back(request.url);
  logInfo("Opening " + request.url);
  launcher()->launch(request);
}

void UrlOpener::setLauncher(std::shared_ptr<LinkLauncher> launcher) {
  state().launcher = launcher ? std::move(launcher) : std::make_shared<SpawnLinkLauncher>();
}

std::shared_ptr<LinkLauncher> UrlOpener::launcher() {
  return state().launcher;
}

void UrlOpener::setCommand(std::vector<std::string> command) {
  state().command = command.empty() ? std::vector<std::string>{"xdg-open"} : std::move(command);
}

const std::vector<std::string>& UrlOpener::command() {
  return state().command;
}

void SpawnLinkLauncher::launch(const LinkRequest& request) {
  if (request.argv.empty()) throw LinkRefused("no opener command");
  std::vector<char*> argv;
  // The pointers refer to the strings in request, which must stay unchanged until the spawn call
  // returns.
  for (const auto& a : request.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Gives the child an empty input, so it cannot read from this program's terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so rc and not errno describes the failure.
  if (rc != 0) throw LinkRefused("cannot start " + request.argv[0] + ": " + std::strerror(rc));

  // The opener may run for a while (some hand over to the browser only when
  // it closes); collect its exit in the background.
  std::string name = request.argv[0];
  // Takes copies of pid and name, as this thread can outlive the request. Waiting for the child
  // also keeps it from remaining as a zombie.
  std::thread([pid, name] {
    // If waitpid fails, this stays 0, which reads as a successful exit and logs nothing.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
      logWarn(name + " could not open the address (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
  }).detach();
}

}  // namespace rt
