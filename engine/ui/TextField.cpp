#include "engine/ui/TextField.h"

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
    const size_t count = label->Block().Letters().size();
    for (caretAt_ = 0; caretAt_ < count && WidthOfFirst(caretAt_) + WidthOfFirst(caretAt_ + 1) < 2 * x;) ++caretAt_;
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
    if (label) label->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (focusMark) focusMark->SetEnabled(IsFocused());
    if (caret) caret->SetEnabled(IsFocused());
    if (label && !IsFocused()) label->GetWidget().SetPosition({});
}

void TextField::ShowCaret() {
    if (!label || !caret || !IsFocused()) return;
    const float x = WidthOfFirst(caretAt_);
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
