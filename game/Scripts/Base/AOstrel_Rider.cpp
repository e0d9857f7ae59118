/*
 * Settles what a rider follows: a preset root stays, and an object without a parent never follows
 * itself.
 */
#include "game/Scripts/Base/AOstrel_Rider.h"

#include "game/Scripts/Ostrel.h"

bool AOstrel_Rider::FindRoot(std::string_view kind) {
    if (!root && Object().Parent()) root = &Object().Root();
    if (!root)
        Ostrel::DebugLogError("Root couldn't found for this {}, please select root of this {}!", Object().name, kind);
    return root != nullptr;
}
