// The promotion panel of a promotion-layout menu screen: its variant, its two
// social-site buttons and the addresses of its game tiles.
#pragma once

#include <string>
#include <vector>

namespace slush {

class DovetackAPI;

class MenuPromoData {
 public:
  explicit MenuPromoData(DovetackAPI* api, bool isLicense = false);

  void setupFacebookAndTwitter(bool facebookOn = true, std::string facebookAddress = "", bool twitterOn = true,
                               std::string twitterAddress = "");
  // Appends the address of the next game tile.
  void setupGameLink(std::string address);

  // Panel symbol api_promopanel_license when true, api_promopanel_sponsor otherwise.
  bool isLicense = false;
  bool useTwitter = false;
  bool useFacebook = false;
  std::string twitterURL;
  std::string facebookURL;
  // Tile n (from 1) opens entry n - 1.
  std::vector<std::string> panelLinks;

  // The facade that made the record.
  DovetackAPI* api() const { return api_; }

 private:
  DovetackAPI* api_;
};

}  // namespace slush
