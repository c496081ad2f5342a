// The account-transfer screens: the hub, the confirmation before a new code, the new and the current code, the entry
// of a code on the device that receives the account, and the word that it has come.
#pragma once

#include <memory>

#include "common/forms/WindowLink.h"
#include "component/RequestGuard.h"
#include "component/Window.h"
#include "modules/inherit_code/InheritCodeManager.h"
#include "ui/TextInput.h"

namespace palace {

using InheritCodes = std::shared_ptr<InheritCodeManager>;

/// Issue a new code, or view the current one.
class InheritCodeView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodeView";

    InheritCodeView(Screens& screens, InheritCodes codes);

private:
    InheritCodes codes_;
    RequestGuard request_;
};

/// Tells the rules of the code and asks before a new one is issued.
class InheritCodePublicView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodePublicView";

    InheritCodePublicView(Screens& screens, InheritCodes codes);

private:
    InheritCodes codes_;
    RequestGuard request_;
};

/// The pair just issued, with the reminder to keep a picture of it.
class InheritCodeConfirmView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodeConfirmView";

    InheritCodeConfirmView(Screens& screens, const InheritCode& pair);
};

/// The account's current pair.
class InheritCodeCheckView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodeCheckView";

    InheritCodeCheckView(Screens& screens, const InheritCode& pair);
};

/// On the device that receives the account: the ID and the code. Asks first if the device holds another account.
class InheritCodeInheritView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodeInheritView";

    InheritCodeInheritView(Screens& screens, InheritCodes codes);

private:
    void confirm();
    void redeem(const InheritCode& pair);

    InheritCodes codes_;
    TextInput& id_;
    TextInput& code_;
    RequestGuard request_;
};

/// The data has been taken over; closing it goes on with the account.
class InheritCodeIneritSuccessView : public Window {
public:
    static constexpr ViewName viewName = "InheritCodeIneritSuccessView";

    InheritCodeIneritSuccessView(Screens& screens, InheritCodes codes);

private:
    void onClosed() override;

    InheritCodes codes_;
};

}  // namespace palace
