// How many damaged inputs a fuzz test tries: its everyday number in
// `make test`, or SLUSH_FUZZ_ROUNDS when set (`make soak` asks for far more).
#pragma once

#include <cstdlib>
#include <string>

namespace slush::test {

inline int fuzzRounds(int everyday) {
  const char* asked = std::getenv("SLUSH_FUZZ_ROUNDS");
  if (!asked || !*asked) return everyday;
  try {
    const int n = std::stoi(asked);
    return n > 0 ? n : everyday;
  } catch (const std::exception&) {
    return everyday;
  }
}

}  // namespace slush::test
