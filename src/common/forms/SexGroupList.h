// One brace group for each sex, each opening with its code: "{1,10001},{0,10002}". The groups stand in either order.
#pragma once

#include <optional>

#include "common/forms/BraceList.h"

namespace palace {

/// `Rest` is what follows the code: one value (a number, or a bracket group as a vector), the fields of a struct, or a
/// `BraceGroup` of all further values.
template <class Rest>
class SexGroupList {
public:
    /// The empty text has no groups; any other has exactly one for each sex.
    static SexGroupList parse(std::string_view text) {
        SexGroupList list;
        auto groups = parseBraceItems<Group>(text);
        if (groups.empty()) return list;
        if (groups.size() != 2 || groups[0].sex == groups[1].sex) reject("expected one group for each sex");
        for (Group& group : groups) list.groups_[group.sex] = std::move(group.rest);
        return list;
    }

    /// Null in the empty list.
    const Rest* of(Sex sex) const { return groups_[sex] ? &*groups_[sex] : nullptr; }
    bool empty() const { return !groups_.female; }

    PALACE_FIELDS(groups_.female, groups_.male)

private:
    struct Group {
        Sex sex{};
        Rest rest{};

        static Group read(BraceReader& reader) {
            const char mark = reader.open();
            Group group{reader.read<Sex>()};
            const auto readEach = [&]<class... Values>(Values&... values) {
                ((values = reader.readNext<Values>()), ...);
                reader.close(mark);
            };
            if constexpr (requires { requires std::same_as<Rest, BraceGroup<typename Rest::value_type>>; }) {
                while (reader.continues(mark)) group.rest.push_back(reader.read<typename Rest::value_type>());
                if (group.rest.empty()) reject("expected values after the sex");
            } else if constexpr (WithFields<Rest>) {
                group.rest.visitFields(readEach);
            } else {
                readEach(group.rest);
            }
            return group;
        }
    };

    BySex<std::optional<Rest>> groups_;
};

}  // namespace palace
