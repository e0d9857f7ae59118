#include "online/protocol/Protocol.h"

#include <chrono>

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Protocol::CutText(std::string& text, size_t size) {
    if (text.size() <= size) return;
    while (size > 0 && (text[size] & 0xC0) == 0x80) --size;
    text.resize(size);
}
