#pragma once

#include "engine/ui/Interactive.h"

class Label;

/// One line of text to edit. While it has the focus, the keyboard reaches nothing else. It draws the text as the game
/// spells it (`Spelling`), in letters that the typeface has: so no letter is a box, and a name typed in a script that
/// the game cannot draw reads as others will see it ("张伟" as "zhāng wěi").
/// Editing goes by what was typed: Backspace takes the last character typed, and the caret stands between letters,
/// after what is drawn of the text before it. Its limits count letters as a reader does (`Letters`), and the bytes of
/// the text as drawn, which is what a bound of the wire holds: a letter that would pass either is refused whole, the
/// field shows that it is full and takes nothing more until something is erased, so that nothing is cut later without
/// a word.
class TextField : public Interactive {
    COMPONENT(TextField, Interactive)
public:
    enum class Accepts { Anything, WholeNumber, Number };

    /// How every field writes a typed text in letters that the typeface has, the same way as the game writes it for
    /// the others. A service: until the game gives the rule, what the typeface lacks is not drawn.
    struct Spelling {
        std::string (*spell)(std::string_view text) = nullptr;
    };
    /// `text` as a field draws it, in the typeface's regular or bold weight.
    static std::string Drawn(std::string_view text, bool bold = false);

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;   ///< Return; the field has lost the focus by then
    Event<const std::string&> onEndEdit;  ///< the focus was given up, by Return, Escape or a press elsewhere
    int characterLimit = 0;               ///< in letters; 0 is none
    int drawnByteLimit = 0;               ///< of the text as drawn (`Drawn`), in bytes of UTF-8; 0 is none
    Accepts accepts = Accepts::Anything;  ///< of typed text

    Ref<Label> label;  ///< literal, as wide as its text, at the left of a parent that clips
    Ref<Label> placeholder;
    Ref<Graphic> caret;      ///< a child of the label, anchored at its left
    Ref<Graphic> focusMark;  ///< shown while it has the focus
    Ref<Graphic> limitMark;  ///< shown while it is full

    const std::string& GetText() const { return text_; }
    /// Drops control characters and the letters from the first that would pass a limit, and notifies if it changes.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// It holds as many letters as it may, or refused the last that was typed or given.
    bool IsFull() const;

    /// Null if no field has the focus.
    static TextField* Focused() { return focused_; }
    bool IsFocused() const { return focused_ == this; }
    /// Does nothing unless it is running and interactable.
    void Focus();
    void Unfocus();

    void OnFieldsWritten() override { SetTextSilently(text_); }
    FIELDS(onChanged, onSubmit, onEndEdit, characterLimit, drawnByteLimit, accepts, label, placeholder, caret,
           focusMark, limitMark, text_)

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnUsed(const PointerEvent& event) override;

    void Apply(const TypingEvent& event);
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);
    void Replace(const std::u32string& codes, size_t caretAt);
    bool Allows(const std::u32string& codes) const;
    bool Fits(std::string_view text) const;
    /// Where the letters of the text begin and end, in characters typed: 0 first, and the count of them last.
    std::vector<size_t> LetterBounds() const;
    void DropFocus();
    void Show();
    void ShowCaret();
    float WidthOfFirst(size_t count) const;
    size_t DrawnBefore(size_t caretAt) const;

    static inline Ref<TextField> focused_;
    std::string text_;
    size_t caretAt_ = 0;    ///< in characters typed
    bool refused_ = false;  ///< since the text last became shorter
    // Where the caret stands in the drawn text, for the text and caret of the last frame: spelling costs.
    size_t drawnFor_ = std::string::npos, drawnCaretAt_ = 0;
    double blinkStart_ = 0;
};
