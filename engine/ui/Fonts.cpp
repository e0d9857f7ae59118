/*
 * Serves glyph indexes, advances, kerning and bitmaps from three FreeType faces opened at
 * construction. Find() comes first, since it picks the face and makes the Glyph that Kerning() and
 * Rasterise() take. Lookups are cached; bitmaps are rendered anew each time, into memory that
 * belongs to the face.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/KerningTable.h"

namespace {

// Indexes kFiles, Faces::face and Faces::kerning alike, so their orders must agree.
enum FaceIndex : uint16_t { kRegular, kBold, kIcons, kFaceCount };
constexpr const char* kFiles[kFaceCount] = {"regular.otf", "bold.otf", "icons.ttf"};

KerningTable ReadKerning(FT_Face face) {
    FT_ULong length = 0;
    // The first call, without a buffer, only asks for the length; an error, as for a null face,
    // gives an empty table.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length)) return KerningTable();
    std::vector<uint8_t> bytes(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, bytes.data(), &length);
    return KerningTable(std::move(bytes));
}

}  // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    FT_Face face[kFaceCount] = {};  ///< null where the file is missing
    std::vector<KerningTable> kerning;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces_->library);
    for (int i = 0; i < kFaceCount; ++i) {
        const Files::Path path = Files::ProgramFolder() / "fonts" / kFiles[i];
        if (FT_New_Face(faces_->library, path.c_str(), 0, &faces_->face[i]))
            Log::Error("The font {} cannot be read.", path.string());
        faces_->kerning.push_back(ReadKerning(faces_->face[i]));
    }
}

// This frees the faces too.
Fonts::~Fonts() { FT_Done_FreeType(faces_->library); }

Glyph Fonts::Find(char32_t code, bool bold) {
    // The low bit is the weight, so 'A' (65) is 130 when regular and 131 when bold.
    const auto [entry, isNew] = glyphs_.try_emplace(code << 1 | bold);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.face = IsIcon(code) ? kIcons : bold ? kBold : kRegular;
    if (const FT_Face face = faces_->face[glyph.face]) {
        glyph.index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 600 of 1000 to the em make 0.6.
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    }
    return glyph;
}

float Fonts::Kerning(Glyph left, Glyph right) {
    const FT_Face face = faces_->face[left.face];
    if (!face || left.face != right.face) return 0;
    // The order of the pair counts: the left glyph fills the upper half of the key.
    const auto [entry, isNew] = kerning_.try_emplace(uint64_t{left.Key()} << 32 | right.Key());
    if (isNew) entry->second = 1.f * faces_->kerning[left.face].Between(left.index, right.index) / face->units_per_EM;
    return entry->second;
}

Fonts::Bitmap Fonts::Rasterise(Glyph glyph, float pixelsPerEm, float shift) {
    const FT_Face face = faces_->face[glyph.face];
    // FreeType takes sizes in 1/64 points, and at 72 dpi a point is a pixel: 12.25 becomes 784.
    if (!face || FT_Set_Char_Size(face, 0, RoundToInt(pixelsPerEm * 64), 72, 72)) return {};
    FT_Vector offset{RoundToInt(shift * 64), 0};
    FT_Set_Transform(face, nullptr, &offset);

    // Light hinting fits only heights to the pixel grid, so the advances stay those that were measured.
    const int hinting = glyph.face == kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | hinting)) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {{bitmap.width, bitmap.rows},
            {face->glyph->bitmap_left, face->glyph->bitmap_top},
            {bitmap.buffer, size_t{bitmap.width} * bitmap.rows}};
}
