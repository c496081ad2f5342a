// The named constants of the operations activities: each is one number or one list.
#pragma once

#include <optional>

#include "common/table/Findings.h"
#include "modules/activate_operate/OperateTerm.h"

namespace palace {

/// The number by which the activity page knows an activity, as in "win_ActivateOperateView_21".
enum class OperateActivity {
    CombatRanking = 7,
    LevelRanking = 8,
    GuildRanking = 9,
    PartnerRanking = 10,
    CharmRanking = 13,
    SignIn = 19,
    FortuneCat = 21,
    FixedGold = 53,
};

struct OperateConstant {
    static constexpr std::string_view table = "act_sub_misc";

    OperateActivity type;
    std::string_view name;
    int value_int;
    OperateTerm value_term;

    bool isNumber() const { return std::holds_alternative<std::monostate>(value_term.list); }

    PALACE_COLUMNS(type, name, value_int, value_term)
};

class OperateConstants {
public:
    explicit OperateConstants(TableStore& tables) : constants_(tables) {}

    const OperateConstant* find(std::string_view name) const { return constants_.find(name); }

    /// None for an unknown name, and for a list.
    std::optional<int> number(std::string_view name) const {
        const OperateConstant* constant = find(name);
        return constant && constant->isNumber() ? std::optional(constant->value_int) : std::nullopt;
    }

    /// Empty for an unknown name, and for a value of another form.
    template <class Form>
    std::span<const typename Form::value_type> list(std::string_view name) const {
        const OperateConstant* constant = find(name);
        if (const Form* held = constant ? std::get_if<Form>(&constant->value_term.list) : nullptr) return *held;
        return {};
    }

    /// For a feature's check: reports a constant that it reads and that is missing or of another form.
    void expectNumber(std::string_view name, Findings& findings) const {
        findings.expect(number(name).has_value(), constants_, "the number ", name, " is missing");
    }
    template <class Form>
    void expectList(std::string_view name, Findings& findings) const {
        findings.expect(!list<Form>(name).empty(), constants_, "the list ", name, " is missing, or of another form");
    }

    void check(Findings& findings) const {
        for (const OperateConstant& constant : constants_)
            if (!constant.isNumber()) findings.expectEqual(constant.value_int, 0, "a list has no number");
    }

private:
    Rows<OperateConstant, &OperateConstant::name> constants_;
};

}  // namespace palace
