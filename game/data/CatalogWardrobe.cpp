/*
 * Keeps the interface's virtual destructor defined in one source file.
 */
#include "data/CatalogWardrobe.h"

namespace slush {

CatalogWardrobe::~CatalogWardrobe() = default;

}  // namespace slush
