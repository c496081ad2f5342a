// Sets: the pieces of one outfit or one make-up series, with a bonus and a reward for owning them all.
#pragma once

#include <set>
#include <span>

#include "common/forms/AttrValueList.h"
#include "common/forms/ItemCountList.h"
#include "common/table/Rows.h"
#include "modules/fashion/Outfit.h"

namespace palace {

PALACE_ID(FashionSetId)

struct FashionSet {
    static constexpr std::string_view table = "fashion_sets";

    enum class Type { Finery = 1, Makeup = 2 };
    friend constexpr CodeRange codeRange(Type) { return {1, 2}; }

    FashionSetId id;
    Type type;
    Sex sex;
    std::string_view name;
    int ftype;  // its category
    int sort;   // its place in the category
    std::string_view tname;
    OutfitSlotList show;  // what its picture wears
    OutfitSlotList sets;  // what has to be owned
    AttrValueList attrs;
    ItemCountList rewards;
    std::string_view desc;

    /// Whether `attrs` count, and `rewards` are due.
    bool isComplete(const std::set<FashionId>& owned) const;

    static constexpr auto defines = &FashionSet::id;
    PALACE_COLUMNS(id, type, sex, name, ftype, sort, tname, show, sets, attrs, rewards, desc)
};

class FashionSetData {
public:
    explicit FashionSetData(TableStore& tables);

    const FashionSet* set(FashionSetId id) const { return sets_.find(id); }
    std::span<const FashionSet> allSets() const { return sets_.all(); }

    /// Of both sexes, in the order of their places.
    RowGroup<FashionSet> category(int ftype) const { return categories_.group(ftype); }

    void check(Findings& findings) const;

private:
    Rows<FashionSet, &FashionSet::id> sets_;
    RowGroups<FashionSet, &FashionSet::ftype, &FashionSet::sort> categories_;
};

}  // namespace palace
