#pragma once

class Component;

/// A record that an upgrade manager can copy its state into.
class IMotra_LoadoutComponent {
public:
    virtual void UpdateLoadout(const Component* component) = 0;

protected:
    ~IMotra_LoadoutComponent() = default;
};
