#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace palace {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view draftMark = ".new-";
constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
constexpr int maxDraftAttempts = 8;  // a draft cleared away by another starting process is written again

[[noreturn]] void fail(std::string_view what, const fs::path& file, int error = errno) {
    throw fs::filesystem_error(std::string(what), file, std::error_code(error, std::generic_category()));
}

/// Writes a fresh draft beside `target`, with the permissions given, and flushes it to the disk.
fs::path writeDraft(const fs::path& target, std::string_view content, mode_t permissions) {
    fs::path draft = target;
    draft += std::string(draftMark) + std::to_string(std::random_device{}());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly);
    if (descriptor < 0) fail("cannot write", draft);
    int error = 0;
    // The mask of the process takes bits away at the open; an old file's own permissions are given back here.
    if (::fchmod(descriptor, permissions) != 0) error = errno;
    for (std::size_t written = 0; error == 0 && written < content.size();) {
        const ssize_t step = ::write(descriptor, content.data() + written, content.size() - written);
        if (step < 0 && errno != EINTR) error = errno;
        if (step > 0) written += static_cast<std::size_t>(step);
    }
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(draft.c_str());
        fail("cannot write", draft, error);
    }
    return draft;
}

/// So that a rename or a new name in the folder outlives a crash.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) fail("cannot open the folder", folder);
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    if (error != 0 && error != EINVAL) fail("cannot flush the folder", folder, error);  // EINVAL: a folder without it
}

}  // namespace

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path target = fs::weakly_canonical(file);  // a link stays a link
    struct stat old {};
    const mode_t permissions = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : ownerOnly;
    const fs::path draft = writeDraft(target, content, permissions);
    if (::rename(draft.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(draft.c_str());
        fail("cannot replace", file, error);
    }
    flushFolder(target.parent_path());
}

bool createFile(const fs::path& file, std::string_view content) {
    const fs::path target = fs::weakly_canonical(file);
    for (int attempt = 1;; ++attempt) {
        const fs::path draft = writeDraft(target, content, ownerOnly);
        // A hard link, unlike a rename, never takes the place of a file that is there.
        const int error = ::link(draft.c_str(), target.c_str()) == 0 ? 0 : errno;
        ::unlink(draft.c_str());
        // Another process that starts at the same moment clears away the drafts that a crash left, and may take
        // this one with them: the draft is then written again.
        if (error == ENOENT && attempt < maxDraftAttempts) continue;
        if (error == EEXIST) return false;
        if (error != 0) fail("cannot make", file, error);
        flushFolder(target.parent_path());
        return true;
    }
}

void removeDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(draftMark);
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path().empty() ? "." : file.parent_path(), error), end;
         !error && entry != end; entry.increment(error))
        if (std::error_code ignored; entry->path().filename().string().starts_with(prefix))
            fs::remove(entry->path(), ignored);
}

void createPrivateFolders(const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    if (fs::is_directory(folder, error)) return;
    createPrivateFolders(folder.parent_path() == folder ? fs::path() : folder.parent_path());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail("cannot make the folder", folder);
    if (!fs::is_directory(folder, error)) fail("cannot make the folder", folder, ENOTDIR);
}

}  // namespace palace
