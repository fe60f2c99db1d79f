// The library's one dismissible banner (the save warnings): an instance of
// the art's saveBannerMC, with its text field message_txt and its button
// close_btn. It lies on the game module itself, above and outside the scaled
// layers, at device scale. The facade makes and removes it.
#pragma once

#include <memory>
#include <string>

#include "rt/events.h"
#include "rt/movieclip.h"

namespace slush {

class DovetackAPI;

class MessageBar {
 public:
  static constexpr const char* SYMBOL_NAME = "saveBannerMC";

  // Builds the banner; the text is simple HTML when `formatted`.
  MessageBar(DovetackAPI* api, const std::string& text, bool formatted = false);
  ~MessageBar();
  MessageBar(const MessageBar&) = delete;
  MessageBar& operator=(const MessageBar&) = delete;

  // Asks the facade to remove the bar, which destroys this banner.
  void closeBanner();
  // Takes the press listener off close_btn and the banner off its parent; a
  // second call does nothing.
  void destroy();

  const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
  bool isFormatted() const { return formatted_; }

 private:
  void setupScreen(const std::string& text);
  std::shared_ptr<rt::MovieClip> clip_;
  DovetackAPI* api_;
  bool formatted_;
  rt::ListenerHandle closeHandle_;
};

}  // namespace slush
