// The maker's logo, played at 24 frames a second; pressing it opens the
// maker's site. Once its clip reaches the frame labelled "stopframe" the
// clip stops, the frame rate returns to 30, the menu screen "SplashScreen"
// opens and this screen removes itself. Only the sponsor's logo opens it.
#pragma once

#include <memory>

#include "screens/PreRollLogo.h"

namespace slush {

class DovetackLogoScreen : public PreRollLogo {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr const char* CLIP_NAME = "dovetackLogoMC";
  static constexpr const char* STOP_LABEL = "stopframe";
  static constexpr double FRAME_RATE = 24;
  static constexpr const char* SITE_URL =
      "https://www.dovetack.example/?utm_source=game_links&utm_medium=game_intro&utm_campaign=dovevodorarudir";

  // Sets the screen up and reports the metric "DovetackLogoScreen".
  static std::shared_ptr<DovetackLogoScreen> create(PreRollHost& gameObj);
  DovetackLogoScreen(Key, PreRollHost& gameObj);

 protected:
  void onFrame() override;
};

}  // namespace slush
