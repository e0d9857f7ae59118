/*
 * Gives access to the shared Graphics service and to a fixed table of quality levels.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Math.h"
#include "engine/core/Services.h"

Graphics& Graphics::Current() { return Service<Graphics>(); }

const Graphics::Quality& Graphics::QualityAt(int level) {
    static constexpr Quality kLevels[kQualityLevels] = {{"Low", 0.7f, 0.5f, 35, false},
                                                        {"Medium", 1, 0.7f, 50, true},
                                                        {"High", 1, 1, 70, true},
                                                        {"Ultra", 1, 1.2f, 85, true}};
    // A level outside the table takes the nearest end, so -1 gives Low.
    return kLevels[ClampInt(level, 0, kQualityLevels - 1)];
}
