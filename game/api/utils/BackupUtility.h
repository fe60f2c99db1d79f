// Save-slot backup files: the menu library's small panels for copying one
// save slot into a file the player picks, for filling an empty slot from
// such a file, and for explaining backups. The facade (DovetackAPI) makes
// one and passes saveBackup, loadBackup and showHelpBackup on to it. The
// game keeps the facility switched off (APIHelper::canUseBackups answers
// false), so its slot screen never shows the controls that lead here.
//
// Files are "*.gaffo" (see BackupFile): the slot's keys plus `gameSKU`, the
// mark a restore must find. A restore takes only the slot keys it is told
// of (restoreKeys), each with its expected type, empties the slot's entry
// before writing them, and reports success only once the store has the
// entry on disk; if the write fails the entry is put back as it was.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/file_dialog.h"
#include "rt/value.h"

namespace rt {
class StoreEntry;
}

namespace slush {

class DovetackAPI;
class SmartButton;

class BackupUtility {
 public:
  using Callback = std::function<void()>;

  // One key a restored slot may hold.
  struct SlotKey {
    rt::Value::Type type = rt::Value::Type::Number;
    // A file without it (or with it of another type) is not a backup of
    // this game's slots.
    bool required = false;
  };
  using SlotKeys = std::map<std::string, SlotKey, std::less<>>;

  static constexpr const char* SKU_KEY = "gameSKU";
  static constexpr const char* SAVE_PANEL = "saveBackupMC";
  static constexpr const char* LOAD_PANEL = "loadBackupMC";
  static constexpr const char* HELP_PANEL = "helpBackupMC";
  static constexpr const char* HELP_NO_BACKUP_PANEL = "helpNoBackupMC";
  static constexpr double BUTTON_WIDTH = 140;
  static constexpr double FIRST_BUTTON_Y = 242;
  static constexpr double CLOSE_BUTTON_Y = 291;
  static constexpr double HELP_BUTTON_Y = 267;
  static constexpr size_t FLUSH_MIN_BYTES = 15360;

  explicit BackupUtility(DovetackAPI& api);
  ~BackupUtility();
  BackupUtility(const BackupUtility&) = delete;
  BackupUtility& operator=(const BackupUtility&) = delete;

  // Opens the save panel for a copy of a slot's keys; `gameSKU` is the mark
  // written into the file (the save-slot prefix), `defaultName` the
  // suggested file name without ".gaffo".
  void saveBackup(const rt::Value& data, const std::string& gameSKU, const std::string& defaultName = "backup",
                  Callback closeCallback = nullptr);
  // Opens the load panel for slot 1 to 3, whose store entry is `prefix` +
  // the slot number under `directory`.
  void loadBackup(int slot, const std::string& prefix, const std::string& directory = "/",
                  Callback closeCallback = nullptr);
  // Opens the help panel (the one for a device without backups when false).
  void helpBackup(bool hasBackups = true);

  // The panels' button handlers.
  void clickSaveButton();
  void clickSaveCloseButton();
  void clickLoadButton();
  void clickLoadCloseButton();
  void clickHelpCloseButton();

  // Which keys a restore takes (the glue installs the profile's); with none
  // every file is "invalid".
  SlotKeys restoreKeys;
  // Where the dialogs come from (null: the desktop's).
  std::shared_ptr<rt::FileDialogBackend> dialogs;

  DovetackAPI& api;
  std::shared_ptr<rt::FileReference> saveRef;
  std::shared_ptr<rt::MovieClip> saveMC;
  rt::Value saveData;
  std::shared_ptr<SmartButton> saveButton, saveCloseButton;
  Callback saveCloseCallback;
  std::string saveDefaultName = "backup";
  std::string saveGameSKU;
  std::shared_ptr<rt::FileReference> loadRef;
  std::shared_ptr<rt::MovieClip> loadMC;
  std::shared_ptr<SmartButton> loadButton, loadCloseButton;
  Callback loadCloseCallback;
  int loadWhichSlot = 0;
  std::string loadPrefix;
  std::string loadDirectory = "/";
  std::shared_ptr<rt::MovieClip> helpMC;
  std::shared_ptr<SmartButton> helpCloseButton;

 private:
  std::shared_ptr<rt::MovieClip> openPanel(const char* symbol);
  std::shared_ptr<SmartButton> addButton(rt::MovieClip& panel, const std::string& caption, const std::string& size,
                                         const std::string& event, double y, void (BackupUtility::*handler)(),
                                         rt::ListenerBag& bag);
  // A save or load panel with its first button and CLOSE.
  void buildPanel(const char* symbol, const std::string& caption, const std::string& event,
                  void (BackupUtility::*onFirst)(), const std::string& closeEvent, void (BackupUtility::*onClose)(),
                  rt::ListenerBag& bag, std::shared_ptr<rt::MovieClip>& panel, std::shared_ptr<SmartButton>& first,
                  std::shared_ptr<SmartButton>& close);
  // Both buttons go while the panel shows its working frame.
  static void beginWork(rt::MovieClip& panel, const char* label, SmartButton& first, SmartButton& close);
  static void closePanel(rt::ListenerBag& bag, std::shared_ptr<rt::FileReference>& ref,
                         std::shared_ptr<rt::MovieClip>& panel, std::shared_ptr<SmartButton>& first,
                         std::shared_ptr<SmartButton>& close);
  static void callOnce(Callback& callback, bool call);
  void showState(rt::MovieClip* panel, const char* label, SmartButton* closeButton);
  void closeSavePanel(bool callBack);
  void closeLoadPanel(bool callBack);
  void closeHelpPanel();
  void onBackupRead();
  // Writes the accepted keys into the slot's entry; answers false for a
  // file that is not a backup of this game's slots.
  bool restore(const rt::Value& file);
  void restoreFailed(const std::string& why);

  rt::ListenerBag saveListeners_, loadListeners_, helpListeners_;
  std::shared_ptr<rt::StoreEntry> restoringEntry_;
  rt::Value entryBefore_;
  rt::ListenerHandle flushHandle_;
};

}  // namespace slush
