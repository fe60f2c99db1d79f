#include "data/ToppingItem.h"

namespace slush {

ToppingItem::ToppingItem(std::string type, std::string pieceName, int month, double capacity, double collisionPaddingX,
                         double collisionPaddingY, double nudgeAmount, double dropRate, double maxSpeed, bool isSauce,
                         const std::vector<std::uint32_t>* sauceColors, std::uint32_t sauceGlowColor,
                         double rotationMin, double rotationMax)
    : type(std::move(type)),
      pieceName(std::move(pieceName)),
      collisionPaddingX(collisionPaddingX),
      collisionPaddingY(collisionPaddingY),
      rotationMin(rotationMin),
      rotationMax(rotationMax),
      nudgeAmount(nudgeAmount),
      dropRate(dropRate),
      maxSpeed(maxSpeed),
      isSauce(isSauce),
      capacity(capacity),
      month(month) {
  if (sauceColors) this->sauceColors = *sauceColors;
  if (sauceGlowColor != 0) this->sauceGlowColor = sauceGlowColor;
}

}  // namespace slush
