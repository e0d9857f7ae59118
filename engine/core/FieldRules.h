#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What a value typed by hand must be beyond its type, declared once for each field of a record that people write: the
/// reader holds every value to it as it reads, the recipe's tables of fields are made from it, and a test walks every
/// field of it. A range is where the game builds something that a player can see and play, not merely what does not
/// crash.
struct FieldRule {
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    /// As in FIELDS. "name.x" to "name.w" hold one component of a vector, or of each vector of a list, to its own
    /// range; the rule of "name" then gives only the list's length.
    std::string_view field;
    std::string_view unit = {};  ///< "m", "s", "kg", ...; none for a count, a share or a text
    /// Each number of the value, in each entry of a list and each component of a vector: `least` or more (more than
    /// `least` with `aboveLeast`), and `most` at most.
    double least = -kUnbounded, most = kUnbounded;
    bool aboveLeast = false;
    /// Entries of a list, or bytes of a text. A list is refused by its length before any of it is read.
    size_t shortest = 0, longest = SIZE_MAX;
    bool required = false;  ///< it has no default that could stand in for a forgotten one
    /// What a text names, of the kinds that `Resources::AddNames` registers, such as "car to race": each is looked up
    /// once every file is read, before anything is built.
    std::string_view names = {};
    std::string_view says = {};  ///< what it is, in the recipe's words

    bool HasRange() const { return least > -kUnbounded || most < kUnbounded; }
    bool Admits(double number) const { return (aboveLeast ? number > least : number >= least) && number <= most; }
    /// A float field at a bound given in decimals, such as 0.3, holds the float nearest it, which may lie just past.
    bool Admits(float number) const {
        const auto low = static_cast<float>(least), high = static_cast<float>(most);
        return (aboveLeast ? number > low : number >= low) && number <= high;
    }
};

/// The rules of a record's fields, beside its FIELDS, in the public section.
#define RULES(...)                                              \
    static std::span<const FieldRule> FieldRuleTable() {        \
        static const std::vector<FieldRule> rules{__VA_ARGS__}; \
        return rules;                                           \
    }

/// The same for a record that adds fields to another's: the rules of `Base` and then these.
#define MORE_RULES(Base, ...)                                                                                \
    static std::span<const FieldRule> FieldRuleTable() {                                                     \
        static const std::vector<FieldRule> rules = [] {                                                     \
            std::vector<FieldRule> all(Base::FieldRuleTable().begin(), Base::FieldRuleTable().end());        \
            for (const FieldRule& rule : std::initializer_list<FieldRule>{__VA_ARGS__}) all.push_back(rule); \
            return all;                                                                                      \
        }();                                                                                                 \
        return rules;                                                                                        \
    }

namespace FieldRules {

/// The rule of that field among `rules`, or null.
inline const FieldRule* Find(std::span<const FieldRule> rules, std::string_view field) {
    for (const FieldRule& rule : rules)
        if (rule.field == field) return &rule;
    return nullptr;
}

/// A number of a rule or of a value, as short as it reads: a float's as the float's.
std::string Number(double number);
/// A measure that passes a bound, with the decimals that tell it from the bound, and `decimals` at least: 11.96 beside
/// a bound of 12, where one decimal would read 12.0, as if it lay within it. A bound that is a measure too is shown as
/// `Beside(bound, measure)`, with as many.
std::string Beside(double measure, double bound, int decimals = 0);
/// The range of its numbers in the recipe's words, as "more than 0, and 50000 kg at most"; empty if it has none.
std::string Range(const FieldRule& rule);
/// The length of its list or text in the recipe's words, as "2 to 64 points"; empty if it has no bound.
std::string Length(const FieldRule& rule, std::string_view entries);

}  // namespace FieldRules
