// What the sponsor's and the maker's logo screens share: one library clip
// laid on the game module's own layer, a per-frame check and a press on
// its child `btn` that opens a web site.
#pragma once

#include <memory>
#include <string>

#include "rt/events.h"
#include "rt/movieclip.h"

namespace slush {

class PreRollHost;

class PreRollLogo : public std::enable_shared_from_this<PreRollLogo> {
 public:
  virtual ~PreRollLogo();
  PreRollLogo(const PreRollLogo&) = delete;
  PreRollLogo& operator=(const PreRollLogo&) = delete;

  // Removes the per-frame and press handlers and takes the clip away; a
  // second call does nothing.
  void destroy();

  PreRollHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;

 protected:
  PreRollLogo(PreRollHost& gameObj, std::string siteURL, std::string trackingName);
  // Makes the clip, lays it on the host's layer, attaches the handlers,
  // sets the frame rate and reports the metric named after the screen.
  void start(const std::string& symbol, double frameRate, const std::string& metric);
  // Called every frame while the screen is shown; the screen may remove
  // itself here.
  virtual void onFrame() = 0;

 private:
  void clickLogo();
  std::string siteURL_;
  std::string trackingName_;
  rt::ListenerBag listeners_;
};

}  // namespace slush
