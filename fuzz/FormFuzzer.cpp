// Any text, read in any of the forms of a cell, gives a value or a `ContentError`.

#include "common/forms/AttrBonus.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/EffectId.h"
#include "common/forms/ImageName.h"
#include "common/forms/MonsterLineup.h"
#include "common/forms/OutputWayList.h"
#include "common/forms/RichTextMarkup.h"
#include "common/forms/SexGroupList.h"
#include "common/forms/StarValueList.h"
#include "common/forms/TimeForms.h"
#include "common/forms/WeightedChoiceList.h"
#include "common/forms/WeightedItemList.h"
#include "common/table/RowSchema.h"
#include "modules/activate_operate/OperateTerm.h"
#include "modules/activity/LevelFormula.h"
#include "modules/charge/ChargeData.h"
#include "modules/fashion/FashionData.h"
#include "modules/fashion/Outfit.h"
#include "modules/fashion/ScoreLists.h"
#include "modules/festival_dungeon/GoalCondition.h"
#include "modules/guide/GuideData.h"
#include "modules/hero/FateData.h"
#include "modules/item/ItemForms.h"
#include "modules/item/PackData.h"
#include "modules/makeup/MakeupUnlockCondition.h"
#include "modules/wedding/PointPair.h"

namespace {

using namespace palace;

// The try block spans the whole function, so a `ContentError` from parsing or from inspecting
// counts as a proper answer. Any other exception escapes and ends the fuzzing run as a failure.
template <class Form>
void readAs(std::string_view text) try {
    CellReport report;
    // A value that parses is inspected as well, so that code meets odd input too; what lands in
    // `report` is dropped.
    inspect(parseForm<Form>(text), report);
} catch (const ContentError&) {
}

// The fold calls `readAs` once per form, from left to right. Each call catches its own error, so a
// text that `WindowLink` rejects still reaches `OutputWayList`.
template <class... Forms>
void readAsEach(std::string_view text) {
    (readAs<Forms>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The view is bounded by `size`, as the fuzzer's buffer has no terminating zero.
    const std::string_view text(data, size);
    // This call stands outside `readAs`, so even a `ContentError` would end the run: markup has to
    // accept any text.
    RichTextMarkup{text}.runs({"%s", "{newline}"});

    readAsEach<BraceList, ItemCountList, WeightedChoiceList<AttrId>, StarValueList, CsvIdList<BuffId>, MonsterLineup>(
        text);
    readAsEach<WeightedItemList<EntryLayout::Weight>, WeightedItemGroups, WeightedOpeningList>(text);
    // One outer form is read with three different inner forms, each a separate instantiation of
    // the parser.
    readAsEach<SexGroupList<int>, SexGroupList<BraceGroup<FashionId>>, SexGroupList<std::vector<FashionId>>>(text);
    readAsEach<WindowLink, OutputWayList, ImageName, EffectId, Decimal, AttrValueList, AttrBonus>(text);
    readAsEach<WeekdaySet, DailyTimeWindow, DateTimeRange, DateTimePoint>(text);
    readAsEach<ItemEffect, AssetGetAction, RandomPackContent, FateRequirement, SexGroupList<StartingOutfit>>(text);
    readAsEach<ConditionKey, UnlockPlace, GuidePoint, GuideRect, GuideAction, GuideDelay, TaskMilestone>(text);
    readAsEach<LevelFormula, OperateTerm, GoalCondition, PointPair, StorePrice>(text);
    readAsEach<ScoreWeightList<WayId>, ScoreKeyList, FineryAttrCell, OutfitSlotList, MakeupUnlockCondition>(text);
    return 0;
}
