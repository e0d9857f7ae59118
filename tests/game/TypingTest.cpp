#include "engine/core/Text.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Managers/Ostrel_ChatManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_ChatMessage.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "online/server/Nicknames.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

/// With the developer's tools, which have fields of their own, and the console, which quotes what is logged.
class Typing : public GameTest {
protected:
    Typing() {
        Ostrel_Settings::Instance()->enableDebugPanel = Ostrel_Settings::Instance()->enableDebugMessages = true;
    }
};

/// The letters of the label that the typeface lacks, which it would draw as boxes.
std::u32string Boxes(Label& label) {
    std::u32string boxes;
    for (const TextBlock::Letter& letter : label.Block().Letters())
        if (letter.glyph.index == 0) boxes += letter.code;
    return boxes;
}

/// A text written out letter by letter as a reader counts them, so that a test knows where a cut may fall.
struct Spelled {
    const char* kind;
    std::vector<std::string> letters;

    std::string Text() const { return fmt::format("{}", fmt::join(letters, "")); }
    /// Whether `kept` is the text's first letters, none of them cut.
    bool StartsWithLetters(std::string_view kept) const {
        std::string first;
        for (const std::string& letter : letters)
            if (first.size() < kept.size()) first += letter;
        return first == kept;
    }
};

/// `name` `times` over, a space between: past every limit of a field.
Spelled Long(const char* kind, const std::vector<std::string>& name, int times) {
    Spelled spelled{kind, {}};
    for (int i = 0; i < times; ++i) {
        if (i > 0) spelled.letters.emplace_back(" ");
        spelled.letters.insert(spelled.letters.end(), name.begin(), name.end());
    }
    return spelled;
}

/// Long names of the scripts of many accents and vowel signs, of Han letters that are spelled longer than they are
/// typed, of Ethiopic, of emoji that the game cannot draw, and of a wide Latin letter.
const std::vector<Spelled> kLongTexts{
    Long("Tamil", {"ரா", "ஜே", "ந்", "தி", "ர", "ன்", " ", "கி", "ரு", "ஷ்", "ண", "மூ", "ர்", "த்", "தி"}, 3),
    Long("Thai", {"ส", "ม", "ช", "า", "ย", " ", "ใ", "จ", "ดี", "มี", "สุ", "ข", "ส", "วั", "ส", "ดิ์"}, 3),
    Long("Devanagari", {"रा", "हु", "ल", " ", "कृ", "ष्ण", "मू", "र्ति", " ", "वें", "क", "ट", "र", "म", "न"}, 3),
    {"Han", std::vector<std::string>(140, "张")},
    Long("Ethiopic", {"ኤ", "ል", "ያ", "ስ", " ", "ተ", "ክ", "ለ", "ማ", "ር", "ያ", "ም"}, 4),
    Long("emoji", {"\U0001F469\u200D\U0001F469\u200D\U0001F467", "\U0001F1EF\U0001F1F5", "\U0001F44D\U0001F3FD"}, 12),
    {"Latin", std::vector<std::string>(140, "W")},
};

/// What reads as no more than a sender's name: "Ann:".
bool IsEmptyLine(Ostrel_UI_ChatMessage& line) { return Text::Trim(line.messageText->PlainText()).ends_with(':'); }

}  // namespace

// Every field of every scene, given long texts in many scripts: each takes its text whole or its first letters, none
// cut, and shows that it is full; it draws no letter under a button of its own; what it draws is what the game sends
// (a name as the server writes it, a room's name as it is made); and a line that would read as nothing is not sent.
TEST_F(Typing, EveryFieldTakesALongTextWholeOrItsFirstLettersAndShowsWhereItStopped) {
    std::set<std::string> walked;
    for (int scene = 0; scene < Scenes::Count(); ++scene) {
        Scenes::LoadNow(scene);
        Frame();
        if (Ostrel_ChatManager* chat = Ostrel_ChatManager::Instance()) chat->enableInSinglePlayer = true;
        std::vector<std::string> paths;
        for (TextField* field : Scenes::FindAll<TextField>(Search::InactiveToo))
            if (field->accepts == TextField::Accepts::Anything) paths.push_back(field->Object().Path());
        for (const std::string& path : paths) {
            const auto isName = [&] {
                const auto* menu = Scenes::Find<Ostrel_UI_MainMenuManager>(Search::InactiveToo);
                return menu && menu->playerNameInputField && menu->playerNameInputField->Object().Path() == path;
            };
            for (const Spelled& text : kLongTexts) {
                SCOPED_TRACE(Scenes::NameOf(scene) + ": " + path + ", " + text.kind);
                walked.insert(path);
                if (isName()) {
                    Ostrel::ResetGame();  // which asks for a name again, in the scene anew
                    Advance(0.4);
                }
                TextField* field = Scenes::FindByPath(path)->Get<TextField>();
                ASSERT_TRUE(field);
                field->SetText("");
                field->Focus();
                if (field->IsFocused()) {
                    SimulatedInput::Type(text.Text());
                    Frame();
                } else {
                    field->SetText(text.Text());
                }
                const std::string kept = field->GetText(), drawn = field->label->GetText();
                EXPECT_TRUE(text.StartsWithLetters(kept)) << kept;
                ASSERT_TRUE(field->limitMark);
                EXPECT_EQ(field->limitMark->IsEnabled(), kept != text.Text())
                    << "a field shows that it stopped taking letters";
                EXPECT_EQ(field->IsFull(), kept != text.Text());

                Widget& view = *field->label->Object().Parent()->Get<Widget>();
                EXPECT_TRUE(view.clipsChildren);
                for (Button* button : field->Object().GetAllInChildren<Button>(Search::InactiveToo))
                    EXPECT_TRUE(view.ScreenRect().Intersection(button->GetWidget().ScreenRect()).IsEmpty())
                        << button->Object().Path() << " lies over the text";

                // One spelling: the field draws a text as the game writes it for the others.
                EXPECT_EQ(Nicknames::Drawable(drawn, std::numeric_limits<size_t>::max()),
                          Nicknames::Drawable(kept, std::numeric_limits<size_t>::max()));
                if (isName()) {
                    EXPECT_EQ(Nicknames::Cleaned(kept, 1 << 10), Nicknames::Cleaned(kept)) << "the server cut it";
                }

                ASSERT_TRUE(SimulatedInput::Key("Return", true) && SimulatedInput::Key("Return", false));
                Advance(0.2);
                if (isName() && Nicknames::IsLongEnough(kept)) {
                    EXPECT_EQ(Ostrel::GetPlayerName(), Text::Trim(drawn));
                }
                for (Ostrel_UI_ChatMessage* line : Scenes::FindAll<Ostrel_UI_ChatMessage>())
                    EXPECT_FALSE(IsEmptyLine(*line)) << line->messageText->PlainText();
            }
        }
    }
    EXPECT_THAT(walked, IsSupersetOf({"Menu/Welcome/Card/Entry/Name", "Lobby/Main/Card/Create/RoomName",
                                      "Lobby/Main/Card/Join/RoomName", "Room/Chat/Input/Field"}));
}

// Han, Hangul and Kana, none of which the typeface has, typed into each field and sent with Return: neither the field
// nor any text that repeats it draws a box.
TEST_F(Typing, EveryFieldOfEveryScreenDrawsWhatIsTypedInLettersThatTheGameHas) {
    const std::string typed = "张伟 민준 さくら";
    std::set<std::string> fields;
    for (int scene = 0; scene < Scenes::Count(); ++scene) {
        Scenes::LoadNow(scene);
        Frame();
        for (TextField* field : Scenes::FindAll<TextField>(Search::InactiveToo)) {
            SCOPED_TRACE(Scenes::NameOf(scene) + ": " + field->Object().Path());
            fields.insert(field->Object().Path());
            ASSERT_TRUE(field->label);
            field->SetText("");
            field->Focus();
            if (field->IsFocused()) {
                SimulatedInput::Type(typed);
                Frame();
            } else {
                field->SetText(typed);
            }
            EXPECT_THAT(Boxes(*field->label), IsEmpty());
            if (field->accepts == TextField::Accepts::Anything) {
                EXPECT_EQ(field->label->GetText(), "zh\u0101ng w\u011bi minjun sakura");
            }
            ASSERT_TRUE(SimulatedInput::Key("Return", true) && SimulatedInput::Key("Return", false));
            Advance(0.2);
            for (Label* label : Scenes::FindAll<Label>(Search::InactiveToo))
                EXPECT_THAT(Boxes(*label), IsEmpty()) << label->Object().Path() << ": " << label->GetText();
        }
    }
    EXPECT_THAT(fields,
                IsSupersetOf({"Menu/Welcome/Card/Entry/Name", "Lobby/Main/Card/Create/RoomName",
                              "Lobby/Main/Card/Join/RoomName", "Room/Chat/Input/Field",
                              "Ostrel_DebugPanel/Overlay/Card/Pages/Multiplayer/Controls/Content/Line#3/Room name",
                              "Gallery/Options/Name/Field"}));
}

// The developer's console quotes chat, names and room names as they came.
TEST_F(Typing, TheConsoleQuotesATypedTextAsTheFieldDrewIt) {
    Scenes::LoadNow(Scenes::IndexOf("Ostrel_City"));
    Frame();
    Ostrel_DebugConsole& console = *Scenes::Find<Ostrel_DebugConsole>(Search::InactiveToo);
    console.SetVisibility(true);
    Ostrel::DebugLog("Ostrel Chat Manager: Message from Rex: 你好");
    Frame();
    EXPECT_THAT(console.consoleText->PlainText(), HasSubstr("Message from Rex: n\u01d0 h\u01ceo"));
    EXPECT_THAT(Boxes(*console.consoleText), IsEmpty());
}
