// The device's own record of who plays on it: the login that it remembers between starts. It is one small file in the
// device's home folder, readable by its owner alone and replaced whole, so that a killed process leaves the old record
// or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/GameServer.h"

namespace palace {

/// The record cannot be read or written. Its message names the file and what is wrong; the file is left as it is.
class DeviceHomeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceHome {
public:
    /// Reads `folder/device`, creating the folder if need be, and removes the drafts that a crash left beside it. A
    /// missing record is a new device, and so is one that a crash left empty or cut short: the player logs in again.
    /// Throws `DeviceHomeError`.
    explicit DeviceHome(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    /// The login to resume at the next start, if any.
    const std::optional<Login>& login() const { return login_; }

    /// Throws `DeviceHomeError`, keeping the record as it was.
    void remember(const Login& login);
    void forget();

private:
    void save(const std::optional<Login>& login);

    std::filesystem::path folder_;
    std::optional<Login> login_;
};

}  // namespace palace
