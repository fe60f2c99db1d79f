/*
 * Passes requests for clips, buttons and hosted screens on to the running library, with clips
 * going through ClipUtility. A hosted screen has to be registered before getClassInstance() can
 * build it, and the two methods must agree on the argument order, since it is packed in one and
 * unpacked by position in the other.
 */
#include "api/utils/APIUtility.h"

#include "api/utils/ClipUtility.h"

namespace slush {

std::shared_ptr<rt::MovieClip> APIUtility::getNewClip(std::string_view className) const {
  return ClipUtility::getNewClip(className);
}

std::shared_ptr<rt::SimpleButton> APIUtility::getNewButton(std::string_view className) const {
  auto button = rt::Library::global()->createAs<rt::SimpleButton>(className);
  button->setTabEnabled(false);
  return button;
}

bool APIUtility::hasClass(std::string_view classPath) const {
  return rt::Library::global()->hasClass(classPath);
}

std::shared_ptr<HostedScreen> APIUtility::getClassInstance(std::string_view classPath, GameModule* game,
                                                           const std::shared_ptr<rt::MovieClip>& container,
                                                           const rt::Value& params) const {
  return rt::Library::global()->createInstance<HostedScreen>(classPath, game, container, params);
}

void APIUtility::registerHostedScreen(std::string_view classPath, HostedFactory factory) {
  // Positions 0 to 2 follow getClassInstance(). Missing parameters become an undefined value; the
  // game and container have no such fallback.
  rt::Library::global()->registerClass<HostedScreen>(
      classPath, [factory = std::move(factory)](const rt::ClassArgs& args) {
        return factory(args.get<GameModule*>(0), args.get<std::shared_ptr<rt::MovieClip>>(1),
                       args.getOr<rt::Value>(2, rt::Value()));
      });
}

}  // namespace slush
