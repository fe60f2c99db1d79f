// A customer figure rig (customerMC, customerParadeMC, customerBleachersMC):
// the timeline clip whose frame actions keep the face, hands and shoes of
// the parts in its holders in step with the body motion (see
// assets/customers/rigs.json, written by tools/figure-art/rigs.py).
//
// What the art alone cannot say: a label the rig does not have is logged
// once per rig and label and the figure keeps its frame and pose, instead of
// the jump throwing, so a missing animation never stops a screen. (Strict
// mode still records the miss, so tests notice a misspelt label.)
#pragma once

#include <string_view>

#include "rt/movieclip.h"

namespace rt {
class Library;
}

namespace slush {

class FigureRig : public rt::MovieClip {
 public:
  static constexpr const char* CUSTOMER = "customerMC";
  static constexpr const char* PARADE = "customerParadeMC";
  static constexpr const char* BLEACHERS = "customerBleachersMC";

  // Registers the class under the three rig symbols (once per library).
  static void registerClasses(rt::Library& library);

 protected:
  bool ignoreMissingLabel(std::string_view label) override;
};

}  // namespace slush
