/*
 * Holds a helper that registers a hosted screen class only where its class path has none yet.
 */
#include "screens/standins/StandInScreens.h"

#include "api/utils/APIUtility.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {
template <class T>
void registerIfMissing(const char* classPath) {
  if (!APIUtility().hasClass(classPath)) APIUtility::registerHostedScreen<T>(classPath);
}
}  // namespace

void StandInScreens::registerHostedScreens() {}

}  // namespace slush
