// What the shop's clothing tab asks of the wardrobe: the worker's gender and
// the clothing that may be offered. The wardrobe side (clothing table and
// worker look) implements it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slush {

class CatalogWardrobe {
 public:
  virtual ~CatalogWardrobe();

  // The worker look's gender, "male" or "female".
  virtual std::string workerGender() const = 0;
  // Clothing tags in table order (see the clothing table for the modes).
  virtual std::vector<std::string> getAvailableClothingTags(std::string_view type, std::string_view gender,
                                                            bool inStore, bool defaultInventory,
                                                            bool readyMadeHair) const = 0;
};

}  // namespace slush
