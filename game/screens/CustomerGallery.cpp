/*
 * Builds a paged strip of customer thumbnails and a details panel for one chosen customer. The
 * constructor makes and orders the thumbnails, places them, wires the arrows and the portrait's
 * mask, then shows a first customer. Pressing a served thumbnail leads to showCustomerDetails,
 * which fills the texts and rebuilds the portrait. The arrows change only currentCustomerPage, and
 * a frame listener eases the strip toward that page. The listeners capture this, so destroy, which
 * the destructor also calls, must remove them before the object goes.
 */
#include "screens/CustomerGallery.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "screens/DayClips.h"
#include "screens/MainMenuHost.h"

namespace slush {

namespace {

constexpr const char* SEAL_LABELS[] = {"bronze", "silver", "gold"};
constexpr int FOOD_CRITIC = 1;

// The profile's lists through a guard: an index outside a list reads 0.
double entry(const std::vector<double>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

rt::Point CustomerGallery::thumbPosition(int p) {
  // Position 27 is column 3 of page 1 (counted from 0), so x is 3 * 41 + 328 = 451; 27 % 16 = 11
  // is past the first row, so y is 55. Eight thumbnails of 41 fill exactly one page width of 328,
  // which makes the pages join without a gap.
  return {(p % PER_ROW) * THUMB_WIDTH + (p / PER_PAGE) * PAGE_WIDTH, p % PER_PAGE < PER_ROW ? 0 : THUMB_HEIGHT};
}

CustomerGallery::CustomerGallery(MainMenuHost& host, std::shared_ptr<rt::MovieClip> sectionClip)
    : gameObj(host), section(std::move(sectionClip)) {
  thumbholder = section->childAs<rt::MovieClip>("thumbholder");
  // 1. No game is offered from here.
  section->child("playnow_btn")->setVisible(false);

  // 2. A thumbnail for every customer of the profile's lists, the served to
  // the front.
  const UserData& profile = gameObj.profile();
  // Customers count from 1, so entry 0 of the list is unused and its last index is size - 1. The
  // smaller bound keeps the loop inside both the roster and the profile; an empty list gives -1
  // and no thumbnails.
  const int last =
      std::min<int>(gameObj.customerData().getCustomerTotal(), static_cast<int>(profile.customersUnlocked.size()) - 1);
  for (int i = 1; i <= last; ++i) makeThumb(i);

  // 3-4. The pages, and every thumbnail in its place.
  const int count = static_cast<int>(customerThumbClips.size());
  // Rounds up, so 17 thumbnails make (17 + 15) / 16 = 2 pages, and an empty strip still counts as
  // one.
  totalCustomerPages = std::max(1, (count + PER_PAGE - 1) / PER_PAGE);
  // Placing waits until the list is complete, because a served customer inserted at the front
  // shifts the ones before it.
  for (int p = 0; p < count; ++p) {
    const rt::Point at = thumbPosition(p);
    customerThumbClips[static_cast<size_t>(p)].clip->setPosition(at.x, at.y);
    thumbholder->addChild(customerThumbClips[static_cast<size_t>(p)].clip);
  }
  thumbholder->setX(customerStartX);

  // 5. The page buttons.
  pageListeners_ +=
      section->child("right_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickCustomerNext(); });
  pageListeners_ +=
      section->child("left_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickCustomerPrev(); });
  updatePageButtons();

  // 6. The portrait's window; the flash over it takes no press.
  auto portraitHolder = section->child("holder");
  auto masker = section->child("masker");
  portraitHolder->setMask(masker);
  masker->setVisible(false);
  auto topfader = section->childAs<rt::MovieClip>("topfader");
  topfader->setMouseEnabled(false);
  topfader->setMouseChildren(false);

  // 7. The first thumbnail's customer, or the fallback when nobody is served.
  const int first = !customerThumbClips.empty() && isServed(customerThumbClips.front().customer)
                        ? customerThumbClips.front().customer
                        : FALLBACK_CUSTOMER;
  showCustomerDetails(first);
}

CustomerGallery::~CustomerGallery() {
  destroy();
}

bool CustomerGallery::isServed(int customer) const {
  const UserData& profile = gameObj.profile();
  return entry(profile.customersUnlocked, customer) == 1 && entry(profile.customerVisits, customer) > 0;
}

void CustomerGallery::makeThumb(int customer) {
  CustomerData& roster = gameObj.customerData();
  const bool served = isServed(customer);
  Thumb thumb;
  thumb.customer = customer;
  thumb.clip = rt::Library::global()->createClip(THUMB_SYMBOL);

  // The picture: the customer's cell of the portrait sheet, or its silhouette.
  if (auto cell = roster.getCustomerBitmap(customer, !served)) {
    thumb.picture = std::make_shared<rt::Bitmap>(cell, rt::PixelSnapping::Auto, true);
    // Shrinks the cell by the stage's upscale, but by no more than maxThumbUpscale: with a limit
    // of 2 and an upscale of 3 the scale is 1/2.
    const double scale = 1.0 / std::min(roster.maxThumbUpscale, gameObj.upscaleAmount());
    thumb.picture->setScale(scale);
    thumb.clip->childAs<rt::Container>("inside")->addChild(thumb.picture);
  }

  const int seal = static_cast<int>(entry(gameObj.profile().customerSeals, customer));
  auto star = thumb.clip->childAs<rt::MovieClip>("star");
  // The range check also keeps seal - 1 within the three labels; other values hide the star.
  if (seal >= 1 && seal <= 3) {
    star->gotoAndStop(SEAL_LABELS[seal - 1]);
    star->setVisible(true);
  } else {
    star->setVisible(false);
  }

  auto btn = thumb.clip->child("btn");
  auto bg = thumb.clip->childAs<rt::MovieClip>("bg");
  // Only a served customer gets a listener. The others lose their button as well, so their cards
  // can't open the details.
  if (served) {
    thumbListeners_ +=
        btn->listen(rt::EventType::POINTER_DOWN, [this, customer](rt::Event&) { clickCustomerThumb(customer); });
    const std::string colour = roster.getCustomerColor(customer);
    if (bg->hasLabel(colour))
      bg->gotoAndStop(colour);
    else
      Tracer::warn("No card colour ", colour, " for customer ", customer);
  } else {
    btn->setVisible(false);
    bg->gotoAndStop("disabled");
  }

  // Front insertion reverses the served customers while the rest keep rising order: with 2, 5 and
  // 7 served out of 1 to 7, the strip reads 7, 5, 2, 1, 3, 4, 6.
  if (served)
    customerThumbClips.insert(customerThumbClips.begin(), std::move(thumb));
  else
    customerThumbClips.push_back(std::move(thumb));
}

void CustomerGallery::clickCustomerThumb(int customer) {
  gameObj.playSound("buttonclick.wav");
  showCustomerDetails(customer);
}

void CustomerGallery::showCustomerDetails(int customer) {
  CustomerData& roster = gameObj.customerData();
  const UserData& profile = gameObj.profile();
  shownCustomer = customer;
  DayClips::setText(*section, "name_txt", roster.getCustomerName(customer));
  DayClips::setText(*section, "firstvisit_txt", "Day " + rt::numberToString(profile.getCustomerFirstDay(customer)));
  DayClips::setText(*section, "orders_txt", rt::numberToString(profile.getCustomerTotalOrders(customer)));
  DayClips::setText(*section, "firstgame_txt", roster.getCustomerFirstGame(customer));
  DayClips::setText(*section, "favorites_txt", roster.getCustomerToppingString(customer));

  const int seal = static_cast<int>(profile.getCustomerSeal(customer));
  auto sealMC = section->childAs<rt::MovieClip>("sealMC");
  if (seal >= 1 && seal <= 3) {
    sealMC->gotoAndStop(seal);
    sealMC->setVisible(true);
  } else {
    sealMC->setVisible(false);
  }
  const double stars = profile.getCustomerStars(customer);
  // A star lights only when fully earned, so 3.5 stars light three.
  for (int n = 1; n <= 5; ++n)
    section->childAs<rt::MovieClip>("star_" + std::to_string(n))->gotoAndStop(stars >= n ? 2 : 1);

  buildCustomerPhoto(customer, seal);

  auto typelabel = section->childAs<rt::MovieClip>("typelabel");
  if (roster.isCloser(customer)) {
    typelabel->setVisible(true);
    typelabel->gotoAndStop(customer == FOOD_CRITIC ? 2 : 1);
  } else {
    typelabel->setVisible(false);
  }
  // Restarts the flash from its first frame once the new portrait is in place.
  section->childAs<rt::MovieClip>("topfader")->gotoAndPlay(1);
}

void CustomerGallery::destroyPreviousPhoto() {
  if (!customerClip) return;
  // The member is emptied before the parts are cleared, so the gallery has let go of the old
  // portrait even if clearing throws. The clip is taken off its parent in either case.
  std::shared_ptr<rt::MovieClip> old = std::move(customerClip);
  customerClip.reset();
  try {
    gameObj.customerData().clearCustomer(*old);
  } catch (const std::exception& e) {
    Tracer::error("Error removing parts of customer: ", e.what());
  }
  DayClips::takeOff(old);
}

void CustomerGallery::buildCustomerPhoto(int customer, int award) {
  // The old portrait goes first, so the holder never carries two.
  destroyPreviousPhoto();
  CustomerData& roster = gameObj.customerData();
  customerClip = rt::Library::global()->createClip(RIG);
  roster.buildCustomer(customer, *customerClip, false);
  customerClip->gotoAndStop(award > 0 ? "overjoyedposter" : "portrait");
  auto portraitHolder = section->childAs<rt::MovieClip>("holder");
  const std::string colour = roster.getCustomerColor(customer);
  // A colour without a label leaves the background on the frame it already shows.
  if (portraitHolder->hasLabel(colour)) portraitHolder->gotoAndStop(colour);
  customerClip->setX(PORTRAIT_X);
  portraitHolder->addChild(customerClip);
}

void CustomerGallery::updatePageButtons() {
  section->child("left_btn")->setVisible(currentCustomerPage > 1);
  section->child("right_btn")->setVisible(currentCustomerPage < totalCustomerPages);
}

void CustomerGallery::clickCustomerNext() {
  gameObj.playSound("buttonclick.wav");
  // The page is clamped here, so a press the button should not have taken
  // (a hidden button, a double press) never leaves the strip.
  if (currentCustomerPage >= totalCustomerPages) return;
  ++currentCustomerPage;
  updatePageButtons();
  startSlide();
}

void CustomerGallery::clickCustomerPrev() {
  gameObj.playSound("buttonclick.wav");
  // The sound has already played by now, so a press on the first page clicks but moves nothing.
  if (currentCustomerPage <= 1) return;
  --currentCustomerPage;
  updatePageButtons();
  startSlide();
}

void CustomerGallery::startSlide() {
  // A running slide needs no second listener: the target is worked out afresh each frame, so the
  // strip simply turns toward the new page.
  if (slideListener_.active()) return;
  slideListener_ = section->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateCustomerPanel(); });
}

void CustomerGallery::animateCustomerPanel() {
  // Page 2 lies at 155 - 328 = -173. From 155 the first frame covers a quarter of the way, -82, to
  // reach 73, and each later step is shorter.
  const double target = customerStartX - (currentCustomerPage - 1) * PAGE_WIDTH;
  const double d = target - thumbholder->x();
  thumbholder->setX(thumbholder->x() + d / customerTweenSpeed);
  // Quarter steps alone would never quite arrive, so once the distance measured before the step is
  // within 1 the strip snaps to the target and the listener ends.
  if (d >= -1 && d <= 1) {
    thumbholder->setX(target);
    slideListener_.remove();
  }
}

void CustomerGallery::destroy() {
  // The flag lets the destructor run this again after an explicit call without touching anything.
  if (destroyed_) return;
  destroyed_ = true;
  destroyPreviousPhoto();
  thumbListeners_.removeAll();
  for (Thumb& thumb : customerThumbClips) {
    DayClips::takeOff(thumb.clip);
    if (thumb.picture) {
      // Each picture comes off its clip before its pixels are disposed.
      DayClips::takeOff(thumb.picture);
      if (auto data = thumb.picture->bitmapData()) data->dispose();
      thumb.picture.reset();
    }
  }
  customerThumbClips.clear();
  pageListeners_.removeAll();
  slideListener_.remove();
}

}  // namespace slush
