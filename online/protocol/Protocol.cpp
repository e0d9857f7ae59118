#include "online/protocol/Protocol.h"

#include <chrono>

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
