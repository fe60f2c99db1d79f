/*
 * Runs the save, load and help panels, each with its own clip, buttons and listener bag. A save
 * goes from the button click through encoding to a file dialog; a load goes from the click through
 * choosing, reading and decoding to restore(), which rewrites a store entry. Outcomes appear as
 * frame labels on the panel, and the caller's callback waits until the player closes the panel or
 * cancels the dialog. Opening a panel first closes an earlier one of the same kind without running
 * its callback.
 */
#include "api/utils/BackupUtility.h"

#include "api/DovetackAPI.h"
#include "api/assets/SmartButton.h"
#include "api/data/MenuButtonData.h"
#include "api/utils/BackupFile.h"
#include "api/utils/Tracer.h"
#include "rt/storage.h"

namespace slush {

namespace {

std::vector<rt::FileFilter> backupFilters() {
  return {{BackupFile::FILTER_DESCRIPTION, BackupFile::FILTER_PATTERN}};
}

// Detaches the clip from its parent before giving up this reference, or the parent would go on
// showing it.
void takeAway(std::shared_ptr<rt::MovieClip>& clip) {
  if (!clip) return;
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
}

void destroyButton(std::shared_ptr<SmartButton>& button) {
  if (!button) return;
  button->destroy();
  button.reset();
}

}  // namespace

BackupUtility::BackupUtility(DovetackAPI& api_) : api(api_) {}

// Passing false drops the callbacks unrun, so none is called during destruction. The store
// listener is removed separately because it sits in no bag and captures this object.
BackupUtility::~BackupUtility() {
  closeSavePanel(false);
  closeLoadPanel(false);
  closeHelpPanel();
  flushHandle_.remove();
}

// ------------------------------------------------------------------ panels

std::shared_ptr<rt::MovieClip> BackupUtility::openPanel(const char* symbol) {
  auto panel = api.util.getNewClip(symbol);
  panel->gotoAndStop(1);
  api.container->addChild(panel);
  return panel;
}

std::shared_ptr<SmartButton> BackupUtility::addButton(rt::MovieClip& panel, const std::string& caption,
                                                      const std::string& size, const std::string& event, double y,
                                                      void (BackupUtility::*handler)(), rt::ListenerBag& bag) {
  auto button = SmartButton::create(caption, size, MenuButtonData::CLICK_BUTTON, event, "", false, false, false,
                                    nullptr, false, BUTTON_WIDTH);
  button->setPosition((api.gameWidth - button->buttonWidth) / 2, y);
  panel.addChild(button);
  // The lambda captures this object, so its handle goes into the panel's bag, and closing the
  // panel ends it together with the others.
  bag += button->listen(event, [this, handler](rt::Event&) { (this->*handler)(); });
  return button;
}

// Fills the caller's own fields through references, which lets saving and loading share one
// layout: an action button above and a small close button.
void BackupUtility::buildPanel(const char* symbol, const std::string& caption, const std::string& event,
                               void (BackupUtility::*onFirst)(), const std::string& closeEvent,
                               void (BackupUtility::*onClose)(), rt::ListenerBag& bag,
                               std::shared_ptr<rt::MovieClip>& panel, std::shared_ptr<SmartButton>& first,
                               std::shared_ptr<SmartButton>& close) {
  panel = openPanel(symbol);
  first = addButton(*panel, caption, MenuButtonData::SIZE_LARGE, event, FIRST_BUTTON_Y, onFirst, bag);
  close = addButton(*panel, "CLOSE", MenuButtonData::SIZE_SMALL, closeEvent, CLOSE_BUTTON_Y, onClose, bag);
}

// Hides both buttons so that the player can neither start twice nor close in the middle of the
// work. showState() brings back the close button alone, so another try needs a newly opened panel.
void BackupUtility::beginWork(rt::MovieClip& panel, const char* label, SmartButton& first, SmartButton& close) {
  first.setVisible(false);
  close.setVisible(false);
  panel.gotoAndStop(label);
}

// The listeners go first, so whatever cancel() may send finds no handler that would close the
// panel a second time.
void BackupUtility::closePanel(rt::ListenerBag& bag, std::shared_ptr<rt::FileReference>& ref,
                               std::shared_ptr<rt::MovieClip>& panel, std::shared_ptr<SmartButton>& first,
                               std::shared_ptr<SmartButton>& close) {
  bag.removeAll();
  if (ref) ref->cancel();
  ref.reset();
  destroyButton(first);
  destroyButton(close);
  takeAway(panel);
}

// The field is emptied before the call because the callback may open a new panel and store a new
// callback there; clearing it afterwards would lose that one.
void BackupUtility::callOnce(Callback& callback, bool call) {
  Callback fn = std::move(callback);
  callback = nullptr;
  if (call && fn) fn();
}

// The panel may be gone by the time an outcome arrives, as when the store answers late, so a null
// panel is ignored.
void BackupUtility::showState(rt::MovieClip* panel, const char* label, SmartButton* closeButton) {
  if (!panel) return;
  panel->gotoAndStop(label);
  if (closeButton) closeButton->setVisible(true);
}

// ------------------------------------------------------------------ saving

void BackupUtility::saveBackup(const rt::Value& data, const std::string& gameSKU, const std::string& defaultName,
                               Callback closeCallback) {
  // Has to come before the assignments, since closing a panel wipes saveData and the stored
  // callback.
  closeSavePanel(false);
  saveData = data;
  saveGameSKU = gameSKU;
  saveDefaultName = defaultName;
  saveCloseCallback = std::move(closeCallback);
  buildPanel(SAVE_PANEL, "Save...", "clickSaveButton", &BackupUtility::clickSaveButton, "clickSaveCloseButton",
             &BackupUtility::clickSaveCloseButton, saveListeners_, saveMC, saveButton, saveCloseButton);
}

void BackupUtility::clickSaveButton() {
  // saveRef is set while a dialog or a write is under way, so a second click does nothing.
  if (!saveMC || saveRef) return;
  beginWork(*saveMC, "saving", *saveButton, *saveCloseButton);

  // The mark goes into the copy that is written, never into the slot.
  rt::Value copy = saveData.isObject() ? saveData : rt::Value::object();
  // restore() compares this mark with loadPrefix, so a file can be loaded again only under a
  // prefix equal to the SKU given here. Data that is not an object gives a file holding just the
  // mark.
  copy.set(SKU_KEY, saveGameSKU);
  try {
    // Encoding comes before the file reference is made, so data that cannot be encoded opens no
    // dialog and goes straight to the failure frame.
    std::string bytes = BackupFile::encode(copy);
    saveRef = std::make_shared<rt::FileReference>(dialogs);
    saveListeners_ += saveRef->listen(rt::EventType::COMPLETE, [this](rt::Event&) {
      Tracer::info("Backup saved to " + saveRef->path());
      saveRef.reset();
      showState(saveMC.get(), "success", saveCloseButton.get());
    });
    // Cancelling the dialog has the same effect as the close button, callback included.
    saveListeners_ += saveRef->listen(rt::FileReference::CANCEL, [this](rt::Event&) { closeSavePanel(true); });
    saveListeners_ += saveRef->listen(rt::EventType::IO_ERROR, [this](rt::Event& e) {
      auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
      Tracer::error("Could not save the backup: " + (err ? err->text : std::string()));
      saveRef.reset();
      showState(saveMC.get(), "failure", saveCloseButton.get());
    });
    saveRef->save(std::move(bytes), saveDefaultName + BackupFile::EXTENSION, backupFilters());
  } catch (const std::exception& e) {
    Tracer::error(std::string("Could not save the backup: ") + e.what());
    saveRef.reset();
    showState(saveMC.get(), "failure", saveCloseButton.get());
  }
}

void BackupUtility::clickSaveCloseButton() {
  closeSavePanel(true);
}

void BackupUtility::closeSavePanel(bool callBack) {
  // saveMC doubles as the sign that the panel is open. A second call returns here, so the callback
  // is not run again.
  if (!saveMC) return;
  closePanel(saveListeners_, saveRef, saveMC, saveButton, saveCloseButton);
  saveData = rt::Value();
  callOnce(saveCloseCallback, callBack);
}

// ------------------------------------------------------------------ loading

void BackupUtility::loadBackup(int slot, const std::string& prefix, const std::string& directory,
                               Callback closeCallback) {
  closeLoadPanel(false);
  loadWhichSlot = slot;
  loadPrefix = prefix;
  loadDirectory = directory;
  loadCloseCallback = std::move(closeCallback);
  buildPanel(LOAD_PANEL, "Load...", "clickLoadButton", &BackupUtility::clickLoadButton, "clickLoadCloseButton",
             &BackupUtility::clickLoadCloseButton, loadListeners_, loadMC, loadButton, loadCloseButton);
}

void BackupUtility::clickLoadButton() {
  // loadRef stays set after success or failure until the panel closes, so one panel reads at most
  // one file.
  if (!loadMC || loadRef) return;
  beginWork(*loadMC, "loading", *loadButton, *loadCloseButton);
  loadRef = std::make_shared<rt::FileReference>(dialogs);
  // Loading takes two steps: browse() leads to SELECT, which starts the read, and COMPLETE then
  // hands the bytes to onBackupRead(). The handler has its own try because it can run after the
  // one around browse() has been left.
  loadListeners_ += loadRef->listen(rt::FileReference::SELECT, [this](rt::Event&) {
    try {
      loadRef->load(BackupFile::MAX_FILE_BYTES);
    } catch (const std::exception& e) {
      restoreFailed(e.what());
    }
  });
  loadListeners_ += loadRef->listen(rt::FileReference::CANCEL, [this](rt::Event&) { closeLoadPanel(true); });
  loadListeners_ += loadRef->listen(rt::EventType::IO_ERROR, [this](rt::Event& e) {
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    restoreFailed(err ? err->text : "the file could not be read");
  });
  loadListeners_ += loadRef->listen(rt::EventType::COMPLETE, [this](rt::Event&) { onBackupRead(); });
  try {
    loadRef->browse(backupFilters());
  } catch (const std::exception& e) {
    restoreFailed(e.what());
  }
}

void BackupUtility::restoreFailed(const std::string& why) {
  Tracer::error("Could not load the backup: " + why);
  showState(loadMC.get(), "failure", loadCloseButton.get());
}

// A file that cannot be decoded shows "failure", while one that decodes but does not suit this
// game or slot shows "invalid".
void BackupUtility::onBackupRead() {
  rt::Value file;
  try {
    file = BackupFile::decode(loadRef->data());
  } catch (const std::exception& e) {
    restoreFailed(e.what());
    return;
  }
  if (!restore(file)) showState(loadMC.get(), "invalid", loadCloseButton.get());
}

// Returns false when the file is refused before the store is touched, and the caller then shows
// "invalid". True means the outcome is shown here or will be once the store answers, and that
// includes failures.
bool BackupUtility::restore(const rt::Value& file) {
  const rt::Value& mark = file.get(SKU_KEY);
  if (!file.hasOwn(SKU_KEY) || !mark.isString() || mark.getString() != loadPrefix) {
    Tracer::warn("The backup file is not marked " + loadPrefix);
    return false;
  }
  // With no known keys each entry would be left out and no required key missed, so the slot would
  // be cleared and written back empty.
  if (restoreKeys.empty()) {
    Tracer::warn("No slot keys are set up for restoring backups.");
    return false;
  }
  // Only the slot's own keys, each of its own type.
  rt::Value accepted = rt::Value::object();
  for (const auto& [key, value] : file.getObject()) {
    if (key == SKU_KEY) continue;
    auto known = restoreKeys.find(key);
    if (known == restoreKeys.end()) {
      Tracer::warn("Backup key left out (not a slot key): " + key.substr(0, 64));
      continue;
    }
    // The types must match exactly and nothing is converted: a text "5" is left out where the slot
    // keeps a number.
    if (value.type() != known->second.type) {
      Tracer::warn(std::string("Backup key left out (a ") + value.typeName() +
                   " where the slot keeps another type): " + key);
      continue;
    }
    accepted.set(key, value);
  }
  // Runs after the filter, so a required key of the wrong type counts as missing.
  for (const auto& [key, slotKey] : restoreKeys)
    if (slotKey.required && !accepted.hasOwn(key)) {
      Tracer::warn("The backup lacks the slot key " + key);
      return false;
    }
  // The entry name is the prefix followed by the slot number: prefix "abc" and slot 2 open "abc2".
  if (loadWhichSlot < 1 || loadWhichSlot > 3) {
    restoreFailed("there is no save slot " + std::to_string(loadWhichSlot));
    return true;
  }

  try {
    std::shared_ptr<rt::StoreEntry> entry =
        rt::LocalStore::instance().open(loadPrefix + std::to_string(loadWhichSlot), loadDirectory);
    if (entry->isProtected()) {
      restoreFailed("the slot's stored file could not be read, and is kept as it is");
      return true;
    }
    // Drops a listener still waiting from an earlier restore, whose handler would otherwise act on
    // the entry and old data set just below.
    flushHandle_.remove();
    restoringEntry_ = entry;
    // The old data is kept before clear() because the failure paths below put it back.
    entryBefore_ = entry->data;
    entry->clear();
    for (const auto& [key, value] : accepted.getObject()) entry->data.set(key, value);
    if (entry->flush(FLUSH_MIN_BYTES) == rt::FlushResult::Flushed) {
      restoringEntry_.reset();
      entryBefore_ = rt::Value();
      showState(loadMC.get(), "success", loadCloseButton.get());
      return true;
    }
    // The store waits for permission: success only once it is written.
    flushHandle_ = entry->listen(rt::EventType::STATUS, [this](rt::Event& e) {
      auto* status = dynamic_cast<rt::StatusEvent*>(&e);
      // Removed at the first answer, so a later status of the same entry is not taken for this
      // restore.
      flushHandle_.remove();
      auto restored = std::move(restoringEntry_);
      restoringEntry_.reset();
      if (status && status->code == rt::FLUSH_SUCCESS) {
        entryBefore_ = rt::Value();
        showState(loadMC.get(), "success", loadCloseButton.get());
      } else {
        if (restored) restored->data = entryBefore_;
        restoreFailed("the store did not write the slot");
      }
    });
  } catch (const std::exception& e) {
    // An exception after clear() must not leave the entry half filled, so the former data goes
    // back first.
    if (restoringEntry_) restoringEntry_->data = entryBefore_;
    restoringEntry_.reset();
    restoreFailed(e.what());
  }
  return true;
}

void BackupUtility::clickLoadCloseButton() {
  closeLoadPanel(true);
}

void BackupUtility::closeLoadPanel(bool callBack) {
  // Closing leaves a restore that waits for the store in place: its listener is in no bag, so it
  // can still put the old data back if the write is refused.
  if (!loadMC) return;
  closePanel(loadListeners_, loadRef, loadMC, loadButton, loadCloseButton);
  callOnce(loadCloseCallback, callBack);
}

// ------------------------------------------------------------------ help

void BackupUtility::helpBackup(bool hasBackups) {
  // Both help panels share helpMC, so the earlier one has to go before the field is set again.
  closeHelpPanel();
  helpMC = openPanel(hasBackups ? HELP_PANEL : HELP_NO_BACKUP_PANEL);
  helpCloseButton = addButton(*helpMC, "OK", MenuButtonData::SIZE_LARGE, "clickHelpCloseButton", HELP_BUTTON_Y,
                              &BackupUtility::clickHelpCloseButton, helpListeners_);
}

void BackupUtility::clickHelpCloseButton() {
  closeHelpPanel();
}

void BackupUtility::closeHelpPanel() {
  if (!helpMC) return;
  helpListeners_.removeAll();
  destroyButton(helpCloseButton);
  takeAway(helpMC);
}

}  // namespace slush
