// What a rule answers: what is to happen, or why it may not.
#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace palace {

/// Why a request cannot be met. A refused request costs nothing and grants nothing.
enum class Refusal {
    Unknown,      // an id, level or date that has no row
    OutOfRange,   // a choice, count or position that is not on offer
    NotAllowed,   // the act does not apply to this thing or this target
    Locked,       // something else has to be finished or unlocked first
    Closed,       // outside its opening time
    TooEarly,     // its goal is not reached, or its time has not run
    AlreadyDone,  // claimed, owned or taken before
    UsedUp,       // no attempt, opening or place is left
    AtMaximum,    // the highest level, star or quality
    LevelTooLow,
    VipTooLow,
    GradeTooLow,
    QualityTooLow,
    ScoreTooLow,
    NotEnoughExp,
    NotEnoughItems,  // currencies and stamina are items too
};

/// The value of a rule that has nothing to tell but its consent.
struct Allowed {
    bool operator==(const Allowed&) const = default;
};

template <class T = Allowed, class Reason = Refusal>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(Reason reason) : outcome_(std::in_place_index<1>, std::move(reason)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    /// Reading the value of a refusal throws.
    const T& operator*() const { return std::get<0>(outcome_); }
    const T* operator->() const { return &**this; }

    std::optional<Reason> refusal() const {
        if (*this) return std::nullopt;
        return std::get<1>(outcome_);
    }

private:
    std::variant<T, Reason> outcome_;
};

}  // namespace palace
