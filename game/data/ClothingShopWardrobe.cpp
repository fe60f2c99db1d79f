/*
 * Passes the catalogue's questions straight on to the worker look and the clothing table and keeps
 * no copy of either, so a changed gender in the look shows at the next call.
 */
#include "data/ClothingShopWardrobe.h"

#include "data/ClothingData.h"
#include "data/WorkerData.h"

namespace slush {

std::string ClothingShopWardrobe::workerGender() const {
  return look_.gender;
}

std::vector<std::string> ClothingShopWardrobe::getAvailableClothingTags(std::string_view type, std::string_view gender,
                                                                        bool inStore, bool defaultInventory,
                                                                        bool readyMadeHair) const {
  return clothing_.getAvailableClothingTags(type, gender, inStore, defaultInventory, readyMadeHair);
}

}  // namespace slush
