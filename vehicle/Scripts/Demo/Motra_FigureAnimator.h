#pragma once

#include <map>

#include "engine/scene/Component.h"

/// The base of a figure that takes its pose from named parameters. One that was never set is 0, or false.
class Motra_FigureAnimator : public Component {
    COMPONENT(Motra_FigureAnimator, Component)
public:
    void Set(const std::string& parameter, float value) { parameters_[parameter] = value; }

    float Get(std::string_view parameter) const {
        const auto found = parameters_.find(parameter);
        return found != parameters_.end() ? found->second : 0;
    }

private:
    std::map<std::string, float, std::less<>> parameters_;
};
