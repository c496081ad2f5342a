// A line on a dark plate that stays for a few seconds and fades. It takes no touches.
#pragma once

#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {

class ShortMessage : public Widget {
public:
    using Widget::Widget;

    /// A longer text stays longer.
    void show(std::string_view text);

    /// Empty once the message has gone.
    std::string_view text() const { return label_ ? std::string_view(label_->text()) : std::string_view(); }

private:
    void clear();

    Label* label_ = nullptr;
};

}  // namespace palace
