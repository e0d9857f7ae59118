/*
 * Gives NaN for an unregistered type, since FromValue refuses numbers that are not finite.
 */
#include "online/client/NetTypes.h"

#include "engine/core/Log.h"

NetValue NetTypes::Unregistered() {
    Log::Error("Network: a value is of a type that has not been registered.");
    return std::numeric_limits<float>::quiet_NaN();
}
