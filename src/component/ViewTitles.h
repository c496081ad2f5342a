// What the windows that the tables and the main screen name are called on their title plates.
#pragma once

#include "common/Language.h"
#include "common/forms/WindowLink.h"

namespace palace {

/// A window that is not listed is called by the words of its name: "TeaHouseView" is "Tea House".
std::string viewTitle(ViewName name, Language language);

}  // namespace palace
