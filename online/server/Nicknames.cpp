#include "online/server/Nicknames.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <utility>

#include "online/protocol/Protocol.h"

namespace {

icu::UnicodeString Decoded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Encoded(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Drawn as nothing, or as a break in the line. Spaces are read apart from these.
bool IsInvisible(UChar32 code) {
    const int8_t category = u_charType(code);
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_LINE_SEPARATOR ||
           category == U_PARAGRAPH_SEPARATOR || category == U_SURROGATE ||
           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// One letter may be written as a letter and its accent or as one character: the second way is kept.
icu::UnicodeString Composed(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composition = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString composed = composition->normalize(text, status);
    return U_SUCCESS(status) ? composed : text;
}

/// Opened once: it reads its tables of look-alike letters, and serves every thread.
const USpoofChecker* LookAlikes() {
    static const icu::LocalUSpoofCheckerPointer checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUSpoofCheckerPointer opened(uspoof_open(&status));
        if (U_FAILURE(status)) opened.adoptInstead(nullptr);
        return opened;
    }();
    return checker.getAlias();
}

/// The text with each letter replaced by the one that stands for all that look like it.
icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    if (const USpoofChecker* checker = LookAlikes())
        uspoof_getSkeletonUnicodeString(checker, 0, text, skeleton, &status);
    return LookAlikes() && U_SUCCESS(status) ? skeleton : text;
}

}  // namespace

std::string Nicknames::Cleaned(std::string_view name) {
    const icu::UnicodeString decoded = Decoded(name);  // what is not UTF-8 becomes a replacement character
    icu::UnicodeString kept;
    bool spaceOwed = false;
    for (int32_t at = 0; at < decoded.length(); at = decoded.moveIndex32(at, 1)) {
        const UChar32 code = decoded.char32At(at);
        if (u_isUWhiteSpace(code)) {
            spaceOwed = !kept.isEmpty();
        } else if (!IsInvisible(code)) {
            if (std::exchange(spaceOwed, false)) kept.append(u' ');
            kept.append(code);
        }
    }
    std::string cleaned = Encoded(Composed(kept));
    Cut(cleaned, Protocol::kMaxNickname);
    return cleaned.empty() ? std::string(kDefault) : cleaned;
}

std::string Nicknames::Likeness(std::string_view name) {
    // A skeleton keeps case, and folding it can make letters that have look-alikes of their own, such as "m".
    icu::UnicodeString skeleton = Skeleton(Decoded(name));
    skeleton.foldCase();
    return Encoded(Skeleton(skeleton));
}

void Nicknames::Cut(std::string& name, size_t size) {
    if (name.size() <= size) return;
    const icu::UnicodeString text = Decoded(name);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> letters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        Protocol::CutText(name, size);
    } else {
        letters->setText(text);
        int32_t kept = 0;
        size_t bytes = 0;
        for (int32_t end = letters->next(); end != icu::BreakIterator::DONE; kept = end, end = letters->next()) {
            for (int32_t at = kept; at < end; at = text.moveIndex32(at, 1)) bytes += U8_LENGTH(text.char32At(at));
            if (bytes > size) break;
        }
        name = Encoded(text.tempSubString(0, kept));
    }
    if (name.ends_with(' ')) name.pop_back();
}
