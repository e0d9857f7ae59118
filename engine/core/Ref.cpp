/*
 * Gives each tracked object a slot in one growing table and a fresh id, which its handles copy. A
 * handle is live while its slot still holds its id, so ending an object only has to overwrite the
 * slot. Freed slots form a list through nextFree and are taken again first; the new id keeps old
 * handles dead.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The table is plain data that is never freed, so that handles in statics work before main and after it.
namespace {

uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
uint32_t firstFree = 0;
int lastId = 0;

}  // namespace

constinit Tracked::Slot* Tracked::slots_ = &Tracked::emptyTable_;

Tracked::Tracked() : id_(++lastId) {
    if (firstFree) {
        slot_ = firstFree;
        firstFree = slots_[slot_].nextFree;
    } else {
        if (slotCount == slotCapacity) {
            slotCapacity = std::max(4096u, slotCapacity * 2);
            Slot* grown = new Slot[slotCapacity];
            std::copy_n(slots_, slotCount, grown);
            // The first table is a static member that did not come from new, so it must not be
            // deleted.
            if (slots_ != &emptyTable_) delete[] slots_;
            slots_ = grown;
        }
        slot_ = slotCount++;
    }
    slots_[slot_] = {this, id_, 0};
}

void Tracked::Expire() {
    if (!slot_) return;
    // Ids count up from 1 and an empty handle has 0, so -1 matches neither.
    slots_[slot_] = {nullptr, -1, firstFree};
    firstFree = slot_;
    slot_ = 0;
}

void RefBase::Redirect(Tracked& twin) {
    // The handle's address may differ from its Tracked base, so that distance is measured while
    // the old target can still be looked up.
    const auto offset = static_cast<char*>(address_) - reinterpret_cast<char*>(Target());
    *this = RefBase(twin, reinterpret_cast<char*>(&twin) + offset);
}

void RefBase::AbortEmpty() {
    std::fputs("An empty Ref was dereferenced.\n", stderr);
    std::abort();
}
