// Linked into every test program: strict-mode misses that a test never
// looked at (through Harness::misses or rt::strict::misses) fail that test
// when its harness ends, so game code asking for missing art cannot pass
// unnoticed.
#include <gtest/gtest.h>

#include "rt/strict.h"

namespace {

[[maybe_unused]] const bool kInstalled = [] {
  rt::strict::setUnreadReporter([](const std::vector<std::string>& unread) {
    ADD_FAILURE() << "the library was asked for " << unread.size()
                  << " missing symbol(s), child(ren) or label(s) that the test never checked: "
                  << ::testing::PrintToString(unread);
  });
  return true;
}();

}  // namespace
