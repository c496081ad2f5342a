/*
 * Checks how a device's home reads its record of the last login and how it protects it on disk.
 * Records are written as raw files and read by constructing a home on their folder, which is also
 * when leftover drafts are removed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "login/DeviceHome.h"
#include "support/ScratchFolder.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

TEST(DeviceHome, ARecordThatACrashLeftEmptyOrCutShortIsNoRecord) {
    // A record is complete when its last line ends too. In the row before the last, the token has
    // no line break after it, so it might be cut short and is not used.
    const struct {
        std::string_view record;
        std::optional<std::string_view> account;  // none: no login to resume
    } cases[] = {
        {"", std::nullopt},
        {"palace dev", std::nullopt},
        {"palace device 1", std::nullopt},
        {"palace device 1\n", std::nullopt},
        {"palace device 1\nlady_cui", std::nullopt},
        {"palace device 1\nlady_cui\n", std::nullopt},
        {"palace device 1\nlady_cui\n0123abcd", std::nullopt},
        {"palace device 1\nlady_cui\n0123abcd\n", "lady_cui"},
    };
    for (const auto& [record, account] : cases) {
        const ScratchFolder folder;
        std::ofstream(folder.path() / "device", std::ios::binary) << record;
        std::ofstream(folder.path() / "device.new-42", std::ios::binary) << "palace dev";
        const DeviceHome home(folder.path());
        EXPECT_EQ(home.login() ? std::optional(std::string_view(home.login()->account)) : std::nullopt, account)
            << record;
        EXPECT_FALSE(fs::exists(folder.path() / "device.new-42")) << "the draft is cleaned up";
    }

    const ScratchFolder folder;
    // This text is not the beginning of a valid record, so it cannot be a cut-off one and is
    // reported as an error.
    std::ofstream(folder.path() / "device") << "not a record of this game\n";
    EXPECT_THROW(DeviceHome{folder.path()}, DeviceHomeError) << "damage that no crash makes is told";
}

TEST(DeviceHome, TheHomeAndItsRecordAreTheOwnersAlone) {
    const ScratchFolder folder;
    DeviceHome home(folder.path() / "homes/device");
    home.remember(Login{"lady_cui", LoginToken{"0123abcd"}});
    // The folder gets mode 0700 and the file 0600.
    EXPECT_EQ(fs::status(folder.path() / "homes/device").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.path() / "homes/device/device").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // A second home on the folder shows that the login was written to disk.
    EXPECT_EQ(DeviceHome(folder.path() / "homes/device").login()->account, "lady_cui");
}

}  // namespace
}  // namespace palace
