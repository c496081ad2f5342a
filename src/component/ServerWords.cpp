/*
 * Turns a refusal by the game's server into one sentence in the player's language. The failure's
 * reason picks a phrase that holds both languages, and one value, the failure's detail or a
 * waiting time, is handed along to fill its %s. Nothing is kept between calls, so the result
 * depends on the failure and the language alone.
 */
#include "component/ServerWords.h"

#include "component/Phrase.h"

namespace palace {
namespace {

// A phrase takes at most one %s, since the caller hands over a single value, and its two languages
// must agree on having it. The switch has no default, so a compiler that checks switches over
// enumerators can point out a new reason that has no words here.
Phrase phraseOf(ServerFailure::Reason reason) {
    switch (reason) {
        case ServerFailure::StoreDamaged:
            return {"The server's records are damaged and were left untouched: %s", "服务器的记录已损坏，未作改动：%s"};
        case ServerFailure::StoreUnwritable:
            return {"The server cannot save its records: %s", "服务器无法保存记录：%s"};
        case ServerFailure::TooManyTries:
            return {"Too many tries. Please wait %s seconds and try again.", "尝试次数过多，请等待%s秒后再试。"};
        case ServerFailure::NotLoggedIn:
            return {"Your login has ended. Please log in again.", "登录已失效，请重新登录。"};
        case ServerFailure::WrongLogin: return {"The account or the password is wrong.", "账号或密码错误"};
        case ServerFailure::WrongPassword: return {"The old password is wrong.", "旧密码错误。"};
        case ServerFailure::BadAccountName:
            return {"An account name has 4 to 32 Latin letters, digits or underscores.",
                    "账号须为4至32位英文字母、数字或下划线。"};
        case ServerFailure::AccountNameTaken:
            return {"That account name is taken. Please choose another.", "该账号已被注册，请换一个。"};
        case ServerFailure::BadPassword: return {"A password has 8 to 64 characters.", "密码须为8至64个字符。"};
        case ServerFailure::BadEmail: return {"That is not a mailbox address.", "邮箱地址有误。"};
        case ServerFailure::WrongMailCode:
            return {"The check code is wrong or has expired. Ask for a new one.", "校验码错误或已过期，请重新获取。"};
        case ServerFailure::WrongInheritCode:
            return {"The inherit ID or code is wrong, or a newer code has been issued since.",
                    "继承ID或继承码有误，或已发行了更新的继承码。"};
        case ServerFailure::NoInheritCode:
            return {"No inherit code has been issued for this account yet.", "此账号尚未发行继承码。"};
        case ServerFailure::ZoneClosed: return {"That zone is closed at the moment.", "该服务器暂未开放。"};
        case ServerFailure::BadRoleName:
            return {
                "A role name has 2 to 14 characters that every player can see: no emoji, invisible characters or "
                "piled-up accents.",
                "角色名须为2至14个人人可见的字符，不能含表情符号、不可见字符或叠加的音调符号。"};
        case ServerFailure::BannedRoleName:
            return {"That name is not allowed. Please choose another.", "该名字不可使用，请换一个。"};
        case ServerFailure::RoleNameTaken: return {"That name is already used in this zone.", "该名字在本服已被使用。"};
        case ServerFailure::RoleExists:
            return {"This account already has a role in that zone.", "此账号在该服已有角色。"};
        // Leaves the switch for the general sentence below, which also answers a value that
        // matches no case.
        case ServerFailure::BadRequest: break;
    }
    return {"The server could not understand the request.", "服务器无法处理此请求。"};
}

}  // namespace

std::string failureWords(const ServerFailure& failure, Language language) {
    // The detail is passed on for other reasons too, but most phrases have no %s and so no place
    // for it.
    std::string value = failure.detail;
    // The wait replaces the detail here. It is raised to at least 1, so that a wait of 0 does not
    // tell the player to wait 0 seconds; a count of 45 stays "45".
    if (failure.reason == ServerFailure::TooManyTries)
        value = std::to_string(std::max<long long>(1, failure.wait.count()));
    return phraseOf(failure.reason).in(language, {value});
}

}  // namespace palace
