// The login screen: one layout whose alternative groups are the steps of logging in, and the zone bar of the account
// that has logged in.
#pragma once

#include <optional>

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class LoginView : public Window {
public:
    static constexpr ViewName viewName = "LoginView";

    enum class State { updating, notLoggedIn, accountLogin, registration, loggedIn };

    /// Opens in the not-logged-in state.
    LoginView(Screens& screens, AccountContext& context);

    State state() const { return state_; }

    /// The account in use, in the logged-in state.
    const std::optional<Login>& login() const { return login_; }

    /// Resumes the remembered login, and enters the logged-in state if the server still knows it.
    void resume(const Login& remembered);

    /// The updating state, with its progress line: "更新资源...90%".
    void showProgress(std::string_view step, int percent);

    void showNotLoggedIn();
    void showAccountLogin();
    /// With the account's name in its field and the password's empty.
    void showAccountLogin(const std::string& account);
    void showRegistration();
    /// Leaves the zone bar as it was.
    void showLoggedIn(const Login& login);

    /// Writes the zone onto the zone bar: its label, its status icon, and the flag of a new zone.
    void showZone(const Zone& zone);

private:
    void show(State state);
    bool onBack() override;
    void wireNotLoggedIn();
    void wireAccountLogin();
    void wireRegistration();
    void wireLoggedIn();
    void toggleAccountList();
    void logIn();
    void registerAccount();
    void quickLogin();
    void showError(std::string_view group, const std::string& words);
    void loggedIn(const Login& login);

    AccountContext& context_;
    State state_ = State::notLoggedIn;
    std::optional<Login> login_;
    RequestGuard request_;
    TextInput& loginName_;
    TextInput& loginPassword_;
    TextInput& newName_;
    TextInput& newPassword_;
    Widget* accountList_ = nullptr;
};

}  // namespace palace
