// What guests do at a feast for its own sake: red packs, the prize draw, sugar boxes, the quiz and finger-guessing.
#pragma once

#include <array>

#include "common/Bag.h"
#include "common/Random.h"
#include "common/table/Rows.h"

namespace palace {

struct FeastRedPack {
    static constexpr std::string_view table = "feast_feast_gift";

    int id;
    ItemCountList cost;
    std::string_view name;

    PALACE_COLUMNS(id, cost, name)
};

struct FeastPrize {
    static constexpr std::string_view table = "feast_feast_draw_reward";

    ItemCountList id;    // the prize itself
    ItemCountList cost;  // of one entry
    int count;           // the entries that it takes before it is drawn

    PALACE_COLUMNS(id, cost, count)
};

struct FeastSugarBox {
    static constexpr std::string_view table = "feast_feast_sugar_box";

    int reward_id;
    ItemCountList item_id;

    PALACE_COLUMNS(reward_id, item_id)
};

struct FeastQuestion {
    static constexpr std::string_view table = "feast_feast_question";

    int id;
    std::string_view question;
    std::string_view answer1, answer2, answer3, answer4;
    int result;  // the number of the right answer

    std::array<std::string_view, 4> answers() const { return {answer1, answer2, answer3, answer4}; }

    PALACE_COLUMNS(id, question, answer1, answer2, answer3, answer4, result)
};

struct FeastTaunt {
    static constexpr std::string_view table = "feast_feast_word";

    int id;
    std::string_view content1;
    std::string_view content2;  // the reply

    PALACE_COLUMNS(id, content1, content2)
};

struct FeastFestivalNpc {
    static constexpr std::string_view table = "feast_festival_npc";

    int id;
    StoryNpcId npc_id;
    std::string_view npc_name;

    PALACE_COLUMNS(id, npc_id, npc_name)
};

class FeastPastimeData {
public:
    explicit FeastPastimeData(TableStore& tables);

    std::span<const FeastRedPack> redPacks() const { return redPacks_.all(); }
    std::span<const FeastPrize> prizes() const { return prizes_.all(); }
    std::span<const FeastQuestion> questions() const { return questions_.all(); }
    std::span<const FeastFestivalNpc> festivalNpcs() const { return festivalNpcs_.all(); }
    const FeastQuestion* question(int id) const { return questions_.find(id); }

    Result<Exchange> sendRedPack(int id, const Bag& bag) const;

    /// One more entry for a prize, which is counted from 1 in the table's order.
    Result<Exchange> enterDraw(int prize, int entriesTaken, const Bag& bag) const;

    /// Each content is as likely as any other.
    Result<ItemCountList> openSugarBox(RandomSource& random) const;

    /// Whether the answer of this number, from 1, is the right one.
    Result<bool> answer(int questionId, int number) const;

    const FeastTaunt* anyTaunt(RandomSource& random) const { return drawAny(taunts_, random); }

    void check(Findings& findings) const;

private:
    Rows<FeastRedPack, &FeastRedPack::id> redPacks_;
    Rows<FeastPrize> prizes_;
    Rows<FeastSugarBox, &FeastSugarBox::reward_id> sugarBoxes_;
    Rows<FeastQuestion, &FeastQuestion::id> questions_;
    Rows<FeastTaunt, &FeastTaunt::id> taunts_;
    Rows<FeastFestivalNpc, &FeastFestivalNpc::id> festivalNpcs_;
};

}  // namespace palace
