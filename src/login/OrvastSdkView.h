// The account-SDK panels: a second front end to the same accounts, in one dialog whose six panels show one at a time:
// the choice of how to sign in, registration, login, a new guest's name and password, the automatic login of the
// remembered account, and the help for a forgotten password.
#pragma once

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class OrvastSdkView : public Window {
public:
    static constexpr ViewName viewName = "OrvastSdkView";

    enum class Panel { choice, registration, login, guest, autoLogin, passwordHelp };

    /// For the automatic login, use `resume`.
    OrvastSdkView(Screens& screens, AccountContext& context, Panel panel);

    Panel panel() const { return panel_; }
    void show(Panel panel);

    /// Shows the automatic login, and resumes the remembered login after a moment in which the player may cancel.
    void resume(const Login& remembered);

    /// Makes a guest account and shows its name and password.
    void playAsGuest();

    /// How long the automatic login waits for a cancel before it starts.
    static constexpr float autoLoginDelay = 1.5f;

private:
    bool onBack() override;
    void onClosed() override;
    void addCloseButton();
    void registerAccount();
    void logIn();
    void savePicture();
    void signedIn(const Login& login);

    AccountContext& context_;
    Panel panel_ = Panel::choice;
    TextInput& newName_;
    TextInput& newPassword_;
    TextInput& newPasswordAgain_;
    TextInput& name_;
    TextInput& password_;
    RequestGuard request_;
    std::optional<Login> guestLogin_;
    int resumeRound_ = 0;  ///< Counts the automatic logins, so that a cancelled one is not taken up.
};

}  // namespace palace
