/*
 * Reads a driver command's arguments, throwing a failure that names the argument when it is
 * missing, of the wrong kind or out of range. The readers rely on Any for the missing case; Flag
 * alone accepts an absent argument.
 */
#include "engine/app/internal/DriverCommand.h"

const DriverCommand::Node& DriverCommand::Any(const char* name) const {
    if (!Has(name)) throw Fail("'{}' is missing", name);
    // The check above must come first: on a constant JSON object, this index may only be used with
    // a key that exists.
    return arguments_[name];
}

std::string DriverCommand::String(const char* name) const {
    if (!Any(name).is_string()) throw Fail("'{}' must be a text", name);
    return Any(name).get<std::string>();
}

double DriverCommand::Number(const char* name, double lowest, double highest) const {
    if (!Any(name).is_number()) throw Fail("'{}' must be a number", name);
    const double number = Any(name).get<double>();
    if (number < lowest || number > highest) throw Fail("'{}' must be from {} to {}", name, lowest, highest);
    return number;
}

bool DriverCommand::Flag(const char* name) const {
    if (Has(name) && !Any(name).is_boolean()) throw Fail("'{}' must be true or false", name);
    return Has(name) && Any(name).get<bool>();
}

Vec3 DriverCommand::Vector(const char* name) const {
    const Node& list = Any(name);
    const auto isCoordinate = [](const Node& entry) {
        // Compared as a double, so that a number too large for a float is refused before it is
        // narrowed.
        return entry.is_number() && std::abs(entry.get<double>()) <= 1e6;
    };
    if (!list.is_array() || list.size() != 3 || !std::all_of(list.begin(), list.end(), isCoordinate))
        throw Fail("'{}' must be [x, y, z], each within a million", name);
    return {list[0].get<float>(), list[1].get<float>(), list[2].get<float>()};
}
