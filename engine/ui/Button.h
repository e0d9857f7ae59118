/*
 * Passes each use that Interactive reports on to the listeners of onClick.
 */
#pragma once

#include "engine/ui/Interactive.h"

class Button : public Interactive {
    COMPONENT(Button, Interactive)
public:
    Event<> onClick;

    FIELDS(onClick)

private:
    void OnUsed(const PointerEvent&) override { onClick(); }
};
