// Keeps a second tap from sending a request again while one is out: the guarded buttons are pale until the answer
// comes.
#pragma once

#include <vector>

#include "ui/Button.h"

namespace palace {

class RequestGuard {
public:
    explicit RequestGuard(std::vector<Button*> buttons = {}) : buttons_(std::move(buttons)) {}

    void guard(Button& button) { buttons_.push_back(&button); }

    /// False if a request is out already.
    bool start() {
        if (out_) return false;
        out_ = true;
        for (Button* button : buttons_) button->setEnabled(false);
        return true;
    }

    void end() {
        out_ = false;
        for (Button* button : buttons_) button->setEnabled(true);
    }

    bool out() const { return out_; }

private:
    std::vector<Button*> buttons_;
    bool out_ = false;
};

}  // namespace palace
