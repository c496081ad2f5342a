#include "login/DeviceHome.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "common/AtomicFile.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view header = "palace device 1";

fs::path recordOf(const fs::path& folder) {
    return folder / "device";
}

/// A record that a crash cut short, which is met as no record: empty, cut in its first line, or without the newline
/// that ends a whole one.
std::optional<Login> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DeviceHomeError("Cannot read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto firstEnd = text.find('\n');
    if (firstEnd == std::string::npos) {
        if (header.starts_with(text)) return std::nullopt;  // cut in its first line
        throw DeviceHomeError(file.string() + " is not a device record");
    }
    if (std::string_view(text).substr(0, firstEnd) != header)
        throw DeviceHomeError(file.string() + " is not a device record");
    std::istringstream rest(text.substr(firstEnd + 1));
    std::string account, token;
    // A device that has forgotten its login, or one whose login was cut off before it was whole.
    if (text.back() != '\n' || !std::getline(rest, account) || !std::getline(rest, token)) return std::nullopt;
    if (account.empty() || token.empty()) throw DeviceHomeError(file.string() + " is damaged: its login is empty");
    return Login{account, LoginToken{token}};
}

}  // namespace

DeviceHome::DeviceHome(fs::path folder) : folder_(std::move(folder)) {
    try {
        createPrivateFolders(folder_);  // the record holds a secret
    } catch (const fs::filesystem_error& failure) {
        throw DeviceHomeError("Cannot make the folder " + folder_.string() + ": " + failure.code().message());
    }
    removeDrafts(recordOf(folder_));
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
        replaceFile(file, text.str());  // a new record is readable by its owner alone: the token is a secret
    } catch (const fs::filesystem_error& failure) {
        throw DeviceHomeError("Cannot write " + file.string() + ": " + failure.code().message());
    }
}

}  // namespace palace
