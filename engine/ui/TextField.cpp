#include "engine/ui/TextField.h"

#include "engine/core/Services.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace {

constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretRoom = 3;  // canvas units

std::u32string Printable(std::string_view text) {
    std::u32string codes = Utf8::Decode(text);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7F; });
    return codes;
}

}  // namespace

std::string TextField::Drawn(std::string_view text, bool bold) {
    Fonts& fonts = Service<Fonts>();
    const auto spell = Service<Spelling>().spell;
    const auto lacks = [&](char32_t code) { return fonts.Find(code, bold).index == 0; };
    const std::u32string codes = Utf8::Decode(text);
    std::u32string drawn;
    for (size_t at = 0; at < codes.size();) {
        const size_t end = std::ranges::find_if(codes.begin() + at, codes.end(), lacks) - codes.begin();
        drawn.append(codes, at, end - at);
        at = std::find_if_not(codes.begin() + end, codes.end(), lacks) - codes.begin();
        if (at == end || !spell) continue;
        // What the spelling still leaves undrawn is left out, so that whatever it writes no letter is a box.
        std::u32string spelled = Utf8::Decode(spell(Utf8::Encode(std::u32string_view(codes).substr(end, at - end))));
        std::erase_if(spelled, lacks);
        drawn += spelled;
    }
    return Utf8::Encode(drawn);
}

void TextField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextSilently(text);
    if (text_ != before) onChanged(std::string(text_));
}

void TextField::SetTextSilently(std::string_view text) {
    std::u32string codes = Printable(text);
    if (characterLimit > 0) codes = codes.substr(0, characterLimit);
    if (codes != Utf8::Decode(text_)) caretAt_ = codes.size();
    text_ = Utf8::Encode(codes);
    Show();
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
    // Between the two characters typed whose places in the drawn text are nearest. Places grow along the text, and
    // each costs a spelling of the text before it, so they are searched by halves.
    const auto place = [&](size_t caretAt) { return WidthOfFirst(DrawnBefore(caretAt)); };
    size_t low = 0, high = Utf8::Decode(text_).size();
    while (low < high)
        if (const size_t middle = (low + high) / 2; place(middle) + place(middle + 1) < 2 * x)
            low = middle + 1;
        else
            high = middle;
    caretAt_ = low;
}

void TextField::Apply(const TypingEvent& event) {
    using Kind = TypingEvent::Kind;
    const size_t count = Utf8::Decode(text_).size();
    blinkStart_ = Clock::RealTime();
    switch (event.kind) {
        case Kind::Text: return Insert(event.text);
        case Kind::Backspace: return Erase(caretAt_ - 1);
        case Kind::Delete: return Erase(caretAt_);
        case Kind::Left: caretAt_ -= caretAt_ > 0; return;
        case Kind::Right: caretAt_ += caretAt_ < count; return;
        case Kind::Home: caretAt_ = 0; return;
        case Kind::End: caretAt_ = count; return;
        case Kind::Cancel: return Unfocus();
        case Kind::Submit: Unfocus(); return onSubmit(std::string(text_));
    }
}

void TextField::Insert(std::string_view typed) {
    for (const char32_t code : Printable(typed))
        if (const auto codes = Utf8::Decode(text_).insert(caretAt_, 1, code); Allows(codes))
            Replace(codes, caretAt_ + 1);
}

void TextField::Erase(size_t index) {
    if (std::u32string codes = Utf8::Decode(text_); index < codes.size()) Replace(codes.erase(index, 1), index);
}

void TextField::Replace(const std::u32string& codes, size_t caretAt) {
    text_ = Utf8::Encode(codes);
    caretAt_ = caretAt;
    Show();
    onChanged(std::string(text_));
}

bool TextField::Allows(const std::u32string& codes) const {
    if (characterLimit > 0 && std::ssize(codes) > characterLimit) return false;
    if (accepts == Accepts::Anything) return true;
    return codes.find_first_not_of(U"0123456789.", codes.starts_with(U'-')) == codes.npos &&
           std::ranges::count(codes, U'.') <= (accepts == Accepts::Number);
}

void TextField::Show() {
    blinkStart_ = Clock::RealTime();
    drawnFor_ = std::string::npos;
    if (label) label->SetText(Drawn(text_, label->Style().bold));
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (focusMark) focusMark->SetEnabled(IsFocused());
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
