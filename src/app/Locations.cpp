/*
 * Fills in the paths that the build passes as macros.
 */
#include "app/Locations.h"

namespace palace {

Locations Locations::ofThisBuild() {
    return {PALACE_SOURCE_DIR, PALACE_ART_DIR, PALACE_FONT};
}

}  // namespace palace
