// The game's log as a player or maintainer meets it: problems on stderr, every
// line in a log file that stays small.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "api/utils/Tracer.h"
#include "core/GameLog.h"
#include "rt/log.h"
#include "rt/storage.h"

namespace slush {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no exception, so a missing log shows up
// as a failed search in the test that reads it.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The log writes and the test reads through the same FILE, so the pending output is flushed and
// the position set back to the start before the first fread. Reading stops at the end of the file,
// where later lines would follow on.
std::string readConsole(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string out;
  char buf[512];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
  return out;
}

// Each test gets its own folder, named after the process and the test, and a temporary file in
// place of stderr. The tests build their GameLog as a local, so it is gone before TearDown closes
// that file.
class GameLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("slush-log-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    console = std::tmpfile();
    ASSERT_NE(console, nullptr);
    // setSink hands back the sink it replaces. It is kept here because TearDown has to put it back
    // for the tests that follow.
    previousSink = Tracer::setSink(nullptr);
  }
  void TearDown() override {
    Tracer::setSink(std::move(previousSink));
    std::fclose(console);
    fs::remove_all(dir);
  }
  GameLog::Options options(bool verbose = false) {
    GameLog::Options o;
    o.verbose = verbose;
    o.folder = dir / "logs";
    o.console = console;
    return o;
  }

  fs::path dir;
  std::FILE* console = nullptr;
  Tracer::Sink previousSink;
};

TEST_F(GameLogTest, ADamagedSlotFileIsReportedOnTheConsoleAndInTheFile) {
  fs::create_directories(dir / "saves");
  // The stream is a temporary, closed at the end of this statement, so the broken text is on disk
  // before the store opens the slot.
  std::ofstream(dir / "saves" / "slot1.json") << "{\"rank\": 3,";  // cut off mid-write
  GameLog log(options());
  // The store reports through the runtime's log, so its lines reach the GameLog only while this
  // sink is installed. The former one goes back once the store is done.
  const rt::LogSink before = Tracer::installRuntimeLogSink();
  auto& store = rt::LocalStore::instance();
  store.setRoot(dir / "saves");
  auto entry = store.open("slot1");
  EXPECT_EQ(entry->data.size(), 0u);
  store.reset();
  // The store outlives this test, so it is moved off the folder that TearDown deletes.
  store.setBackend(std::make_shared<rt::MemoryStoreBackend>());
  rt::setLogSink(before);

  const std::string shown = readConsole(console);
  const std::string kept = readAll(log.filePath());
  EXPECT_NE(shown.find("kept aside"), std::string::npos) << shown;
  EXPECT_NE(kept.find("kept aside"), std::string::npos) << kept;
  EXPECT_NE(shown.find("slot1"), std::string::npos) << shown;
}

TEST_F(GameLogTest, TheConsoleHearsEveryLineOnlyWhenVerbose) {
  for (bool verbose : {false, true}) {
    std::FILE* fresh = std::tmpfile();
    GameLog::Options o = options(verbose);
    o.console = fresh;
    {
      // The inner scope ends the log before its output is read.
      GameLog log(o);
      Tracer::info("Opening the shop");
      Tracer::warn("The blender is hot");
      Tracer::error("The cup fell");
    }
    const std::string shown = readConsole(fresh);
    std::fclose(fresh);
    EXPECT_EQ(shown.find("Opening the shop") != std::string::npos, verbose) << shown;
    EXPECT_NE(shown.find("The blender is hot"), std::string::npos);
    EXPECT_NE(shown.find("3:"), std::string::npos) << "error lines keep their mark";
    // The file always hears everything.
    EXPECT_NE(readAll(dir / "logs" / GameLog::FILE_NAME).find("Opening the shop"), std::string::npos);
  }
}

TEST_F(GameLogTest, TheFileRotatesIntoTwoFilesOfBoundedSize) {
  GameLog::Options o = options();
  // The sixty messages alone come to 890 bytes, over four times this limit, so one rotation is not
  // enough and older lines have to be dropped.
  o.maxBytes = 200;
  o.console = nullptr;
  {
    GameLog log(o);
    for (int i = 0; i < 60; ++i) Tracer::info("order " + std::to_string(i) + " served");
  }
  const fs::path current = dir / "logs" / GameLog::FILE_NAME;
  const fs::path older = dir / "logs" / (std::string(GameLog::FILE_NAME) + ".1");
  ASSERT_TRUE(fs::exists(older));
  EXPECT_LE(fs::file_size(current), 200u);
  EXPECT_LE(fs::file_size(older), 200u);
  EXPECT_NE(readAll(current).find("order 59 served"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "logs"), fs::directory_iterator()), 2);
}

TEST_F(GameLogTest, AFolderThatCannotBeMadeLeavesTheConsoleWorking) {
  // A plain file cannot have a folder below it, so creating "logs" there must fail. It lies beside
  // the test's folder, not in it, which is why the test removes it itself.
  std::ofstream(dir.string() + "-blocker") << "a file where the folder should be";
  GameLog::Options o = options();
  o.folder = fs::path(dir.string() + "-blocker") / "logs";
  GameLog log(o);
  EXPECT_FALSE(log.fileProblem().empty());
  Tracer::error("Still heard");
  EXPECT_NE(readConsole(console).find("Still heard"), std::string::npos);
  fs::remove(dir.string() + "-blocker");
}

}  // namespace
}  // namespace slush
