/*
 * Keeps the owning list of a shift's cups. createCup adds to it, and release, given a listed cup,
 * hands the list's reference to the retire callback or, without one, parks it in retired_. The
 * helpers below search weak lists by cup address.
 */
#include "models/CupRegistry.h"

#include <algorithm>

#include "models/Cup.h"

namespace slush {

CupRegistry::CupRegistry(Retire retire) : retire_(std::move(retire)) {}

CupRegistry::~CupRegistry() {
  destroyAll();
}

std::shared_ptr<Cup> CupRegistry::createCup(CupHost& host, std::shared_ptr<rt::Container> container,
                                            const std::string& size, double x, double y) {
  auto cup = std::make_shared<Cup>(host, this, std::move(container), size, x, y);
  cups_.push_back(cup);
  return cup;
}

void CupRegistry::release(Cup& cup) {
  auto it = std::find_if(cups_.begin(), cups_.end(), [&](const auto& c) { return c.get() == &cup; });
  if (it == cups_.end()) return;
  // Taken before the erase, so the cup outlives its slot.
  std::shared_ptr<Cup> held = std::move(*it);
  cups_.erase(it);
  if (retire_)
    retire_(std::move(held));
  else
    retired_.push_back(std::move(held));
}

void CupRegistry::destroyAll() {
  // Each destroy() takes its cup out of the list.
  while (!cups_.empty()) {
    std::shared_ptr<Cup> cup = cups_.front();
    cup->destroy();
    // Drops a cup whose destroy() did not release it; otherwise the loop would never end.
    if (!cups_.empty() && cups_.front() == cup) cups_.erase(cups_.begin());
  }
}

// An expired reference matches nothing, not even a null cup.
bool refersTo(const CupRef& ref, const Cup* cup) {
  auto held = ref.lock();
  return held && held.get() == cup;
}

bool removeFirstRef(std::vector<CupRef>& list, const Cup* cup) {
  auto it = std::find_if(list.begin(), list.end(), [&](const CupRef& r) { return refersTo(r, cup); });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool containsRef(const std::vector<CupRef>& list, const Cup* cup) {
  return std::any_of(list.begin(), list.end(), [&](const CupRef& r) { return refersTo(r, cup); });
}

}  // namespace slush
