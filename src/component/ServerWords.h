// The words in which the screens tell the player why the game's server refused a request.
#pragma once

#include <string>

#include "common/Language.h"
#include "platform/GameServer.h"

namespace palace {

/// One sentence for each reason; a failed store names its file, and too many tries say how long to wait.
std::string failureWords(const ServerFailure& failure, Language language);

}  // namespace palace
