// The check of all layouts, and of the art behind the frames that they name. It draws nothing and needs no device.
#pragma once

#include <vector>

#include "common/ContentError.h"
#include "common/table/ContentFolder.h"

namespace palace {

std::vector<ContentError> checkLayouts(const ContentFolder& content);

}  // namespace palace
