#pragma once

#include "engine/core/Event.h"

/// What a traffic car's designer events carry: nothing.
struct Flox_Output {};

using Flox_Event_Output = Event<const Flox_Output&>;
