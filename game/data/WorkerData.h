// The worker's look: gender, skin and hair colours, the face settings of the
// worker editor and the clothing tag worn in each of the eleven wardrobe
// slots. The game module keeps one live record for the open save slot, which
// the profile fills on load and saves under "workerdata"; screens make
// short-lived records of their own (previews, the parade's ready-made
// workers, the batting game's pitcher). Every field is public: the editor and
// the screens that build figures write them directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/value.h"

namespace slush {

class ClothingData;

class WorkerData {
 public:
  static constexpr std::string_view GENDER_MALE = "male";
  static constexpr std::string_view GENDER_FEMALE = "female";

  static constexpr double HEAD_HEIGHT_MIN = -10, HEAD_HEIGHT_MAX = 20;
  static constexpr double HEAD_FORWARD_MIN = -10, HEAD_FORWARD_MAX = 10;
  static constexpr double HEAD_SCALE_MIN = 0.9, HEAD_SCALE_MAX = 1.1;
  static constexpr double EYE_SPACING_MIN = -1, EYE_SPACING_MAX = 3;
  static constexpr double EYE_HEIGHT_MIN = -4, EYE_HEIGHT_MAX = 4;
  static constexpr double MOUTH_HEIGHT_MIN = -3, MOUTH_HEIGHT_MAX = 3;
  static constexpr int EYE_STYLE_MAX = 9;
  static constexpr int MOUTH_STYLE_MAX = 1;
  static constexpr int MOUTH_DEFAULT_MAX = 21;

  static constexpr std::array<uint32_t, 9> skinToneOptions = {0xF3CDAB, 0xECB17D, 0xF0D5A6, 0xCE9255, 0x926041,
                                                              0xDD9C71, 0xD7A471, 0xF8B674, 0xFFDFBF};
  static constexpr std::array<uint32_t, 15> hairColorOptions = {0x43322C, 0x261B0D, 0xA55F34, 0xF7A357, 0xA46826,
                                                                0x915931, 0x57422D, 0x552E06, 0x966421, 0x823A1C,
                                                                0xCF6030, 0xF79D17, 0xF4D371, 0xFBEE95, 0xF5F4F1};
  // The idle eye frames the editor offers.
  static constexpr std::array<int, 10> eyeDefaultOptions = {1, 13, 14, 4, 5, 6, 9, 10, 11, 12};

  // The eleven wardrobe slots, which are also the clothing types.
  static constexpr std::array<std::string_view, 11> SLOTS = {"shirt",      "jacket", "pants", "hair", "hat", "shoes",
                                                             "facialhair", "acca",   "accb",  "accc", "accd"};

  // The saved form's 26 keys, in their order.
  static const std::array<std::string_view, 26> SAVE_KEYS;

  // A fraction from 0 up to, not including, 1.
  using RandomSource = std::function<double()>;

  // The default look; with a saved form, then the keys it holds.
  WorkerData();
  explicit WorkerData(const rt::Value& saved);

  std::string gender = std::string(GENDER_MALE);
  uint32_t skinTone = 0xF3CDAB;
  uint32_t hairColor = 0x43322C;
  double eyeStyle = 1;
  double eyeDefaultExpression = 1;
  double eyeHeight = 0;   // downwards positive
  double eyeSpacing = 0;  // each eye moves outwards by this much
  double mouthStyle = 1;  // always 1
  double mouthDefaultExpression = 1;
  double mouthHeight = 0;
  double headHeight = 0;
  double headScale = 1;
  double headForward = 0;
  double neckScale = 1;  // horizontal scale of the neck
  bool isBulky = false;
  std::string shirt = "jacket_uniform_male";
  std::string jacket;
  std::string pants = "pants_vazuzav_male";
  std::string hair = "hair_short_1";
  std::string hat = "visor_workers";
  std::string shoes = "shoes17";
  std::string facialhair;
  std::string acca;  // body accessory
  std::string accb;  // belt
  std::string accc;  // arm accessory
  std::string accd;  // face accessory

  // Copies every read-back key the object holds (all but `mouthStyle`);
  // missing keys leave their fields alone. A value of the wrong kind (text
  // where a number belongs, a colour that is not a colour) is skipped and
  // logged. Values are not clamped here: see repair().
  void populateWorkerData(const rt::Value& saved);
  // A new object holding the 26 keys.
  rt::Value getDataToSave() const;

  // The nine worn tags of shirt, jacket, pants, hat, shoes, acca, accb, accc
  // and accd without their gender ending ("" for an empty slot).
  std::vector<std::string> getClothingTags() const;

  void setupDefaults();
  void setupPremadeMale();
  void setupPremadeFemale();
  // Sets the gender and dresses the record in that gender's uniform.
  void setGender(std::string_view newGender);
  // Draws a random face; gender, hair style, clothing, neck and bulk are left alone.
  void randomizeFace();
  void randomizeFace(const RandomSource& random);
  // Sets one face value by the editor's control name, held within its range;
  // an unknown name is logged and changes nothing.
  void adjustValue(std::string_view name, double value);

  // The tag worn in a slot by its type text; null for an unknown slot.
  std::string* slot(std::string_view type);
  const std::string* slot(std::string_view type) const;

  // Brings a look from outside (a save) into what can be drawn: face values
  // into their ranges (the ready-made workers' values included), unknown
  // genders, colours and idle frames to the defaults, and tags that name no
  // row of their slot's type to the gender's basic item (shirt, pants,
  // hair) or to nothing. Each change is logged; returns how many were made.
  int repair(const ClothingData& clothing);

  bool operator==(const WorkerData&) const = default;
};

}  // namespace slush
