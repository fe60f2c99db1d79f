#include "rt/embedded.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace rt {

void releaseEmbeddedPages(const EmbeddedFile& file) {
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page <= 0 || file.data.empty()) return;
  // Only the whole pages inside the file: its neighbours keep theirs.
  const auto begin = reinterpret_cast<uintptr_t>(file.data.data());
  const uintptr_t end = begin + file.data.size();
  const uintptr_t first = (begin + uintptr_t(page) - 1) / uintptr_t(page) * uintptr_t(page);
  const uintptr_t last = end / uintptr_t(page) * uintptr_t(page);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace rt
