#include "screens/standins/StandInKit.h"

#include "rt/library.h"
#include "rt/text.h"

namespace slush {

std::shared_ptr<rt::MovieClip> StandInKit::clip(std::string_view symbol) {
  auto c = rt::Library::global()->createClip(symbol);
  c->gotoAndStop(1);
  return c;
}

std::shared_ptr<rt::MovieClip> StandInKit::button(rt::Container& parent, const std::string& name,
                                                  const std::string& caption, double x, double y,
                                                  std::function<void()> onPress, rt::ListenerBag& bag) {
  auto b = clip("standin_button");
  b->setName(name);
  b->setPosition(x, y);
  b->setButtonMode(true);
  // With the children out of the pointer's way, a press on the label counts as a press on the
  // button itself.
  b->setMouseChildren(false);
  setText(*b, "label_txt", caption);
  bag += b->listen(rt::EventType::POINTER_DOWN, [onPress = std::move(onPress)](rt::Event&) { onPress(); });
  parent.addChild(b);
  return b;
}

std::shared_ptr<rt::TextField> StandInKit::nameField(rt::Container& parent, double x, double y) {
  auto field = rt::Library::global()->createAs<rt::TextField>("standin_name_txt");
  field->setName("name_txt");
  field->setPosition(x, y);
  field->setBackground(true);
  field->setBackgroundColor(0xFFFFFF);
  field->setBorder(true);
  field->setBorderColor(0x4A2C2A);
  parent.addChild(field);
  return field;
}

void StandInKit::setText(const rt::Container& clip, std::string_view child, const std::string& text) {
  if (auto field = clip.findChildAs<rt::TextField>(child)) field->setText(text);
}

std::shared_ptr<rt::MovieClip> StandInKit::card(const std::string& title, const std::string& message) {
  auto c = clip("standin_card");
  setText(*c, "title_txt", title);
  setText(*c, "message_txt", message);
  return c;
}

void StandInKit::countdown(rt::DisplayObject& clip, int frames, std::function<void()> done, rt::ListenerBag& bag) {
  // The count lives on the heap because the listener's captures are read-only. With 3 frames it
  // goes 2, 1, 0 and fires on the third; 0 or 1 both fire on the next frame.
  auto left = std::make_shared<int>(frames);
  // Shared, so the listener can reach its own handle, which is only filled in once listen()
  // returns.
  auto handle = std::make_shared<rt::ListenerHandle>();
  *handle = clip.listen(rt::EventType::ENTER_FRAME, [left, handle, done = std::move(done)](rt::Event&) {
    if (--*left > 0) return;
    // Removed before `done` runs, so a further frame cannot run it again.
    handle->remove();
    done();
  });
  bag += *handle;
}

void StandInKit::takeOff(const std::shared_ptr<rt::DisplayObject>& clip) {
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
}

}  // namespace slush
