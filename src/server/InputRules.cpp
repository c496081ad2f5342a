/*
 * Decides whether text typed by a player has the form the server accepts, without looking anything
 * up. Names, mailboxes and codes of plain ASCII are checked byte by byte. Passwords and role names
 * may hold any script, so their UTF-8 is validated before their characters are counted or decoded.
 */
#include "server/InputRules.h"

#include <algorithm>

#include "common/Utf8.h"
#include "common/unicode/Characters.h"
#include "platform/GameServer.h"
#include "server/Secrets.h"

namespace palace {
namespace {

/// The characters of well-formed UTF-8.
std::u32string codePoints(std::string_view text) {
    // Does no checks of its own: a truncated sequence would be read past its end, so callers
    // validate first.
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9, C3 gives 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) point = point << 6 | (text[i + k] & 0x3F);
        points += point;
        i += length;
    }
    return points;
}

/// As many as a letter of Vietnamese carries; more pile up over the line above.
constexpr std::size_t mostMarksOnALetter = 2;

// The plain space, the ideographic space and the no-break space.
bool isBlank(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0xA0;
}

}  // namespace

bool isAccountName(std::string_view name) {
    return accountNameLength.allow(name.size()) && std::ranges::all_of(name, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

bool isPassword(std::string_view password) {
    return isValidUtf8(password) && passwordLength.allow(characterCount(password));
}

bool isEmail(std::string_view email) {
    if (!emailLength.allow(email.size())) return false;
    if (!std::ranges::all_of(email, [](char c) { return c > ' ' && c < 0x7F; })) return false;
    const auto at = email.find('@');
    if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view domain = email.substr(at + 1);
    const auto dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && domain.back() != '.';
}

bool isRoleNameForm(std::string_view name, const std::function<bool(char32_t)>& drawable) {
    if (!isValidUtf8(name)) return false;
    const std::u32string points = codePoints(name);
    // Counts code points, not bytes, and must precede `front` and `back`, which need a text that
    // is not empty.
    if (!roleNameLength.allow(points.size())) return false;
    if (isBlank(points.front()) || isBlank(points.back())) return false;
    if (mostStackedMarks(name) > mostMarksOnALetter) return false;
    // An empty `drawable` tests false and is skipped, so a caller without a font still gets the
    // other checks.
    return std::ranges::none_of(points,
                                [&](char32_t c) { return isInvisibleOrUnassigned(c) || (drawable && !drawable(c)); });
}

bool isMailCode(std::string_view code) {
    return code.size() == mailCodeLength && std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
}

bool isCode(std::string_view code, std::size_t length) {
    return code.size() == length &&
           std::ranges::all_of(code, [](char c) { return codeAlphabet.find(c) != std::string_view::npos; });
}

}  // namespace palace
