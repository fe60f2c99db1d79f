/*
 * Exercises the local store against a real temporary folder, and against a backend that fails on
 * request, to check what survives a flush, a crash, a damaged file or an awkward entry name. The
 * usual path is to open an entry, change its data, flush, and then compare the file's bytes or the
 * entry that a reopen yields. The store and the main queue are process-wide singletons, so the
 * fixture points the store at a new folder before a test and detaches it afterwards. A test that
 * needs another backend must install it before opening the entry it works on. The last test does
 * without the fixture and checks how the default root is derived from environment variables and
 * the app's folder name.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "rt/identity.h"
#include "rt/log.h"
#include "rt/main_queue.h"
#include "rt/storage.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file, so tests that
// care about existence check the folder or the path as well.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The stream closes on return, so the bytes are in the file before the test goes on to open it
// through the store.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> listFolder(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no defined order; sorting lets callers compare with a literal list and
  // index the names predictably.
  std::sort(names.begin(), names.end());
  return names;
}

// A save slot with the shapes the profile writes: numbers, texts, flags,
// per-customer and per-topping lists, rows, a mixed list and an object.
Value saveSlotLike() {
  Value v = Value::object();
  v.set("rank", 12);
  v.set("day", 31);
  v.set("tips", 123456);
  v.set("playername", "Zed O'Neil-2");
  v.set("character", "custom");
  v.set("lobbytrim", 0xC580FFu);
  v.set("hasnewclothing", true);
  v.set("visitedshop", false);
  // 81 entries that cycle through 0 to 5, so the last one, index 80, holds 80 % 6 = 2.
  Value stars = Value::array();
  for (int i = 0; i <= 80; ++i) stars.push(i % 6);
  v.set("stars", stars);
  Value toppings = Value::array();
  for (int i = 0; i < 53; ++i) toppings.push(i % 2);
  v.set("toppings", toppings);
  v.set("bonuses", Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "blender2", "cups"}));
  v.set("inventory", Value::array({Value::array({"wall1", 0, 1, 1, 0}), Value::array({"floor1", 0, 1, 1, 0})}));
  v.set("clothinginventory", Value::array({"shirt_a", "hat_b"}));
  v.set("medalsEarned", Value::array());
  v.set("workerdata", Value::object({{"gender", "female"}, {"skin", 0xF5C9A0u}, {"glasses", false}}));
  // As a double this sum is 0.30000000000000004, not 0.3, so a writer that rounds to fewer than 17
  // significant digits would lose it.
  v.set("fraction", 0.1 + 0.2);
  return v;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/rt-store-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    LocalStore::instance().setRoot(dir);
  }
  void TearDown() override {
    // The queue outlives the test; anything still queued here would otherwise run in the middle of
    // a later one.
    MainQueue::instance().drain();
    // Moves the singleton off the folder before the folder is removed, so a later flush cannot
    // write into a deleted path.
    LocalStore::instance().setBackend(std::make_shared<MemoryStoreBackend>());
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir, ec);
  }
  // Opens as a fresh run of the game would.
  std::shared_ptr<StoreEntry> reopen(const std::string& name, const std::string& path = "/") {
    // Without the reset, open would hand back the live entry and a test would compare memory with
    // itself instead of with the disk.
    LocalStore::instance().reset();
    return LocalStore::instance().open(name, path);
  }
  fs::path dir;
};

}  // namespace

TEST_F(StoreTest, SaveSlotRoundTripsThroughDisk) {
  auto so = LocalStore::instance().open("sampleentry1");
  EXPECT_TRUE(so->data.isObject());
  EXPECT_EQ(so->data.size(), 0u);
  so->data = saveSlotLike();
  EXPECT_EQ(so->flush(15360), FlushResult::Flushed);
  EXPECT_EQ(listFolder(dir), std::vector<std::string>{"sampleentry1.json"});

  auto again = reopen("sampleentry1");
  // The old entry is still held by so, which means its address cannot have been reused; different
  // pointers prove that a new entry was built.
  EXPECT_NE(again.get(), so.get());
  EXPECT_EQ(again->data, saveSlotLike());
  EXPECT_DOUBLE_EQ(again->data.get("lobbytrim").getNumber(), 0xC580FF);
  // Exact comparison on purpose: EXPECT_DOUBLE_EQ would accept a result a few units off in the
  // last place.
  EXPECT_EQ(again->data.get("fraction").getNumber(), 0.1 + 0.2);
}

TEST_F(StoreTest, OneLiveEntryPerNameAndPath) {
  auto& store = LocalStore::instance();
  // Leaving out the path, passing "/" and passing "" must all lead to one entry, while "/other"
  // under the same name is a separate one.
  auto a = store.open("QualitySetting");
  auto b = store.open("QualitySetting", "/");
  auto c = store.open("QualitySetting", "");
  auto other = store.open("QualitySetting", "/other");
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a.get(), c.get());
  EXPECT_NE(a.get(), other.get());
  a->data.set("quality", "MEDIUM");
  EXPECT_EQ(b->data.get("quality").getString(), "MEDIUM");
  EXPECT_TRUE(other->data.get("quality").isUndefined());
  // Data written but not flushed stays in the live entry for the run.
  EXPECT_EQ(store.open("QualitySetting")->data.get("quality").getString(), "MEDIUM");
}

TEST_F(StoreTest, CrashBeforeRenameLeavesOldFile) {
  auto so = LocalStore::instance().open("sampleentry2");
  so->data.set("rank", 3);
  ASSERT_EQ(so->flush(), FlushResult::Flushed);
  const std::string before = readFile(dir / "sampleentry2.json");

  // Has no base class, so a handler for std::exception or StoreError on the way out of flush
  // cannot catch it, and it reaches the test as itself.
  struct PowerCut {};
  auto backend = std::make_shared<FileStoreBackend>(dir);
  backend->setWriteHook([](FileStoreBackend::WriteStage s) {
    // Throwing at this stage ends the flush after the temporary file is written but before it
    // takes the entry's name.
    if (s == FileStoreBackend::WriteStage::TempWritten) throw PowerCut{};
  });
  LocalStore::instance().setBackend(backend);
  auto crashing = LocalStore::instance().open("sampleentry2");
  crashing->data.set("rank", 4);
  // This key is absent from the saved file, so finding it on the next run would show that the
  // broken write had leaked in.
  crashing->data.set("tips", 999);
  EXPECT_THROW(crashing->flush(), PowerCut);
  // The new bytes sit in a temporary file; the entry's own file is untouched.
  EXPECT_EQ(listFolder(dir).size(), 2u);
  EXPECT_EQ(readFile(dir / "sampleentry2.json"), before);

  // Next run: the old data opens, and the broken write's leftover goes.
  LocalStore::instance().setRoot(dir);
  auto next = LocalStore::instance().open("sampleentry2");
  EXPECT_EQ(next->data.get("rank").getNumber(), 3);
  EXPECT_FALSE(next->data.hasOwn("tips"));
  EXPECT_EQ(listFolder(dir), std::vector<std::string>{"sampleentry2.json"});
}

TEST_F(StoreTest, CrashAfterRenameHasNewFile) {
  auto backend = std::make_shared<FileStoreBackend>(dir);
  struct PowerCut {};
  backend->setWriteHook([](FileStoreBackend::WriteStage s) {
    // By this stage the new file already has its final name, so flush throws and yet the data is
    // saved: the next open finds rank 7.
    if (s == FileStoreBackend::WriteStage::Renamed) throw PowerCut{};
  });
  LocalStore::instance().setBackend(backend);
  auto so = LocalStore::instance().open("sampleentry3");
  so->data.set("rank", 7);
  EXPECT_THROW(so->flush(), PowerCut);
  LocalStore::instance().setRoot(dir);
  EXPECT_EQ(LocalStore::instance().open("sampleentry3")->data.get("rank").getNumber(), 7);
}

TEST_F(StoreTest, UnreadableFileIsKeptAsideAndEntryOpensEmpty) {
  // The brackets balance, so the text is valid JSON and just its depth is at fault: 100 lists
  // inside one object make 101 levels.
  std::string deep(100, '[');
  deep += std::string(100, ']');
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not JSON", std::string("{\"rank\": 5, \"tips\": \x01\xff garbage", 30)},
      {"truncated", "{\"rank\": 5, \"stars\": [1, 2"},
      {"a list, not an object", "[1, 2, 3]"},
      {"nested too deep", "{\"a\": " + deep + "}"},
      {"empty file", ""},
      {"larger than the store keeps", "{\"pad\": \"" + std::string(LocalStore::MAX_ENTRY_BYTES, 'x') + "\"}"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with a clean folder, so the file counts below cannot include the previous
    // case's leftovers.
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "sampleentry1.json", c.bytes);
    // Has to exist before the reopen, since that is when the message is logged.
    LogCapture log;
    auto so = reopen("sampleentry1");
    EXPECT_TRUE(so->data.isObject());
    EXPECT_EQ(so->data.size(), 0u);
    EXPECT_TRUE(log.contains("kept aside")) << log.text();

    auto names = listFolder(dir);
    ASSERT_EQ(names.size(), 1u);
    // rfind with position 0 can match at the very start only, which makes this a prefix test; the
    // rest of the name is left to the store.
    EXPECT_EQ(names[0].rfind("sampleentry1.json.unreadable-", 0), 0u) << names[0];
    EXPECT_EQ(readFile(dir / names[0]), c.bytes);
    EXPECT_EQ(so->keptAsideAs(), names[0]);  // for telling the player

    // Saving again writes a fresh file and leaves the damaged one alone.
    so->data.set("rank", 1);
    so->flush();
    EXPECT_EQ(listFolder(dir).size(), 2u);
    EXPECT_EQ(readFile(dir / names[0]), c.bytes);
    // The reopen must pick the fresh file and not mistake the one kept aside for the entry.
    EXPECT_EQ(reopen("sampleentry1")->data.get("rank").getNumber(), 1);
  }
}

TEST_F(StoreTest, SecondDamagedFileGetsItsOwnAsideName) {
  // The first reopen moves the damaged file away, so the second round creates a new file under the
  // same name. The two aside names must differ even though they are made in quick succession, or
  // one file would replace the other.
  for (int i = 0; i < 2; ++i) {
    writeFile(dir / "sampleentry1.json", "broken " + std::to_string(i));
    LogCapture log;
    reopen("sampleentry1");
  }
  auto names = listFolder(dir);
  ASSERT_EQ(names.size(), 2u);
  // Compared as a set because the sorted aside names need not follow the order in which they were
  // made.
  std::set<std::string> contents{readFile(dir / names[0]), readFile(dir / names[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1"}));
}

TEST_F(StoreTest, PendingFlushReportsLater) {
  auto faulty = std::make_shared<FaultyStoreBackend>();
  LocalStore::instance().setBackend(faulty);
  auto so = LocalStore::instance().open("sampleentry1");
  std::vector<std::string> codes;
  so->listen(EventType::STATUS, [&](Event& e) { codes.push_back(static_cast<StatusEvent&>(e).code); });

  so->data.set("rank", 2);
  // Arms a single flush, which is why the call is repeated before the second one further down.
  faulty->answerPendingNext();
  EXPECT_EQ(so->flush(15360), FlushResult::Pending);
  EXPECT_EQ(faulty->pendingCount(), 1u);
  // Settling queues the answer and does not deliver it; the listener runs when the main queue is
  // drained.
  faulty->settlePending(true);
  EXPECT_TRUE(codes.empty()) << "the answer waits for the next tick";
  MainQueue::instance().drain();
  EXPECT_EQ(codes, std::vector<std::string>{FLUSH_SUCCESS});
  // Reads through the wrapped backend to see what was really stored, independent of the live
  // entry.
  EXPECT_EQ(Value::fromJson(faulty->inner().read("sampleentry1.json", 1 << 20).bytes).get("rank").getNumber(), 2);

  so->data.set("rank", 3);
  faulty->answerPendingNext();
  EXPECT_EQ(so->flush(), FlushResult::Pending);
  faulty->settlePending(false);
  MainQueue::instance().drain();
  EXPECT_EQ(codes, (std::vector<std::string>{FLUSH_SUCCESS, FLUSH_FAILED}));
  // The failed flush leaves rank 2 in the backend while the live entry keeps 3, so a later flush
  // can still save the newer value.
  EXPECT_EQ(Value::fromJson(faulty->inner().read("sampleentry1.json", 1 << 20).bytes).get("rank").getNumber(), 2);
  EXPECT_EQ(so->data.get("rank").getNumber(), 3) << "memory is never rolled back";
}

TEST_F(StoreTest, FlushOutcomes) {
  auto faulty = std::make_shared<FaultyStoreBackend>();
  LocalStore::instance().setBackend(faulty);
  auto so = LocalStore::instance().open("sampleentry1");
  so->data.set("rank", 1);

  EXPECT_EQ(so->flush(15360), FlushResult::Flushed);
  EXPECT_EQ(faulty->writesDone(), 1u);

  // Applies to one flush and then clears itself, unlike the full-disk switch below, which lasts
  // until it is turned off.
  faulty->failNextFlush("saving is switched off");
  try {
    so->flush();
    // FAIL records the failure and returns from the test, so the handler below never sees it.
    FAIL() << "expected a refusal";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind, StoreError::Kind::Refused);
    EXPECT_STREQ(e.what(), "saving is switched off");
  }
  EXPECT_EQ(so->flush(), FlushResult::Flushed) << "a refusal affects one flush only";

  faulty->setDiskFull(true);
  // Two attempts show that the full disk is a lasting state and that a failed flush does not clear
  // it.
  for (int i = 0; i < 2; ++i) {
    try {
      so->flush();
      FAIL() << "expected a full disk";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind, StoreError::Kind::DiskFull);
    }
  }
  faulty->setDiskFull(false);
  EXPECT_EQ(so->flush(), FlushResult::Flushed);
  // The three are the first flush, the one after the refusal and the one after the disk is freed;
  // refused and full-disk attempts do not count.
  EXPECT_EQ(faulty->writesDone(), 3u);
}

TEST_F(StoreTest, FileBackendRefusesWhenAskedForMoreThanTheDiskHolds) {
  auto so = LocalStore::instance().open("sampleentry1");
  so->data.set("rank", 1);
  try {
    // 2^62 bytes is about 4.6 exabytes, more than a disk has free, so the request fails before the
    // entry's file appears. The cast matters, because shifting a plain int that far is undefined.
    so->flush(size_t(1) << 62);
    FAIL() << "expected a full disk";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind, StoreError::Kind::DiskFull);
  }
  EXPECT_FALSE(fs::exists(dir / "sampleentry1.json"));
}

TEST_F(StoreTest, OversizedOrNonObjectDataIsNotWritten) {
  auto so = LocalStore::instance().open("big");
  // The text alone is as long as the limit, so with its key and braces the entry must be too
  // large.
  so->data.set("pad", std::string(LocalStore::MAX_ENTRY_BYTES, 'x'));
  try {
    so->flush();
    FAIL();
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind, StoreError::Kind::TooLarge);
  }
  so->data = Value(5);
  EXPECT_THROW(so->flush(), StoreError);
  // Turns the data back into an empty object even though it was a number, so the next flush
  // succeeds and writes exactly two bytes.
  so->clear();
  EXPECT_EQ(so->flush(), FlushResult::Flushed);
  EXPECT_EQ(readFile(dir / "big.json"), "{}");
}

TEST_F(StoreTest, ClearAndDeleteFile) {
  auto so = LocalStore::instance().open("sampleentry1");
  so->data = saveSlotLike();
  so->flush();
  so->clear();
  EXPECT_EQ(so->data.size(), 0u);
  EXPECT_EQ(reopen("sampleentry1")->data, saveSlotLike()) << "clear alone does not touch the file";

  // The reopen above made a new live entry, and this returns it; so still points at the entry of
  // the earlier run.
  auto again = LocalStore::instance().open("sampleentry1");
  again->deleteFile();
  EXPECT_EQ(again->data.size(), 0u);
  EXPECT_FALSE(fs::exists(dir / "sampleentry1.json"));
  EXPECT_NO_THROW(again->deleteFile()) << "deleting a missing file is fine";
  EXPECT_EQ(reopen("sampleentry1")->data.size(), 0u);
}

TEST_F(StoreTest, NamesMapToSafeDistinctFiles) {
  // Several pairs are chosen to collide under a careless scheme: a slash in the name against the
  // same split between name and path, and names that already contain what looks like an escaped
  // slash. The name with a zero byte gives its length, 8, because the string would otherwise stop
  // after three characters.
  const std::pair<std::string, std::string> inputs[] = {
      {"sampleentry1", "/"},
      {"../../etc/passwd", "/"},
      {"a/b", "/"},
      {"a_2Fb", "/"},
      {"..", "/"},
      {".", "/"},
      {".hidden", "/"},
      {"a", "/b"},
      {"a@_2Fb", "/"},
      {"a", "/../.."},
      {std::string("nul\0byte", 8), "/"},
      {"caf\xc3\xa9 slot", "/"},
      {"a\\b", "/"},
  };
  std::set<std::string> files;
  for (auto& [name, path] : inputs) {
    std::string f = LocalStore::fileNameFor(name, path);
    EXPECT_EQ(f, LocalStore::fileNameFor(name, path)) << "deterministic";
    EXPECT_EQ(f.find('/'), std::string::npos) << f;
    EXPECT_EQ(f.find('\\'), std::string::npos) << f;
    // Rules out hidden files as well as "." and "..".
    EXPECT_NE(f[0], '.') << f;
    EXPECT_EQ(f.find(".."), std::string::npos) << f;
    // insert reports false when the name is already in the set, so each file name is checked
    // against all those before it.
    EXPECT_TRUE(files.insert(f).second) << "collision: " << f;

    auto so = LocalStore::instance().open(name, path);
    // Storing the name as data lets the loop further down prove that each file leads back to its
    // own entry.
    so->data.set("who", name);
    so->flush();
  }
  EXPECT_EQ(LocalStore::fileNameFor("sampleentry1"), "sampleentry1.json");
  // Everything landed inside the store folder, one file per entry.
  auto listed = listFolder(dir);
  // Equality in both directions: no entry lacks its file, and no temporary file is left behind.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
  for (auto& [name, path] : inputs) EXPECT_EQ(reopen(name, path)->data.get("who").getString(), name);

  EXPECT_THROW(LocalStore::instance().open(""), StoreError);
  EXPECT_THROW(LocalStore::instance().open(std::string(300, 'a')), StoreError);
  EXPECT_THROW(LocalStore::instance().open("slot", "/" + std::string(100, '/')), StoreError);
}

TEST_F(StoreTest, SymlinkInStoreFolderIsNotFollowed) {
  writeFile(dir / "target.txt", "{\"rank\": 9}");
  // The link carries the entry's own file name and leads to valid JSON, so following it would show
  // up as a rank of 9 instead of an empty entry.
  fs::create_symlink(dir / "target.txt", dir / "sampleentry1.json");
  LogCapture log;
  auto so = reopen("sampleentry1");
  EXPECT_EQ(so->data.size(), 0u);
  EXPECT_TRUE(log.contains("symbolic link")) << log.text();
  EXPECT_EQ(readFile(dir / "target.txt"), "{\"rank\": 9}");
  so->data.set("rank", 1);
  so->flush();
  // Saving must not write through the link either, so the target keeps its bytes.
  EXPECT_EQ(readFile(dir / "target.txt"), "{\"rank\": 9}");
}

TEST_F(StoreTest, AFileThatCannotBeOpenedJustNowIsLeftAloneAndNeverWrittenOver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs descriptors of its own";
#else
  auto so = LocalStore::instance().open("sampleentry4");
  so->data.set("rank", 12);
  ASSERT_EQ(so->flush(), FlushResult::Flushed);
  const std::string saved = readFile(dir / "sampleentry4.json");
  // Drops the live entry; otherwise the open below would return it without needing a file
  // descriptor at all.
  LocalStore::instance().reset();

  // Out of file descriptors: the open fails for a passing reason.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  std::vector<int> held;
  rlimit tight = before;
  // Lowers the soft limit and leaves the hard one, so the old value can be restored later without
  // special rights.
  tight.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  // Takes every free descriptor: with a limit of 64 the highest number is 63, and open fails once
  // none is left.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
  LogCapture log;
  auto blocked = LocalStore::instance().open("sampleentry4");
  // The descriptors and the limit come back before the checks, because listing the folder and
  // reading the file need descriptors too.
  for (int fd : held) ::close(fd);
  setrlimit(RLIMIT_NOFILE, &before);

  EXPECT_TRUE(blocked->isUnavailable());
  EXPECT_EQ(blocked->data.size(), 0u);
  EXPECT_TRUE(log.contains("cannot be opened just now")) << log.text();
  blocked->data.set("rank", 1);
  // Descriptors are free again by now, yet the entry still refuses: it never saw the saved data,
  // so writing or deleting would destroy it.
  EXPECT_THROW(blocked->flush(), StoreError);
  EXPECT_THROW(blocked->deleteFile(), StoreError);
  EXPECT_EQ(listFolder(dir), std::vector<std::string>{"sampleentry4.json"});
  EXPECT_EQ(readFile(dir / "sampleentry4.json"), saved);
  // The next run reads it as it was.
  EXPECT_EQ(reopen("sampleentry4")->data.get("rank").getNumber(), 12);
#endif
}

TEST(StoreRoot, FollowsXdgDataHome) {
  struct Env {
    const char* name;
    std::string saved;
    bool had;
    // Remembers whether the variable was set at all, since an empty value and an unset one have to
    // be restored differently.
    explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
      // Takes a copy because later setenv calls may invalidate the pointer getenv returns.
      if (had) saved = std::getenv(n);
    }
    ~Env() {
      if (had)
        setenv(name, saved.c_str(), 1);
      else
        unsetenv(name);
    }
  } xdg("XDG_DATA_HOME"), home("HOME");
  // The identity is global to the process and is put back by hand at the end; the checks between
  // are EXPECTs, which do not return early.
  const AppIdentity before = appIdentity();
  setAppIdentity({.folderName = "sampleapp", .userAgent = "sampleapp", .windowTitle = "Sample"});

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(defaultStoreRoot(), fs::path("/data/xdg/sampleapp"));
  // The XDG rules call for absolute paths, so a relative value is ignored and the root falls back
  // to the one under HOME.
  setenv("XDG_DATA_HOME", "relative/dir", 1);
  EXPECT_EQ(defaultStoreRoot(), fs::path("/home/player/.local/share/sampleapp"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultStoreRoot(), fs::path("/home/player/.local/share/sampleapp"));
  EXPECT_THROW(setAppIdentity({.folderName = "../elsewhere"}), std::invalid_argument);
  // The rejected identity must not have replaced the earlier one, even in part.
  EXPECT_EQ(appIdentity().folderName, "sampleapp");
  setAppIdentity(before);
}
