#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/ui/Utf8.h"
#include "online/server/DrawnLetters.h"
#include "tests/kit/Party.h"

using namespace testing;
using Guest = Party::Guest;
using Node = Drive::Node;

namespace {

const std::vector<std::string> kEmptyRoads{"--set", "Traffic.cars=[]"};
const std::string kZhangWei = "zh\u0101ng w\u011bi";

void Type(Drive& game, const std::string& text) {
    game.Do({{"do", "type"}, {"text", text}});
    game.Step(0.1);
}

/// Steps the game for up to five seconds until it shows the text.
bool ShowsSoon(Drive& game, const std::string& text) {
    for (int tries = 0; tries < 50 && !game.Shows(text); ++tries) game.Step(0.1);
    return game.Shows(text);
}

/// Each visible text that holds a letter which the typeface lacks, and would draw as a box.
std::vector<std::string> Undrawable(Drive& game) {
    std::vector<std::string> found;
    const Node reply = game.Do({{"do", "texts"}});
    for (const Node& label : reply["texts"]) {
        const std::string text = label["text"];
        const std::u32string codes = Utf8::Decode(text);
        if (!std::ranges::all_of(codes, [](char32_t code) {
                return std::ranges::any_of(DrawnLetters::Ranges(),
                                           [&](auto range) { return range.first <= code && code <= range.last; });
            }))
            found.push_back(text);
    }
    return found;
}

/// What a label at that path reads, or nothing if none is shown there.
std::string TextAt(Drive& game, const std::string& path) {
    const Node reply = game.Do({{"do", "texts"}});
    for (const Node& label : reply["texts"])
        if (label["path"] == path) return label["text"];
    return "";
}

std::string Repeated(const std::string& text, int times, const std::string& between = "") {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += (i ? between : "") + text;
    return repeated;
}

}  // namespace

// Zhang Wei, among the commonest names there are, in the two Han letters of its own script: the field shows it as
// the others will read it, and it is long enough so, where "李" ("lǐ") is not.
TEST(TypedNames, AHanNameIsTakenAsTheOthersWillReadIt) {
    TemporaryFolder data;
    Drive game({"--data", data.Path(), "--set", "Traffic.cars=[]"});
    game.Step(0.5);
    const auto erase = [&] {
        game.Do({{"do", "click"}, {"path", "Menu/Welcome/Card/Entry/Name/Erase"}});
        game.Step(0.35);
    };
    game.Click("Skip all");
    game.Step(0.35);
    erase();
    Type(game, "李");
    EXPECT_TRUE(game.Shows("l\u01d0"));
    game.Click("Continue");
    EXPECT_TRUE(ShowsSoon(game, "Name too short!"));

    erase();
    Type(game, "张伟");
    EXPECT_TRUE(game.Shows(kZhangWei));
    EXPECT_THAT(Undrawable(game), IsEmpty());
    game.Click("Continue");
    EXPECT_TRUE(ShowsSoon(game, "Welcome " + kZhangWei + "!"));
    EXPECT_EQ(game.Field("Label", "Menu/Screens/Badges/Player/Text", "text"), kZhangWei);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Through a real server: a room named in Han letters is shown so in the field, the toast and the other game's room
// list, and so is a chat line, and the host's name in the player list.
TEST(TypedNames, ARoomAndAChatLineTypedInHanReachTheOthersInLettersThatTheyDraw) {
    Party party;
    Guest& ann = party.Add("张伟", {{"preferMultiplayer", true}}, kEmptyRoads);
    Guest& bob = party.Add("Bob", {{"preferMultiplayer", true}}, kEmptyRoads);
    const std::string room = kZhangWei + " de f\u00e1ng ji\u0101n";

    party.EnterLobby(ann);
    ann->Click("Create Room");
    ann->Set("TextField", "Lobby/Main/Card/Create", "text", "");
    ann->Do({{"do", "click"}, {"path", "Lobby/Main/Card/Create/RoomName"}});
    Type(*ann, "张伟的房间");
    EXPECT_TRUE(ann->Shows(room));
    EXPECT_THAT(Undrawable(*ann), IsEmpty());
    ann->Click("Create");
    EXPECT_TRUE(party.Until([&] { return ann->Shows("Creating room: " + room); }));
    ASSERT_TRUE(party.Until([&] { return ann.HasNetworkCar(); }));

    party.EnterLobby(bob);
    bob->Click("Browse Rooms");
    ASSERT_TRUE(party.Until([&] { return bob->Shows(room); }));
    bob->Click("Join");
    ASSERT_TRUE(party.Until([&] { return ann.Cars().size() == 2 && bob.Cars().size() == 2; }));

    bob->Press("Return");
    Type(*bob, "你好");
    EXPECT_TRUE(bob->Shows("n\u01d0 h\u01ceo"));
    EXPECT_THAT(Undrawable(*bob), IsEmpty());
    bob->Press("Return");
    EXPECT_TRUE(party.Until([&] { return ann->Shows("Bob: n\u01d0 h\u01ceo"); }));
    bob->Hold("Tab");
    party.Step(0.3);
    EXPECT_TRUE(bob->Shows("[HOST] " + kZhangWei));
    EXPECT_TRUE(bob->Shows("Room: " + room));
    for (Guest* guest : {&ann, &bob}) {
        EXPECT_THAT(Undrawable(**guest), IsEmpty()) << guest->name;
        EXPECT_THAT((*guest)->Errors(), IsEmpty()) << guest->name;
    }
}

// Twenty "张" make a name past the bytes that the server keeps, a Devanagari room's name is past its field's letters,
// and a line of emoji is one that the game cannot draw. Each is taken as the field showed it, or whole letters of it
// with the field saying that it is full, or refused with a word, and the other game sees what the field showed.
TEST(TypedNames, ALongNameRoomAndLineReachTheOthersAsTheFieldShowedThem) {
    const std::string han = Repeated("张", 20), nineZhang = Repeated("zh\u0101ng", 9, " ");
    {
        TemporaryFolder data;
        Drive game({"--data", data.Path(), "--set", "Traffic.cars=[]"});
        game.Step(0.5);
        game.Click("Skip all");
        game.Step(0.35);
        game.Do({{"do", "click"}, {"path", "Menu/Welcome/Card/Entry/Name/Erase"}});
        game.Step(0.35);
        Type(game, han);
        EXPECT_EQ(TextAt(game, "Menu/Welcome/Card/Entry/Name/View/Text"), nineZhang);
        EXPECT_EQ(TextAt(game, "Menu/Welcome/Card/Entry/Name/Full"), "FULL");
        game.Click("Continue");
        EXPECT_TRUE(ShowsSoon(game, "Welcome " + nineZhang + "!"));
    }

    Party party;
    Guest& ann = party.Add(han, {{"preferMultiplayer", true}}, kEmptyRoads);
    Guest& bob = party.Add("Bob", {{"preferMultiplayer", true}}, kEmptyRoads);
    party.EnterLobby(ann);
    ann->Click("Create Room");
    ann->Set("TextField", "Lobby/Main/Card/Create", "text", "");
    ann->Do({{"do", "click"}, {"path", "Lobby/Main/Card/Create/RoomName"}});
    Type(*ann, Repeated("\u0930\u093e\u0939\u0941\u0932 \u0915\u0943\u0937\u094d\u0923", 8, " "));
    // Thirty-two letters of it, the last a space, which a room's name does not end in.
    const std::string room(Text::Trim(TextAt(*ann, "Lobby/Main/Card/Create/RoomName/View/Text")));
    EXPECT_EQ(TextAt(*ann, "Lobby/Main/Card/Create/RoomName/Full"), "FULL");
    EXPECT_EQ(room, Repeated("r\u0101hula kr\u0325\u1e63\u1e47a", 4, " ") + " r\u0101hula");
    ann->Click("Create");
    ASSERT_TRUE(party.Until([&] { return ann.HasNetworkCar(); }));
    party.EnterLobby(bob);
    bob->Click("Browse Rooms");
    ASSERT_TRUE(party.Until([&] { return bob->Shows(room); })) << "the room is listed as its field showed it";
    bob->Click("Join");
    ASSERT_TRUE(party.Until([&] { return ann.Cars().size() == 2 && bob.Cars().size() == 2; }));

    ann->Press("Return");
    Type(*ann, "\U0001F600\U0001F697\U0001F6A8");
    ann->Press("Return");
    EXPECT_TRUE(party.Until([&] { return ann->Shows("Message not sent"); })) << "after the toasts before it";
    ann->Set("TextField", "Room/Chat/Input", "text", "");
    const std::string line = Repeated("\u0e2a\u0e21\u0e0a\u0e32\u0e22", 12, " ");
    Type(*ann, line);
    const std::string shown = TextAt(*ann, "Room/Chat/Input/Field/View/Text");
    ann->Press("Return");
    ASSERT_TRUE(party.Until([&] { return bob->Shows(nineZhang + ": " + shown); }));
    const Node lines = bob->Do({{"do", "texts"}});
    for (const Node& label : lines["texts"])
        if (Text::Contains(label["path"].get<std::string>(), "Chat/View/Lines")) {
            EXPECT_FALSE(Text::Trim(label["text"].get<std::string>()).ends_with(':')) << "an empty line went out";
        }
    bob->Hold("Tab");
    party.Step(0.3);
    EXPECT_TRUE(bob->Shows("[HOST] " + nineZhang));
    for (Guest* guest : {&ann, &bob}) {
        EXPECT_THAT(Undrawable(**guest), IsEmpty()) << guest->name;
        EXPECT_THAT((*guest)->Errors(), IsEmpty()) << guest->name;
    }
}
