#pragma once

class Motra_CarController;

/// An upgrade manager. Its vehicle introduces itself once all modules have been filed.
class IMotra_UpgradeComponent {
public:
    virtual void Initialize(Motra_CarController* connectedCarController) = 0;

protected:
    ~IMotra_UpgradeComponent() = default;
};
