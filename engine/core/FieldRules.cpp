#include "engine/core/FieldRules.h"

#include <fmt/format.h>

namespace FieldRules {

std::string Range(const FieldRule& rule) {
    const std::string unit = rule.unit.empty() ? "" : fmt::format(" {}", rule.unit);
    const bool low = rule.least > -FieldRule::kUnbounded, high = rule.most < FieldRule::kUnbounded;
    if (low && high && !rule.aboveLeast && rule.least == rule.most) return fmt::format("{}{}", rule.least, unit);
    if (low && high && !rule.aboveLeast) return fmt::format("from {} to {}{}", rule.least, rule.most, unit);
    if (low && high) return fmt::format("more than {}, and {}{} at most", rule.least, rule.most, unit);
    if (low && rule.aboveLeast) return fmt::format("more than {}{}", rule.least, unit);
    if (low) return fmt::format("{}{} or more", rule.least, unit);
    if (high) return fmt::format("{}{} at most", rule.most, unit);
    return "";
}

std::string Length(const FieldRule& rule, std::string_view entries) {
    const bool low = rule.shortest > 0, high = rule.longest < SIZE_MAX;
    if (low && high && rule.shortest == rule.longest) return fmt::format("{} {}", rule.shortest, entries);
    if (low && high) return fmt::format("{} to {} {}", rule.shortest, rule.longest, entries);
    if (low) return fmt::format("{} {} at least", rule.shortest, entries);
    if (high) return fmt::format("{} {} at most", rule.longest, entries);
    return "";
}

}  // namespace FieldRules
