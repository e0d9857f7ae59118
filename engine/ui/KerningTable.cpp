/*
 * Finds the horizontal kerning of a glyph pair by reading the raw bytes of a GPOS table. The
 * constructor follows the `kern` features to their lookups and keeps the offsets of the pair
 * subtables it can read; `Between` then searches those on each call. Reads past the end give 0, so
 * a truncated or empty table ends up with no adjustment instead of a read out of bounds.
 */
#include "engine/ui/KerningTable.h"

#include <set>

namespace {
constexpr unsigned kPairLookup = 2, kExtensionLookup = 9, kAdvanceOnly = 4;
}

KerningTable::KerningTable(std::vector<uint8_t> gpos) : bytes_(std::move(gpos)) {
    const size_t features = Follow(0, 6), lookups = Follow(0, 8);
    // Several features can name the same lookup. The set keeps it once and visits lookups in
    // ascending order.
    std::set<unsigned> used;
    for (unsigned i = 0; i < Word(features); ++i) {
        const size_t record = 2 + 6 * i;
        if (Word(features + record) != ('k' << 8 | 'e') || Word(features + record + 2) != ('r' << 8 | 'n')) continue;
        const size_t feature = Follow(features, record + 4);
        for (unsigned k = 0; k < Word(feature + 2); ++k) used.insert(Word(feature + 4 + 2 * k));
    }
    for (const unsigned index : used) AddLookup(Follow(lookups, 2 + 2 * index));
}

void KerningTable::AddLookup(size_t lookup) {
    for (unsigned i = 0; i < Word(lookup + 4); ++i) {
        size_t subtable = Follow(lookup, 6 + 2 * i);
        unsigned type = Word(lookup);
        if (type == kExtensionLookup) {
            type = Word(subtable + 2);
            // An extension holds a 32-bit offset, counted from its own start, to the real
            // subtable.
            subtable += Word(subtable + 4) << 16 | Word(subtable + 6);
        }
        if (type == kPairLookup && Word(subtable + 4) == kAdvanceOnly && Word(subtable + 6) == 0)
            subtables_.push_back(subtable);
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    // The first subtable with an answer wins, even if that answer is 0.
    for (const size_t subtable : subtables_)
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    return 0;
}

/// The record (first glyph, last glyph, value) that holds the glyph.
std::optional<size_t> KerningTable::FindRange(size_t table, unsigned glyph) const {
    for (size_t record = table + 4, end = record + 6 * Word(table + 2); record < end; record += 6)
        if (glyph >= Word(record) && glyph <= Word(record + 2)) return record;
    return {};
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t table, unsigned glyph) const {
    if (Word(table) == 1) {
        for (unsigned i = 0; i < Word(table + 2); ++i)
            if (Word(table + 4 + 2 * i) == glyph) return i;
    } else if (const auto range = FindRange(table, glyph)) {
        return Word(*range + 4) + glyph - Word(*range);
    }
    return {};
}

unsigned KerningTable::ClassOf(size_t table, unsigned glyph) const {
    if (Word(table) == 1) {
        // A glyph before the first one wraps round to a huge index, which fails the test below and
        // gets class 0.
        const unsigned index = glyph - Word(table + 2);
        return index < Word(table + 4) ? Word(table + 6 + 2 * index) : 0;
    }
    const auto range = FindRange(table, glyph);
    return range ? Word(*range + 4) : 0;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned left, unsigned right) const {
    const auto index = CoverageIndex(Follow(subtable, 2), left);
    if (!index) return {};
    if (Word(subtable) == 2) {
        const unsigned row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
        // Rows belong to left classes: with 10 right classes, row 2 and column 3 read value 23, at
        // byte 16 + 46. The cast restores the sign, as kerning is often negative.
        return static_cast<int16_t>(Word(subtable + 16 + 2 * (row * Word(subtable + 14) + column)));
    }
    const size_t pairs = Follow(subtable, 10 + 2 * *index);
    for (unsigned i = 0; i < Word(pairs); ++i)
        if (Word(pairs + 2 + 4 * i) == right) return static_cast<int16_t>(Word(pairs + 4 + 4 * i));
    return {};
}
