/*
 * Keeps the interface's virtual destructor defined in one source file.
 */
#include "data/CatalogProfile.h"

namespace slush {

CatalogProfile::~CatalogProfile() = default;

}  // namespace slush
