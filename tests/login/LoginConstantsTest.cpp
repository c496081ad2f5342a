/*
 * Tables of sample inputs pin down the checks that the forms make before anything is sent, along
 * with the wording of a zone's label and the picture for its status.
 */
#include <gtest/gtest.h>

#include "login/LoginConstants.h"

namespace palace {
namespace {

TEST(LoginConstants, TheFormsRefuseWhatTheServerWouldRefuse) {
    // Each text goes through all three checks. Password length is counted in characters, not
    // bytes: seven Chinese characters take 21 bytes in UTF-8 and are still too short, while eight
    // pass. The hyphen in "wei-ling" rules it out as an account name but not as a password.
    const struct {
        std::string_view text;
        bool account, password, email;
    } cases[] = {
        {"abc", false, false, false},
        {"abcd", true, false, false},
        {"wei_ling_2", true, true, false},
        {"wei-ling", false, true, false},
        {std::string_view("abcdefghijklmnopqrstuvwxyz0123456"), false, true, false},  // 33 letters
        {"梅花落满南山下", false, false, false},                                      // 7 characters
        {"梅花落满南山下了", false, true, false},                                     // 8 characters
        {"lan@example.com", false, true, true},
        {"lan@examplecom", false, true, false},
        {"@example.com", false, true, false},
        {"lan@.com", false, true, false},
        {"lan@example.", false, true, false},
        {"l an@example.com", false, true, false},
        {"lan@ex@ample.com", false, true, false},
    };
    for (const auto& [text, account, password, email] : cases) {
        EXPECT_EQ(looksLikeAccountName(text), account) << text;
        EXPECT_EQ(looksLikePassword(text), password) << text;
        EXPECT_EQ(looksLikeEmail(text), email) << text;
    }
}

TEST(LoginConstants, AZoneIsLabelledByNumberAndName) {
    EXPECT_EQ(zoneLabel(Zone{.number = 707, .name = "今晚打老虎"}), "707服-今晚打老虎");
    EXPECT_EQ(zoneStatusFrame(ZoneStatus::Closed), "res/login_zone_status_3.png");
}

}  // namespace
}  // namespace palace
