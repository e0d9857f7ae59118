#include "engine/ui/TextField.h"

#include "engine/core/Services.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Letters.h"
#include "engine/ui/Utf8.h"

namespace {

constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretRoom = 3;  // canvas units

std::u32string Printable(std::string_view text) {
    std::u32string codes = Utf8::Decode(text);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7F; });
    return codes;
}

/// Where the letters of the text begin and end, in characters: 0 first, and the count of them last.
std::vector<size_t> BoundsOf(std::string_view text) {
    std::vector<size_t> bounds{0};
    size_t at = 0, characters = 0;
    for (const size_t end : Letters::Ends(text)) {
        for (; at < end; ++characters) Utf8::Next(text, at);
        bounds.push_back(characters);
    }
    return bounds;
}

}  // namespace

std::string TextField::Drawn(std::string_view text, bool bold) {
    Fonts& fonts = Service<Fonts>();
    const auto spell = Service<Spelling>().spell;
    // What the spelling still leaves undrawn is left out, so that whatever it writes no letter is a box.
    std::u32string drawn = Utf8::Decode(spell ? spell(text) : text);
    std::erase_if(drawn, [&](char32_t code) { return fonts.Find(code, bold).index == 0; });
    return Utf8::Encode(drawn);
}

void TextField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextSilently(text);
    if (text_ != before) onChanged(std::string(text_));
}

void TextField::SetTextSilently(std::string_view text) {
    const std::string printable = Utf8::Encode(Printable(text));
    std::string_view kept = printable;
    refused_ = !Fits(kept);
    if (refused_) {
        // The most whole letters that fit. A letter more never makes the text shorter, in letters or as drawn.
        const std::vector<size_t> ends = Letters::Ends(printable);
        size_t low = 0, high = ends.size();
        while (low < high)
            if (const size_t middle = (low + high + 1) / 2; Fits(kept.substr(0, ends[middle - 1])))
                low = middle;
            else
                high = middle - 1;
        kept = kept.substr(0, low > 0 ? ends[low - 1] : 0);
    }
    const std::u32string codes = Utf8::Decode(kept);
    // The same text may have been written over the old one, as a saved field is, with the caret past its end.
    caretAt_ = codes != Utf8::Decode(text_) ? codes.size() : std::min(caretAt_, codes.size());
    text_ = Utf8::Encode(codes);
    Show();
}

bool TextField::IsFull() const {
    return refused_ || (characterLimit > 0 && std::ssize(Letters::Ends(text_)) >= characterLimit);
}

void TextField::Focus() {
    if (IsFocused() || !IsRunning() || !IsInteractable()) return;
    if (focused_) focused_->Unfocus();
    focused_ = this;
    Input::CaptureKeys(*this);
    caretAt_ = Utf8::Decode(text_).size();
    Show();
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    DropFocus();
    onEndEdit(std::string(text_));
}

void TextField::DropFocus() {
    focused_ = nullptr;
    Input::ReleaseKeys(*this);
    Show();
}

void TextField::OnFrame() {
    Interactive::OnFrame();
    if (!IsFocused()) return;
    if (!IsInteractable()) return Unfocus();
    for (const TypingEvent& event : Input::Typing())
        if (IsFocused()) Apply(event);
    ShowCaret();
}

void TextField::OnDisable() {
    Interactive::OnDisable();
    if (IsFocused()) DropFocus();
}

void TextField::OnUsed(const PointerEvent& event) {
    Focus();
    if (!label) return;
    const float x = label->GetWidget().FromScreen(event.position).x - label->GetWidget().LocalRect().min.x;
    // Between the two letters whose places in the drawn text are nearest. Places grow along the text, and each costs
    // a spelling of the text before it, so they are searched by halves.
    const std::vector<size_t> bounds = LetterBounds();
    const auto place = [&](size_t letter) { return WidthOfFirst(DrawnBefore(bounds[letter])); };
    size_t low = 0, high = bounds.size() - 1;
    while (low < high)
        if (const size_t middle = (low + high) / 2; place(middle) + place(middle + 1) < 2 * x)
            low = middle + 1;
        else
            high = middle;
    caretAt_ = bounds[low];
}

void TextField::Apply(const TypingEvent& event) {
    using Kind = TypingEvent::Kind;
    const std::vector<size_t> bounds = LetterBounds();
    const size_t count = bounds.back();
    const auto after = std::ranges::upper_bound(bounds, caretAt_);
    const size_t letterAfter = after == bounds.end() ? count : *after;
    const size_t letterBefore = caretAt_ == 0 ? 0 : *std::prev(std::ranges::lower_bound(bounds, caretAt_));
    blinkStart_ = Clock::RealTime();
    switch (event.kind) {
        case Kind::Text: return Insert(event.text);
        // A letter typed in parts is taken back in parts: "மூ" becomes "ம".
        case Kind::Backspace: return caretAt_ > 0 ? Erase(caretAt_ - 1, caretAt_) : void();
        case Kind::Delete: return caretAt_ < count ? Erase(caretAt_, letterAfter) : void();
        case Kind::Left: caretAt_ = letterBefore; return;
        case Kind::Right: caretAt_ = letterAfter; return;
        case Kind::Home: caretAt_ = 0; return;
        case Kind::End: caretAt_ = count; return;
        case Kind::Cancel: return Unfocus();
        case Kind::Submit: Unfocus(); return onSubmit(std::string(text_));
    }
}

void TextField::Insert(std::string_view typed) {
    // A full field takes nothing more until something is erased, so that no letter stands after one that it refused.
    if (refused_) return Show();
    // Letter by letter, so that a letter is refused whole.
    const std::string printable = Utf8::Encode(Printable(typed));
    std::u32string codes = Utf8::Decode(text_);
    size_t caretAt = caretAt_, start = 0;
    for (const size_t end : Letters::Ends(printable)) {
        const std::u32string letter = Utf8::Decode(std::string_view(printable).substr(start, end - start));
        start = end;
        std::u32string longer = codes;
        longer.insert(caretAt, letter);
        if (!Allows(longer)) continue;
        if (const std::string written = Utf8::Encode(longer); !Fits(written)) {
            // A letter typed in parts goes whole: a "क" and then a "ृ" that would pass the limit leave neither.
            const std::vector<size_t> bounds = BoundsOf(Utf8::Encode(codes));
            if (Letters::Count(written) == bounds.size() - 1 && caretAt > 0) {
                const size_t letterStart = *std::prev(std::ranges::lower_bound(bounds, caretAt));
                codes.erase(letterStart, caretAt - letterStart);
                caretAt = letterStart;
            }
            refused_ = true;
            break;
        }
        codes = std::move(longer);
        caretAt += letter.size();
    }
    if (codes != Utf8::Decode(text_))
        Replace(codes, caretAt);
    else
        Show();
}

void TextField::Erase(size_t from, size_t to) {
    refused_ = false;
    Replace(Utf8::Decode(text_).erase(from, to - from), from);
}

void TextField::Replace(const std::u32string& codes, size_t caretAt) {
    text_ = Utf8::Encode(codes);
    caretAt_ = caretAt;
    Show();
    onChanged(std::string(text_));
}

bool TextField::Allows(const std::u32string& codes) const {
    if (accepts == Accepts::Anything) return true;
    return codes.find_first_not_of(U"0123456789.", codes.starts_with(U'-')) == codes.npos &&
           std::ranges::count(codes, U'.') <= (accepts == Accepts::Number);
}

bool TextField::Fits(std::string_view text) const {
    if (characterLimit > 0 && std::ssize(Letters::Ends(text)) > characterLimit) return false;
    return drawnByteLimit <= 0 || std::ssize(Drawn(text, label && label->Style().bold)) <= drawnByteLimit;
}

std::vector<size_t> TextField::LetterBounds() const { return BoundsOf(text_); }

void TextField::Show() {
    blinkStart_ = Clock::RealTime();
    drawnFor_ = std::string::npos;
    if (label) label->SetText(Drawn(text_, label->Style().bold));
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (focusMark) focusMark->SetEnabled(IsFocused());
    if (limitMark) limitMark->SetEnabled(IsFull());
    if (caret) caret->SetEnabled(IsFocused());
    if (label && !IsFocused()) label->GetWidget().SetPosition({});
}

void TextField::ShowCaret() {
    if (!label || !caret || !IsFocused()) return;
    if (std::exchange(drawnFor_, caretAt_) != caretAt_) drawnCaretAt_ = DrawnBefore(caretAt_);
    const float x = WidthOfFirst(drawnCaretAt_);
    caret->SetEnabled(std::fmod(Clock::RealTime() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
    caret->GetWidget().SetPosition({x, 0});

    // A long text moves just enough to keep the caret in view.
    Widget& text = label->GetWidget();
    const float room = label->Object().Parent()->Get<Widget>()->Size().x - kCaretRoom;
    const float shift = Clamp(text.Position().x, -x, room - x);
    text.SetPosition({Clamp(shift, std::min(room - text.Size().x, 0.f), 0), 0});
}

float TextField::WidthOfFirst(size_t count) const {
    const TextBlock& block = label->Block();
    float ems = 0;
    for (size_t i = 0; i < std::min(count, block.Letters().size()); ++i) ems += block.Letters()[i].advance;
    return ems * block.FontSize();
}

size_t TextField::DrawnBefore(size_t caretAt) const {
    if (caretAt >= Utf8::Decode(text_).size()) return label->Block().Letters().size();
    const std::u32string typed = Utf8::Decode(text_).substr(0, caretAt);
    return std::min(Utf8::Decode(Drawn(Utf8::Encode(typed), label->Style().bold)).size(),
                    label->Block().Letters().size());
}
