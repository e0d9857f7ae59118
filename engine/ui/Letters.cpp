#include "engine/ui/Letters.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/ui/Utf8.h"

std::vector<size_t> Letters::Ends(std::string_view text) {
    std::vector<size_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    // Made once: a break iterator reads its rules when it is made, and each text sets it anew.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* view = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (breaks && U_SUCCESS(status)) {
        breaks->setText(view, status);
        for (int32_t end = breaks->next(); U_SUCCESS(status) && end != icu::BreakIterator::DONE; end = breaks->next())
            ends.push_back(static_cast<size_t>(end));
    }
    utext_close(view);
    if (U_FAILURE(status) || !breaks) {
        // Without the rules, each character is a letter.
        ends.clear();
        for (size_t at = 0; at < text.size();) {
            Utf8::Next(text, at);
            ends.push_back(at);
        }
    }
    return ends;
}

size_t Letters::Count(std::string_view text) { return Ends(text).size(); }

std::string_view Letters::First(std::string_view text, size_t count) {
    if (count == 0) return text.substr(0, 0);
    const std::vector<size_t> ends = Ends(text);
    return count < ends.size() ? text.substr(0, ends[count - 1]) : text;
}
