// The information menu's BADGES section: the badge table ten badges a page,
// each panel with its picture, title, description and tally, reward and
// tickets, the earned mark or the grey cover, and the hidden picture for a
// badge of a topping not unlocked yet. The page buttons slide the old page
// out, refill the panels when it is out of sight and slide the new page in;
// presses during a slide only click.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class MainMenuHost;

class MenuBadgePages {
 public:
  static constexpr int HIDDEN_BADGE_FRAME = 101;

  // "12,345" for 12345.
  static std::string withThousands(double whole);

  MenuBadgePages(MainMenuHost& host, std::shared_ptr<rt::MovieClip> section);
  ~MenuBadgePages();
  MenuBadgePages(const MenuBadgePages&) = delete;
  MenuBadgePages& operator=(const MenuBadgePages&) = delete;
  void destroy();

  int pages() const;
  void fillPage();
  void clickNext();
  void clickPrev();
  void watchPanel();

  MainMenuHost& gameObj;
  std::shared_ptr<rt::MovieClip> section;
  std::shared_ptr<rt::MovieClip> panel;
  int medalsPage = 0;
  int medalsPerPage = 10;
  std::string medalsDirection = "next";
  bool medalsTransitioning = true;

 private:
  void turn(int by, const char* direction, const char* outLabel);
  void startWatching();

  rt::ListenerBag buttons_;
  rt::ListenerHandle watcher_;
  bool destroyed_ = false;
};

}  // namespace slush
