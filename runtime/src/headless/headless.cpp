/*
 * Runs an application without a window, on a clock moved by hand and on events taken from a queue.
 * The harness replaces the process-wide strict setting and library with its own and puts the old
 * ones back when destroyed, so harnesses that overlap must end in reverse order. Input calls push
 * an event and deliver it at once, while step() runs whole frames.
 */
#include "rt/headless.h"

#include "rt/input.h"
#include "rt/random.h"
#include "rt/strict.h"
#include "rt/timer.h"

namespace rt {

HeadlessPlatform::HeadlessPlatform(int width, int height)
    : clock_(std::make_shared<ManualClock>()), width_(width), height_(height) {}

void HeadlessPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  while (!queue_.empty()) {
    out.push_back(queue_.front());
    queue_.pop_front();
  }
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) {
  previousStrict_ = strict::enabled();
  strict::enable(o.strict);
  strict::clearMisses();
  seedRandom(o.seed);
  Timer::stopAll();
  FrameDriver::instance().reset();
  library_ = std::make_shared<Library>();
  previousLibrary_ = Library::global();
  Library::setGlobal(library_);
  auto p = std::make_unique<HeadlessPlatform>(o.width, o.height);
  // The pointer is taken before ownership moves to the application, so platform_ may be used only
  // while app_ lives.
  platform_ = p.get();
  app_ = std::make_unique<Application>(std::move(p));
}

Harness::~Harness() {
  Timer::stopAll();
  // The application goes while the harness's library is still the global one. Misses are reported
  // before they are cleared, since clearing first would lose them.
  app_.reset();
  Library::setGlobal(previousLibrary_);
  library_.reset();
  strict::reportUnread();
  strict::clearMisses();
  strict::enable(previousStrict_);
}

void Harness::step(int n) {
  for (int i = 0; i < n; ++i) {
    // The clock moves before the tick, by 40 ms at 25 frames a second. The rate is read on each
    // pass, so a change made in one tick sets the length of the next step.
    platform_->manualClock()->advance(1000.0 / app_->frameRate());
    app_->tick();
  }
}

void Harness::advanceClock(double ms) {
  platform_->manualClock()->advance(ms);
}
double Harness::now() const {
  return platform_->manualClock()->nowMs();
}

void Harness::deliver(const PlatformEvent& e) {
  platform_->push(e);
  app_->deliverPending();
}

void Harness::press(double x, double y) {
  deliver(PlatformEvent::pointer(PlatformEvent::Kind::PointerDown, x, y));
}
void Harness::release(double x, double y) {
  deliver(PlatformEvent::pointer(PlatformEvent::Kind::PointerUp, x, y));
}
void Harness::move(double x, double y) {
  deliver(PlatformEvent::pointer(PlatformEvent::Kind::PointerMove, x, y));
}
void Harness::pointerLeave() {
  deliver(PlatformEvent::simple(PlatformEvent::Kind::PointerLeave));
}

Point Harness::centreOf(const DisplayObject& obj) const {
  Rect r = obj.bounds(&app_->stage());
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void Harness::pressCentreOf(std::string_view path) {
  pressCentreOf(*stage().child(path));
}

void Harness::pressCentreOf(const DisplayObject& obj) {
  Point c = centreOf(obj);
  press(c.x, c.y);
}

void Harness::keyDown(uint32_t keyCode, uint32_t charCode) {
  deliver(PlatformEvent::key(PlatformEvent::Kind::KeyDown, keyCode, charCode));
}
void Harness::keyUp(uint32_t keyCode, uint32_t charCode) {
  deliver(PlatformEvent::key(PlatformEvent::Kind::KeyUp, keyCode, charCode));
}

namespace {

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Drops the length bits from the lead byte. For C3 A9, len is 2 and the mask 0x1F leaves 3;
    // the loop then makes (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // A broken sequence advances by one byte, so the bytes after a false lead are decoded afresh.
    i += ok ? static_cast<size_t>(len) : 1;
  }
  return out;
}

// Both cases of a letter give the same key code; typeText() passes shift separately. Characters
// outside these ranges give 0.
uint32_t keyCodeFor(uint32_t cp) {
  if (cp >= 'a' && cp <= 'z') return Key::A + (cp - 'a');
  if (cp >= 'A' && cp <= 'Z') return Key::A + (cp - 'A');
  if (cp >= '0' && cp <= '9') return Key::DIGIT_0 + (cp - '0');
  if (cp == ' ') return Key::SPACE;
  return 0;
}

}  // namespace

void Harness::typeText(std::string_view utf8) {
  for (uint32_t cp : decodeUtf8(utf8)) {
    uint32_t code = keyCodeFor(cp);
    platform_->push(PlatformEvent::key(PlatformEvent::Kind::KeyDown, code, cp, cp >= 'A' && cp <= 'Z'));
    platform_->push(PlatformEvent::text(cp));
    platform_->push(PlatformEvent::key(PlatformEvent::Kind::KeyUp, code, cp, cp >= 'A' && cp <= 'Z'));
    app_->deliverPending();
  }
}

void Harness::resize(int w, int h) {
  platform_->setScreenSize(w, h);
  deliver(PlatformEvent::resize(w, h));
}
void Harness::activate() {
  deliver(PlatformEvent::simple(PlatformEvent::Kind::Activate));
}
void Harness::deactivate() {
  deliver(PlatformEvent::simple(PlatformEvent::Kind::Deactivate));
}

std::vector<std::string> Harness::misses() const {
  return strict::misses();
}
void Harness::clearMisses() {
  strict::clearMisses();
}

}  // namespace rt
