// Writes the source of `DrawnLetters::Ranges`: the code points that every one of the given font files draws, read
// from their character maps, so that the game's names hold only what its typeface has.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <set>

int main(int count, char** arguments) {
    if (count < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT FONT...\n", arguments[0]);
        return 2;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return 1;
    std::set<FT_ULong> drawn;
    for (int i = 2; i < count; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, arguments[i], 0, &face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE)) {
            std::fprintf(stderr, "The font %s cannot be read.\n", arguments[i]);
            return 1;
        }
        std::set<FT_ULong> mapped;
        FT_UInt index = 0;
        for (FT_ULong code = FT_Get_First_Char(face, &index); index; code = FT_Get_Next_Char(face, code, &index))
            if (i == 2 || drawn.contains(code)) mapped.insert(code);
        drawn = std::move(mapped);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);

    std::ofstream out(arguments[1]);
    out << "// Made by the build from the typeface's character maps.\n"
           "#include \"online/server/DrawnLetters.h\"\n\n"
           "namespace {\nconstexpr DrawnLetters::Range kRanges[] = {\n";
    for (auto at = drawn.begin(); at != drawn.end();) {
        const FT_ULong first = *at;
        FT_ULong last = first;
        while (++at != drawn.end() && *at == last + 1) ++last;
        out << "    {0x" << std::hex << first << ", 0x" << last << "},\n";
    }
    out << "};\n}  // namespace\n\n"
           "std::span<const DrawnLetters::Range> DrawnLetters::Ranges() { return kRanges; }\n";
    return out ? 0 : 1;
}
