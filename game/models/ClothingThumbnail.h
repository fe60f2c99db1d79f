// One clothing item drawn on a grey mannequin part and fitted into a 64 by 64
// box: the shop's clothing panels, the worker editor's slots and the prize
// panel after a mini-game win. The caller adds the clip to its panel and
// removes it when the panel changes or closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "rt/geom.h"

namespace rt {
class Library;
class MovieClip;
}  // namespace rt

namespace slush {

class ClothingData;
class ClothingItem;
class WorkerData;

class ClothingThumbnail {
 public:
  static constexpr uint32_t MANNEQUIN_SKIN = 0xDDDDDD;
  static constexpr double BOX_SIZE = 64;

  // The item on its mannequin (an empty slot for a null item), its longer
  // side 64, kept within 32 of its origin on both axes, moved by `centre`,
  // taking no pointer input. The look gives the hair colour; body
  // accessories take their mannequin's skin from `bodyAccessoryGender`
  // (the worker's gender in the shop and the editor, the row's own on the
  // prize panel). Facial hair is shown on the head mannequin.
  static std::shared_ptr<rt::MovieClip> createClothingThumbnail(rt::Library& library, const ClothingData& clothing,
                                                                const ClothingItem* item, const WorkerData& look,
                                                                std::string_view bodyAccessoryGender,
                                                                rt::Point centre = {32, 32},
                                                                uint32_t skin = MANNEQUIN_SKIN);
  // The worker editor's slot: the row of a tag ("" or an unknown tag gives
  // the empty slot), on the worker's own gender, centred at (39, 56).
  static std::shared_ptr<rt::MovieClip> generateClothingThumb(rt::Library& library, const ClothingData& clothing,
                                                              std::string_view tag, const WorkerData& look);
};

}  // namespace slush
