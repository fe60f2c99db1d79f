/*
 * Tests how FileReference saves, browses and loads through a dialog backend and reports the
 * outcome as events. Answers travel through the process-wide MainQueue, so a test asks, drains the
 * queue and then looks at the recorded events. ScriptedDialogBackend supplies prepared answers,
 * while SpawnDialogBackend runs a real child program, here a small shell script. Misuse of the
 * calls throws at once, whereas failures of files or dialogs arrive as IO_ERROR events.
 */
#include "rt/file_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "rt/main_queue.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Gives each test its own temporary directory and an empty main queue, and collects the events of
// the references under test.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the directory name is valid only after the
    // call.
    std::string tmpl = (fs::temp_directory_path() / "rt-dialog-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    MainQueue::instance().drain();
  }
  void TearDown() override {
    // Jobs still waiting are run while the directory and the event list exist, so they cannot
    // reach into the next test.
    MainQueue::instance().drain();
    fs::remove_all(dir);
  }

  // Records the events a reference sends.
  std::shared_ptr<FileReference> reference(std::shared_ptr<FileDialogBackend> backend) {
    auto ref = std::make_shared<FileReference>(std::move(backend));
    for (const char* type : {EventType::COMPLETE, EventType::IO_ERROR, FileReference::SELECT, FileReference::CANCEL})
      ref->listen(type, [this](Event& e) {
        events.push_back(e.type);
        // Only error events carry a text. It stays in lastError until the next error, even when
        // the event list is cleared.
        if (auto* err = dynamic_cast<ErrorEvent*>(&e)) lastError = err->text;
      });
    return ref;
  }

  // Drains the main queue until an event came, for answers from threads.
  void waitForEvent() {
    // The deadline keeps a missing answer from hanging the run; the list then stays empty and the
    // caller's comparison fails.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (events.empty() && std::chrono::steady_clock::now() < until) {
      MainQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // A stand-in for the dialog program: records its arguments, prints
  // `answer` and exits with `status`.
  std::string fakeProgram(const std::string& answer, int status) {
    // The file is named after the exit status, so a second program with the same status overwrites
    // the first. Use one status at a time, or wait until the earlier program has finished.
    fs::path script = dir / ("dialog-" + std::to_string(status));
    // The script writes one argument per line, which shows where each argument begins and ends.
    // The answer stands in single quotes and must not contain one. The stream closes at the end of
    // this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir / "args").string()
                          << "'\nprintf '%s\\n' '" << answer << "'\nexit " << status << "\n";
    ::chmod(script.c_str(), 0755);
    return script.string();
  }

  fs::path dir;
  std::vector<std::string> events;
  std::string lastError;
};

TEST_F(FileDialogTest, SavesThePickedFileAndReportsEachOutcomeBetweenFrames) {
  auto dialogs = std::make_shared<ScriptedDialogBackend>();
  auto ref = reference(dialogs);
  const fs::path target = dir / "slot2.sbk";
  std::ofstream(target) << "old";

  dialogs->answerNext(DialogAnswer::chosen(target.string()));
  // The length is given because the data contains a zero byte, which would otherwise end the
  // string early.
  ref->save(std::string("\x78\x9c\x00new", 6), "slot2.sbk", {{"Sample Backup Files", "*.sbk"}});
  EXPECT_TRUE(events.empty());  // nothing before the queue is drained
  // The save is still waiting for its answer, and a reference handles one dialog at a time.
  EXPECT_THROW(ref->browse(), std::logic_error);
  MainQueue::instance().drain();
  ASSERT_EQ(events, std::vector<std::string>{EventType::COMPLETE});
  EXPECT_EQ(readAll(target), std::string("\x78\x9c\x00new", 6));
  EXPECT_EQ(ref->name(), "slot2.sbk");
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_TRUE(dialogs->requests[0].save);
  EXPECT_EQ(dialogs->requests[0].suggestedName, "slot2.sbk");
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "slot2.sbk");  // no temporary file left

  struct Case {
    DialogAnswer answer;
    const char* event;
  };
  // The last case picks a path in a directory that does not exist, so the dialog succeeds and the
  // write fails.
  const Case cases[] = {
      {DialogAnswer::cancelled(), FileReference::CANCEL},
      {DialogAnswer::failed("no display"), EventType::IO_ERROR},
      {DialogAnswer::chosen((dir / "missing" / "x.sbk").string()), EventType::IO_ERROR},
  };
  for (const Case& c : cases) {
    events.clear();
    dialogs->answerNext(c.answer);
    ref->save("bytes", "x.sbk");
    MainQueue::instance().drain();
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
  // None of the three unsuccessful saves may disturb the file written before.
  EXPECT_EQ(readAll(target), std::string("\x78\x9c\x00new", 6));
}

TEST_F(FileDialogTest, OpensAndReadsThePickedFileWithinItsLimit) {
  auto dialogs = std::make_shared<ScriptedDialogBackend>();
  auto ref = reference(dialogs);
  const fs::path file = dir / "backup.sbk";
  std::ofstream(file) << "0123456789";

  // Loading before a choice is a programming error and throws. After a choice, browse reports
  // SELECT and reads nothing; load then fetches the bytes and reports COMPLETE.
  EXPECT_THROW(ref->load(), std::logic_error);  // nothing selected yet
  dialogs->answerNext(DialogAnswer::chosen(file.string()));
  ref->browse({{"Sample Backup Files", "*.sbk"}});
  MainQueue::instance().drain();
  ASSERT_EQ(events, std::vector<std::string>{FileReference::SELECT});
  EXPECT_EQ(dialogs->requests.at(0).filters.at(0).pattern, "*.sbk");
  ref->load();
  MainQueue::instance().drain();
  EXPECT_EQ(events.back(), EventType::COMPLETE);
  EXPECT_EQ(ref->data(), "0123456789");

  events.clear();
  ref->load(9);  // one byte too many
  MainQueue::instance().drain();
  EXPECT_EQ(events, std::vector<std::string>{EventType::IO_ERROR});
  EXPECT_NE(lastError.find("larger than 9"), std::string::npos) << lastError;

  // A directory and a missing file can both be picked. The error comes only from load, after the
  // SELECT event, so the last event is the one compared.
  for (const fs::path& bad : {dir, dir / "gone.sbk"}) {
    events.clear();
    dialogs->answerNext(DialogAnswer::chosen(bad.string()));
    ref->browse();
    MainQueue::instance().drain();
    ref->load();
    MainQueue::instance().drain();
    EXPECT_EQ(events.back(), EventType::IO_ERROR) << bad;
  }
}

TEST_F(FileDialogTest, AnAbandonedDialogNeverAnswers) {
  auto dialogs = std::make_shared<ScriptedDialogBackend>();
  auto ref = reference(dialogs);
  // The held answer stands for a dialog that is still open; release delivers it after the
  // reference has been cancelled. Then neither an event nor a file may appear, and not even CANCEL
  // is sent.
  dialogs->holdNext();
  dialogs->answerNext(DialogAnswer::chosen((dir / "late.sbk").string()));
  ref->save("late", "late.sbk");
  EXPECT_TRUE(ref->busy());
  ref->cancel();
  EXPECT_FALSE(ref->busy());
  dialogs->release();
  MainQueue::instance().drain();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(fs::exists(dir / "late.sbk"));

  // A reference dropped while its dialog is open is left alone too.
  auto other = std::make_shared<FileReference>(dialogs);
  dialogs->holdNext();
  other->browse();
  other.reset();
  dialogs->release();
  EXPECT_NO_THROW(MainQueue::instance().drain());
}

TEST_F(FileDialogTest, RunsTheDialogProgramWithAnArgumentVector) {
  // The name holds a space and shell syntax. It must reach the program as one unchanged argument,
  // with nothing in it executed, or a file called "pwned" would appear.
  const std::string tricky = "my backup; $(touch pwned) `id`.sbk";
  const fs::path picked = dir / "picked.sbk";
  auto chosen = std::make_shared<SpawnDialogBackend>(fakeProgram(picked.string(), 0));
  auto ref = reference(chosen);
  ref->save("bytes", tricky, {{"Sample Backup Files", "*.sbk"}});
  waitForEvent();
  ASSERT_EQ(events, std::vector<std::string>{EventType::COMPLETE}) << lastError;
  EXPECT_EQ(readAll(picked), "bytes");
  EXPECT_EQ(readAll(dir / "args"), "--file-selection\n--save\n--confirm-overwrite\n--title=Save\n--filename=" + tricky +
                                       "\n--file-filter=Sample Backup Files | *.sbk\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));

  struct Case {
    std::string program;
    const char* event;
  };
  // Exit status 1 means that the user cancelled. Another non-zero status, success without a file
  // name and a program that cannot be started are errors.
  const Case cases[] = {
      {fakeProgram("", 1), FileReference::CANCEL},
      {fakeProgram("", 3), EventType::IO_ERROR},
      {fakeProgram("", 0), EventType::IO_ERROR},  // exit 0 but no file named
      {(dir / "no-such-dialog").string(), EventType::IO_ERROR},
  };
  for (const Case& c : cases) {
    events.clear();
    auto r = reference(std::make_shared<SpawnDialogBackend>(c.program));
    r->browse();
    waitForEvent();
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.program;
  }
}

}  // namespace
