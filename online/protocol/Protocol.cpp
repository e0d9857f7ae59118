/*
 * Reads the clocks and shortens UTF-8 text.
 */
#include "online/protocol/Protocol.h"

#include <chrono>
#include <ctime>

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Protocol::CutText(std::string& text, size_t size) {
    // Past this check `text[size]` exists, as the loop needs. Cutting "aé", three bytes, to 2
    // steps back to 1 and leaves "a".
    if (text.size() <= size) return;
    while (size > 0 && (text[size] & 0xC0) == 0x80) --size;
    text.resize(size);
}
