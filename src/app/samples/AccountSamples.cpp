/*
 * Registers an opener for each sample of the login, account and transfer screens, under its layout
 * path and, for a further state, a colon and a word. An opener builds its own server and device in
 * a temporary folder, then lets the client's screens keep them alive through two attached
 * callbacks. It opens the login screen next, and puts any other view above it. Nothing is built
 * until an opener is called with a client.
 */
#include <cstdlib>

#include "app/samples/ScreenSamples.h"
#include "login/AccountEntry.h"
#include "login/LoginBindEmailView.h"
#include "login/LoginChangePswView.h"
#include "login/LoginFindPwdView.h"
#include "login/LoginResetPwdView.h"
#include "login/LoginUserCentreView.h"
#include "login/LoginView.h"
#include "login/OrvastSdkView.h"
#include "modules/inherit_code/view/InheritCodeView.h"
#include "server/LocalGameServer.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

constexpr Phrase zoneName{"Moonlit Pavilion", "月华宫"};
constexpr Phrase registrationRefused{"That account name is taken. Please choose another.",
                                     "该账号已被注册，请换一个。"};

/// A server and a device of their own, in a folder that goes with them, for as long as the screens are shown.
struct SampleAccounts {
    explicit SampleAccounts(Client& client)
        : folder(makeFolder()),
          server(ServerSettings{.folder = folder / "server",
                                .content = client.screens().content(),
                                .language = client.screens().language(),
                                .passwordCost = PasswordCost::least()}),
          home(folder / "device"),
          context{server, home, AccountUi::forms, [](const Login&) {}} {}
    // The body runs before the members are destroyed, so the path is still there to be used. With
    // an error code passed in, a file that cannot be removed is ignored instead of raising an
    // exception out of a destructor.
    ~SampleAccounts() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static fs::path makeFolder() {
        // `mkdtemp` overwrites the six X's in place, so the template has to be a writable string,
        // and the same string then holds the real name, such as "palace-sample-a1B2c3". Samples
        // opened side by side therefore get different folders.
        std::string name = (fs::temp_directory_path() / "palace-sample-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("Cannot make a folder for the sample accounts");
        return name;
    }

    // Must stay ahead of the other members. Members are initialised in the order they are
    // declared, and the server and the device take their paths from this one; `context` in turn
    // needs both of them, so it comes last.
    fs::path folder;
    LocalGameServer server;
    DeviceHome home;
    AccountContext context;
};

/// The accounts live as long as the screens, which deliver their server's answers.
SampleAccounts& accountsOf(Client& client) {
    // Both callbacks capture the shared pointer, so the returned reference outlives this function
    // for as long as the screens hold them. Each call makes another server: an opener that needs
    // the accounts for several views calls this once and passes the reference on.
    auto accounts = std::make_shared<SampleAccounts>(client);
    client.screens().attach(
        {[accounts] { accounts->server.deliverAnswers(); }, [accounts] { return accounts->server.owesAnswers(); }});
    return *accounts;
}

// Relies on `openLogin` leaving a `LoginView` among the screens, since the result of `find` is
// dereferenced directly.
LoginView& loginScreen(Client& client, SampleAccounts& accounts) {
    openLogin(client.screens(), accounts.context);
    return *client.screens().find<LoginView>();
}

// For openers that need no more than the view. The accounts stay alive although their reference is
// dropped here, because the attached callbacks own them.
LoginView& loginScreen(Client& client) {
    return loginScreen(client, accountsOf(client));
}

// No opener registers this account with the sample server; the login is handed straight to the
// views.
const Login sampleLogin{"willow_01", {}};
const InheritCode samplePair{"K7Q2M9XR4T", "H3NV8CWZ2P6E"};

/// The transfer screens are opened from the game's settings, over the main screen; here over the logged-in login
/// screen.
InheritCodes transferOverLoggedIn(Client& client) {
    SampleAccounts& accounts = accountsOf(client);
    loginScreen(client, accounts).showLoggedIn(sampleLogin);
    // The manager works on the server that `accountsOf` tied to the screens, so it may be kept as
    // long as they are. A caller may also ignore the result and use the call just for the login
    // screen it leaves behind.
    return std::make_shared<InheritCodeManager>(accounts.server, InheritCodeHooks{});
}

/// The logged-in login screen, under a dialog that the sample opens.
template <class Dialog, class... Arguments>
void overLoggedIn(Client& client, Arguments&&... arguments) {
    // The login screen and the dialog share this one set of accounts. The context is passed ahead
    // of the forwarded arguments, so a dialog used here must accept it first.
    SampleAccounts& accounts = accountsOf(client);
    loginScreen(client, accounts).showLoggedIn(sampleLogin);
    client.screens().open<Dialog>(accounts.context, std::forward<Arguments>(arguments)...);
}

}  // namespace

void addAccountSamples(ScreenSamples& samples) {
    samples["res/ui/login/login"] = [](Client& client) { loginScreen(client); };
    samples["res/ui/login/login:account"] = [](Client& client) { loginScreen(client).showAccountLogin(); };
    samples["res/ui/login/login:register"] = [](Client& client) {
        LoginView& view = loginScreen(client);
        view.showRegistration();
        // The refusal is written into the label directly once the form is shown; no registration
        // is sent to provoke it.
        view.find<Label>("node_acct_reg/lab_reg_error")
            .setText(registrationRefused.in(client.screens().language()))
            .setVisible(true);
    };
    samples["res/ui/login/login:update"] = [](Client& client) {
        loginScreen(client).showProgress(client.screens().language() == Language::English ? "Updating" : "更新资源",
                                         64);
    };
    samples["res/ui/login/login:logged_in"] = [](Client& client) {
        LoginView& view = loginScreen(client);
        view.showLoggedIn(Login{"willow_01", {}});
        // Fields of the zone that are not named here take their default values.
        view.showZone(Zone{.number = 707, .name = zoneName.in(client.screens().language()), .isNew = true});
    };

    samples["res/ui/login/user_center"] = [](Client& client) {
        overLoggedIn<LoginUserCentreView>(client, sampleLogin);
    };
    samples["res/ui/login/bind_email_view"] = [](Client& client) {
        overLoggedIn<LoginBindEmailView>(client, sampleLogin);
    };
    samples["res/ui/login/psw_change_view"] = [](Client& client) {
        overLoggedIn<LoginChangePswView>(client, sampleLogin);
    };
    samples["res/ui/login/find_pwd_view"] = [](Client& client) {
        SampleAccounts& accounts = accountsOf(client);
        // The account name is given to the login form as well as to the dialog above it, so both
        // show the same account.
        loginScreen(client, accounts).showAccountLogin(sampleLogin.account);
        client.screens().open<LoginFindPwdView>(accounts.context, sampleLogin.account);
    };
    using Panel = OrvastSdkView::Panel;
    // Each row becomes one sample: ":help" gives the name "res/ui/login/orvast_sdk_view:help",
    // which opens the view on `Panel::passwordHelp`.
    const std::pair<std::string_view, Panel> panels[] = {{"", Panel::choice},
                                                         {":register", Panel::registration},
                                                         {":login", Panel::login},
                                                         {":auto_login", Panel::autoLogin},
                                                         {":help", Panel::passwordHelp}};
    // `panel` is captured by value because the array is local and gone by the time an opener runs.
    for (const auto& [state, panel] : panels)
        samples[std::string("res/ui/login/orvast_sdk_view") + std::string(state)] = [panel](Client& client) {
            SampleAccounts& accounts = accountsOf(client);
            loginScreen(client, accounts);
            client.screens().open<OrvastSdkView>(accounts.context, panel);
        };
    samples["res/ui/login/orvast_sdk_view:guest"] = [](Client& client) {
        SampleAccounts& accounts = accountsOf(client);
        loginScreen(client, accounts);
        client.screens().open<OrvastSdkView>(accounts.context, Panel::choice).playAsGuest();
    };
    samples["res/ui/inherit_code/inherit_code_view"] = [](Client& client) {
        client.screens().open<InheritCodeView>(transferOverLoggedIn(client));
    };
    samples["res/ui/inherit_code/inherit_code_public_view"] = [](Client& client) {
        client.screens().open<InheritCodePublicView>(transferOverLoggedIn(client));
    };
    samples["res/ui/inherit_code/inherit_code_confirm_view"] = [](Client& client) {
        // The manager is dropped here, as the confirm view takes just the pair of codes; the call
        // is made for the logged-in screen underneath.
        transferOverLoggedIn(client);
        client.screens().open<InheritCodeConfirmView>(samplePair);
    };
    samples["res/ui/inherit_code/inherit_code_check_view"] = [](Client& client) {
        transferOverLoggedIn(client);
        client.screens().open<InheritCodeCheckView>(samplePair);
    };
    samples["res/ui/inherit_code/inherit_code_inherit_view"] = [](Client& client) {
        SampleAccounts& accounts = accountsOf(client);
        loginScreen(client, accounts);
        // Opened over a login screen that is not logged in, so it makes its own manager instead of
        // going through `transferOverLoggedIn`.
        client.screens().open<InheritCodeInheritView>(
            std::make_shared<InheritCodeManager>(accounts.server, InheritCodeHooks{}));
    };
    samples["res/ui/inherit_code/inherit_code_inherit_success_view"] = [](Client& client) {
        SampleAccounts& accounts = accountsOf(client);
        loginScreen(client, accounts);
        client.screens().open<InheritCodeIneritSuccessView>(
            std::make_shared<InheritCodeManager>(accounts.server, InheritCodeHooks{}));
    };
    samples["res/ui/login/reset_pwd_view"] = [](Client& client) {
        SampleAccounts& accounts = accountsOf(client);
        loginScreen(client, accounts).showAccountLogin(sampleLogin.account);
        // The receipt is default-made: this opener requests no mail before the view opens.
        client.screens().open<LoginResetPwdView>(accounts.context, sampleLogin.account, MailReceipt{});
    };
}

}  // namespace palace
