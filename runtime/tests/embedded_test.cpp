/*
 * Finds a compiled-in file by its path and parses it as JSON, then checks that a log capture sees
 * a warning.
 */
#include <gtest/gtest.h>

#include "embedded_rt_test_data.h"
#include "rt/log.h"
#include "rt/value.h"

TEST(Embedded, FilesAreCompiledInByRelativePath) {
  const auto& files = rt_embedded_rt_test_data();
  const rt::EmbeddedFile* sample = nullptr;
  for (auto& f : files)
    if (f.path == "sample.json") sample = &f;
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(rt::Value::fromJson(sample->data).get("hello").asString(), "world");
  // The byte just past the counted size must be zero, so the data can also be read as a C string.
  EXPECT_EQ(sample->data.data()[sample->data.size()], '\0');
}

TEST(RuntimeLog, CaptureSeesMessages) {
  rt::LogCapture cap;
  rt::logWarn("store entry repaired");
  EXPECT_TRUE(cap.contains("store entry repaired"));
}
