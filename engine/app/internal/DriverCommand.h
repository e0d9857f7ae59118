#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

/// The arguments and the reply of one driver command. A missing or mistyped argument is thrown as a Failure, which
/// the driver turns into the error reply. Internal to the driver.
class DriverCommand {
public:
    using Node = nlohmann::ordered_json;

    explicit DriverCommand(Node arguments) : arguments_(std::move(arguments)) {}

    bool Has(const char* name) const { return arguments_.contains(name); }
    const Node& Any(const char* name) const;
    std::string String(const char* name) const;
    double Number(const char* name, double lowest = -1e9, double highest = 1e9) const;
    bool Flag(const char* name) const;  ///< false when absent
    Vec3 Vector(const char* name) const;

    Node reply{{"ok", true}};

private:
    Node arguments_;
};
