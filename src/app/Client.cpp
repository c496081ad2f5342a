/*
 * Carries one player from the update screen through login and the choice of a zone into the game.
 * The constructor builds the tables, the embedded server and the screens, then tries to read the
 * device's home; `start` tries again if that failed. The account screens call back into this
 * object through the functions set in `openHome`. The server's answers arrive later, so the
 * callbacks that depend on a login compare its token with the current one and drop what belongs to
 * an earlier account.
 */
#include "app/Client.h"

#include <cstdlib>

#include "app/check/ContentCheck.h"
#include "app/check/Features.h"
#include "component/KeyWordData.h"
#include "component/ServerWords.h"
#include "login/LoginNoticeView.h"
#include "login/LoginUpdateView.h"
#include "login/LoginView.h"
#include "login/RoleCreateView.h"
#include "login/SelectZoneView.h"
#include "platform/sdl/FreeTypeFont.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

fs::path temporaryHome() {
    // `mkdtemp` replaces the six X's in place and creates the folder, so `name` holds the real
    // path once the call succeeds.
    std::string name = (fs::temp_directory_path() / "palace-home-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw DeviceHomeError("Cannot make a folder for this run in " + name);
    return name;
}

/// The banned words, read by the server's own thread from a store of its own.
ServerSettings::Banned bannedWords(const ContentFolder& content, Language language) {
    struct Words {
        Words(const ContentFolder& content, Language language) : tables(content, language) {}
        TableStore tables;
        // Built from `tables` and so declared after it, which also destroys it first.
        std::optional<KeyWordData> words;
    };
    auto words = std::make_shared<Words>(content, language);
    return [words](std::string_view name) {
        // Built at the first name rather than when the lambda is made, so the reading falls to the
        // thread that asks.
        if (!words->words) words->words.emplace(words->tables);
        return !words->words->isClean(name);
    };
}

/// The characters of the client's font, read by the server's own thread from a face of its own when a role is named.
ServerSettings::Drawable fontCharacters(const fs::path& file) {
    struct Face {
        std::optional<FreeTypeFont> font;
        bool tried = false;
    };
    auto face = std::make_shared<Face>();
    return [face, file](char32_t character) {
        // A font that fails to open leaves `tried` set and `font` empty: the file is tried once,
        // and every character is then answered with false.
        if (!face->tried) {
            face->tried = true;
            try {
                face->font.emplace(file);
            } catch (const std::runtime_error&) {
                // The screens draw with the same file: a client without it shows no names at all.
            }
        }
        return face->font && face->font->has(character);
    };
}

ServerSettings serverSettings(const ClientOptions& options, const fs::path& home) {
    const ContentFolder content(options.locations.content);
    return {.folder = options.server.empty() ? home / "server" : options.server,
            .content = content,
            .language = options.language,
            .passwordCost = options.passwordCost,
            .banned = bannedWords(content, options.language),
            .drawable = fontCharacters(options.locations.font)};
}

constexpr Phrase homeFailure{"This device's record cannot be used: %s", "无法使用本设备的记录：%s"};
constexpr Phrase chooseFirst{"Please choose a zone first.", "请先选择服务器。"};

/// The zone played last; before any, the newest that is open.
std::optional<Zone> zoneToEnter(const std::vector<Zone>& zones) {
    // With last visits of 0, 50 and 80 the third zone is chosen, even if it is closed. With no
    // visits, and zones 1 and 2 open beside a closed 3, it is zone 2. An empty list, or one all
    // closed and never visited, gives nothing.
    const Zone* chosen = nullptr;
    for (const Zone& zone : zones)
        if (zone.lastVisit > 0 && (!chosen || zone.lastVisit > chosen->lastVisit)) chosen = &zone;
    if (!chosen)
        for (const Zone& zone : zones)
            if (zone.status != ZoneStatus::Closed && (!chosen || zone.number > chosen->number)) chosen = &zone;
    return chosen ? std::optional(*chosen) : std::nullopt;
}

}  // namespace

fs::path userDataFolder() {
    // A variable that is set but empty counts as unset; the working folder is the last resort.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "palace";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/palace";
    return fs::current_path() / "palace-home";
}

// `homeFolder` reads `ownHome_` and `options_` while `server_` is being built, so both must stay
// declared before it.
Client::Client(Platform platform, const ClientOptions& options)
    : ownHome_{options.home.empty() ? temporaryHome() : fs::path()},
      options_(options),
      tables_(ContentFolder(options.locations.content), options.language),
      server_(serverSettings(options, homeFolder())),
      screens_(std::make_unique<Screens>(std::move(platform), tables_.folder(), options.locations.packedArt,
                                         options.language)) {
    screens_->attach(
        {.deliver = [this] { server_.deliverAnswers(); }, .pending = [this] { return server_.owesAnswers(); }});
    // Made here and not in the initializer list, because it needs `*screens_`, the last member to
    // be built.
    update_ = std::make_unique<LoginUpdateMgr>(*screens_, tables_, server_, allFeatures());
    openHome();
}

fs::path Client::homeFolder() const {
    return options_.home.empty() ? ownHome_.path : options_.home;
}

bool Client::openHome() {
    // A filled `account_` marks the home as read, so `start` may call this at each attempt without
    // replacing what the screens refer to.
    if (account_) return true;
    try {
        home_.emplace(homeFolder());
    } catch (const DeviceHomeError& error) {
        homeFault_ = error.what();
        return false;
    }
    account_ = std::make_unique<AccountContext>(AccountContext{server_, *home_, options_.accountUi});
    account_->loggedIn = [this](const Login& login) { loggedIn(login); };
    account_->chooseZone = [this] { chooseZone(); };
    account_->enterZone = [this] { enterZone(); };
    account_->openNotices = [this] { openNotices(); };
    account_->loggedOut = [this] {
        login_.reset();
        zone_.reset();
    };
    account_->checkContent = [content = options_.locations.content] { return checkContent(ContentFolder(content)); };
    account_->social = &social_;
    return true;
}

Client::~Client() = default;

Client::RunFolder::~RunFolder() {
    std::error_code ignored;
    // An empty path means that the options named a home, which must stay. The error code keeps a
    // failed removal from throwing out of the destructor.
    if (!path.empty()) fs::remove_all(path, ignored);
}

void Client::start() {
    update_->start([this](const ServerGreeting&) {
        if (openHome()) return openLogin(*screens_, *account_);
        // The device's record is left as it is, for the player to mend or move aside before trying again.
        if (auto* view = screens_->find<LoginUpdateView>())
            view->showFailure(homeFailure.in(screens_->language(), {homeFault_}), [this] { start(); });
    });
}

void Client::loggedIn(const Login& login) {
    login_ = login;
    zone_.reset();
    server_.zones(login.token, [this, token = login.token](const Answer<std::vector<Zone>>& zones) {
        if (!login_ || login_->token != token) return;  // the player has moved on to another account
        if (!zones) return screens_->showMessage(failureWords(zones.failure(), screens_->language()));
        if (const auto zone = zoneToEnter(*zones)) showZone(*zone);
    });
}

void Client::chooseZone() {
    if (!login_) return;
    screens_->open<SelectZoneView>(server_, login_->token, [this](const Zone& zone) { showZone(zone); });
}

void Client::enterZone() {
    if (!login_ || entering_) return;
    if (!zone_) return screens_->showMessage(chooseFirst);
    entering_ = true;
    // Copies, since a logout or another choice may change both members before the answer comes.
    const Login login = *login_;
    const int zone = zone_->number;
    server_.enterZone(login.token, zone, [this, login, zone](const Answer<std::optional<Role>>& role) {
        // Cleared before the token is compared; otherwise an answer for an account since left
        // would block entering for good.
        entering_ = false;
        if (!login_ || login_->token != login.token) return;
        if (!role) return screens_->showMessage(failureWords(role.failure(), screens_->language()));
        // The outer layer of `role` tells whether the request succeeded, the inner one whether
        // there is a role to play.
        if (*role) return enterGameWith(**role);
        screens_->open<RoleCreateView>(RoleCreateContext{.server = server_,
                                                         .tables = tables_,
                                                         .token = login.token,
                                                         .zone = zone,
                                                         .created = [this](const Role& made) { enterGameWith(made); }});
    });
}

void Client::openNotices() {
    screens_->open<LoginNoticeView>(server_);
}

void Client::enterGameWith(const Role& role) {
    if (!login_) return;
    session_.emplace(GameSession{tables_, server_, *login_, role, [this] { openTransferHub(*screens_, *account_); }});
    enterGame(*screens_, *session_);
}

void Client::showZone(const Zone& zone) {
    zone_ = zone;
    if (auto* login = screens_->find<LoginView>()) login->showZone(zone);
}

}  // namespace palace
