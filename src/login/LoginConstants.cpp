#include "login/LoginConstants.h"

#include <algorithm>

#include "component/ServerWords.h"
#include "ui/Utf8.h"

namespace palace {

bool looksLikeAccountName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return accountNameLength.allow(name.size()) && std::ranges::all_of(name, allowed);
}

bool looksLikePassword(std::string_view password) {
    return passwordLength.allow(decodeUtf8(password).size());
}

bool looksLikeEmail(std::string_view address) {
    const auto at = address.find('@');
    if (!emailLength.allow(address.size()) || at == 0 || at == std::string_view::npos) return false;
    const std::string_view domain = address.substr(at + 1);
    const auto dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
           std::ranges::none_of(address, [](char c) { return c == ' ' || static_cast<unsigned char>(c) < 0x20; }) &&
           domain.find('@') == std::string_view::npos;
}

std::optional<std::string> accountNameFault(std::string_view name, Language language) {
    if (looksLikeAccountName(name)) return std::nullopt;
    return failureWords({ServerFailure::BadAccountName}, language);
}

std::optional<std::string> passwordFault(std::string_view password, Language language) {
    if (looksLikePassword(password)) return std::nullopt;
    return failureWords({ServerFailure::BadPassword}, language);
}

std::string zoneLabel(const Zone& zone) {
    return std::to_string(zone.number) + "服-" + zone.name;
}

std::string zoneStatusFrame(ZoneStatus status) {
    return "res/login_zone_status_" + std::to_string(static_cast<int>(status)) + ".png";
}

}  // namespace palace
