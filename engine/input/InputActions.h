#pragma once

#include "engine/core/Result.h"
#include "engine/input/InputAction.h"

struct InputMap {
    std::string name;
    std::vector<InputAction> actions;

    FIELDS(name, actions)

    /// Null for an unknown name.
    InputAction* Find(std::string_view action);
};

/// Actions in named maps, with the player's changes to their bindings. A data asset, or a field of one.
class InputActions : public Asset {
public:
    /// Some binding now shows differently: it was overridden or reset, or another kind of pad is in use.
    static inline Event<> onBindingsChanged;

    std::vector<InputMap> maps;

    FIELDS(maps)

    /// Null for an unknown name.
    InputMap* FindMap(std::string_view map);
    InputAction* Find(std::string_view map, std::string_view action);

    void Enable();
    void Disable();
    /// Whether any action is.
    bool IsEnabled() const;

    /// Every override, as one JSON text.
    std::string SaveOverrides() const;
    /// Replaces all overrides, skipping those of bindings that no longer exist. Corrupt text leaves the defaults.
    Status LoadOverrides(std::string_view json);
    void RemoveOverrides();

private:
    void ReplaceOverrides(const std::map<std::string, Control>& controlsById);
};
