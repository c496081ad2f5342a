// The head icons that a player may wear beside the role's name: one list for each sex.
#pragma once

#include <optional>

#include "common/Codes.h"
#include "common/table/Rows.h"

namespace palace {

/// 1000 × d + n, with d 1 for a male and 2 for a female icon, and n counted from 1.
enum class HeadIconId : std::int32_t {};

struct HeadIcon {
    static constexpr std::string_view table = "head_icon_female_icon_list";

    HeadIconId id;

    PALACE_COLUMNS(id)
};

class HeadIconManager {
public:
    explicit HeadIconManager(TableStore& tables);

    /// In the list's order.
    std::span<const HeadIcon> icons(Sex sex) const { return lists_[sex].all(); }
    const HeadIcon* icon(Sex sex, HeadIconId id) const { return lists_[sex].find(id); }

    /// The sex whose list holds the icon; none for an icon of neither list.
    std::optional<Sex> sexOf(HeadIconId id) const;

    const Rows<HeadIcon, &HeadIcon::id>& list(Sex sex) const { return lists_[sex]; }

private:
    BySex<Rows<HeadIcon, &HeadIcon::id>> lists_;
};

}  // namespace palace
