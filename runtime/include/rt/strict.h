// Strict mode for tests: every request for a symbol, class, child or frame
// label that does not exist is recorded (it still throws or logs as usual),
// so a test can assert that the game never asked for missing art even where
// the game catches the error and goes on. Asking first (Library::hasSymbol,
// Container::findChild, MovieClip::hasLabel) records nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt::strict {

void enable(bool on = true);
bool enabled();
// Records one miss ("label 'walk' on customerMC") when strict mode is on.
void recordMiss(std::string what);
// Every miss so far; reading them counts as having looked at them.
std::vector<std::string> misses();
void clearMisses();

// Misses nobody read through misses() are handed to the reporter by
// reportUnread(), which the headless harness calls when it ends, so a test
// fails when the game asked for missing art and the test never looked. The
// test programs install a reporter that fails the running test.
using Reporter = std::function<void(const std::vector<std::string>& unread)>;
Reporter setUnreadReporter(Reporter reporter);  // returns the one it replaces
void reportUnread();

}  // namespace rt::strict
