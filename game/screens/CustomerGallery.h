// The information menu's CUSTOMERS section: every customer of the roster as
// a 41 by 55 thumbnail, sixteen a page in two rows of eight on a strip
// that slides from page to page, the customers already served first (in
// falling index order), the others after them as black silhouettes on the
// "disabled" card that take no press. Pressing a served customer shows the
// details beside the strip: name, first visit, orders served, first
// appearance, usual order, award seal, stars, closer or food-critic label
// and a large portrait drawn from the customer's parts, in its
// "overjoyedposter" pose when the customer holds an award.
#pragma once

#include <memory>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"

namespace rt {
class Bitmap;
}

namespace slush {

class MainMenuHost;

class CustomerGallery {
 public:
  static constexpr const char* THUMB_SYMBOL = "menu_customer_thumb";
  static constexpr const char* RIG = "customerMC";
  static constexpr int PER_PAGE = 16;
  static constexpr int PER_ROW = 8;
  static constexpr double THUMB_WIDTH = 41;
  static constexpr double THUMB_HEIGHT = 55;
  static constexpr double PAGE_WIDTH = 328;
  static constexpr double PORTRAIT_X = 20;
  // Shown when nobody has been served yet.
  static constexpr int FALLBACK_CUSTOMER = 9;

  // Where the thumbnail at list position p lies on the strip.
  static rt::Point thumbPosition(int p);

  // Builds the strip into the section clip `customers` and shows the
  // details of the first thumbnail.
  CustomerGallery(MainMenuHost& host, std::shared_ptr<rt::MovieClip> section);
  ~CustomerGallery();
  CustomerGallery(const CustomerGallery&) = delete;
  CustomerGallery& operator=(const CustomerGallery&) = delete;

  // The portrait, the thumbnails with their pictures, the listeners and the
  // slide; idempotent.
  void destroy();

  // Served: unlocked and at least one order served.
  bool isServed(int customer) const;
  void clickCustomerThumb(int customer);
  void showCustomerDetails(int customer);
  void buildCustomerPhoto(int customer, int award);
  void destroyPreviousPhoto();
  void clickCustomerNext();
  void clickCustomerPrev();
  void animateCustomerPanel();
  bool isSliding() const { return slideListener_.active(); }

  struct Thumb {
    int customer = 0;
    std::shared_ptr<rt::MovieClip> clip;
    std::shared_ptr<rt::Bitmap> picture;
  };

  MainMenuHost& gameObj;
  std::shared_ptr<rt::MovieClip> section;
  std::shared_ptr<rt::MovieClip> thumbholder;
  int currentCustomerPage = 1;
  int totalCustomerPages = 1;
  double customerTweenSpeed = 4;
  double customerStartX = 155;
  // In display order: the served first.
  std::vector<Thumb> customerThumbClips;
  std::shared_ptr<rt::MovieClip> customerClip;
  int shownCustomer = 0;

 private:
  void makeThumb(int customer);
  void updatePageButtons();
  void startSlide();

  rt::ListenerBag thumbListeners_;
  rt::ListenerBag pageListeners_;
  rt::ListenerHandle slideListener_;
  bool destroyed_ = false;
};

}  // namespace slush
