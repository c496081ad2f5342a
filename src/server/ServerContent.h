// What a new store of the embedded server starts with, and the words of the mail that it sends.
#pragma once

#include <string>
#include <string_view>

#include "common/Language.h"

namespace palace {

class Database;

/// The newest version of the client, as the server announces it.
inline constexpr std::string_view serverVersion = "1.0.0";

/// Writes the zones and the notices into a new store.
void seedContent(Database& database);

/// The whole mail, headers and all. `purpose` is "bind" or "reset".
std::string mailText(Language language, std::string_view purpose, std::string_view email, std::string_view account,
                     std::string_view code);

}  // namespace palace
