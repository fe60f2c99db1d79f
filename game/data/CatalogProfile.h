// What the catalogue asks of the open save slot's profile. The profile
// implements it; the catalogue only reads through it, so its shop lists
// follow what the player has unlocked, bought and chosen.
#pragma once

#include <string>
#include <string_view>

namespace slush {

class CatalogProfile {
 public:
  virtual ~CatalogProfile();

  // The ingredient (or cup size) is unlocked and, when asked, also revealed.
  virtual bool hasTopping(std::string_view id, bool mustBeRevealed = false) const = 0;
  // The furniture inventory has a row for the tag, placed or in stock.
  virtual bool alreadyOwnsFurniture(std::string_view tag) const = 0;
  // The upgrade has been bought.
  virtual bool hasBonus(std::string_view tag) const = 0;
  // The slot's worker: "dizer" or "zizu" (ready-made) or "custom".
  virtual std::string getWhichCharacter() const = 0;
  // The in-game month, 1 to 12.
  virtual int getMonth() const = 0;
};

}  // namespace slush
