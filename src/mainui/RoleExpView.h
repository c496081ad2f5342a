// The experience bar of the main screen: how far the role has come towards its next level.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/Widget.h"

namespace palace {

class LoadingBar;

class RoleExpView {
public:
    /// `root` is the item's root, built from `res/ui/mainui/role_exp`.
    explicit RoleExpView(Widget& root);

    /// `needed` is the experience of the next level; none where the level has no next.
    void show(std::int64_t held, std::optional<std::int64_t> needed);

    float percent() const;

private:
    Widget& root_;
    LoadingBar& fill_;
};

}  // namespace palace
