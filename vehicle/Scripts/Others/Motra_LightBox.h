#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Marks the settings' `lightBox`: a plain lens for a lamp whose model has none.
class Motra_LightBox : public Motra_GenericComponent {
    COMPONENT(Motra_LightBox, Motra_GenericComponent)
};
