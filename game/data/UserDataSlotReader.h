// Reads one stored slot into the profile. Every value is checked; whatever
// is repaired is noted (and, unless quiet, logged and kept in the profile's
// loadRepairs). Used by the profile's slot operations only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/UserData.h"
#include "rt/value.h"

namespace slush {

class UserData::SlotReader {
 public:
  // Repairs kept and logged one by one; past this many only counted.
  static constexpr size_t MAX_REPAIR_LINES = 50;

  SlotReader(UserData& user, const rt::Value& data, int slot, bool quiet = false)
      : user_(user), data_(data), slot_(slot), quiet_(quiet) {}
  ~SlotReader();
  SlotReader(const SlotReader&) = delete;
  SlotReader& operator=(const SlotReader&) = delete;

  // Cuts a text to at most `limit` bytes without splitting a UTF-8 character.
  static std::string cutText(const std::string& text, size_t limit);

  const rt::Value& get(std::string_view key) const { return data_.get(key); }
  void repaired(const std::string& what);

  // The catalogue row of a tag, or null (quietly: a damaged save may name
  // thousands of unknown tags).
  const FurniData* lookUp(const std::string& tag) const;

  // A number. A required key is read as stored (a missing one takes the
  // fallback); an optional key that tests false takes the fallback. Texts
  // holding a number are read as that number; anything else that is not a
  // finite number takes the fallback. The result is brought into
  // [min, max] and, when asked, floored to a whole number.
  double number(std::string_view key, double fallback, double min, double max, bool whole, bool required);
  double bring(std::string_view key, double n, double min, double max, bool whole);
  // A colour, read by presence so that pure black is kept.
  uint32_t colour(std::string_view key, uint32_t fallback);
  bool flag(std::string_view key) const { return get(key).truthy(); }
  // A list of numbers, each entry brought into range (entries that are not
  // numbers become 0), then padded with 0 or cut to `size` (0: as stored).
  std::vector<double> numbers(std::string_view key, double min, double max, bool whole, size_t size);
  // A 0/1 list; any entry that tests true reads as 1.
  std::vector<double> flags(std::string_view key, size_t size);
  std::vector<std::string> texts(std::string_view key);
  std::string name();
  bool isList(std::string_view key, bool logIfNot);

  void readTotals();
  void readLobby();
  void readToppings();
  void readCustomers();
  void readWorker();
  void readWardrobeAndBadges();
  void readFlags();

 private:
  void readInventory();
  void readLayout();
  void repairBackdrop(std::string_view prefix, std::string_view type, double& inUse, std::string_view key);
  void reconcilePlaced();
  // Pads or cuts a read list to `size` (0: as stored), noting a cut.
  void fitTo(std::vector<double>& list, std::string_view key, size_t size);
  void note(const std::string& what);

  UserData& user_;
  const rt::Value& data_;
  int slot_;
  bool quiet_;
  size_t unlisted_ = 0;
};

}  // namespace slush
