// The shift's cups: the one owner of every cup made during a day. Stations
// keep cups by weak reference (CupRef) in their queues, spots and lists; a
// cup leaves the registry when it is destroyed, and the registry destroys
// whatever cups are left when the day's objects are removed.
//
// A destroyed cup is not freed at once: it may be destroying itself from
// inside its own per-frame handler, so it is handed to the retire function
// (the game module keeps it until the next frame) or, without one, kept
// until the registry goes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"

namespace slush {

class Cup;
class CupHost;

// How a station holds a cup it does not own.
using CupRef = std::weak_ptr<Cup>;

class CupRegistry {
 public:
  using Retire = std::function<void(std::shared_ptr<void>)>;

  explicit CupRegistry(Retire retire = {});
  ~CupRegistry();
  CupRegistry(const CupRegistry&) = delete;
  CupRegistry& operator=(const CupRegistry&) = delete;

  // Makes a cup of that size in the container at (x, y) and keeps it.
  std::shared_ptr<Cup> createCup(CupHost& host, std::shared_ptr<rt::Container> container, const std::string& size,
                                 double x, double y);
  // Called by a cup's destroy(): the registry lets go of it.
  void release(Cup& cup);
  // Destroys every cup still held (the end of the shift); safe to repeat.
  void destroyAll();

  // The live cups, oldest first.
  const std::vector<std::shared_ptr<Cup>>& cups() const { return cups_; }
  std::size_t size() const { return cups_.size(); }

 private:
  Retire retire_;
  std::vector<std::shared_ptr<Cup>> cups_;
  std::vector<std::shared_ptr<Cup>> retired_;
};

// Helpers for station lists of cup references.
// True when the reference names this cup.
bool refersTo(const CupRef& ref, const Cup* cup);
// Removes the first reference to the cup; true when there was one.
bool removeFirstRef(std::vector<CupRef>& list, const Cup* cup);
bool containsRef(const std::vector<CupRef>& list, const Cup* cup);

}  // namespace slush
