#include "common/AtomicFile.h"

#include <fstream>
#include <random>

namespace palace {

namespace fs = std::filesystem;

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path target = fs::weakly_canonical(file);  // a link stays a link
    fs::path draft = target;
    draft += ".new-" + std::to_string(std::random_device{}());
    try {
        std::ofstream out(draft, std::ios::binary);
        if (out && fs::exists(target)) fs::permissions(draft, fs::status(target).permissions());
        out << content;
        out.close();
        if (!out) throw fs::filesystem_error("cannot write", file, std::make_error_code(std::errc::io_error));
        fs::rename(draft, target);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace palace
