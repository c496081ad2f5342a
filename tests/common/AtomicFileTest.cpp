/*
 * Replaces, creates and clears up real files in a scratch folder and reads back both their bytes
 * and their permission bits. Each test builds its own ScratchFolder, and reading goes through
 * bytesOf, in binary, so the comparison covers the exact content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/AtomicFile.h"
#include "support/ScratchFolder.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

TEST(AtomicFile, ANewFileIsItsOwnersAloneAndAnOldOneKeepsItsPermissions) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "record";
    replaceFile(file, "first");
    EXPECT_EQ(bytesOf(file), "first");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);

    const auto shared = ownerOnly | fs::perms::group_read | fs::perms::others_read;
    // Widening the permissions first makes the next check tell: a replacement that kept the
    // owner-only bits of a new file would fail it.
    fs::permissions(file, shared);
    replaceFile(file, "second");
    EXPECT_EQ(bytesOf(file), "second");
    EXPECT_EQ(fs::status(file).permissions(), shared);
    // One entry means that neither replacement left its temporary file beside the record.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "no draft left";
}

TEST(AtomicFile, AFileIsMadeOnceAndNeverOverAnother) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "key";
    EXPECT_TRUE(createFile(file, "made"));
    EXPECT_FALSE(createFile(file, "again"));
    EXPECT_EQ(bytesOf(file), "made");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);

    std::ofstream(folder.path() / "key.new-17") << "cut short";
    // "keys.new-17" begins with "key" too, so clearing by the bare name instead of "key.new-"
    // would delete another file's draft.
    std::ofstream(folder.path() / "keys.new-17") << "another file's";
    removeDrafts(file);
    EXPECT_FALSE(fs::exists(folder.path() / "key.new-17"));
    EXPECT_TRUE(fs::exists(folder.path() / "keys.new-17"));
}

TEST(AtomicFile, FoldersAreMadeForTheirOwnerAlone) {
    const ScratchFolder folder;
    createPrivateFolders(folder.path() / "home/server/outbox");
    // The parents made on the way must be as private as the last folder.
    for (const auto* place : {"home", "home/server", "home/server/outbox"})
        EXPECT_EQ(fs::status(folder.path() / place).permissions(), fs::perms::owner_all) << place;
    std::ofstream(folder.path() / "a file") << "in the way";
    EXPECT_THROW(createPrivateFolders(folder.path() / "a file/below"), fs::filesystem_error);
}

}  // namespace
}  // namespace palace
