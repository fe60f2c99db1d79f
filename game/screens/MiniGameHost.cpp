/*
 * Supplies defaults a host inherits: tagged deeds go uncounted, and worker figures use shared art.
 */
#include "screens/MiniGameHost.h"

#include "rt/library.h"

namespace slush {

MiniGameHost::~MiniGameHost() = default;

void MiniGameHost::recordTagged(const std::string&, double) {}

Worker::Services MiniGameHost::workerServices() {
  return {*rt::Library::global(), clothingData(), nullptr};
}

}  // namespace slush
