// What the server accepts as an account name, a password, a mailbox or a role name. The screens may check the same
// first, for a quicker word to the player, but only the server's check counts.
#pragma once

#include <functional>
#include <string_view>

namespace palace {

/// 4 to 32 Latin letters, digits or underscores.
bool isAccountName(std::string_view name);

/// 8 to 64 characters of any kind, in well-formed UTF-8.
bool isPassword(std::string_view password);

/// One @ between a local part and a domain with a dot, of printable ASCII without blanks.
bool isEmail(std::string_view email);

/// 2 to 14 characters of well-formed UTF-8 that every player sees as typed: none invisible, unassigned or for private
/// use, none that `drawable` refuses (if given), at most two marks stacked on a letter, and no blank at either end.
bool isRoleNameForm(std::string_view name, const std::function<bool(char32_t)>& drawable = {});

/// Codes as the server hands them out: of `length` characters from the code alphabet, or digits for mail codes.
bool isMailCode(std::string_view code);
bool isCode(std::string_view code, std::size_t length);

}  // namespace palace
