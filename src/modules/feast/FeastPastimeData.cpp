/*
 * Settles the pastimes of a feast one request at a time. Each method looks up or draws a row,
 * refuses if there is none, and returns the exchange, the items or the verdict. How many entries a
 * prize already has comes from the caller, as no state is kept here.
 */
#include "modules/feast/FeastPastimeData.h"

#include <algorithm>

#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

// Used both for the stored right answer and for the number a guest gives, so the two share one
// range.
bool isAnswerNumber(const FeastQuestion& question, int number) {
    return number >= 1 && number <= std::ssize(question.answers());
}

void checkQuestion(const FeastQuestion& question, Findings& findings) {
    findings.expect(question.question.ends_with('?'), question.question, "a question ends in a question mark");
    findings.expect(isAnswerNumber(question, question.result), question.result, "expected an answer from 1 to 4");
    const auto answers = question.answers();
    // Answers are compared without surrounding spaces, and each must be found once, namely as
    // itself. "Red" and " Red " count two each, so both are reported.
    for (std::string_view answer : answers)
        findings.expect(!answer.empty() && std::ranges::count(answers, trimmed(answer), trimmed) == 1, question,
                        "a question needs four different answers");
}

}  // namespace

FeastPastimeData::FeastPastimeData(TableStore& tables)
    : redPacks_(tables),
      prizes_(tables),
      sugarBoxes_(tables),
      questions_(tables),
      taunts_(tables),
      festivalNpcs_(tables) {}

Result<Exchange> FeastPastimeData::sendRedPack(int id, const Bag& bag) const {
    const FeastRedPack* pack = redPacks_.find(id);
    if (!pack) return Refusal::Unknown;
    return bag.pay(pack->cost);
}

Result<Exchange> FeastPastimeData::enterDraw(int prize, int entriesTaken, const Bag& bag) const {
    // Prizes have no key column, so the place in the table identifies one, and reordering the rows
    // changes which prize a number means.
    const FeastPrize* wanted = rowAtPlace(prizes_, prize);
    if (!wanted) return Refusal::Unknown;
    // With a count of 5, the entry after four taken is the last one accepted.
    if (entriesTaken >= wanted->count) return Refusal::UsedUp;
    return bag.pay(wanted->cost);
}

Result<ItemCountList> FeastPastimeData::openSugarBox(RandomSource& random) const {
    const FeastSugarBox* box = drawAny(sugarBoxes_, random);
    if (!box) return Refusal::Unknown;
    return box->item_id;
}

Result<bool> FeastPastimeData::answer(int questionId, int number) const {
    const FeastQuestion* asked = question(questionId);
    if (!asked) return Refusal::Unknown;
    // A number outside the range is refused, while a wrong answer is a successful result that
    // holds false. Callers must therefore look at the value and not just at whether there is one.
    if (!isAnswerNumber(*asked, number)) return Refusal::OutOfRange;
    return number == asked->result;
}

void FeastPastimeData::check(Findings& findings) const {
    for (const FeastPrize& prize : prizes_) {
        // The id column is a list of items, hence the test for a single entry.
        findings.expect(prize.id.size() == 1, prize.id, "a prize is one kind of item");
        findings.expect(prize.count >= 1, prize.count, "a prize takes at least one entry");
    }
    for (const FeastSugarBox& box : sugarBoxes_)
        findings.expect(box.item_id.size() == 1, box.item_id, "a sugar box holds one kind of item");
    for (const FeastQuestion& question : questions_) checkQuestion(question, findings);
}

}  // namespace palace
