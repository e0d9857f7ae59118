#pragma once

/// For a component on a vehicle's root that pulls the handbrake by itself. The driving aids stay settled meanwhile.
class IMotra_DriftAssist {
public:
    virtual bool IsAutoHandbrakeActive() const = 0;

protected:
    ~IMotra_DriftAssist() = default;
};
