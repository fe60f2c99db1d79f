// The wardrobe as the catalogue's shop lists see it: the live worker look's
// gender and the clothing table's offer. The game module makes one from its
// clothing table and live worker look and attaches it to the catalogue.
#pragma once

#include "data/CatalogWardrobe.h"

namespace slush {

class ClothingData;
class WorkerData;

class ClothingShopWardrobe : public CatalogWardrobe {
 public:
  // Both are held by reference and must outlive this object.
  ClothingShopWardrobe(const ClothingData& clothing, const WorkerData& look) : clothing_(clothing), look_(look) {}

  std::string workerGender() const override;
  std::vector<std::string> getAvailableClothingTags(std::string_view type, std::string_view gender, bool inStore,
                                                    bool defaultInventory, bool readyMadeHair) const override;

 private:
  const ClothingData& clothing_;
  const WorkerData& look_;
};

}  // namespace slush
