/*
 * Runs the sign-in dialog: buttons and submit keys lead either to another panel through `show` or
 * to a server request. Guest, registration and login requests share one guard, which is started
 * before sending and ended first thing in the answer. Registration and login close the dialog and
 * enter the account at once, while a new guest enters it only when the dialog closes. The
 * automatic login runs outside the guard and is called off by raising `resumeRound_`.
 */
#include "login/OrvastSdkView.h"

#include "common/AtomicFile.h"
#include "component/ServerWords.h"
#include "login/LoginChangePswView.h"
#include "login/LoginConstants.h"
#include "login/LoginController.h"
#include "ui/Image.h"

namespace palace {
namespace {

// Indexed by the value of `Panel`, so the order must match the enum: `Panel::guest` is 3 and shows
// "guess_node". A panel added to one must be added to the other at the same place.
constexpr std::string_view panels[] = {"def_node",   "reg_node",        "login_node",
                                       "guess_node", "auto_login_node", "find_psw_node"};

constexpr Phrase forgotPassword{"Forgot the password?", "忘记密码？"};
constexpr Phrase pictureSaved{"The picture is saved as %s.", "截图已保存为%s。"};
constexpr Phrase pictureFailed{"The picture could not be saved: %s", "截图保存失败：%s"};

constexpr Vec2 closePlace{989.3f, 496.8f};
constexpr Vec2 forgotLinkPlace{667, 303};
constexpr float valueWidth = 250;  // inside a value frame

// The two flags that differ between the fields are parameters, so names and passwords share one
// font size.
InputStyle fieldStyle(bool masked, std::size_t maxLength) {
    return {.masked = masked, .maxLength = maxLength, .fontSize = 20};
}

}  // namespace

// The inputs are references to fields laid over frames of the layout, so the base `Window` has to
// be built first. `request_` is given the two OK buttons that send a form.
OrvastSdkView::OrvastSdkView(Screens& screens, AccountContext& context, Panel panel)
    : Window(screens, "res/ui/login/orvast_sdk_view"),
      context_(context),
      newName_(TextInput::over(find("reg_node/user_name_bg"), fieldStyle(false, accountNameLength.most))),
      newPassword_(TextInput::over(find("reg_node/psw_bg"), fieldStyle(true, passwordLength.most))),
      newPasswordAgain_(TextInput::over(find("reg_node/cfm_psw_bg"), fieldStyle(true, passwordLength.most))),
      name_(TextInput::over(find("login_node/user_name_bg"), fieldStyle(false, accountNameLength.most))),
      password_(TextInput::over(find("login_node/psw_bg"), fieldStyle(true, passwordLength.most))),
      request_({&find<Button>("reg_node/btn_ok"), &find<Button>("login_node/btn_ok")}) {
    // Must come before `show`, which looks up "btn_close" by name.
    addCloseButton();

    find("def_node/btn_fb").onTap([this] { signInWith(this->screens(), context_, SocialNetwork::facebook); });
    find("def_node/btn_guess").onTap([this] { playAsGuest(); });
    find("def_node/btn_reg").onTap([this] { show(Panel::registration); });
    find("def_node/login_btn").onTap([this] { show(Panel::login); });

    find("reg_node/btn_cancel").onTap([this] { show(Panel::choice); });
    find("reg_node/btn_ok").onTap([this] { registerAccount(); });
    newName_.onSubmit([this] { newPassword_.focus(); });
    newPassword_.onSubmit([this] { newPasswordAgain_.focus(); });
    // Submitting the last field does what the OK button does; the fields before it only pass the
    // focus on.
    newPasswordAgain_.onSubmit([this] { registerAccount(); });

    find("login_node/btn_cancel").onTap([this] { show(Panel::choice); });
    find("login_node/btn_ok").onTap([this] { logIn(); });
    name_.onSubmit([this] { password_.focus(); });
    password_.onSubmit([this] { logIn(); });
    addTextLink(find("login_node"), text(forgotPassword), forgotLinkPlace, [this] {
        show(Panel::passwordHelp);
    }).setName("lab_forgot");

    find("guess_node/btn_ok").onTap([this] { savePicture(); });
    find("auto_login_node/btn_cancel").onTap([this] {
        // Outdates both the waiting timer and an answer still to come, as each compares its own
        // round with this counter.
        ++resumeRound_;
        show(Panel::choice);
    });
    find("find_psw_node/find_psw_return_btn").onTap([this] { show(Panel::login); });
    show(panel);
}

void OrvastSdkView::addCloseButton() {
    // The choice and the guest panels have no button that leaves them, so the dialog gets the frame's hanging cross.
    auto& button = root().add<Button>("res/btn_4_up.png", "res/btn_4_down.png");
    button.setInsets({15, 11, 54, 63}).setSize({84, 85}).setPosition(closePlace).setName("btn_close");
    button.add<Image>("res/deco_btn_close.png").setInsets({3, 6, 6, 7}).setSize({12, 30}).setPosition({42, 100});
    button.add<Image>("res/deco_16.png").setPosition({42, -41});
    button.onTap([this] { close(); });
}

// Makes exactly one panel visible and sets the shared background and cross to suit it. It does not
// touch `resumeRound_`, so a caller that leaves the automatic login to cancel it must raise the
// counter itself.
void OrvastSdkView::show(Panel panel) {
    panel_ = panel;
    for (std::size_t index = 0; index < std::size(panels); ++index)
        find(panels[index]).setVisible(static_cast<std::size_t>(panel) == index);
    find("bg_node").setVisible(panel != Panel::choice);  // the choice panel covers it with its own
    find("btn_close").setVisible(panel == Panel::choice || panel == Panel::guest);
    if (panel == Panel::registration) newName_.focus();
    // With a name already filled in, only the password is left to type, so the focus goes there.
    if (panel == Panel::login) (name_.text().empty() ? name_ : password_).focus();
}

// Goes one step back within the dialog where there is a step, and returns true to mark the key as
// used. The choice and guest panels have none and leave the key to `Window`.
bool OrvastSdkView::onBack() {
    switch (panel_) {
        case Panel::registration:
        case Panel::login: show(Panel::choice); return true;
        case Panel::passwordHelp: show(Panel::login); return true;
        case Panel::autoLogin:
            ++resumeRound_;
            show(Panel::choice);
            return true;
        case Panel::choice:
        case Panel::guest: break;
    }
    return Window::onBack();
}

// Each call takes a new round number, which the timer and the answer carry along. If the first
// call takes round 1 and the player cancels, the counter stands at 2, and the timer that carries 1
// returns without asking the server. `remembered` is captured by value because both callbacks run
// after this call has returned.
void OrvastSdkView::resume(const Login& remembered) {
    show(Panel::autoLogin);
    const int round = ++resumeRound_;
    root().after(autoLoginDelay, [this, round, remembered] {
        // The panel is tested as well, because a plain call of `show` changes the panel without
        // raising the round.
        if (round != resumeRound_ || panel_ != Panel::autoLogin) return;
        resumeLogin(context_, remembered, whileOpen([this, round, remembered](const Answer<Login>& answer) {
                        if (round != resumeRound_) return;  // cancelled while the server was asked
                        if (answer) return signedIn(*answer);
                        // Fills the login form's name, so that opening that panel next puts the
                        // focus on the password.
                        if (loginEnded(answer.failure())) name_.setText(remembered.account);
                        screens().showMessage(resumeFailureWords(answer.failure(), remembered, screens().language()));
                        show(Panel::choice);
                    }));
    });
}

// Does nothing when the guard refuses to start. On failure the current panel stays, and only a
// message appears.
void OrvastSdkView::playAsGuest() {
    if (!request_.start()) return;
    context_.server.registerGuest(whileOpen([this](const Answer<GuestLogin>& answer) {
        request_.end();
        if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
        find<Label>("guess_node/user_name_label").setText(answer->login.account).setMaxWidth(valueWidth);
        find<Label>("guess_node/psw_label").setText(answer->password).setMaxWidth(valueWidth);
        show(Panel::guest);
        // Setting this is what makes `onClosed` enter the account, so it is set only after a
        // successful answer.
        guestLogin_ = answer->login;  // the road goes on once the player has seen the password
        rememberLogin(screens(), context_, answer->login);
    }));
}

// The fields are checked before the guard starts, so a fault returns without leaving a request
// marked as running. The first fault found is the one shown, the name's before the password's.
void OrvastSdkView::registerAccount() {
    const Language language = screens().language();
    const std::string account = newName_.text();
    if (auto fault = accountNameFault(account, language)) return screens().showMessage(*fault);
    if (auto fault = newPasswordFault(newPassword_.text(), newPasswordAgain_.text(), language))
        return screens().showMessage(*fault);
    if (!request_.start()) return;
    context_.server.registerAccount(
        account, newPassword_.text(), whileOpen([this](const Answer<Login>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            signedIn(*answer);
        }));
}

// Sends name and password as typed, with no check here, so a wrong or empty entry is told through
// the answer's failure.
void OrvastSdkView::logIn() {
    if (!request_.start()) return;
    logInWith(context_, name_.text(), password_.text(), whileOpen([this](const Answer<Login>& answer) {
                  request_.end();
                  if (answer) return signedIn(*answer);
                  screens().showMessage(failureWords(answer.failure(), screens().language()));
              }));
}

// Needs `guestLogin_` to be set, as its account makes the file name. Saving again for the same
// guest leads to the same path.
void OrvastSdkView::savePicture() {
    const auto file = context_.home.folder() / "pictures" / ("guest-" + guestLogin_->account + ".png");
    try {
        createPrivateFolders(file.parent_path());
        screens().savePicture(file);
        // The picture holds the password: only the device's owner may read it.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        screens().showMessage(text(pictureSaved, {file.string()}));
    } catch (const std::exception& error) {
        screens().showMessage(text(pictureFailed, {error.what()}));
    }
}

// However the guest's dialog is closed, the login continues from here. Without a new guest it does
// nothing.
void OrvastSdkView::onClosed() {
    if (guestLogin_) enterAccount(screens(), context_, *guestLogin_);
}

// While `guestLogin_` is empty, `onClosed` adds nothing to the close, so the account is entered
// once, by the call below.
void OrvastSdkView::signedIn(const Login& login) {
    close();
    enterAccount(screens(), context_, login);
}

}  // namespace palace
