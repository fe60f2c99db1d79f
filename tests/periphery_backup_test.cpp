// Save-slot backups behind their switch: a slot written to a file and read
// back into an empty slot with the real profile, the panels' states, files
// that are not backups of this game, and a store that waits or refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "api/assets/SmartButton.h"
#include "api/utils/AMF3Codec.h"
#include "api/utils/BackupFile.h"
#include "api/utils/BackupUtility.h"
#include "profile_fixture.h"
#include "rt/file_dialog.h"
#include "rt/main_queue.h"
#include "rt/storage.h"
#include "support/MenuFixture.h"
#include "utils/APIHelper.h"
#include "utils/BackupSlotKeys.h"

namespace slush {
namespace {

namespace fs = std::filesystem;

const char* const PREFIX = "gaffosslushmonthd";

class BackupTest : public ::testing::Test {
 protected:
  BackupTest() {
    std::string pattern = (fs::temp_directory_path() / "slush-backup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temp folder");
    dir = pattern;
    rt::LocalStore::instance().setBackend(store);
    backup.dialogs = dialogs;
    backup.restoreKeys = BackupSlotKeys::profileKeys();
  }
  ~BackupTest() override {
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Lets the dialog's answer and the file's bytes arrive.
  void settle() { menu.h.step(2); }
  void press(const std::shared_ptr<SmartButton>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->visible());
    menu.h.pressCentreOf(*button);
    menu.h.release(0, 0);
  }
  static std::string label(const std::shared_ptr<rt::MovieClip>& panel) {
    return panel ? panel->currentLabel() : "(closed)";
  }
  rt::Value& entry(int slot) { return rt::LocalStore::instance().open(PREFIX + std::to_string(slot))->data; }

  // A slot as the profile writes it.
  rt::Value profileSlot() {
    test::StandInHost host;
    host.user->createNewSlot(1, "Zoë <b>", "zizu");
    host.user->totalTips = 123456;
    host.user->currentDay = 9;
    host.user->saveData(false);
    return *host.user->loadSlotDataForBackup(1);
  }
  fs::path writeBackupFile(const rt::Value& content, const std::string& name = "x.gaffo") {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << BackupFile::encode(content);
    return p;
  }

  // Saves `data` to a file through the save panel; answers the file.
  fs::path saveThroughPanel(const rt::Value& data, const std::string& prefix = PREFIX) {
    const fs::path file = dir / "zudirivuzuzediz_arurud_1.gaffo";
    backup.saveBackup(data, prefix, "zudirivuzuzediz_arurud_1");
    dialogs->answerNext(rt::DialogAnswer::chosen(file.string()));
    press(backup.saveButton);
    settle();
    return file;
  }
  void loadThroughPanel(const fs::path& file, int slot = 2) {
    backup.loadBackup(slot, PREFIX, "/", [this] { ++closed; });
    dialogs->answerNext(rt::DialogAnswer::chosen(file.string()));
    press(backup.loadButton);
    settle();
  }

  test::MenuFixture menu;
  BackupUtility& backup = menu.api->getBackup();
  std::shared_ptr<rt::ScriptedDialogBackend> dialogs = std::make_shared<rt::ScriptedDialogBackend>();
  std::shared_ptr<rt::FaultyStoreBackend> store = std::make_shared<rt::FaultyStoreBackend>();
  fs::path dir;
  int closed = 0;
};

TEST_F(BackupTest, TheGameKeepsBackupsSwitchedOff) {
  APIHelper helper(nullptr, menu.root, menu.overlay);
  helper.initAPI();
  EXPECT_FALSE(helper.canUseBackups());
  // The game's facade restores only the profile's keys.
  EXPECT_EQ(helper.api->getBackup().restoreKeys.size(), BackupSlotKeys::profileKeys().size());
}

TEST_F(BackupTest, ASlotSavedToAFileFillsAnEmptySlotWithTheSameProfile) {
  const rt::Value slot = profileSlot();
  ASSERT_TRUE(slot.get("rank").truthy());
  entry(1) = slot;  // the store holds slot 1; slot 2 is empty

  const fs::path file = saveThroughPanel(slot);
  EXPECT_EQ(label(backup.saveMC), "success");
  EXPECT_FALSE(backup.saveButton->visible());
  EXPECT_TRUE(backup.saveCloseButton->visible());
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].suggestedName, "zudirivuzuzediz_arurud_1.gaffo");
  EXPECT_EQ(dialogs->requests[0].filters.at(0).pattern, "*.gaffo");

  // The file holds the slot and the mark; the slot itself gains no mark.
  std::string bytes = rt::readFileCapped(file, BackupFile::MAX_FILE_BYTES);
  rt::Value written = BackupFile::decode(bytes);
  EXPECT_EQ(written.get("gameSKU"), rt::Value(PREFIX));
  written.erase("gameSKU");
  EXPECT_EQ(written, slot);
  EXPECT_FALSE(entry(1).hasOwn("gameSKU"));
  press(backup.saveCloseButton);
  EXPECT_FALSE(backup.saveMC);
  EXPECT_EQ(menu.overlay->numChildren(), 0);

  entry(2).set("stale", "from an old career");
  loadThroughPanel(file);
  EXPECT_EQ(label(backup.loadMC), "success");
  EXPECT_TRUE(backup.loadCloseButton->visible());
  EXPECT_FALSE(backup.loadButton->visible());
  EXPECT_EQ(entry(2), slot);  // cleared first, no mark
  EXPECT_EQ(closed, 0);       // the player closes the panel to see the slot list
  press(backup.loadCloseButton);
  EXPECT_EQ(closed, 1);

  // A new run of the app reads the restored slot as the same career.
  rt::LocalStore::instance().reset();
  test::StandInHost host;
  host.user->loadData(2);
  EXPECT_EQ(host.user->myName, "Zoë <b>");
  EXPECT_EQ(host.user->totalTips, 123456);
  EXPECT_EQ(host.user->currentDay, 9);
  EXPECT_EQ(host.user->whichCharacter, "zizu");
  EXPECT_TRUE(menu.h.misses().empty());
}

TEST_F(BackupTest, ARestoreTakesOnlyTheSlotsOwnKeysOfTheirOwnTypes) {
  rt::Value file = profileSlot();
  file.set("gameSKU", PREFIX);
  file.set("rogue", "not a slot key");
  file.set("tickets", "lots");  // a text where a number belongs
  loadThroughPanel(writeBackupFile(file));
  EXPECT_EQ(label(backup.loadMC), "success");
  EXPECT_FALSE(entry(2).hasOwn("rogue"));
  EXPECT_FALSE(entry(2).hasOwn("tickets"));
  EXPECT_FALSE(entry(2).hasOwn("gameSKU"));
  EXPECT_EQ(entry(2).get("tips"), file.get("tips"));
}

TEST_F(BackupTest, FilesThatAreNotBackupsOfThisGameLeaveTheSlotAlone) {
  rt::Value slot = profileSlot();
  rt::Value otherGame = slot;
  otherGame.set("gameSKU", "someothergame");
  rt::Value unmarked = slot;
  rt::Value noRank = slot;
  noRank.set("gameSKU", PREFIX);
  noRank.erase("rank");
  rt::Value wrongRank = noRank;
  wrongRank.set("rank", "first");
  struct Case {
    const char* what;
    fs::path file;
    const char* state;
  };
  const fs::path damaged = dir / "damaged.gaffo";
  std::ofstream(damaged) << "not compressed at all";
  const Case cases[] = {
      {"another game's mark", writeBackupFile(otherGame, "a.gaffo"), "invalid"},
      {"no mark", writeBackupFile(unmarked, "b.gaffo"), "invalid"},
      {"no rank", writeBackupFile(noRank, "c.gaffo"), "invalid"},
      {"a rank that is not a number", writeBackupFile(wrongRank, "d.gaffo"), "invalid"},
      {"damaged", damaged, "failure"},
      {"missing", dir / "gone.gaffo", "failure"},
  };
  for (const Case& c : cases) {
    entry(2) = rt::Value::object({{"keep", 1}});
    loadThroughPanel(c.file);
    EXPECT_EQ(label(backup.loadMC), c.state) << c.what;
    EXPECT_TRUE(backup.loadCloseButton->visible()) << c.what;
    EXPECT_EQ(entry(2), rt::Value::object({{"keep", 1}})) << c.what;
  }
  EXPECT_EQ(closed, 0);
}

TEST_F(BackupTest, SuccessOnlyOnceTheStoreHasWrittenTheSlot) {
  rt::Value file = profileSlot();
  file.set("gameSKU", PREFIX);
  const fs::path path = writeBackupFile(file);

  // The store asks for permission: granted.
  store->answerPendingNext();
  loadThroughPanel(path);
  EXPECT_EQ(label(backup.loadMC), "loading");
  store->settlePending(true);
  settle();
  EXPECT_EQ(label(backup.loadMC), "success");

  // Refused: the slot is put back as it was.
  entry(3) = rt::Value::object({{"keep", 1}});
  store->answerPendingNext();
  loadThroughPanel(path, 3);
  store->settlePending(false);
  settle();
  EXPECT_EQ(label(backup.loadMC), "failure");
  EXPECT_EQ(entry(3), rt::Value::object({{"keep", 1}}));

  // A full disk.
  store->setDiskFull(true);
  loadThroughPanel(path, 3);
  EXPECT_EQ(label(backup.loadMC), "failure");
  EXPECT_EQ(entry(3), rt::Value::object({{"keep", 1}}));
}

TEST_F(BackupTest, CancelledDialogsCloseAndFailedSavesOfferOnlyClose) {
  const rt::Value slot = profileSlot();
  int saveClosed = 0;
  backup.saveBackup(slot, PREFIX, "backup", [&] { ++saveClosed; });
  press(backup.saveButton);  // nothing queued: the player cancels
  settle();
  EXPECT_FALSE(backup.saveMC);
  EXPECT_EQ(saveClosed, 1);

  for (const rt::DialogAnswer& answer : {rt::DialogAnswer::failed("no dialog program"),
                                         rt::DialogAnswer::chosen((dir / "no" / "such.gaffo").string())}) {
    backup.saveBackup(slot, PREFIX);
    dialogs->answerNext(answer);
    press(backup.saveButton);
    settle();
    EXPECT_EQ(label(backup.saveMC), "failure");
    EXPECT_FALSE(backup.saveButton->visible());
    EXPECT_TRUE(backup.saveCloseButton->visible());
  }

  backup.loadBackup(1, PREFIX, "/", [this] { ++closed; });
  press(backup.loadButton);
  settle();
  EXPECT_FALSE(backup.loadMC);
  EXPECT_EQ(closed, 1);

  // Opening a panel of a kind that is open replaces it.
  backup.loadBackup(1, PREFIX, "/");
  auto first = backup.loadMC;
  backup.loadBackup(2, PREFIX, "/");
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(menu.overlay->numChildren(), 2);  // the failed save panel and the new load panel
}

TEST_F(BackupTest, HelpPanels) {
  for (bool available : {true, false}) {
    backup.helpBackup(available);
    ASSERT_TRUE(backup.helpMC);
    EXPECT_EQ(backup.helpMC->symbolName(), available ? "helpBackupMC" : "helpNoBackupMC");
    EXPECT_EQ(backup.helpCloseButton->y(), BackupUtility::HELP_BUTTON_Y);
    EXPECT_EQ(backup.helpCloseButton->x(), (640 - backup.helpCloseButton->buttonWidth) / 2);
    press(backup.helpCloseButton);
    EXPECT_FALSE(backup.helpMC);
    EXPECT_EQ(menu.overlay->numChildren(), 0);
  }
}

// Every key the profile writes is one a restore takes, with the same type.
TEST_F(BackupTest, TheRestoreKeysMatchWhatTheProfileWrites) {
  const rt::Value slot = profileSlot();
  const auto& keys = BackupSlotKeys::profileKeys();
  for (const auto& [key, value] : slot.getObject()) {
    auto it = keys.find(key);
    ASSERT_NE(it, keys.end()) << key;
    EXPECT_EQ(it->second.type, value.type()) << key;
  }
  for (const auto& [key, slotKey] : keys) {
    if (slotKey.required) {
      EXPECT_TRUE(slot.hasOwn(key)) << key;
    }
  }
}

}  // namespace
}  // namespace slush
