/*
 * Shows the badge list page by page in a fixed set of panels that are refilled for each page. A
 * page turn is a handshake with the panel's timeline: turn() stores the new page number and plays
 * the out slide, a frame watcher refills the panels at the end label of that slide, and fillPage()
 * itself starts the in slide. At the end label of the in slide the watcher removes itself and page
 * presses count again. The constructor enters this cycle at its second half, with the first page
 * filled and sliding in.
 */
#include "screens/MenuBadgePages.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "rt/text.h"
#include "screens/DayClips.h"
#include "screens/MainMenuHost.h"

namespace slush {

// Drops the fraction and inserts commas from the right, so positions still to come do not shift:
// 1234567 gets one at 4 ("1234,567"), then at 1 ("1,234,567"). The loop stops before 0, so 123
// gets no leading comma, and the minus sign is added last so that it never counts as a digit.
std::string MenuBadgePages::withThousands(double whole) {
  const bool negative = whole < 0;
  std::string digits = rt::numberToString(std::floor(std::abs(whole)));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

MenuBadgePages::MenuBadgePages(MainMenuHost& host, std::shared_ptr<rt::MovieClip> sectionClip)
    : gameObj(host), section(std::move(sectionClip)) {
  panel = section->childAs<rt::MovieClip>("panel");
  section->child("prev_btn")->setVisible(false);
  const ChallengeManager& badges = gameObj.challenges();
  DayClips::setText(*section, "total_txt",
                    rt::numberToString(gameObj.profile().getTotalBadgesEarned()) + "/" +
                        rt::numberToString(badges.getNumberOfBadges()));
  buttons_ += section->child("next_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickNext(); });
  buttons_ += section->child("prev_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickPrev(); });
  fillPage();
  startWatching();
}

MenuBadgePages::~MenuBadgePages() {
  destroy();
}

int MenuBadgePages::pages() const {
  const int count = gameObj.challenges().getNumberOfBadges();
  // Rounds up, so 25 badges at ten a page make (25 + 9) / 10 = 3 pages. An empty list still counts
  // as one page, which keeps the upper bound of the clamp in turn() at 0.
  return std::max(1, (count + medalsPerPage - 1) / medalsPerPage);
}

void MenuBadgePages::fillPage() {
  const ChallengeManager& badges = gameObj.challenges();
  const UserData& profile = gameObj.profile();
  const int first = medalsPage * medalsPerPage;
  // The last index is inclusive. With 25 badges, page 2 runs from 20 to 24, and the panels from
  // the sixth on are hidden.
  const int last = std::min(badges.getNumberOfBadges() - 1, first + medalsPerPage - 1);
  for (int k = 0; k < medalsPerPage; ++k) {
    auto p = panel->childAs<rt::MovieClip>("panel" + std::to_string(k + 1));
    const int badge = first + k;
    if (badge > last) {
      p->setVisible(false);
      continue;
    }
    p->setVisible(true);
    auto thumb = p->childAs<rt::MovieClip>("thumb");
    auto ticketicon = p->child("ticketicon");
    auto earned = p->child("earned");
    auto graybox = p->child("graybox");
    if (badges.shouldLockBadge(badge)) {
      thumb->gotoAndStop(HIDDEN_BADGE_FRAME);
      DayClips::setText(*p, "title_txt", "Hidden Badge");
      DayClips::setText(*p, "description_txt", "You don't have this topping yet!");
      // Panels are reused from page to page, so a hidden badge must blank each field or the
      // previous page's values would stay.
      DayClips::setText(*p, "reward_txt", "");
      DayClips::setText(*p, "tickets_txt", "");
      ticketicon->setVisible(false);
      graybox->setVisible(false);
      earned->setVisible(false);
      continue;
    }
    DayClips::setText(*p, "title_txt", badges.getChallengeTitle(badge));
    DayClips::setText(*p, "description_txt",
                      badges.getChallengeDescription(badge) + " " + badges.getBadgeTallyString(badge));
    DayClips::setText(*p, "reward_txt", "+ $" + withThousands(badges.getChallengeRewardAmount(badge) / 100));
    const double tickets = badges.getChallengeTicketAmount(badge);
    DayClips::setText(*p, "tickets_txt", tickets > 0 ? rt::numberToString(tickets) : "");
    ticketicon->setVisible(tickets > 0);
    // Badges count from 0 and frames from 1.
    thumb->gotoAndStop(badge + 1);
    const bool has = profile.hasBadge(badge);
    earned->setVisible(has);
    graybox->setVisible(!has);
  }
  section->child("prev_btn")->setVisible(medalsPage > 0);
  section->child("next_btn")->setVisible(medalsPage < pages() - 1);
  DayClips::setText(*section, "page_txt", std::to_string(medalsPage + 1) + " / " + std::to_string(pages()));
  // Moves the panel off the out slide's end label; left there, it would be refilled on each frame.
  panel->gotoAndPlay(medalsDirection == "prev" ? "inprev" : "innext");
}

void MenuBadgePages::turn(int by, const char* direction, const char* outLabel) {
  gameObj.playSound("buttonclick.wav");
  if (medalsTransitioning) return;
  // Clamped here too: a press the button should not have taken never
  // leaves the table.
  const int page = std::clamp(medalsPage + by, 0, pages() - 1);
  if (page == medalsPage) return;
  // The panels still show the old page here; the watcher reads the new number once they have slid
  // out.
  medalsPage = page;
  medalsDirection = direction;
  medalsTransitioning = true;
  panel->gotoAndPlay(outLabel);
  startWatching();
}

void MenuBadgePages::clickNext() {
  turn(1, "next", "outnext");
}

void MenuBadgePages::clickPrev() {
  turn(-1, "prev", "outprev");
}

void MenuBadgePages::startWatching() {
  if (watcher_.active()) return;
  watcher_ = panel->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { watchPanel(); });
}

void MenuBadgePages::watchPanel() {
  const std::string& label = panel->currentLabel();
  if (label == "outnextframe" || label == "outprevframe") {
    fillPage();
  } else if (label == "innextframe" || label == "inprevframe") {
    watcher_.remove();
    medalsTransitioning = false;
  }
}

void MenuBadgePages::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The listeners hold a bare pointer to this object, while the clips are shared and may outlive
  // it.
  buttons_.removeAll();
  watcher_.remove();
}

}  // namespace slush
