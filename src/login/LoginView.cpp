/*
 * Takes the player through the steps of logging in on one screen, and shows the zone bar
 * afterwards. The wire methods tie the layout's buttons to the steps once, in the constructor;
 * from then on show() decides which group is visible. resume(), logIn(), registerAccount() and
 * quickLogin() follow one pattern: start request_, ask, end request_ in the answer, then show the
 * failure or go on to loggedIn(). They share request_, so one attempt runs at a time. If the
 * context chooses the SDK's interface, the guest and account buttons open its view instead.
 */
#include "login/LoginView.h"

#include "component/CfmBox.h"
#include "component/Palette.h"
#include "component/ServerWords.h"
#include "login/AutoRescueView.h"
#include "login/LoginConstants.h"
#include "login/LoginController.h"
#include "login/LoginData.h"
#include "login/LoginFindPwdView.h"
#include "login/LoginManager.h"
#include "login/LoginUserCentreView.h"
#include "login/OrvastSdkView.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Image.h"

namespace palace {
namespace {

// In the order of State, because show() uses the state's number as the index: State::accountLogin
// is 2 and shows node_acct_login. A new state needs its group at the same place.
constexpr std::string_view groups[] = {"node_update", "node_not_login", "node_acct_login", "node_acct_reg",
                                       "node_login"};

constexpr Phrase noZoneYet{"Choose a zone", "请选择服务器"};
constexpr Phrase notInClient{"This is not part of this client.", "此功能不在本客户端之内。"};
constexpr Phrase resuming{"Logging in as %s…", "正在以%s自动登录…"};
constexpr Phrase guestTitle{"Guest account", "游客账号"};
// The first %s takes the account and the second the password, in both languages; quickLogin()
// passes them in that order.
constexpr Phrase guestMade{
    "Your guest account is %s, and its password %s.\nThe password is shown only this once: note it "
    "down, or bind a mailbox in the user centre.",
    "您的游客账号为%s，密码为%s。\n密码仅显示这一次，请记下，或在用户中心绑定邮箱。"};
constexpr Phrase noAccounts{"No account has logged in on this device yet.", "本设备尚未登录过任何账号。"};
constexpr Phrase backToQuick{"‹ Back to quick login", "‹ 返回快速登录"};

constexpr float accountListRow = 36;
constexpr float accountListFont = 22;
constexpr float arrowRoom = 45;  // the right end of the account field, where its list's arrow lies
constexpr Phrase forgotPassword{"Forgot the password?", "忘记密码？"};
constexpr Phrase takeOver{"Take over an account from another device ›", "从其他设备继承账号 ›"};
constexpr Vec2 takeOverLinkPlace{667, 150};
constexpr Vec2 backLinkPlace{645, 88};    // right end, left of the centre line
constexpr Vec2 forgotLinkPlace{689, 88};  // left end
constexpr float zoneLabelWidth = 230;     // between the status icon and the lettering at the bar's right end

// For the registration field, which has no list arrow and so keeps no room at its right end,
// unlike the login field.
InputStyle nameStyle() {
    return {.maxLength = accountNameLength.most, .rightInset = 0};
}

InputStyle passwordStyle() {
    return {.masked = true, .maxLength = passwordLength.most};
}

}  // namespace

LoginView::LoginView(Screens& screens, AccountContext& context)
    : Window(screens, "res/ui/login/login", WindowKind::scene),
      context_(context),
      loginName_(TextInput::over(find("node_acct_login/img_acct_login_name_bg"),
                                 {.maxLength = accountNameLength.most, .rightInset = arrowRoom})),
      loginPassword_(TextInput::over(find("node_acct_login/img_acct_login_psw_bg"), passwordStyle())),
      newName_(TextInput::over(find("node_acct_reg/img_reg_acct_name_bg"), nameStyle())),
      newPassword_(TextInput::over(find("node_acct_reg/img_reg_acct_psw_bg"), passwordStyle())) {
    // Added after the layout's groups, so it has to be sent to the back to lie behind them.
    root().add<Image>("res/login_backdrop.png").setName("img_backdrop").setPosition(canvasCenter).sendToBack();
    for (const char* label : {"node_acct_login/lab_error", "node_acct_reg/lab_reg_error"})
        find(label).setVisible(false);
    wireNotLoggedIn();
    wireAccountLogin();
    wireRegistration();
    wireLoggedIn();
    find("auto_rescue_btn").onTap([this, &context] { this->screens().open<AutoRescueView>(context.checkContent); });
    // The steps behind these buttons send requests, so the buttons are handed to request_; a new
    // button that sends one belongs in this list.
    for (const char* button :
         {"node_acct_login/btn_acct_login", "node_acct_reg/btn_reg_acct_cfm", "node_not_login/btn_quick_login"})
        request_.guard(find<Button>(button));
    show(State::notLoggedIn);
}

// context_.ui is read at the tap, not while wiring. The guest button goes straight on in both
// cases: playAsGuest() is called on the view just opened, where quickLogin() registers the guest
// from here.
void LoginView::wireNotLoggedIn() {
    find("node_not_login/btn_quick_login").onTap([this] {
        if (context_.ui == AccountUi::sdk)
            screens().open<OrvastSdkView>(context_, OrvastSdkView::Panel::choice).playAsGuest();
        else
            quickLogin();
    });
    addTextLink(find("node_not_login"), text(takeOver), takeOverLinkPlace, [this] {
        openCodeEntry(screens(), context_);
    }).setName("lab_inherit");
    find("node_not_login/btn_user_login").onTap([this] {
        if (context_.ui == AccountUi::sdk)
            screens().open<OrvastSdkView>(context_, OrvastSdkView::Panel::choice);
        else
            showAccountLogin();
    });
}

void LoginView::wireAccountLogin() {
    find("node_acct_login/btn_acct_login").onTap([this] { logIn(); });
    find("node_acct_login/btn_reg_acct").onTap([this] { showRegistration(); });
    find("node_acct_login/act_name_list_img").onTap([this] { toggleAccountList(); });
    loginName_.onSubmit([this] { loginPassword_.focus(); });
    loginPassword_.onSubmit([this] { logIn(); });
    addTextLink(find("node_acct_login"), text(backToQuick), backLinkPlace, [this] { showNotLoggedIn(); })
        .setName("lab_back")
        .setAnchor({1, 0.5f});
    // The name is read at the tap, so what the player has typed so far is carried over.
    addTextLink(find("node_acct_login"), text(forgotPassword), forgotLinkPlace,
                [this] { screens().open<LoginFindPwdView>(context_, loginName_.text()); })
        .setName("lab_forgot")
        .setAnchor({0, 0.5f});
}

void LoginView::wireRegistration() {
    auto& showPassword = find<CheckBox>("node_acct_reg/cb_show_pwd");
    // The box tells whether the password is shown and the field whether it is masked, hence the
    // negation.
    showPassword.onChange([this](bool shown) { newPassword_.setMasked(!shown); });
    find("node_acct_reg/lab_show_pwd").onTap([&showPassword] { showPassword.toggle(); });
    find("node_acct_reg/btn_reg_acct_cfm").onTap([this] { registerAccount(); });
    find("node_acct_reg/btn_reg_acct_retun").onTap([this] { showAccountLogin(); });
    newName_.onSubmit([this] { newPassword_.focus(); });
    newPassword_.onSubmit([this] { registerAccount(); });
}

void LoginView::wireLoggedIn() {
    find<Label>("node_login/mid_node/txt_zone_name").setText(text(noZoneYet));
    for (const char* image : {"node_login/mid_node/img_zone_status", "node_login/mid_node/img_new_flag"})
        find(image).setVisible(false);
    // Makes the tap handler for a step that the context may leave empty. The step is held by
    // reference into context_ and looked at only at the tap, so one that is set after this view
    // was built still runs, and an empty one gives the message.
    const auto road = [this](const Callback& step) {
        return [this, &step] {
            if (step)
                step();
            else
                this->screens().showMessage(text(notInClient));
        };
    };
    find("node_login/mid_node/img_select_zone").onTap(road(context_.chooseZone));
    find("node_login/mid_node/btn_login").onTap(road(context_.enterZone));
    find("node_login/right_top_node/btn_notice").onTap(road(context_.openNotices));
    find("node_login/right_top_node/btn_user_center").onTap([this] {
        // Without a login there is nothing to hand to the user centre, and the tap does nothing.
        if (login_) this->screens().open<LoginUserCentreView>(context_, *login_);
    });
    find("node_login/right_top_node/btn_connect_qq").onTap([this] {
        signInWith(this->screens(), context_, SocialNetwork::qq);
    });
}

// While another request is under way this does nothing, not even show the message.
void LoginView::resume(const Login& remembered) {
    if (!request_.start()) return;
    screens().showMessage(text(resuming, {remembered.account}));
    resumeLogin(context_, remembered, whileOpen([this, remembered](const Answer<Login>& answer) {
                    request_.end();
                    if (answer) return loggedIn(*answer);
                    // Only an ended login puts its name into the field: the player has to type the
                    // password again, and showAccountLogin() focuses that field once the name is
                    // filled. After any other failure the field stays as it was.
                    if (loginEnded(answer.failure())) loginName_.setText(remembered.account);
                    screens().showMessage(resumeFailureWords(answer.failure(), remembered, screens().language()));
                    showNotLoggedIn();
                }));
}

// Writes the percentage as given, without limiting it to 0 to 100: "Loading" and 90 give
// "Loading...90%".
void LoginView::showProgress(std::string_view step, int percent) {
    find<Label>("node_update/lb_process").setText(std::string(step) + "..." + std::to_string(percent) + "%");
    show(State::updating);
}

// Forgets the login too, so that login() and the user centre button find none until the next one.
void LoginView::showNotLoggedIn() {
    login_.reset();
    show(State::notLoggedIn);
}

// Clears away the error of the last attempt but keeps what was typed. The focus goes to the name
// if it is empty, otherwise to the password.
void LoginView::showAccountLogin() {
    find("node_acct_login/lab_error").setVisible(false);
    show(State::accountLogin);
    (loginName_.text().empty() ? loginName_ : loginPassword_).focus();
}

// The name has to be set before the other overload runs, which picks the focus by it: with a name
// filled in, the player starts at the password.
void LoginView::showAccountLogin(const std::string& account) {
    loginName_.setText(account);
    loginPassword_.setText("");
    showAccountLogin();
}

void LoginView::showRegistration() {
    find("node_acct_reg/lab_reg_error").setVisible(false);
    show(State::registration);
    newName_.focus();
}

void LoginView::showLoggedIn(const Login& login) {
    login_ = login;
    // Neither password stays in its field once the login is done, so coming back to those groups
    // finds them empty.
    loginPassword_.setText("");
    newPassword_.setText("");
    show(State::loggedIn);
}

// Changes the widgets without calling show(), so the bar can be filled before its group is
// visible. The status icon, hidden by wireLoggedIn(), appears with the first zone; the flag is set
// either way, so a zone that is not new clears the flag of the one before.
void LoginView::showZone(const Zone& zone) {
    find<Label>("node_login/mid_node/txt_zone_name").setText(zoneLabel(zone)).setMaxWidth(zoneLabelWidth);
    find<Image>("node_login/mid_node/img_zone_status").setFrame(zoneStatusFrame(zone.status)).setVisible(true);
    find("node_login/mid_node/img_new_flag").setVisible(zone.isNew);
}

void LoginView::show(State state) {
    state_ = state;
    for (std::size_t group = 0; group < std::size(groups); ++group)
        find(groups[group]).setVisible(static_cast<std::size_t>(state) == group);
    if (accountList_) accountList_->setVisible(false);
}

// Registration goes back to the account login, and the account login to the first choice. In the
// other states false tells the caller that nothing was done here.
bool LoginView::onBack() {
    if (state_ == State::accountLogin)
        showNotLoggedIn();
    else if (state_ == State::registration)
        showAccountLogin();
    else
        return false;
    return true;
}

// Works as a switch: a list that exists is removed, otherwise one is built from the accounts
// stored on the device. The pointer is cleared along with the removal, since it also serves as the
// sign that there is a list.
void LoginView::toggleAccountList() {
    if (accountList_) {
        accountList_->remove();
        accountList_ = nullptr;
        return;
    }
    // Read anew for each list, so that accounts stored since the last one appear. With none
    // stored, a message takes the place of an empty list.
    const LoginData data(context_.home.folder());
    if (data.accounts().empty()) return screens().showMessage(text(noAccounts));

    Widget& marker = find("node_acct_login/img_acct_login_name_bg");
    const Rect field = marker.boundsOnCanvas();
    auto& list = find("node_acct_login").add<Image>("res/juesemingzi_di.png");
    list.setInsets({13, 11, 170, 27}).setName("node_acct_list");
    // The 12 is the margin, 6 above the rows and 6 below. Three accounts give 36 * 3 + 12 = 120,
    // and the row centres lie at 96, 60 and 24, the first account on top.
    const float height = accountListRow * static_cast<float>(data.accounts().size()) + 12;
    // Anchored at its top left corner, the list grows downwards: its upper edge stays at the field
    // however many rows it has.
    list.setSize({field.width, height}).setAnchor({0, 1}).setPosition({field.x, field.y + 2}).setTouchEnabled(true);
    float y = height - 6 - accountListRow / 2;
    for (const std::string& account : data.accounts()) {
        auto& row = list.add<Label>(account, accountListFont, palette::body);
        // The account is copied into the handler, because data and its names end with this method
        // while the rows remain.
        row.setAnchor({0, 0.5f}).setPosition({16, y}).setName("lab_account").onTap([this, account] {
            loginName_.setText(account);
            toggleAccountList();
            loginPassword_.focus();
        });
        y -= accountListRow;
    }
    accountList_ = &list;
}

// Checks nothing itself, unlike registerAccount(): both fields go to logInWith() as typed, and a
// failure is written into the group's own label, where it stays until showAccountLogin() hides it
// or another replaces it.
void LoginView::logIn() {
    if (!request_.start()) return;
    logInWith(context_, loginName_.text(), loginPassword_.text(), whileOpen([this](const Answer<Login>& answer) {
                  request_.end();
                  if (answer) return loggedIn(*answer);
                  showError("node_acct_login/lab_error", failureWords(answer.failure(), screens().language()));
              }));
}

// Faults are looked for before start(), the name's first, so an entry refused here sends nothing
// and leaves request_ free.
void LoginView::registerAccount() {
    const std::string account = newName_.text();
    const std::string password = newPassword_.text();
    const Language language = screens().language();
    if (auto fault = accountNameFault(account, language)) return showError("node_acct_reg/lab_reg_error", *fault);
    if (auto fault = passwordFault(password, language)) return showError("node_acct_reg/lab_reg_error", *fault);
    if (!request_.start()) return;
    context_.server.registerAccount(account, password, whileOpen([this, account](const Answer<Login>& answer) {
                                        request_.end();
                                        if (!answer)
                                            return showError("node_acct_reg/lab_reg_error",
                                                             failureWords(answer.failure(), screens().language()));
                                        // Leaves the new name in the login field, so that a later
                                        // account login needs only the password.
                                        loginName_.setText(account);
                                        loggedIn(*answer);
                                    }));
}

void LoginView::quickLogin() {
    if (!request_.start()) return;
    context_.server.registerGuest(whileOpen([this](const Answer<GuestLogin>& answer) {
        request_.end();
        if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
        const GuestLogin& guest = *answer;
        // Done before the box opens rather than in goOn, so that the login is remembered even if
        // the player never closes the box.
        rememberLogin(screens(), context_, guest.login);
        // The road goes on once the player has seen the password, which is told only this once.
        const auto goOn = whileOpen([this, login = guest.login] { loggedIn(login); });
        // Both ways of closing the box run goOn, so cancelling does not lose the new guest login.
        screens().open<CfmBox>(Confirmation{.message = text(guestMade, {guest.login.account, guest.password}),
                                            .onConfirm = goOn,
                                            .onCancel = goOn,
                                            .title = text(guestTitle)});
    }));
}

// The path leads from the layout's root to the label, as in node_acct_login/lab_error. The label
// starts hidden and becomes visible with its first words; the width limit keeps long ones 200
// short of the canvas.
void LoginView::showError(std::string_view path, const std::string& words) {
    find<Label>(path).setText(words).setMaxWidth(canvasSize.x - 200).setVisible(true);
}

// The four requests of this view come here when they succeed. enterAccount() has to run first:
// only a login_ still empty after it shows that this view has not been switched and must do so
// itself.
void LoginView::loggedIn(const Login& login) {
    enterAccount(screens(), context_, login);
    if (!login_) showLoggedIn(login);  // when the view is not the one that the screens find
}

}  // namespace palace
