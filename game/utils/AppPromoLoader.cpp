/*
 * Fetches the promotion icons one after another and turns each into a clip that opens a link.
 * request() starts one fetch and a timer; the answer, be it a picture, an error or a timeout, ends
 * in moveOn(), which requests the next icon. A failed fetch gets a default clip through
 * fallback(), so the series carries on. Serial numbers let late answers be told from current ones.
 * Showing, hiding and pressing icons work on the finished clips, apart from the series.
 */
#include "utils/AppPromoLoader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

#include "api/utils/StringUtility.h"
#include "rt/bitmap.h"
#include "rt/clock.h"
#include "rt/library.h"
#include "utils/PromoColorCode.h"

#ifndef SLUSH_PROMO_SERVER_URL
// The server and the link hosts are set at build time; these defaults apply only when the build
// defines neither macro itself.
#define SLUSH_PROMO_SERVER_URL ""
#endif
#ifndef SLUSH_PROMO_LINK_HOSTS
#define SLUSH_PROMO_LINK_HOSTS ""
#endif

namespace slush {

namespace {

// "a.example, b.example" -> {"a.example", "b.example"}
std::vector<std::string> splitHosts(const std::string& list) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(list);
  while (std::getline(in, item, ',')) {
    // Only commas separate hosts; blanks and semicolons are just trimmed from the ends. For "
    // b.example" b is 1 and e is 9, so nine characters are kept. An item with nothing else in it
    // is dropped.
    size_t b = item.find_first_not_of(" \t;");
    size_t e = item.find_last_not_of(" \t;");
    if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
  }
  return out;
}

// Pads with zeros to at least `digits`: 0xff with 6 gives "0000ff". A 32-bit value needs at most 8
// digits, so the buffer is ample for the widths used here.
std::string hex(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*x", digits, v);
  return buf;
}

}  // namespace

AppPromoLoader::AppPromoLoader(Services services_, std::string gameSKU_, std::string platform_)
    : services(std::move(services_)),
      gameSKU(std::move(gameSKU_)),
      platform(std::move(platform_)),
      serverURL(SLUSH_PROMO_SERVER_URL),
      linkHosts(splitHosts(SLUSH_PROMO_LINK_HOSTS)),
      startReadingAtY(PromoColorCode::START_ROW) {}

// The timer and press listeners capture this loader, and a clip may still be on display after it,
// so they are removed before the loader goes.
AppPromoLoader::~AppPromoLoader() {
  timerHandle_.remove();
  if (buttonTimer) buttonTimer->stop();
  for (Icon& i : icons_) {
    i.press.remove();
    if (i.content) i.content->close();
  }
}

// Icons are numbered from 1, and any other number gives null. The internal steps dereference the
// result unchecked, so they must be given a number from 1 to ICON_COUNT.
AppPromoLoader::Icon* AppPromoLoader::icon(int n) {
  return n >= 1 && n <= ICON_COUNT ? &icons_[n - 1] : nullptr;
}
const AppPromoLoader::Icon* AppPromoLoader::icon(int n) const {
  return n >= 1 && n <= ICON_COUNT ? &icons_[n - 1] : nullptr;
}

std::shared_ptr<rt::MovieClip> AppPromoLoader::iconClip(int n) const {
  const Icon* i = icon(n);
  return i ? i->clip : nullptr;
}
std::string AppPromoLoader::iconURL(int n) const {
  const Icon* i = icon(n);
  return i ? i->url : "";
}
std::string AppPromoLoader::defaultURL(int n) const {
  const Icon* i = icon(n);
  return i ? i->defaultURL : "";
}

bool AppPromoLoader::isFetching() const {
  for (const Icon& i : icons_)
    if (i.content && i.content->isLoading()) return true;
  return false;
}

// Takes effect only if set before the default clip is made, because fallback() copies it into the
// icon's link at that moment.
void AppPromoLoader::setDefaultPromoURL(int n, const std::string& url) {
  if (Icon* i = icon(n)) i->defaultURL = url;
}

// The parts are joined as they stand, so serverURL must bring its own closing slash. Icon 2 of
// "slushmonthd" on "android" asks for "android_slushmonthd_icon2.png", and the changing time stamp
// keeps a cached copy from being served.
std::string AppPromoLoader::iconAddress(int n) const {
  const auto ms = static_cast<long long>(std::floor(rt::epochMs()));
  return serverURL + platform + "_" + gameSKU + "_icon" + std::to_string(n) + ".png?ts=" + std::to_string(ms);
}

bool AppPromoLoader::isPermittedLink(const std::string& link) const {
  if (link.size() > MAX_LINK_LENGTH || link.size() < 8) return false;
  const std::string scheme = StringUtility::toLowerCase(link.substr(0, 8));
  return scheme == "https://" && rt::isAllowedLink(link, linkHosts);
}

// ------------------------------------------------------------------ fetching

void AppPromoLoader::loadPromoButtonImages() {
  if (seriesRunning_) {
    debugTrace("Promo images are still loading");
    return;
  }
  // Stays set until moveOn() ends the series, which keeps two series from sharing the one timer
  // and serial.
  seriesRunning_ = true;
  loadingWhichPromo = 1;
  request(1);
}

void AppPromoLoader::request(int n) {
  Icon& i = *icon(n);
  // The listeners keep this number; once a newer request raises serial_, their answers are
  // ignored.
  const uint64_t serial = ++serial_;
  debugTrace("Load Promo Image " + std::to_string(n));
  if (i.content) i.content->close();
  i.content = std::make_shared<rt::ImageLoader>();
  i.content->listen(rt::EventType::COMPLETE, [this, n, serial](rt::Event&) { onPicture(n, serial); });
  i.content->listen(rt::EventType::IO_ERROR, [this, n, serial](rt::Event& e) {
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    onIOError(n, serial, err ? err->text : "");
  });
  try {
    // Takes the same path as a failed load: with no server, the icons get their defaults one after
    // another within this call.
    if (serverURL.empty()) throw std::invalid_argument("no promotion server is set");
    // One second longer than the timer below, so the timer normally decides: at 5 seconds it fires
    // at 5000 ms and the loader would give up at 6000.
    i.content->setTimeoutMs(static_cast<long>(buttonTimeoutSeconds * 1000) + 1000);
    // An icon is small; a bigger picture is refused from its header.
    i.content->setMaxImageSide(MAX_ICON_SIDE);
    i.content->load(iconAddress(n));
  } catch (const std::exception& e) {
    errorTrace("Error loading promo image " + std::to_string(n) + ": " + e.what());
    fallback(n);
    moveOn(n);
    return;
  }
  if (!buttonTimer) {
    buttonTimer = rt::Timer::create(buttonTimeoutSeconds * 1000, 1);
    timerHandle_ = buttonTimer->listen(rt::EventType::TIMER, [this](rt::Event&) { onTimeout(); });
  }
  buttonTimer->reset();
  // Set again for each request, since the timer is reused and buttonTimeoutSeconds may have
  // changed since it was made.
  buttonTimer->setDelay(buttonTimeoutSeconds * 1000);
  timerSerial_ = serial;
  timerIcon_ = n;
  buttonTimer->start();
}

void AppPromoLoader::onPicture(int n, uint64_t serial) {
  if (serial != serial_) return;  // a superseded request
  if (buttonTimer) buttonTimer->stop();
  Icon& i = *icon(n);
  const rt::ImagePixels* picture = i.content ? i.content->content() : nullptr;
  if (!picture || picture->width <= 0 || picture->height <= 0) {
    errorTrace("Error parsing clip to extract URL for Promo " + std::to_string(n));
    fallback(n);
    moveOn(n);
    return;
  }
  debugTrace("Parse image, start at " + std::to_string(startReadingAtY) + ", max is " +
             std::to_string(picture->height));
  std::string link = PromoColorCode::read(*picture, startReadingAtY, [this](uint32_t rgb, uint32_t argb) {
    // Checked first so the text is not built when nobody listens.
    if (onDiagnostic) debugTrace("Couldn't Find Color: " + hex(rgb, 6) + " (" + hex(argb, 8) + ")");
  });
  // An empty link is accepted: the icon is then a plain picture without a press.
  if (!link.empty() && !isPermittedLink(link)) {
    errorTrace("Promo " + std::to_string(n) + " links to an address that is not permitted: " + link.substr(0, 80));
    fallback(n);
    moveOn(n);
    return;
  }
  i.url = link;
  // An icon that was shown early already has its default clip; it keeps that picture and only
  // takes the new link.
  if (!i.clip) {
    std::shared_ptr<rt::BitmapData> pixels;
    try {
      pixels = rt::BitmapData::fromPixels(picture->width, picture->height, picture->argb);
    } catch (const std::exception& e) {
      errorTrace("Error parsing clip to extract URL for Promo " + std::to_string(n) + ": " + e.what());
    }
    if (pixels) {
      auto clip = std::make_shared<rt::MovieClip>();
      clip->addChild(std::make_shared<rt::Bitmap>(pixels, rt::PixelSnapping::Auto, true));
      makeButton(n, clip);
    } else {
      // Replaces the link just read with the default one as well, so picture and link belong
      // together.
      fallback(n);
    }
  }
  // The loader's copy of the picture is no longer needed.
  i.content.reset();
  moveOn(n);
}

void AppPromoLoader::onIOError(int n, uint64_t serial, const std::string& text) {
  if (serial != serial_) return;
  if (buttonTimer) buttonTimer->stop();
  errorTrace("Load Promo Image IO Error: " + text);
  fallback(n);
  moveOn(n);
}

void AppPromoLoader::onTimeout() {
  if (buttonTimer) buttonTimer->stop();
  if (timerSerial_ != serial_) return;  // the timer of a request already answered
  const int n = timerIcon_;
  timerSerial_ = 0;
  errorTrace("Button Image Tomeout - " + std::to_string(n));
  closeRequest(n, "Error closing loading for button timeout: ");
  fallback(n);
  moveOn(n);
}

void AppPromoLoader::closeRequest(int n, const char* failureText) {
  Icon& i = *icon(n);
  if (!i.content) return;
  try {
    i.content->close();
  } catch (const std::exception& e) {
    errorTrace(failureText + std::string(e.what()));
  }
}

void AppPromoLoader::fallback(int n) {
  Icon& i = *icon(n);
  debugTrace("Create Default Promo:" + std::to_string(n));
  closeRequest(n, "Error cleaning up failed promo image: ");
  // An existing clip keeps both its picture and its link.
  if (i.clip) return;
  i.url = i.defaultURL;
  std::shared_ptr<rt::MovieClip> clip;
  try {
    clip = rt::Library::global()->createClip(FALLBACK_SYMBOL_PREFIX + std::to_string(n));
  } catch (const std::exception& e) {
    errorTrace("Error creating the default promo " + std::to_string(n) + ": " + e.what());
    // An empty clip stands in when the library cannot supply the symbol, so later code can count
    // on a clip being there.
    clip = std::make_shared<rt::MovieClip>();
  }
  makeButton(n, clip);
}

void AppPromoLoader::makeButton(int n, std::shared_ptr<rt::MovieClip> clip) {
  Icon& i = *icon(n);
  i.clip = std::move(clip);
  i.clip->setTabEnabled(false);
  // The link must be set before this call; without one the clip gets neither the button mode nor a
  // press listener.
  if (i.url.empty()) return;
  i.clip->setButtonMode(true);
  i.press = i.clip->listen(rt::EventType::POINTER_DOWN, [this, n](rt::Event& e) { clickPromo(n, e); });
}

void AppPromoLoader::moveOn(int n) {
  debugTrace("Load Next Image");
  // The last icon ends the series and clears the running flag; before that, each call requests
  // exactly one more icon.
  if (allIconsLoaded || n >= ICON_COUNT) {
    if (!allIconsLoaded) debugTrace("Promos Finished Loading");
    allIconsLoaded = true;
    seriesRunning_ = false;
    return;
  }
  loadingWhichPromo = n + 1;
  request(n + 1);
}

// ------------------------------------------------------------------ buttons

void AppPromoLoader::showPromoButton(int n, rt::Container& container, double x, double y, double scale) {
  Icon* i = icon(n);
  if (!i) return;
  // An icon with no clip yet gets its default now, so there is something to place.
  if (!i->clip) fallback(n);
  i->clip->setPosition(x, y);
  i->clip->setScale(scale);
  if (i->clip->parent() != &container) container.addChild(i->clip);
}

void AppPromoLoader::removePromoButtons() {
  // The clips stay with their icons, so showPromoButton() can put them back without a new fetch.
  for (int n = 1; n <= ICON_COUNT; ++n) {
    Icon& i = *icon(n);
    if (!i.clip || !i.clip->parent()) continue;
    try {
      i.clip->parent()->removeChild(*i.clip);
    } catch (const std::exception& e) {
      errorTrace("Error removing promo " + std::to_string(n) + ": " + e.what());
    }
  }
}

void AppPromoLoader::clickPromo(int n, rt::Event& e) {
  Icon& i = *icon(n);
  auto* press = dynamic_cast<rt::PointerEvent*>(&e);
  if (!press || !i.clip) return;
  if (!services.isAppActive || !services.openLink || !services.isAppActive()) return;
  // Measured in the clip's own coordinates, so the limit scales with the icon. For a clip at y 100
  // and scale 0.5 in an unscaled container at the origin, a press at stage y 130 is local y 60.
  if (i.clip->globalToLocal({press->stageX, press->stageY}).y >= PRESS_AREA_BOTTOM) return;
  // The link can have become empty after the listener was added, when a picture without a link
  // arrived later.
  if (i.url.empty()) return;
  try {
    // Has its own try, so a failing sound does not stop the link from opening.
    if (services.playSound) services.playSound(CLICK_SOUND);
  } catch (const std::exception& ex) {
    errorTrace(std::string("Error with sound: ") + ex.what());
  }
  try {
    services.openLink(i.url);
  } catch (const std::exception& ex) {
    errorTrace("Error opening promo " + std::to_string(n) + ": " + ex.what());
  }
}

void AppPromoLoader::debugTrace(const std::string& line) const {
  if (onDiagnostic) onDiagnostic(line);
}

void AppPromoLoader::errorTrace(const std::string& line) const {
  if (onDiagnostic) onDiagnostic(line);
}

}  // namespace slush
