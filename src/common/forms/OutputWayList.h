// Where to get an item or a finery piece: {"Store","win_ShopView_1_1"},{"Event Output","alert_Watch the events"}.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "common/forms/BraceList.h"
#include "common/forms/WindowLink.h"

namespace palace {

struct OutputWay {
    /// A message that is shown instead of opening anything.
    struct Alert {
        std::string_view message;

        bool operator==(const Alert&) const = default;
    };

    std::string_view label;
    std::variant<WindowLink, Alert> action;

    static OutputWay read(BraceReader& reader) {
        const char mark = reader.open();
        const auto label = reader.read<std::string_view>();
        const auto action = reader.readNext<std::string_view>();
        reader.close(mark);
        if (const auto message = after("alert_", action)) return {label, Alert{*message}};
        return {label, WindowLink::parse(action)};
    }

    bool operator==(const OutputWay&) const = default;
};

using OutputWayList = std::vector<OutputWay>;

}  // namespace palace
