/*
 * Puts a field's bounds into words. Range takes its figures from Number and adds the unit, while
 * Length words whole counts directly. Both return empty text when nothing is bounded, so a caller
 * can tell that there is nothing to say. Beside words a measure rather than a rule.
 */
#include "engine/core/FieldRules.h"

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace FieldRules {

std::string Number(double number) {
    // A bound given as a float constant, such as 0.1f, reads as the float that it is.
    const auto single = static_cast<float>(number);
    return static_cast<double>(single) == number ? fmt::format("{}", single) : fmt::format("{}", number);
}

std::string Beside(double measure, double bound, int decimals) {
    // Equal values read alike at every precision, so they fall through to the unrounded number, as
    // does a pair that differs only past six decimals.
    for (int shown = decimals; shown <= 6; ++shown)
        if (const std::string text = Text::Fixed(measure, shown); text != Text::Fixed(bound, shown)) return text;
    return fmt::format("{}", measure);
}

std::string Range(const FieldRule& rule) {
    const std::string unit = rule.unit.empty() ? "" : fmt::format(" {}", rule.unit);
    const std::string least = Number(rule.least), most = Number(rule.most);
    const bool low = rule.least > -FieldRule::kUnbounded, high = rule.most < FieldRule::kUnbounded;
    // The order of these tests matters: the narrower cases come first. Bounds of 4 and 4 in "m"
    // read "4 m", not "from 4 to 4 m".
    if (low && high && !rule.aboveLeast && rule.least == rule.most) return fmt::format("{}{}", least, unit);
    if (low && high && !rule.aboveLeast) return fmt::format("from {} to {}{}", least, most, unit);
    if (low && high) return fmt::format("more than {}, and {}{} at most", least, most, unit);
    if (low && rule.aboveLeast) return fmt::format("more than {}{}", least, unit);
    if (low) return fmt::format("{}{} or more", least, unit);
    if (high) return fmt::format("{}{} at most", most, unit);
    return "";
}

std::string Length(const FieldRule& rule, std::string_view entries) {
    // A shortest of 0 and a longest of SIZE_MAX are the defaults and count as no bound.
    const bool low = rule.shortest > 0, high = rule.longest < SIZE_MAX;
    if (low && high && rule.shortest == rule.longest) return fmt::format("{} {}", rule.shortest, entries);
    if (low && high) return fmt::format("{} to {} {}", rule.shortest, rule.longest, entries);
    if (low) return fmt::format("{} {} at least", rule.shortest, entries);
    if (high) return fmt::format("{} {} at most", rule.longest, entries);
    return "";
}

}  // namespace FieldRules
