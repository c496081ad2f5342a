// The lists behind role creation's random-name button: family names for both sexes, and given names for each.
#pragma once

#include <optional>
#include <string>

#include "common/Codes.h"
#include "common/Random.h"
#include "common/table/Rows.h"

namespace palace {

/// One entry of a name list.
struct NicknamePart {
    static constexpr std::string_view table = "nickname_random_family_name";

    std::string_view name;

    PALACE_COLUMNS(name)
};

struct RandomName {
    std::string_view family;
    std::string_view given;

    /// As role creation puts it into the name field: the family name, a blank and the given name.
    std::string text() const { return concat(family, ' ', given); }

    bool operator==(const RandomName&) const = default;
};

class NicknameDataReader {
public:
    explicit NicknameDataReader(TableStore& tables);

    std::span<const NicknamePart> familyNames() const { return family_.all(); }
    std::span<const NicknamePart> givenNames(Sex sex) const { return given_[sex].all(); }

    /// A family name and a given name for the sex, each entry as likely as any other; none while a list is empty.
    std::optional<RandomName> draw(Sex sex, RandomSource& random) const;

    void check(Findings& findings) const;

private:
    Rows<NicknamePart> family_;
    BySex<Rows<NicknamePart>> given_;
};

}  // namespace palace
