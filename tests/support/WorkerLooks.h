// Sample worker looks for the contact sheets and the art tests: a few dozen
// outfits that between them wear pieces of every slot kind.
#pragma once

#include <string>
#include <vector>

#include "data/WorkerData.h"

namespace slush::test {

// Turns a fixed table of outfits into WorkerData records, one for each row and in table order.
// Clothes, gender, skin and hair colour come from the row, while the eyes and mouth are worked out
// from the row's position. The list is built anew on each call and nothing in it is random, so an
// index names the same look every time. A row added at the end leaves the earlier faces alone; a
// row put in the middle changes the faces of the looks behind it.
inline std::vector<WorkerData> sampleLooks() {
  struct Outfit {
    const char* gender;
    int skin, hair;
    // The rows fill these by position and all are plain strings, so two swapped entries still
    // compile. The column decides the slot, not the tag: the first row wears jacket_uniform_male
    // as its shirt and leaves the jacket column empty.
    const char *hairStyle, *shirt, *jacket, *pants, *hat, *shoes, *facialhair, *acca, *accb, *accc, *accd;
  };
  // Rows alternate male and female. A tag ending in _male or _female has to agree with the gender
  // of its row, and facial hair appears on male rows only.
  const std::vector<Outfit> outfits = {
      {"male", 0, 0, "hair_short_1", "jacket_uniform_male", "", "pants_vazuzav_male", "visor_workers", "shoes17", "",
       "", "", "", ""},
      {"female", 1, 9, "hair_ponytail_1", "shirt_01_female", "", "pants_03_female", "hat27", "shoes2", "",
       "body_necklace", "", "bracelets", "glasses05"},
      {"male", 4, 1, "hair_afro_1", "shirt_batters_male", "", "pants_batters_male", "", "shoes9", "fullbeard", "",
       "belt_03_male", "", ""},
      {"female", 3, 12, "hair_straight_1", "shirt_11_female", "jacket_01_female", "pants_01_female", "", "shoes14", "",
       "body_scarf01", "", "", "glasses01"},
      {"male", 5, 2, "hair_mohawk_1", "shirt_18_male", "", "pants_04_male", "", "shoes13", "goatee", "body_backpack02",
       "", "wristwatch", ""},
      {"female", 8, 13, "hair_bun_1", "shirt_14_female", "jacket_03_female", "pants_08_female", "", "shoes3", "", "",
       "belt_09_female", "goldbracelets", "glasses08"},
      {"male", 2, 6, "hair_pompadour_1", "shirt_03_male", "jacket_07_male", "pants_02_male", "fedora_01", "shoes5",
       "mustache2", "", "belt_01_male", "", ""},
      {"female", 6, 3, "hair_pigtails_1", "luau_shirt_1_female", "", "luau_pants_1_female", "hat15", "shoes4", "",
       "body_puka", "", "pukawrist", ""},
      {"male", 7, 10, "hair_spiked_1", "shirt_20_male", "jacket_02_male", "pants_09_male", "ballhat05", "shoes1",
       "stubble", "", "", "armwarmers_male", ""},
      {"female", 0, 14, "hair_afropuffs_1", "valentines_shirt_1_female", "valentines_jacket_1_female",
       "valentines_pants_2_female", "", "shoes19", "", "bodyacc_02_female", "", "pinkarmwarmers_female", "glasses10"},
      {"male", 3, 7, "hair_dreadlocks_1", "cloudronin_shirt_1_male", "cloudronin_jacket_1_male",
       "cloudronin_pants_1_male", "helmet03", "shoes15", "vandyke", "body_cape01", "", "", ""},
      {"female", 4, 0, "hair_cascade_1", "shirt_19_female", "jacket_10_female", "pants_14_female", "beanie_02",
       "shoes10", "", "", "belt_12_female", "charmbracelets", ""},
      {"male", 1, 11, "hair_mullet_1", "shirt_10_male", "jacket_09_male", "pants_05_male", "hat13", "shoes16",
       "muttonchops", "", "belt_13_male", "", "glasses06"},
      {"female", 2, 5, "hair_pixie_1", "shirt_16_female", "jacket_12_female", "pants_12_female", "headphones_01",
       "shoes6", "", "body_backbag01", "", "", "glasses02"},
      {"male", 6, 4, "hair_bald_1", "uniform_male", "", "uniform_pants_male", "hat14", "shoes12", "handlebar",
       "bodyacc_03_male", "belt_10_male", "goldwatch", ""},
      {"female", 5, 8, "hair_odango_1", "shirt_tomatoes_female", "jacket_samurais_female", "pants_tomatoes_female",
       "hat06", "shoes7", "", "camppack", "", "", "glasses12"},
      {"male", 8, 12, "hair_curtains_1", "shirt_13_male", "jacket_14_male", "pants_13_male", "hat11", "shoes8",
       "shortbeard", "bodyacc_01_male", "belt_11_male", "", "glasses03"},
      {"female", 7, 1, "hair_twintails_1", "shirt_05_female", "jacket_15_female", "pants_15_female", "hat25", "shoes18",
       "", "body_cape02", "luau_belt_1_female", "", "glasses07"},
      {"male", 0, 13, "hair_fauxhawk_1", "shirt_07_male", "jacket_16_male", "pants_06_male", "hat02", "shoes11",
       "sideburns", "body_scarf02", "", "bracelets", "glasses09"},
      {"female", 1, 2, "hair_curls_1", "shirt_09_female", "jacket_05_female", "pants_10_female", "helmet02", "shoes9",
       "", "bodyacc_04_female", "", "", ""},
      {"male", 4, 3, "hair_wave_1", "jacket_vazuzav_male", "", "pants_crushers_male", "hat23", "shoes18", "chinstrap",
       "", "belt_07_male", "", "glasses04"},
      {"female", 3, 10, "hair_glam_1", "cloudronin_shirt_3_female", "jacket_17_female", "cloudronin_pants_2_female",
       "hat17", "shoes15", "", "body_backpack01", "belt_05_female", "", ""},
      {"male", 2, 0, "hair_combover_1", "shirt_12_male", "jacket_11_male", "pants_11_male", "helmet05", "shoes3",
       "beardstache", "", "", "pukawrist", ""},
      {"female", 6, 6, "hair_chelsea_1", "shirt_06_female", "jacket_13_female", "pants_07_female", "hat09", "shoes14",
       "", "body_necklace", "belt_02_female", "wristwatch", "glasses05"},
  };
  std::vector<WorkerData> looks;
  for (const auto& o : outfits) {
    WorkerData w;
    w.gender = o.gender;
    // The row holds an index, not a colour. The rows use skin 0 to 8 and hair 0 to 14, so the two
    // option tables need at least 9 and 15 entries, and reordering them recolours the looks.
    w.skinTone = WorkerData::skinToneOptions[o.skin];
    w.hairColor = WorkerData::hairColorOptions[o.hair];
    w.hair = o.hairStyle;
    w.shirt = o.shirt;
    w.jacket = o.jacket;
    w.pants = o.pants;
    w.hat = o.hat;
    w.shoes = o.shoes;
    w.facialhair = o.facialhair;
    w.acca = o.acca;
    w.accb = o.accb;
    w.accc = o.accc;
    w.accd = o.accd;
    // The size is read before the push below, so it equals the index of this look. Styles run from
    // 1 to 9 and wrap: look 8 gets style 9 and look 9 gets style 1 again.
    w.eyeStyle = 1 + looks.size() % 9;
    // This cycle has ten steps against nine for the style, so the pairs drift apart: look 0 has
    // style 1 with option 0, look 9 has style 1 with option 9.
    w.eyeDefaultExpression = WorkerData::eyeDefaultOptions[looks.size() % 10];
    // Steps of five spread the mouths over frames 1 to 21: looks 0 to 5 get 1, 6, 11, 16, 21 and
    // 5. As 5 and 21 share no factor, a frame comes back only at look 21, which gets 1 again.
    w.mouthDefaultExpression = 1 + (looks.size() * 5) % 21;
    looks.push_back(w);
  }
  return looks;
}

}  // namespace slush::test
