#include "login/DeviceHome.h"

#include <fstream>
#include <sstream>

#include "common/AtomicFile.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view header = "palace device 1";

fs::path recordOf(const fs::path& folder) {
    return folder / "device";
}

std::optional<Login> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DeviceHomeError("Cannot read " + file.string());
    std::string first, account, token;
    std::getline(in, first);
    if (first != header) throw DeviceHomeError(file.string() + " is not a device record");
    if (!std::getline(in, account)) return std::nullopt;  // a device that has forgotten its login
    if (!std::getline(in, token) || account.empty() || token.empty())
        throw DeviceHomeError(file.string() + " is damaged: its login is cut off");
    return Login{account, LoginToken{token}};
}

}  // namespace

DeviceHome::DeviceHome(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw DeviceHomeError("Cannot make the folder " + folder_.string() + ": " + error.message());
    if (fs::exists(recordOf(folder_))) login_ = read(recordOf(folder_));
}

void DeviceHome::remember(const Login& login) {
    save(login);
    login_ = login;
}

void DeviceHome::forget() {
    save(std::nullopt);
    login_.reset();
}

void DeviceHome::save(const std::optional<Login>& login) {
    std::ostringstream text;
    text << header << '\n';
    if (login) text << login->account << '\n' << login->token.text << '\n';
    const fs::path file = recordOf(folder_);
    try {
        if (!fs::exists(file)) {
            std::ofstream(file, std::ios::binary).close();
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);  // the token is a secret
        }
        replaceFile(file, text.str());
    } catch (const fs::filesystem_error& failure) {
        throw DeviceHomeError("Cannot write " + file.string() + ": " + failure.code().message());
    }
}

}  // namespace palace
