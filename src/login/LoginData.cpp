#include "login/LoginData.h"

#include <algorithm>
#include <fstream>

#include "common/AtomicFile.h"
#include "login/LoginConstants.h"

namespace palace {

LoginData::LoginData(const std::filesystem::path& folder) : file_(folder / "accounts") {
    std::ifstream in(file_);
    for (std::string line; accounts_.size() < kept && std::getline(in, line);)
        if (looksLikeAccountName(line) && std::ranges::find(accounts_, line) == accounts_.end())
            accounts_.push_back(line);
}

bool LoginData::add(const std::string& account) {
    std::erase(accounts_, account);
    accounts_.insert(accounts_.begin(), account);
    if (accounts_.size() > kept) accounts_.resize(kept);
    std::string text;
    for (const auto& name : accounts_) text += name + '\n';
    try {
        replaceFile(file_, text);
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

}  // namespace palace
