// The account names that have logged in on this device, newest first, for the list under the account field. They are
// one small file in the device's home folder, replaced whole; a missing or unreadable file is an empty list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace palace {

class LoginData {
public:
    static constexpr std::size_t kept = 5;

    explicit LoginData(const std::filesystem::path& folder);

    const std::vector<std::string>& accounts() const { return accounts_; }

    /// Puts the name first. Returns false if the file could not be written; the list in memory is changed all the same.
    bool add(const std::string& account);

private:
    std::filesystem::path file_;
    std::vector<std::string> accounts_;
};

}  // namespace palace
