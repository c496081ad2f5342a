// The settings window. In this client it holds one thing: the way to the account-transfer hub.
#pragma once

#include <functional>

#include "component/WindowFrame.h"

namespace palace {

class SettingView final : public WindowFrame {
public:
    static constexpr ViewName viewName = "SettingView";

    SettingView(Screens& screens, std::function<void()> openTransferHub);
};

}  // namespace palace
