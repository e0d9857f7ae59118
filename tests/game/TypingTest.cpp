#include "engine/input/SimulatedInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Ostrel.h"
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

}  // namespace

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
