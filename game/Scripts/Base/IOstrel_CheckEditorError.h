#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// A component that can tell whoever builds a scene what is wrong with its set-up.
class IOstrel_CheckEditorError {
public:
    using Errors = std::vector<std::string>;

    virtual ~IOstrel_CheckEditorError() = default;
    /// Empty when all is well.
    virtual Errors CheckErrors() = 0;

protected:
    template <class List>
    static bool HasMissingEntry(const List& list) {
        return std::ranges::any_of(list, [](const auto& entry) { return entry == nullptr; });
    }
};
