// What the wardrobe asks of the open save slot's profile: whether a clothing
// item is in the player's clothing inventory. The profile implements it; the
// wardrobe only reads through it, so the shop never offers what the player
// already owns and the worker editor offers only what they own.
#pragma once

#include <string_view>

namespace slush {

class WardrobeProfile {
 public:
  virtual ~WardrobeProfile() = default;

  // True when the clothing inventory holds the tag.
  virtual bool alreadyOwnsClothing(std::string_view tag) const = 0;
};

}  // namespace slush
