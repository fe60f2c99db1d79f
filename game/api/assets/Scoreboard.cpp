/*
 * Runs the score panel as three exclusive views over one clip: a message, a name entry and the
 * ranked lists. create() fills in the settings and then calls open(), which wires the handlers and
 * picks the first view from the submitting and requireName flags. A service answer goes through
 * loadScoresCallback, which parses it into the four stored lists; showScores then draws one of
 * them, and tab clicks redraw from those lists without asking again. Closing goes through the
 * facade, and destroy() ends by calling the close callback.
 */
#include "api/assets/Scoreboard.h"

#include <cmath>

#include "api/DovetackAPI.h"
#include "api/assets/SmartButton.h"
#include "api/data/MenuButtonData.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "rt/stage.h"
#include "rt/text.h"

namespace slush {

namespace {

const char* const MODES[] = {"today", "weekly", "monthly", "alltime"};

// Adds the tags without escaping, so outside text must be escaped before it comes here; escaping
// the result would make the tags themselves visible.
std::string bold(const std::string& html) {
  return "<b>" + html + "</b>";
}

// Scores as whole numbers with thousands commas; nonsense reads as 0.
std::string scoreText(double score) {
  // The limit keeps the cast below within the range of a 64-bit integer. 1234.7 becomes 1,234,
  // while infinity, NaN or 1e16 becomes 0.
  if (!std::isfinite(score) || std::fabs(score) > 9e15) score = 0;
  return StringUtility::addCommasToNumber(static_cast<std::int64_t>(std::floor(score)));
}

std::vector<Scoreboard::Entry> readList(const rt::Value& scores, const char* key) {
  std::vector<Scoreboard::Entry> out;
  const rt::Value& list = scores.get(key);
  // A list that is missing or not an array counts as empty, so its tab simply shows no rows.
  if (!list.isArray()) return out;
  for (const rt::Value& item : list.getArray()) {
    // Caught in loadScoresCallback: one malformed entry replaces the whole view with the display
    // problem message.
    if (!item.isObject()) throw std::runtime_error(std::string("an entry of ") + key + " is not a score");
    out.push_back({item.get("name").isString() ? item.get("name").getString() : item.get("name").asString(),
                   item.get("score").numberOr(0), item.get("timestamp").numberOr(0)});
  }
  return out;
}

}  // namespace

// Public because make_shared has to reach it, yet only members can name the private Key, so
// create() remains the way to make a panel.
Scoreboard::Scoreboard(Key, DovetackAPI& facade_) : facade(facade_) {}

Scoreboard::~Scoreboard() {
  destroy();
}

std::shared_ptr<Scoreboard> Scoreboard::create(DovetackAPI& facade, std::string scoreTableName,
                                               std::function<void()> closeCallback, bool submitting, bool requireName,
                                               bool showPlace, std::string playerName, double playerScore,
                                               rt::Value playerCustomData) {
  // open() calls weak_from_this, which yields an empty pointer until a shared_ptr owns the object;
  // the building therefore can't move into the constructor.
  auto board = std::make_shared<Scoreboard>(Key{}, facade);
  board->scoreTableName = std::move(scoreTableName);
  board->closeCallback = std::move(closeCallback);
  board->submitting = submitting;
  board->requireName = requireName;
  board->showPlace = showPlace;
  board->playerName = std::move(playerName);
  board->playerScore = playerScore;
  board->playerCustomData = std::move(playerCustomData);
  board->open();
  return board;
}

void Scoreboard::open() {
  clip = facade.util.getNewClip(CLIP_NAME);
  clip->setX((facade.gameWidth - clip->width()) / 2);
  // The layout with the player's own row starts higher, at 47 instead of 75.
  clip->setY(showPlace ? largeTop : smallTop);

  // The handlers hold the panel weakly; the facade owns it, and closing
  // destroys it from inside a handler.
  std::weak_ptr<Scoreboard> weak = weak_from_this();
  // Wraps a member function as a listener; the locked pointer also keeps the panel alive until the
  // handler returns.
  auto on = [weak](void (Scoreboard::*handler)(rt::Event&)) {
    return [weak, handler](rt::Event& e) {
      if (auto self = weak.lock()) ((*self).*handler)(e);
    };
  };
  listeners_ += clip->child("close_btn")->listen(rt::EventType::POINTER_DOWN, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->closeScoreboard();
  });

  auto entry = clip->childAs<rt::Container>("entername");
  nameInput = std::make_shared<rt::TextField>();
  nameInput->setType(rt::TextFieldType::Input);
  nameInput->setEmbedFonts(true);
  nameInput->setBoxSize(294, 39);
  nameInput->setMaxChars(NAME_MAX_CHARS);
  nameInput->setRestrict(std::string(NAME_CHARACTERS));
  nameInput->setDefaultTextFormat(
      rt::TextFormat("Liberation Sans", 24, std::nullopt, true, std::nullopt, std::nullopt, rt::TextAlign::Center));
  entry->addChild(nameInput);
  nameButton = SmartButton::create("SUBMIT SCORE", MenuButtonData::SIZE_SMALL, MenuButtonData::CLICK_BUTTON,
                                   "clickNameOK", "", false, false, false, nullptr, false, 180);
  nameButton->setPosition(57, 46);
  entry->addChild(nameButton);
  listeners_ += nameButton->listen("clickNameOK", [weak](rt::Event&) {
    if (auto self = weak.lock()) self->clickEnterNameOK();
  });
  nameInput->setText(playerName);

  for (const char* mode : MODES) {
    auto tab = tabButton(mode);
    listeners_ += tab->listen(rt::EventType::POINTER_DOWN, on(&Scoreboard::clickMode));
    listeners_ += tab->listen(rt::EventType::ROLL_OVER, on(&Scoreboard::rolloverMode));
    listeners_ += tab->listen(rt::EventType::ROLL_OUT, on(&Scoreboard::rolloutMode));
    tab->setButtonMode(true);
    tab->setUseHandCursor(true);
    // The tab takes pointer events as one object, not through its inner parts.
    tab->setMouseChildren(false);
  }
  clip->child("content.next_btn")->setVisible(false);
  clip->child("content.prev_btn")->setVisible(false);

  // Attached before a view is chosen, because showNameEntry needs the clip's stage to set the
  // focus.
  facade.container->addChild(clip);
  clip->childAs<rt::MovieClip>("bg")->gotoAndStop(showPlace ? "large" : "small");

  // requireName counts only together with submitting; without submitting the panel goes straight
  // to loading.
  if (submitting && requireName)
    showNameEntry();
  else if (submitting)
    submit();
  else
    loadScores();
}

std::shared_ptr<rt::MovieClip> Scoreboard::tabButton(const std::string& mode) const {
  return clip->childAs<rt::MovieClip>("content." + mode + "_btn");
}

// ------------------------------------------------------------------ views

void Scoreboard::showMessage(const std::string& text, bool spinner) {
  if (!clip) return;
  // Each of the three show functions sets the visibility of content, entername and message, so the
  // view shown before doesn't matter.
  clip->child("content")->setVisible(false);
  clip->child("entername")->setVisible(false);
  clip->child("message")->setVisible(true);
  clip->childAs<rt::TextField>("message.message_txt")->setText(text);
  clip->child("message.spinner")->setVisible(spinner);
}

void Scoreboard::showNameEntry() {
  if (!clip) return;
  clip->child("content")->setVisible(false);
  clip->child("message")->setVisible(false);
  clip->child("entername")->setVisible(true);
  nameInput->setText(playerName);
  if (rt::Stage* stage = clip->stage()) stage->setFocus(nameInput);
}

void Scoreboard::showList() {
  if (!clip) return;
  clip->child("message")->setVisible(false);
  clip->child("entername")->setVisible(false);
  clip->child("content")->setVisible(true);
}

// ------------------------------------------------------------------ the service

void Scoreboard::submit() {
  if (facade.useScoreService)
    showMessage(SUBMITTING_TEXT, true);
  else
    showMessage(NOT_AVAILABLE_TEXT, false);
}

void Scoreboard::loadScores() {
  if (facade.useScoreService)
    showMessage(LOADING_TEXT, true);
  else
    showMessage(NOT_AVAILABLE_TEXT, false);
}

void Scoreboard::clickEnterNameOK() {
  // The typed name replaces playerName, which showScores later prints in the player's own row.
  if (nameInput) playerName = nameInput->text();
  submit();
}

void Scoreboard::loadScoresCallback(const rt::Value& answer) {
  Tracer::debug("-- Start Callback");
  try {
    // Scores win if the answer also carries an error. An answer with neither shows the load
    // problem text and logs nothing.
    if (answer.hasOwn("scores")) {
      const rt::Value& scores = answer.get("scores");
      serviceTime = scores.get("now").numberOr(0);
      // The lists are replaced one by one, so a throw in a later one leaves the earlier ones
      // already updated.
      todayScores = readList(scores, "daily");
      weeklyScores = readList(scores, "weekly");
      monthlyScores = readList(scores, "monthly");
      alltimeScores = readList(scores, "alltime");
      showScores("today");
      return;
    }
    if (answer.hasOwn("error")) Tracer::error("Load Scores Error: " + answer.get("error").get("errorCode").asString());
    showMessage(LOAD_PROBLEM_TEXT, false);
  } catch (const std::exception& e) {
    showMessage(DISPLAY_PROBLEM_TEXT, false);
    Tracer::error(std::string("Load Scores Callback Error: ") + e.what());
  }
}

// ------------------------------------------------------------------ the lists

const std::vector<Scoreboard::Entry>* Scoreboard::listFor(const std::string& mode) const {
  if (mode == "today") return &todayScores;
  if (mode == "weekly") return &weeklyScores;
  if (mode == "monthly") return &monthlyScores;
  if (mode == "alltime") return &alltimeScores;
  return nullptr;
}

std::string Scoreboard::ageText(double serviceTimeMs, double entryTimeMs) {
  double d = serviceTimeMs - entryTimeMs;
  if (!std::isfinite(d) || d < 0) d = 0;  // an entry from the future reads as just made
  // Each count is the whole span in that unit, not a remainder, and the largest non-zero unit
  // wins. For 90,000,000 ms days is 1 and hours is 25, giving "1 day ago"; 59,999 ms gives "59
  // secs ago".
  const auto whole = [&](double unit) { return static_cast<long long>(std::floor(d / unit)); };
  const long long days = whole(86400000), hours = whole(3600000), minutes = whole(60000), seconds = whole(1000);
  if (days > 1) return std::to_string(days) + " days ago";
  if (days == 1) return "1 day ago";
  if (hours > 1) return std::to_string(hours) + " hours ago";
  if (hours == 1) return "1 hour ago";
  if (minutes > 1) return std::to_string(minutes) + " mins ago";
  if (minutes == 1) return "1 min ago";
  if (seconds == 1) return "1 sec ago";
  if (seconds == 0) return "just now";
  return std::to_string(seconds) + " secs ago";
}

void Scoreboard::fillRow(rt::Container& row, const std::string& place, const std::string& name,
                         const std::string& score, const std::string& date) {
  // These fields parse HTML, so callers must pass text that is already escaped.
  row.childAs<rt::TextField>("place_txt")->setHtmlText(place);
  row.childAs<rt::TextField>("name_txt")->setHtmlText(name);
  row.childAs<rt::TextField>("score_txt")->setHtmlText(score);
  row.childAs<rt::TextField>("date_txt")->setHtmlText(date);
}

void Scoreboard::showScores(const std::string& mode) {
  if (!clip) return;
  viewingMode = mode;
  // The chosen tab's highlight is opaque and the others are transparent; an unknown mode
  // highlights none and shows an empty list.
  for (const char* m : MODES) tabButton(m)->child("tab")->setAlpha(m == mode ? 1 : 0);
  showList();
  // Static, so the reference below stays valid and no list is copied.
  static const std::vector<Entry> none;
  const std::vector<Entry>& list = listFor(mode) ? *listFor(mode) : none;
  Tracer::debug("Show scores: " + std::to_string(list.size()) + " total");

  // Only panel0 to panel9 are looked up, so a larger page size is cut to ROWS. With a page size of
  // 5 and 8 entries, rows 0 to 4 are filled and the rest hidden.
  const int rows = std::min(scoresPerPage, ROWS);
  for (int i = 0; i < ROWS; ++i) {
    auto row = clip->childAs<rt::Container>("content.panel" + std::to_string(i));
    if (i >= rows || static_cast<size_t>(i) >= list.size()) {
      row->setVisible(false);
      continue;
    }
    // Places follow the order of the list, which isn't sorted here; equal scores get consecutive
    // places.
    const Entry& e = list[i];
    std::string date;
    if (showDate) {
      if (mode == "today")
        date = ageText(serviceTime, e.timestamp);
      else if (mode == "alltime")
        date = StringUtility::convertTimestampToDate(e.timestamp, "mm/dd/YY", true);
      else
        date = StringUtility::convertTimestampToDate(e.timestamp, "m dd", true);
    }
    row->setVisible(true);
    // Outside text is escaped first and wrapped in bold after. With the default prefix and suffix
    // a score of 1234 reads "1,234 Pts."
    fillRow(*row, bold(std::to_string(i + 1) + "."), bold(rt::escapeMarkup(e.name)),
            bold(rt::escapeMarkup(scorePrefix) + scoreText(e.score) + rt::escapeMarkup(scoreSuffix)),
            date.empty() ? "" : bold(date));
  }

  auto yours = clip->childAs<rt::Container>("content.yourscore");
  yours->setVisible(showPlace);
  // Place and date stay blank here, and the score goes without prefix or suffix.
  if (showPlace)
    fillRow(*yours->childAs<rt::Container>("panel"), "", bold(rt::escapeMarkup(playerName)),
            bold(scoreText(playerScore)), "");
}

// ------------------------------------------------------------------ tabs

void Scoreboard::clickMode(rt::Event& e) {
  auto* target = e.currentTargetAs<rt::DisplayObject>();
  if (!target) return;
  // The mode is the part of the instance name before the underscore: today_btn gives "today".
  // Renaming a tab in the art would break this and tabButton.
  const std::string mode = target->name().substr(0, target->name().find('_'));
  if (mode != viewingMode) showScores(mode);
}

void Scoreboard::rolloverMode(rt::Event& e) {
  auto* target = e.currentTargetAs<rt::Container>();
  if (!target || target->name().substr(0, target->name().find('_')) == viewingMode) return;
  // Halfway between hidden and chosen; the chosen tab has returned above and keeps its full
  // highlight.
  target->child("tab")->setAlpha(0.4);
}

void Scoreboard::rolloutMode(rt::Event& e) {
  auto* target = e.currentTargetAs<rt::Container>();
  // A tab clicked while hovered is now the viewed one, so leaving it must not clear its highlight.
  if (!target || target->name().substr(0, target->name().find('_')) == viewingMode) return;
  target->child("tab")->setAlpha(0);
}

// ------------------------------------------------------------------ closing

void Scoreboard::closeScoreboard() {
  // The facade may drop its owning pointer in this call, so this copy keeps the panel alive until
  // the function returns.
  auto keep = shared_from_this();
  facade.removeScoreboard();
}

void Scoreboard::destroy() {
  if (destroyed_) return;
  // Set before any teardown, so a close callback that leads back here returns at once.
  destroyed_ = true;
  listeners_.removeAll();
  if (nameInput) {
    if (auto* parent = nameInput->parent()) parent->removeChild(*nameInput);
    nameInput.reset();
  }
  if (nameButton) {
    nameButton->destroy();
    nameButton.reset();
  }
  if (clip) {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
  // Taken out of the member first, so the callback runs once, after the panel's parts are
  // released. A moved-from function has an unspecified state, hence the explicit null.
  auto callback = std::move(closeCallback);
  closeCallback = nullptr;
  if (!callback) return;
  // destroy() also runs from the destructor, where an escaping exception would end the program.
  try {
    callback();
  } catch (const std::exception&) {
    Tracer::error("Error with close callback.");
  }
}

}  // namespace slush
