// The sponsor's logo, played at 45 frames a second before the maker's logo;
// pressing it opens the sponsor's site. When its clip reaches its last
// frame the frame rate returns to 30, the maker's logo opens and this
// screen removes itself. The game never shows it.
#pragma once

#include <memory>

#include "screens/PreRollLogo.h"

namespace slush {

class SponsorLogoScreen : public PreRollLogo {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr const char* CLIP_NAME = "sponsorLogoMC";
  static constexpr double FRAME_RATE = 45;
  static constexpr const char* SITE_URL =
      "https://www.dovetack.example/partners?utm_source=game_links&utm_medium=game_intro&utm_campaign=dovevodorarudir";

  // Sets the screen up and reports the metric "SponsorLogoScreen".
  static std::shared_ptr<SponsorLogoScreen> create(PreRollHost& gameObj);
  SponsorLogoScreen(Key, PreRollHost& gameObj);

 protected:
  void onFrame() override;
};

}  // namespace slush
