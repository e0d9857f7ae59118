/*
 * Pins down how records turn into JSON text and back. The records list their members with FIELDS,
 * and some add REQUIRED or RULES, which count only when the matching ReadOptions are on. So one
 * reader serves stored text, which is taken loosely, hand-written text, which is held to
 * everything, and a lenient reading that collects misfits instead of failing. Errors are compared
 * by a fragment of their message, and records often by writing them out again. A reading that
 * fails must leave its record as it was.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/storage/Json.h"

namespace {

// Stored text holds the number, so Rear is 1, while the Inspection style writes the name. Reading
// takes either and refuses what is in neither set, such as 2 or "All".
enum class Drive { Front, Rear };

struct Axle {
    float track = 1.5f;
    uint8_t wheels = 2;
    FIELDS(track, wheels)
};

struct Car {
    std::string name = "Wren";
    // The key in the text is "mass", without the trailing underscore.
    float mass_ = 10;
    bool owned = false;
    Drive drive = Drive::Rear;
    Vec2 seat{0.1f, -2.5f};
    Color paint{1, 0, 0, 0.5f};
    std::vector<Axle> axles = std::vector<Axle>(1);
    std::array<int, 2> range{1, 2};
    std::optional<int> price;
    std::map<int, std::string> decals;
    // Listed in FIELDS like the rest, but it has no text: writing leaves it out, and reading keeps
    // its subscribers.
    Event<> onSold;
    FIELDS(name, mass_, owned, drive, seat, paint, axles, range, price, decals, onSold)
};

// Only a reading with requireListed insists on the length. Without that option a span written as
// {} is taken, and its length stays 0.
struct Span {
    float length = 0;  ///< m
    FIELDS(length)
    REQUIRED(length)
};

struct Bridge {
    std::string name;
    std::vector<Span> spans;
    float load = 1;
    FIELDS(name, spans, load)
    REQUIRED(name)
};

/// A record whose hand-written text is held to rules.
struct Pier {
    std::string name;
    float height = 10;   ///< m
    Vec2 foot{0, 0.1f};  ///< x, then a width above 0
    std::vector<float> loads{1};
    std::string builder;
    std::map<std::string, float> tolls;
    // A rule finds its value by path: "foot" bounds both parts, and "foot.y" then sets closer
    // bounds for the second one. In a text, shortest and longest count bytes, and in a list or map
    // they count entries, while least and most hold for each value inside.
    FIELDS(name, height, foot, loads, builder, tolls)
    RULES({.field = "name", .shortest = 1, .longest = 6, .required = true},
          {.field = "height", .unit = "m", .least = 0, .most = 50, .aboveLeast = true},
          {.field = "foot", .least = -10, .most = 10}, {.field = "foot.y", .least = 0, .most = 0.3, .aboveLeast = true},
          {.field = "loads", .least = 0, .most = 100, .shortest = 1, .longest = 3},
          {.field = "builder", .names = "builder"}, {.field = "tolls", .least = 0, .longest = 2})
};

TEST(Json, HandWrittenTextIsHeldToItsRecordsRules) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "'name': missing"},
        {R"({"name": ""})", "'name': empty"},
        {R"({"name": "Longer than six"})", "'name': 15 bytes; it is 1 to 6 bytes"},
        {R"({"name": "A", "height": 0})", "'height': 0 m; it is more than 0, and 50 m at most"},
        {R"({"name": "A", "height": 1e9})", "'height': 1000000000 m"},
        {R"({"name": "A", "height": "120"})", "'height': expected a number"},
        {R"({"name": "A", "foot": [11, 1]})", "'foot': x is 11; it is from -10 to 10"},
        {R"({"name": "A", "foot": [1, 0]})", "'foot': y is 0; it is more than 0, and 0.3 at most"},
        {R"({"name": "A", "loads": []})", "'loads': 0 entries; 1 to 3 entries"},
        {R"({"name": "A", "loads": [1, 2, 3, 4]})", "'loads': 4 entries; 1 to 3 entries"},
        {R"({"name": "A", "loads": [1, -2]})", "'loads.1': -2; it is from 0 to 100"},
        {R"({"name": "A", "tolls": {"car": 1, "van": 2, "bus": 3}})", "'tolls': 3 entries; 2 entries at most"},
        {R"({"name": "A", "tolls": {"car": -1}})", "'tolls.car': -1; it is 0 or more"},
    };
    Json::ReadOptions handWritten{.rejectUnknown = true, .requireListed = true, .finiteOnly = true, .ruled = true};
    for (const auto& [text, error] : cases) {
        Pier pier{.name = "Kept"};
        EXPECT_THAT(Json::Read(text, pier, handWritten).Error(), testing::HasSubstr(error)) << text;
        EXPECT_EQ(pier.name, "Kept");
    }
    // A list past its bound is refused before a single entry of it is made.
    Pier pier;
    // Each entry is 1e9 and would break the bound of 100 by itself. The error names the number of
    // entries instead, which shows that they are counted first.
    const std::string many =
        fmt::format(R"({{"name": "A", "loads": [{}]}})", fmt::join(std::vector<std::string>(1000000, "1e9"), ","));
    EXPECT_THAT(Json::Read(many, pier, handWritten).Error(), testing::HasSubstr("'loads': 1000000 entries"));

    // At its bounds a value is taken, and the texts that name something are noted by their paths.
    std::vector<Json::NameUse> names;
    // Set only now, after all the refused texts, so that the list holds just what the next reading
    // notes.
    handWritten.names = &names;
    ASSERT_EQ(
        Json::Read(R"({"name": "Six ch", "height": 50, "foot": [-10, 0.3], "loads": [0, 100, 0], "builder": "Ada"})",
                   pier, handWritten)
            .Error(),
        "");
    EXPECT_EQ(pier.height, 50);
    ASSERT_EQ(names.size(), 2u);  // once for the trial, and once for the reading
    EXPECT_EQ(names[0].kind, "builder");
    EXPECT_EQ(names[0].path, "builder");
    EXPECT_EQ(names[0].name, "Ada");

    // Stored text is not held to them.
    Pier stored;
    // The name is missing and the height is far above 50, but with default options neither
    // matters.
    EXPECT_EQ(Json::Read(R"({"height": 1e9})", stored).Error(), "");
}

/// Bounds that no float holds exactly, as 0.1 and 0.3.
struct Shim {
    float gap = 0.2f;
    Vec2 offset{0.2f, 0.2f};
    FIELDS(gap, offset)
    RULES({.field = "gap", .unit = "m", .least = 0.1, .most = 0.3}, {.field = "offset", .least = 0.1, .most = 0.3})
};

TEST(Json, AFloatAtABoundOfItsRuleIsTakenAndOneJustPastItIsNot) {
    const Json::ReadOptions handWritten{.finiteOnly = true, .ruled = true};
    Shim shim;
    // As a float, 0.3 is about 0.300000012, which is more than the double 0.3 in the rule.
    // Comparing the two directly would refuse the bound itself, so the bound has to be met at
    // float precision.
    for (const char* text : {R"({"gap": 0.1, "offset": [0.1, 0.3]})", R"({"gap": 0.3, "offset": [0.3, 0.1]})"})
        EXPECT_EQ(Json::Read(text, shim, handWritten).Error(), "") << text;
    for (const char* text : {R"({"gap": 0.0999})", R"({"gap": 0.3001})", R"({"offset": [0.2, 0.3001]})"})
        EXPECT_NE(Json::Read(text, shim, handWritten).Error(), "") << text;
}

TEST(Json, WritesDeclarationOrderAndShortestFloats) {
    // A float is written with the fewest digits that read back as the same float, so 0.1f gives
    // 0.1 and not 0.100000001. An optional without a value is written as null.
    EXPECT_EQ(Json::Write(Car()),
              R"({"name":"Wren","mass":10,"owned":false,"drive":1,"seat":{"x":0.1,"y":-2.5},)"
              R"("paint":{"r":1,"g":0,"b":0,"a":0.5},"axles":[{"track":1.5,"wheels":2}],"range":[1,2],)"
              R"("price":null,"decals":{}})");
    EXPECT_THAT(Json::Write(Car(), Json::Style::Inspection), testing::HasSubstr(R"("drive":"Rear","seat":[0.1,-2.5])"));
}

TEST(Json, EveryStyleReadsBack) {
    // The values are chosen to be awkward: JSON has no number for infinity, a price of 0 must not
    // turn into null, and a map's negative key can only be written as text.
    const Car car{"\"Grüß\"\n\\", -INFINITY,     true, Drive::Front,   {3, 4}, {2, 1, 0, 1},
                  {{2, 4}, {}},   {-5, INT_MAX}, 0,    {{-3, "flame"}}};
    for (const auto style : {Json::Style::Stored, Json::Style::Pretty, Json::Style::Inspection}) {
        // The old decal must be gone afterwards, because a map in the text replaces the record's
        // entries and does not add to them.
        Car read{.decals = {{1, "old"}}};
        EXPECT_EQ(Json::Read(Json::Write(car, style), read).Error(), "");
        EXPECT_EQ(Json::Write(read), Json::Write(car));
    }
}

TEST(Json, NumbersReadBackExactly) {
    using Limits = std::numeric_limits<float>;
    // The ends of the float range, the smallest value above zero, and 2^24, past which a float no
    // longer holds every whole number.
    std::vector<float> floats{Limits::max(), Limits::lowest(), Limits::denorm_min(), 1e15f, 16777216}, read;
    RandomSource random;
    while (floats.size() < 2000) floats.push_back(std::ldexp(random.Range(-1, 1), random.Int(-60, 60)));
    ASSERT_TRUE(Json::Read(Json::Write(floats), read));
    EXPECT_EQ(read, floats);

    // The last number is odd and above 2^53, so no double holds it. It would come back changed if
    // whole numbers passed through a double on the way.
    for (const int64_t whole : {INT64_MAX, INT64_MIN, int64_t{638400000000000001}}) {
        int64_t readWhole = 0;
        EXPECT_EQ(Json::Read(Json::Write(whole), readWhole).Error(), "");
        EXPECT_EQ(readWhole, whole);
    }
    int64_t tooLarge = 0;
    // One more than INT64_MAX, which has to fail and not wrap round or stop at the limit.
    EXPECT_FALSE(Json::Read("9223372036854775808", tooLarge));
}

TEST(Json, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Car car{.name = "Kept"};
    // Members inside a vector keep their values too, so x stays 0.1. A list is replaced, and its
    // entries start from the defaults, which gives the axle its track of 1.5. 4.0 counts as a
    // whole number.
    ASSERT_TRUE(Json::Read(R"({"wings": [1], "seat": {"y": 7}, "axles": [{"wheels": 4.0}], "paint": "#00FF00"})", car));
    EXPECT_EQ(car.name, "Kept");
    EXPECT_EQ(car.seat, Vec2(0.1f, 7));
    EXPECT_EQ(Json::Write(car.axles), R"([{"track":1.5,"wheels":4}])");
    EXPECT_EQ(car.paint, Colors::green);
}

TEST(Json, BadTextNamesTheFaultAndChangesNothing) {
    // Different limits are at work here: 1e999 is beyond a double, 1e39 fits a double but not a
    // float, and 256 is one too many for uint8_t. The 100,000 nested brackets are well formed and
    // have to end in an ordinary error, where a reader that calls itself for each bracket could
    // run out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "malformed JSON"},
        {"{\"name\": \"A\",\n\"mass\": }", "line 2"},
        // A number beyond every double is no syntax error, and is named where it stands.
        {R"({"mass": 1e999})", "'mass': 1e999 at line 1 is beyond every number"},
        {"{\"name\": \"A\",\n\"axles\": [{}, {\"track\": -1e309}]}", "'axles.1.track': -1e309 at line 2"},
        {std::string(100000, '[') + std::string(100000, ']'), "expected an object"},
        {R"({"name": "A", "owned": 1})", "'owned': expected true or false"},
        {R"({"mass": "heavy"})", "'mass': expected a number"},
        {R"({"mass": 1e39})", "'mass': expected a smaller number"},
        {R"({"drive": "All"})", "'drive': expected one of Front, Rear"},
        {R"({"drive": 2})", "'drive': expected one of Front, Rear"},
        {R"({"axles": [{}, {"wheels": 256}]})", "'axles.1.wheels': expected a whole number from 0 to 255"},
        {R"({"axles": [{"wheels": -1}]})", "'axles.0.wheels': expected a whole number from 0 to 255"},
        {R"({"price": 1.5})", "'price': expected a whole number"},
        {R"({"axles": [{"trak": 1}]})", "'axles.0': unknown field 'trak'"},
        {R"({"seat": {"x": 1, "z": 2}})", "'seat': unknown field 'z'"},
        {R"({"seat": [1, 2, 3]})", "'seat': expected 2 numbers"},
        {R"({"range": [1]})", "'range': expected 2 entries"},
        {R"({"paint": "#12345G"})", "'paint': expected a colour"},
        {R"({"decals": {"one": ""}})", "'decals': 'one' is not a number"},
    };
    for (const auto& [text, error] : cases) {
        Car car;
        EXPECT_THAT(Json::Read(text, car, {.rejectUnknown = true}).Error(), testing::HasSubstr(error));
        // In several cases a good name stands before the fault. It must not be taken either, or
        // "A" would show up here in place of "Wren".
        EXPECT_EQ(Json::Write(car), Json::Write(Car())) << error;
    }
}

/// Hand-written text, where each of these is a mistake that would otherwise pass unseen; stored text reads them as
/// before.
TEST(Json, HandWrittenTextGivesEachKeyOnceAndEachRequiredMember) {
    // Repeated keys are found before values are matched to members. In the third case the first
    // span is a list where an object belongs, but the error names the key given twice.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A", "name": "B"})", "'name': given twice"},
        {R"({"name": "A", "spans": [{"length": 1}, {"length": 2, "length": 3}]})", "'spans.1.length': given twice"},
        {R"({"name": "A", "spans": [[], {"length": 1}, {"length": 1}], "spans": []})", "'spans': given twice"},
        {R"({"spans": []})", "'name': missing"},
        {R"({"name": "A", "spans": [{"length": 1}, {}]})", "'spans.1.length': missing"},
        {R"({"name": "Forth Road"})", "'name': 10 bytes of text; a text holds 8 at most"},
        {R"({"name": "A", "load": "NaN"})", "'load': expected a finite number"},
        {R"({"name": "A", "load": "-Infinity"})", "'load': expected a finite number"},
        // The key that was meant is named as it was written, a look-alike letter told by its number.
        {R"({"Name": "A"})", "'name': missing; it has no default, and 'Name' is written, which is no field"},
        {"{\"n\u0430me\": \"A\", \"load\": 1}", "'name': missing; it has no default, and 'n\\u0430me' is written"},
        {R"({"name": "A", "spans": [{"lenth": 1}]})", "'spans.0.length': missing; it has no default, and 'lenth'"},
        {R"({"name": "A", "\u0000load": 1})", "unknown field '\\u0000load'"},
    };
    const Json::ReadOptions handWritten{
        .rejectUnknown = true, .requireListed = true, .finiteOnly = true, .longestText = 8};
    for (const auto& [text, error] : cases) {
        Bridge bridge{.name = "Kept"};
        EXPECT_THAT(Json::Read(text, bridge, handWritten).Error(), testing::HasSubstr(error)) << text;
        EXPECT_EQ(bridge.name, "Kept");
    }
    // A key is cut short where a message shows it, however long it was written.
    const std::string key(600'000, 'k');
    // A message shows 64 bytes of the key and counts the other 599,936. The second text also
    // repeats the key, inside a nested object, and must stay just as short.
    for (const std::string& text : {fmt::format(R"({{"name": "A", "{}": 1}})", key),
                                    fmt::format(R"({{"name": "A", "spans": [{{"{}": 1, "{}": 2}}]}})", key, key)}) {
        Bridge bridge;
        const std::string error = Json::Read(text, bridge, handWritten).Error();
        EXPECT_THAT(error, testing::HasSubstr("kkk... (599,936 bytes more)"));
        EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
    }

    // The same key in two objects is no repeat.
    Bridge bridge;
    EXPECT_EQ(Json::Read(R"({"name": "A", "spans": [{"length": 1}, {"length": 2}]})", bridge, handWritten).Error(), "");
    EXPECT_EQ(bridge.spans.at(1).length, 2);

    Bridge stored;
    // The same mistakes pass without those options: a text over 8 bytes, a span without its
    // length, NaN, and a repeated key, of which the last value counts.
    ASSERT_EQ(Json::Read(R"({"name": "Forth Road", "name": "Tay", "spans": [{}], "load": "NaN"})", stored).Error(), "");
    EXPECT_EQ(stored.name, "Tay");
    EXPECT_TRUE(std::isnan(stored.load));
}

TEST(Json, ALenientReadingKeepsAllThatFits) {
    struct Case {
        std::string member;
        std::string written;  ///< what the member then holds
        std::vector<std::string> notes;
    };
    // A number out of range moves to the nearest limit, and a fraction is rounded with halves
    // going away from zero, so -2.5 gives -3. Parts of a vector and entries of a fixed array are
    // not adjusted. One bad part leaves out the whole seat, while a bad entry in range keeps the
    // value it had: [4, 1e10] gives [4, 2].
    const Case cases[] = {
        {R"("owned": 1)", R"("owned":false)", {"'owned' is left out: expected true or false"}},
        {R"("drive": "All")", R"("drive":1)", {"'drive' is left out"}},
        {R"("mass": -1e39)", R"("mass":-3.4028235e+38)", {"'mass' is clamped to -3.4028235e+38"}},
        {R"("price": 1e20)", R"("price":2147483647)", {"'price' is clamped to 2147483647"}},
        {R"("price": 54321.5)", R"("price":54322)", {"'price' is rounded to 54322"}},
        {R"("price": -2.5)", R"("price":-3)", {"'price' is rounded to -3"}},
        {R"("price": -3e9)", R"("price":-2147483648)", {"'price' is clamped to -2147483648"}},
        {R"("price": "54321")", R"("price":null)", {"'price' is left out: expected a whole number"}},
        {R"("seat": {"x": 5, "y": "up"})", R"("seat":{"x":0.1,"y":-2.5})", {"'seat' is left out: expected a number"}},
        {R"("axles": {"wheels": 4})",
         R"("axles":[{"track":1.5,"wheels":2}])",
         {"'axles' is left out: expected a list"}},
        {R"("axles": [{"wheels": 300}, 5, {"track": 2, "wheels": 3.49}, [], {"track": true}])",
         R"("axles":[{"track":1.5,"wheels":255},{"track":2,"wheels":3},{"track":1.5,"wheels":2}])",
         {"'axles.0.wheels' is clamped to 255", "'axles.1' is left out: expected an object",
          "'axles.2.wheels' is rounded to 3", "'axles.3' is left out", "'axles.4.track' is left out"}},
        {R"("range": [1.5, 7])", R"("range":[1,7])", {"'range.0' is left out: expected a whole number"}},
        {R"("range": [4, 1e10])", R"("range":[4,2])", {"'range.1' is left out"}},
        {R"("decals": {"1": "a", "two": "b", "3": 4})",
         R"("decals":{"1":"a"})",
         {"'decals.3' is left out: expected a text", "'decals.two' is left out: it is not a number"}},
    };
    // In the longest case, five entries are written and three axles remain: the 5 and the [] are
    // dropped and the list closes up. The notes still count as the text does, so the entry that
    // ends up second is "axles.2". The last entry loses only its track and stays, with the default
    // 1.5.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        Car car;
        std::vector<Json::Misfit> notes;
        // The name comes after the member under test, so it also shows that the reading went on
        // past the misfit.
        ASSERT_EQ(Json::Read("{" + test.member + R"(, "name": "Kept"})", car, {.misfits = &notes}).Error(), "");
        EXPECT_EQ(car.name, "Kept");
        EXPECT_THAT(Json::Write(car), testing::HasSubstr(test.written));
        // ASSERT and not EXPECT, because the loop below uses the same index for both lists.
        ASSERT_EQ(notes.size(), test.notes.size());
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_THAT(notes[i].description, testing::HasSubstr(test.notes[i]));
            // Only what is left out is lost: the nearest value that fits keeps the most of what was written.
            EXPECT_EQ(notes[i].lost, test.notes[i].find("left out") != std::string::npos) << test.notes[i];
        }
    }
    // Leniency stops at the outermost level: text that breaks off, or that is not an object at
    // all, still fails.
    for (const char* damaged : {R"({"name": "Ke)", "[1]", R"("Kept")"}) {
        Car car;
        std::vector<Json::Misfit> notes;
        EXPECT_FALSE(Json::Read(damaged, car, {.misfits = &notes})) << damaged;
    }
}

TEST(Json, ReadingKeepsARecordsSubscribers) {
    Car car;
    Tracked dealer;
    car.onSold.Subscribe(&dealer, [] {});
    // This reading succeeds and changes a member, so it goes all the way to filling the record,
    // and the listener has to outlast that.
    ASSERT_TRUE(Json::Read(R"({"owned": true})", car));
    EXPECT_TRUE(car.onSold.HasListeners());
}

}  // namespace
