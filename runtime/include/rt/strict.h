// Strict mode for tests: every request for a symbol, class, child or frame
// label that does not exist is recorded (it still throws or logs as usual),
// so a test can assert that the game never asked for missing art even where
// the game catches the error and goes on. Asking first (Library::hasSymbol,
// Container::findChild, MovieClip::hasLabel) records nothing.
#pragma once

#include <string>
#include <vector>

namespace rt::strict {

void enable(bool on = true);
bool enabled();
// Records one miss ("label 'walk' on customerMC") when strict mode is on.
void recordMiss(std::string what);
std::vector<std::string> misses();
void clearMisses();

}  // namespace rt::strict
