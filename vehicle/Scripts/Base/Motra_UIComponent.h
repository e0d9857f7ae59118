#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// The base of the package's widgets.
class Motra_UIComponent : public Motra_GenericComponent {
    COMPONENT(Motra_UIComponent, Motra_GenericComponent)
};
