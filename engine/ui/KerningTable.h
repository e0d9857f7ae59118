#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The pair adjustments in a font's GPOS table, which FreeType hands out but does not read.
class KerningTable {
public:
    explicit KerningTable(std::vector<uint8_t> gpos = {});

    /// In font units, to add to the advance of the left glyph.
    int Between(unsigned left, unsigned right) const;

private:
    /// 0 beyond the end.
    unsigned Word(size_t at) const { return at + 1 < bytes_.size() ? bytes_[at] << 8 | bytes_[at + 1] : 0; }
    /// Follows the offset that `table` holds at byte `field`.
    size_t Follow(size_t table, size_t field) const { return table + Word(table + field); }

    void AddLookup(size_t lookup);
    std::optional<size_t> FindRange(size_t table, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(size_t table, unsigned glyph) const;
    unsigned ClassOf(size_t table, unsigned glyph) const;
    std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> bytes_;
    std::vector<size_t> subtables_;
};
