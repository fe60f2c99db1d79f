// The keys of a save slot and the type each holds, as the profile writes
// them: what a restored backup may put into a slot. Required keys are the
// ones every writer of a slot writes; a file without them is not a backup
// of this game's slots.
#pragma once

#include "api/utils/BackupUtility.h"

namespace slush {

class BackupSlotKeys {
 public:
  BackupSlotKeys() = delete;
  static const BackupUtility::SlotKeys& profileKeys();
};

}  // namespace slush
