/*
 * Builds one topping record from its arguments, moving the strings in and leaving the two sauce
 * thickness lists at their declared defaults.
 */
#include "data/ToppingItem.h"

namespace slush {

ToppingItem::ToppingItem(std::string type_, std::string pieceName_, int month_, double capacity_,
                         double collisionPaddingX_, double collisionPaddingY_, double nudgeAmount_, double dropRate_,
                         double maxSpeed_, bool isSauce_, const std::vector<std::uint32_t>* sauceColors_,
                         std::uint32_t sauceGlowColor_, double rotationMin_, double rotationMax_)
    : type(std::move(type_)),
      pieceName(std::move(pieceName_)),
      collisionPaddingX(collisionPaddingX_),
      collisionPaddingY(collisionPaddingY_),
      rotationMin(rotationMin_),
      rotationMax(rotationMax_),
      nudgeAmount(nudgeAmount_),
      dropRate(dropRate_),
      maxSpeed(maxSpeed_),
      isSauce(isSauce_),
      capacity(capacity_),
      month(month_) {
  // The colours are copied, so the caller's list need not outlive the record; null leaves the list
  // empty.
  if (sauceColors_) this->sauceColors = *sauceColors_;
  // Zero means not given and keeps the declared default.
  if (sauceGlowColor_ != 0) this->sauceGlowColor = sauceGlowColor_;
}

}  // namespace slush
