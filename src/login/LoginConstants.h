// The rules that the account forms check before they ask the server, which checks them again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Language.h"
#include "platform/GameServer.h"

namespace palace {

/// 4 to 32 Latin letters, digits or underscores.
bool looksLikeAccountName(std::string_view name);

/// 8 to 64 characters of any kind.
bool looksLikePassword(std::string_view password);

/// Something, an at sign, and a domain with a dot, within the lengths that a mailbox address may have.
bool looksLikeEmail(std::string_view address);

/// Why the text is refused, in words; none for a good one.
std::optional<std::string> accountNameFault(std::string_view name, Language language);
std::optional<std::string> passwordFault(std::string_view password, Language language);

/// The zone number, "服", a hyphen and the zone's name: "707服-今晚打老虎".
std::string zoneLabel(const Zone& zone);

/// The frame of the zone's status icon: "res/login_zone_status_1.png".
std::string zoneStatusFrame(ZoneStatus status);

}  // namespace palace
