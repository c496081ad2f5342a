// What a judge of the Finery Contest says: single lines, and replies by score band.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/forms/RichTextMarkup.h"

namespace palace {

/// One line. A table wraps it in straight double quotes, which are no part of it.
struct JudgeLine {
    std::string_view text;

    static JudgeLine parse(std::string_view cell);
};

/// Two replies for the values above the band before, up to and including `limit`.
struct JudgeBand {
    std::int64_t limit = 0;
    std::array<RichTextMarkup, 2> lines;
};

/// {2000,"Forgive me.{faceanim,/a22}","I will do better."},{5000,...} ,{100000,...}
///
/// This is no brace list: blanks may stand between the bands, and a line may open with a closing curly quote.
struct JudgeLineBands {
    std::vector<JudgeBand> bands;

    /// A text that breaks the form has no bands, and is not an error: the table's test row holds one.
    static JudgeLineBands parse(std::string_view text);

    /// A value above the last limit takes the last band. Null for a negative value, and where there are no bands.
    const JudgeBand* bandOf(std::int64_t value) const;
};

}  // namespace palace
