/*
 * Draws each letter as straight strokes between the nine keys of a number pad, one quad per
 * stroke, and passes the corners through `place`.
 */
#include "content/cars/Lettering.h"

#include <map>

namespace {

// In shares of the height
constexpr float kWidth = 0.6f, kAdvance = 0.95f, kStroke = 0.19f;

/// Strokes, each from one key of a number pad to the next: 7 is the top left and 3 the bottom right.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> strokes{{'C', "9713"},     {'E', "9713 45"}, {'I', "79 82 13"},
                                                          {'L', "713"},      {'O', "17931"},   {'P', "17964"},
                                                          {'R', "17964 53"}, {'S', "974631"},  {'T', "79 82"}};
    const auto found = strokes.find(letter);
    return found == strokes.end() ? "" : found->second;
}

// Key 7 gives (-1, 1), scaled to (-0.3, 0.5): the letter's centre is the origin.
Vec2 KeyPlace(char key) { return Vec2((key - '1') % 3 - 1, (key - '1') / 3 - 1) * Vec2(kWidth, 1) / 2.f; }

}  // namespace

void AddLettering(MeshBuilder& builder, std::string_view word, float height, const std::function<Vec3(Vec2)>& place) {
    // The centre of the first letter: three letters start at -0.95 and end at 0.95.
    Vec2 middle(-kAdvance * (word.size() - 1) / 2, 0);
    const auto at = [&](Vec2 point) { return place((middle + point) * height); };
    for (char letter : word) {
        const std::string_view keys = StrokesOf(letter);
        for (size_t i = 1; i < keys.size(); ++i) {
            // A space lifts the pen, so no stroke joins the keys around it.
            if (keys[i - 1] == ' ' || keys[i] == ' ') continue;
            const Vec2 from = KeyPlace(keys[i - 1]), to = KeyPlace(keys[i]);
            // Half a stroke is added at both ends, so that strokes meeting at a key fill the
            // corner.
            const Vec2 along = Normalized(to - from) * (kStroke / 2), left(-along.y, along.x);
            builder.Quad(at(from - along - left), at(from - along + left), at(to + along + left),
                         at(to + along - left));
        }
        middle.x += kAdvance;
    }
}
