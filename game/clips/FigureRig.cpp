#include "clips/FigureRig.h"

#include <set>
#include <string>

#include "api/utils/Tracer.h"
#include "rt/library.h"
#include "rt/strict.h"

namespace slush {

void FigureRig::registerClasses(rt::Library& library) {
  for (const char* name : {CUSTOMER, PARADE, BLEACHERS})
    if (!library.hasClipClass(name)) library.registerClipClass<FigureRig>(name);
}

bool FigureRig::ignoreMissingLabel(std::string_view label) {
  const std::string what = "label '" + std::string(label) + "' on " + symbolName();
  rt::strict::recordMiss(what);
  // The game runs on one thread; each missing label is reported once.
  static std::set<std::string> reported;
  if (reported.insert(what).second) Tracer::warn("FigureRig: no " + what + "; the figure keeps its pose");
  return true;
}

}  // namespace slush
