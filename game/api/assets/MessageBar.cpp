/*
 * Builds the banner from its art symbol, sets its text as HTML or plain text and hangs it on the
 * game root, if there still is one, until its close button asks the facade to remove it.
 */
#include "api/assets/MessageBar.h"

#include "api/DovetackAPI.h"
#include "rt/text.h"

namespace slush {

MessageBar::MessageBar(DovetackAPI* api, const std::string& text, bool formatted) : api_(api), formatted_(formatted) {
  setupScreen(text);
}

MessageBar::~MessageBar() {
  closeHandle_.remove();
}

void MessageBar::setupScreen(const std::string& text) {
  clip_ = api_->util.getNewClip(SYMBOL_NAME);
  auto field = clip_->childAs<rt::TextField>("message_txt");
  if (formatted_)
    field->setHtmlText(text);
  else
    field->setText(text);
  closeHandle_ = clip_->child("close_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { closeBanner(); });
  if (auto root = api_->gameRoot.lock()) root->addChild(clip_);
}

void MessageBar::closeBanner() {
  // The facade destroys this bar during the call, so nothing after it may touch a member.
  api_->removeMessageBar();
}

void MessageBar::destroy() {
  closeHandle_.remove();
  if (!clip_) return;
  if (auto* parent = clip_->parent()) parent->removeChild(*clip_);
  clip_.reset();
}

}  // namespace slush
