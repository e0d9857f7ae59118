#pragma once

class Motra_CarController;

/// A module, which its vehicle introduces itself to when it is created.
class IMotra_Component {
public:
    virtual void Initialize(Motra_CarController* connectedCarController) = 0;

protected:
    ~IMotra_Component() = default;
};
