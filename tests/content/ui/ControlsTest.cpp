/*
 * Drives the widgets of the UI kit as a player would, with simulated pointers, keys and typing,
 * and checks their state, their events and where they are drawn. A test builds widgets on the
 * canvas of WidgetWorld and subscribes through Record. It then sends input that a frame delivers,
 * and compares what Heard returns with the expected events in order. The text field tests go
 * furthest: they hold limits, caret and drawn spelling against letters made of several characters.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "content/ui/Kit.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/scene/Template.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"
#include "online/server/Nicknames.h"
#include "tests/kit/WidgetWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ControlsTest : testing::Test, WidgetWorld {
    // Notes each value of the event as text, so that events of different types share one list in
    // the order they came. The prefix is kept as a pointer and must outlive the subscription, as a
    // literal does.
    template <class T>
    void Record(Event<T>& event, const char* prefix = "") {
        event.Subscribe(&canvas, [=, this](T value) { heard.push_back(fmt::format("{}{}", prefix, value)); });
    }
    // Empties the list as it returns it, so each expectation covers only what came since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    // The key goes down and up before the single frame runs, so a press that short must still be
    // noticed in that frame. The tests ask Input::KeyPressed right after it, while the frame's
    // state stands.
    void Press(const char* key) {
        ASSERT_TRUE(SimulatedInput::Key(key, true) && SimulatedInput::Key(key, false));
        Frame();
    }
    void Type(const char* text) {
        SimulatedInput::Type(text);
        Frame();
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, SettersNotifyOnlyOfRealChangesAndNeverSilentlyOrByRange) {
    Slider& slider = Ui::AddSlider(canvas, "Slider", 0, 10, 5);
    Toggle& toggle = Ui::AddToggle(canvas, "Toggle");
    Dropdown& dropdown = Ui::AddDropdown(canvas, "Dropdown", {"A", "B", "C"});
    TextField& field = Ui::AddTextField(canvas, "Field", "");
    Record(slider.onChanged);
    Record(toggle.onChanged);
    Record(dropdown.onChanged);
    Record(field.onChanged);
    // The second pass sets what is already there and must add nothing: four events are expected,
    // not eight. The values also show the limits at work, with 99 held to 10 on the slider and to
    // index 2 of three options, and the line break dropped from the text.
    for (int twice = 0; twice < 2; ++twice) {
        slider.SetValue(99);
        toggle.SetOn(true);
        dropdown.SetValue(99);
        field.SetText("a\nb");
    }
    EXPECT_THAT(Heard(), ElementsAre("10", "true", "2", "ab"));

    // The slider stands at 10 and the dropdown at index 2, so both are pulled back to the new end,
    // 4 and "Y", without an event. The IsEmpty below covers these two calls as well as the silent
    // setters.
    slider.SetRange(0, 4);
    dropdown.SetOptions({"X", "Y"});
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(dropdown.caption->GetText(), "Y");
    slider.SetValueSilently(1);
    toggle.SetOnSilently(false);
    dropdown.SetValueSilently(0);
    field.SetTextSilently("c");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ControlsTest, SliderFollowsAFingerBeyondItsEnds) {
    Slider& slider = Ui::AddSlider(canvas, "Slider", 0, 10, 0, Box(86, 0, 228, 56));  // the track spans 100..300
    slider.wholeNumbers = true;
    Record(slider.onChanged);
    // 20 pixels make one unit: 141 is 2.05 and 143 is 2.15, both rounded to 2, so the second move
    // says nothing. The last point is past the end and far above the slider, yet it still drags
    // the handle, to 10.
    for (const Vec2& pixel : {Vec2(141, 28), Vec2(143, 28), Vec2(900, 400)}) Point(pixel, true, 1);
    EXPECT_THAT(Heard(), ElementsAre("2", "10"));
    EXPECT_NEAR(Middle(*slider.handle).x, 300, 0.01);
}

TEST_F(ControlsTest, SwipeOverASliderScrollsItsListAndTheMouseDragsTheBar) {
    ScrollView& list = Ui::AddScrollList(canvas, "List", Box(0, 0, 400, 200));
    Slider& slider = Ui::AddSlider(*list.content, "Slider");
    Ui::AddBox(*list.content, "More", Spot::Sized(0, 738));  // 800 in all
    // Moves 5 pixels across and 30 up. It starts on the slider, but being mostly vertical it must
    // scroll the list and leave the slider's value alone.
    for (const Vec2& pixel : {Vec2(194, 170), Vec2(197, 172), Vec2(199, 200)}) Point(pixel, true, 1);
    Point({199, 200}, false, 1);
    EXPECT_GE(list.Offset(), 30);
    EXPECT_EQ(slider.Value(), 0);

    // Brings the slider back under the point of the tap, which shows that a finger can still set
    // it when it does not swipe.
    list.ScrollToStart();
    Tap({194, 170}, 1);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
    // The bar lies at the right edge. The list shows 200 of 800, so each pixel on the bar moves
    // the content by 4, and 25 pixels down make 100.
    for (const float y : {190, 165}) Point({397, y}, true);
    EXPECT_NEAR(list.Offset(), 100, 0.1);
}

TEST_F(ControlsTest, DropdownOpensOnScreenOutsideItsClipAndClosesOnPickOrElsewhere) {
    ScrollView& list = Ui::AddScrollList(canvas, "List", Box(0, 0, 300, 60));
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i) options.push_back(fmt::format("No. {}", i));
    Dropdown& dropdown = Ui::AddDropdown(*list.content, "Dropdown", options);
    // Set before Record, so this change is not among the events heard.
    dropdown.SetValue(20);
    Record(dropdown.onChanged);

    // The list is only 60 high at the bottom of the screen, so the options have to open above it,
    // beyond the area that clips the dropdown itself.
    Tap(Middle(dropdown));
    Advance(0.3);
    EXPECT_GE(dropdown.list->GetWidget().ScreenRect().min.y, 60) << "there is no room below";
    EXPECT_FALSE(Widgets::PressPoint("No. 0")) << "it opens at the current option";
    Tap(*Widgets::PressPoint("No. 22"));
    EXPECT_FALSE(dropdown.IsOpen());

    Tap(Middle(dropdown));
    EXPECT_TRUE(dropdown.IsOpen());
    // A tap elsewhere closes the options without choosing, which is why "22" remains the only
    // event.
    Tap({900, 400});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(Heard(), ElementsAre("22"));
}

// Escape also leaves the screen behind the list, which would take the list down with it.
TEST_F(ControlsTest, EscapeClosesAnOpenDropdownAndGoesNoFurther) {
    Dropdown& dropdown = Ui::AddDropdown(canvas, "Dropdown", {"A", "B"});
    Tap(Middle(dropdown));
    ASSERT_TRUE(dropdown.IsOpen());
    // While the options are open the keyboard is captured, so the game does not see W. The Escape
    // that closes them is held back in the same way, and only the next one gets through.
    Press("W");
    EXPECT_FALSE(Input::KeyPressed("W"));
    Press("Escape");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Input::KeyPressed("Escape"));
    Press("Escape");
    EXPECT_TRUE(Input::KeyPressed("Escape")) << "the keyboard is free again";

    Tap(Middle(dropdown));
    Tap(*Widgets::PressPoint("B"));
    EXPECT_FALSE(dropdown.IsOpen());
    Press("W");
    EXPECT_TRUE(Input::KeyPressed("W")) << "a pick frees the keyboard too";
}

TEST_F(ControlsTest, TextFieldEditsCharactersAndSwallowsKeysWhileFocused) {
    TextField& field = Ui::AddTextField(canvas, "Field", "Name");
    field.characterLimit = 4;
    Record(field.onSubmit, "submit ");
    Record(field.onEndEdit, "end ");
    Tap(Middle(field));
    Type("Zoë😀 is too long");
    Press("W");
    EXPECT_FALSE(Input::KeyPressed("W"));
    // Four characters fit: "Zoë😀". Left steps over the emoji, Backspace takes the ë, Home goes to
    // the start, where Backspace has nothing to take, and Delete removes the Z. The é typed there
    // gives "éo😀".
    for (const char* key : {"Left", "Backspace", "Home", "Backspace", "Delete"}) Press(key);
    Type("é");
    Press("Return");
    // Return ends the edit first and submits second, and it gives up the focus, so the W after it
    // reaches the game.
    EXPECT_THAT(Heard(), ElementsAre("end éo😀", "submit éo😀"));
    Press("W");
    EXPECT_TRUE(Input::KeyPressed("W"));

    field.SetText("");
    field.accepts = TextField::Accepts::Number;
    field.Focus();
    // A minus counts only at the start and a point only once: x, the second minus and the second
    // point are refused, which leaves "-1.5", just within the limit of 4. Tapping elsewhere ends
    // the edit without a submit.
    Type("-1x.-.5");
    Tap({10, 10});
    EXPECT_THAT(Heard(), ElementsAre("end -1.5"));
    // A field that is switched off while focused has to release the keys, or the game would stay
    // deaf to them.
    field.Focus();
    field.Object().SetActive(false);
    EXPECT_FALSE(Input::AreKeysCaptured());
}

// "மூ" is one letter typed as two characters, as a thumb of a skin tone is: a limit counts letters, refuses the one
// that would pass it whole, signs typed after it included, and the caret and Delete go by letters while Backspace
// takes a character back.
TEST_F(ControlsTest, TextFieldCountsLettersAndRefusesTheOneThatWouldPassItsLimitWhole) {
    TextField& field = Ui::AddTextField(canvas, "Field", "", Box(0, 0, 400, 56));
    field.characterLimit = 3;
    field.Focus();
    Type("மூராகஷ்");  // மூ ரா க ஷ்
    Type("்");        // a virama alone, which would make க a க்
    EXPECT_EQ(field.GetText(), "மூராக");
    EXPECT_TRUE(field.IsFull());
    EXPECT_TRUE(field.limitMark->IsEnabled());
    // Left passes one whole letter each time, so the caret ends up after the first, and Delete
    // takes the second with its sign. The Backspaces below remove the third letter and then only
    // the sign of the first.
    for (const char* key : {"Left", "Left", "Delete"}) Press(key);
    EXPECT_EQ(field.GetText(), "மூக");
    EXPECT_FALSE(field.limitMark->IsEnabled());
    for (const char* key : {"End", "Backspace", "Backspace"}) Press(key);
    EXPECT_EQ(field.GetText(), "ம");

    // Four letters in seven characters: the limit of 3 keeps the first three whole, also when the
    // text is set rather than typed.
    field.SetText("👍🏽👍🏽🇯🇵👍");
    EXPECT_EQ(field.GetText(), "👍🏽👍🏽🇯🇵");
    EXPECT_TRUE(field.IsFull());

    // A bound of the drawn text: "张张" is "zhāng zhāng", 13 bytes.
    Service<TextField::Spelling>().spell = Nicknames::Spelled;
    // 0 means no limit on letters, which leaves the bytes alone to decide. The name takes 6 bytes,
    // as ā has two, and a second one adds a space and 6 more: 13 is over 12 but fits 13, while a
    // third would make 20.
    field.characterLimit = 0;
    field.drawnByteLimit = 12;
    field.SetText("");
    Type("张张");
    EXPECT_EQ(field.GetText(), "张");
    EXPECT_TRUE(field.IsFull());
    field.drawnByteLimit = 13;
    field.SetText("张张张");
    EXPECT_EQ(field.label->GetText(), "zhāng zhāng");
}

// Texts made of letters of many scripts, conjuncts and emoji among them, typed a character at a time and pasted into
// fields of random limits: each keeps the most whole letters that fit, and is full exactly when it kept fewer than
// it was given or as many as it may.
// OSTREL_LETTERS_SEED repeats a run.
TEST_F(ControlsTest, AFieldKeepsTheMostWholeLettersOfAnyTextThatFitItsLimits) {
    Service<TextField::Spelling>().spell = Nicknames::Spelled;
    // Each entry counts as one letter, however many characters it has. The expectation counts
    // entries, so a new one must not merge with its neighbours when joined to them; a lone
    // combining sign would.
    const std::vector<std::string> pool{"a",
                                        "W",
                                        " ",
                                        "\u00e9",
                                        "e\u0301",
                                        "\u5f20",
                                        "\u4f1f",
                                        "\u0bae\u0bc2",
                                        "\u0ba9\u0bcd",
                                        "\u0b95",
                                        "\u0e14\u0e34\u0e4c",
                                        "\u0e2a\u0e38",
                                        "\u0e21",
                                        "\u0937\u094d\u0923",
                                        "\u0930\u094d\u0924\u093f",
                                        "\u0915\u0943",
                                        "\u0932",
                                        "\u12a4",
                                        "\u1235",
                                        "\U0001F44D\U0001F3FD",
                                        "\U0001F1EF\U0001F1F5",
                                        "\U0001F469\u200D\U0001F469\u200D\U0001F467",
                                        "\ua188"};
    const char* given = std::getenv("OSTREL_LETTERS_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    // Printed on each run, as a random seed could not be repeated otherwise.
    std::printf("The texts' seed: %llu\n", static_cast<unsigned long long>(seed));
    RandomSource random(seed);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> letters(random.Int(1, 40));
        // The upper bound of Int is exclusive, or this would index past the pool. A text therefore
        // has 1 to 39 letters.
        for (std::string& letter : letters) letter = pool[random.Int(0, std::ssize(pool))];
        std::string text;
        for (const std::string& letter : letters) text += letter;
        // In about three rounds of ten a limit is 0, which means none, so the two limits are tried
        // alone, together and not at all.
        const int most = random.Chance(0.3f) ? 0 : random.Int(1, 30);
        const int bytes = random.Chance(0.3f) ? 0 : random.Int(4, 100);
        SCOPED_TRACE(fmt::format("seed {}, round {}: {} letters, {} bytes, {}", seed, round, most, bytes, text));

        // The most of the text's first letters that fit: as drawn, a letter more never makes a text shorter.
        const auto fits = [&](const std::string& first, int count) {
            return (most == 0 || count <= most) && (bytes == 0 || std::ssize(TextField::Drawn(first)) <= bytes);
        };
        // Typed a character at a time, a letter goes whole as soon as a part of it passes a limit: "ன" is spelled
        // "ṉa", longer than the "ṉ" of "ன்", and nothing tells that a sign will follow it.
        const auto keeps = [&](const std::string& first, int count, const std::string& letter, bool inParts) {
            // Pasted text is judged by whole letters. Typed text must fit after each character,
            // the last of which completes the letter.
            if (!inParts) return fits(first + letter, count);
            const std::u32string codes = Utf8::Decode(letter);
            for (size_t part = 1; part <= codes.size(); ++part)
                if (!fits(first + Utf8::Encode(codes.substr(0, part)), count)) return false;
            return true;
        };
        // Takes letters from the front and stops at the first that does not fit, even if a shorter
        // one follows. `first` and `count` are references into `kept`, so the loop fills the pair
        // it returns.
        const auto expect = [&](bool inParts) {
            std::pair<std::string, int> kept;
            auto& [first, count] = kept;
            while (count < std::ssize(letters) && keeps(first, count + 1, letters[count], inParts))
                first += letters[count++];
            return kept;
        };

        for (const bool typed : {true, false}) {
            TextField& field = Ui::AddTextField(canvas, typed ? "Typed" : "Pasted", "", Box(0, 0, 400, 56));
            field.characterLimit = most;
            field.drawnByteLimit = bytes;
            if (typed) {
                field.Focus();
                Type(text.c_str());
            } else {
                field.SetText(text);
            }
            const auto [expected, kept] = expect(typed);
            EXPECT_EQ(field.GetText(), expected) << (typed ? "typed" : "pasted");
            // If `most` is 0, `kept` equals it only when not even the first letter fitted, and
            // then the text was cut anyway. A text that exactly fills the bytes does not make the
            // field full.
            EXPECT_EQ(field.IsFull(), expected != text || kept == most);
            // Focus is given up and the field destroyed at once, because the next field is placed
            // on the same spot and has to get the typing.
            field.Unfocus();
            DestroyNow(&field.Object());
        }
    }
}

TEST_F(ControlsTest, CaretStaysInViewAndGoesWhereTheTextIsTapped) {
    TextField& field = Ui::AddTextField(canvas, "Field", "", Box(0, 0, 200, 56));
    field.Focus();
    Type("A line that is far longer than its field");
    // The text is wider than the 200 pixels of the field, so it must have scrolled to keep the
    // caret just inside the right edge.
    EXPECT_NEAR(Middle(*field.caret).x, 180, 3);
    Press("Home");
    // After Home the text starts 18 pixels in, and 13 more reach the gap after the "A", so the "!"
    // lands between the first two characters.
    Tap({18 + 13, 28});
    Type("!");
    EXPECT_THAT(field.GetText(), testing::StartsWith("A! line"));
}

// The field draws "张伟" as "zhāng wěi", but edits what was typed: a key or a tap moves between typed characters.
TEST_F(ControlsTest, TextFieldDrawsWhatTheTypefaceLacksAsSpelledAndEditsWhatWasTyped) {
    TextField& field = Ui::AddTextField(canvas, "Field", "", Box(0, 0, 400, 56));
    field.Focus();
    Type("Li 张");
    EXPECT_EQ(field.label->GetText(), "Li ") << "until the game gives a spelling, what the typeface lacks is not drawn";
    Service<TextField::Spelling>().spell = Nicknames::Spelled;
    Type("伟");
    EXPECT_EQ(field.GetText(), "Li 张伟");
    EXPECT_EQ(field.label->GetText(), "Li zh\u0101ng w\u011bi");
    Press("Backspace");
    EXPECT_EQ(field.GetText(), "Li 张");
    EXPECT_EQ(field.label->GetText(), "Li zh\u0101ng");

    // The caret stands after what is drawn of the text before it.
    const auto caretAt = [&] { return Middle(*field.caret).x; };
    const TextBlock& block = field.label->Block();
    // Adds up the advances of drawn letters, which are in ems, and turns the sum into pixels.
    const auto width = [&](size_t first, size_t end) {
        float ems = 0;
        for (size_t i = first; i < end; ++i) ems += block.Letters()[i].advance;
        return ems * block.FontSize();
    };
    const float afterHan = caretAt();
    for (const char* key : {"Home", "Right", "Right", "Right"}) Press(key);
    const float beforeHan = caretAt();
    // Letters 3 to 7 of "Li zhāng" are the five that spell the one typed character. A single step
    // of the caret has to cross them all.
    EXPECT_NEAR(afterHan - beforeHan, width(3, 8), 0.5f);
    // Both taps fall inside the spelling, 3 pixels from an end, and must go to the nearer side of
    // the typed character. X goes in first, behind it, so the place measured for the front still
    // holds when Y follows.
    Tap({afterHan - 3, 28});
    Type("X");
    Tap({beforeHan + 3, 28});
    Type("Y");
    EXPECT_EQ(field.GetText(), "Li Y张X");
    EXPECT_EQ(field.label->GetText(), "Li Y zh\u0101ngX") << "spelled as the room of that name would be";
}

TEST_F(ControlsTest, EachCloneOfATemplateWorksItsOwnWidgets) {
    const Template row("Row", [](SceneObject& object) {
        Ui::MakeRow(object);
        Dropdown& dropdown = Ui::AddDropdown(object, "Dropdown", {"A", "B"});
        Toggle& toggle = Ui::AddToggle(object, "Toggle");
        // The toggle is bound to the dropdown beside it. In a clone the binding has to lead to the
        // clone's own dropdown, or the tap below would change another row.
        toggle.onChanged.Bind(&dropdown, &Dropdown::SetValue, 1);
    });
    Layout& column = Ui::AddColumn(canvas, "Rows");
    SceneObject& first = row.Instantiate({.parent = &column.Object()});
    SceneObject& second = row.Instantiate({.parent = &column.Object()});

    Tap(Middle(*second.FindChild("Toggle")->Get<Toggle>()));
    Advance(0.3);
    // The first label among the children is the dropdown's caption, as the dropdown is added
    // before the toggle.
    EXPECT_EQ(first.GetInChildren<Label>()->GetText(), "A");
    EXPECT_EQ(second.GetInChildren<Label>()->GetText(), "B");
    // The rows share a column, so their knobs differ in x only by the 28 pixels that switching on
    // moves one.
    EXPECT_NEAR(Middle(*second.GetInChildren<Toggle>()->knob).x - Middle(*first.GetInChildren<Toggle>()->knob).x, 28,
                0.01);
}

}  // namespace
