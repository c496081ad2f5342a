// The repair view of the login screen: it checks the installed content off the game thread and reports what it found.
// It has no layout of its own; its controller builds it from the login copies of the dialog frame.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "common/forms/WindowLink.h"
#include "component/Window.h"

namespace palace {

class AutoRescueView : public Window {
public:
    static constexpr ViewName viewName = "AutoRescueView";

    using Check = std::function<std::vector<std::string>()>;

    /// Starts the check at once. An empty check says that this client has none.
    AutoRescueView(Screens& screens, Check check);

    bool checking() const { return running_.valid(); }

private:
    /// A check that is left halfway runs to its end as the screens' background work.
    void onClosed() override;
    void report(const std::vector<std::string>& faults);

    std::future<std::vector<std::string>> running_;
};

}  // namespace palace
