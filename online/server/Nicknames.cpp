#include "online/server/Nicknames.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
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

icu::UnicodeString Normalized(const icu::UnicodeString& text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString normalized = normalizer->normalize(text, status);
    return U_SUCCESS(status) ? normalized : text;
}

/// One letter may be written as a letter and its accent or as one character: the second way is kept.
icu::UnicodeString Composed(const icu::UnicodeString& text) {
    return Normalized(text, icu::Normalizer2::getNFCInstance);
}

/// Each accent apart from its letter.
icu::UnicodeString Decomposed(const icu::UnicodeString& text) {
    return Normalized(text, icu::Normalizer2::getNFDInstance);
}

/// The letters, marks and digits of the scripts in use today, and the few signs that they write in names, as the
/// general profile for identifiers has them, and the signs of a keyboard, which players use in names ("xX_Rex_Xx");
/// a name is made of these, word by word. That leaves out what a font may draw as anything it likes (the private-use
/// code points: the regular typeface draws some as digits, and the icon font's are icons), unassigned code points,
/// other symbols and digits ("²", "①"), and brackets, so that no name carries the marks that the game writes beside
/// names, "[HOST]", "(You)" and the server's number "(2)". Nor does a name hold a colon, which ends the sender's name
/// in a chat line.
const icu::UnicodeSet& NameCharacters() {
    static const icu::UnicodeSet characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet set(u'!', u'~');
        if (const icu::UnicodeSet* recommended = uspoof_getRecommendedUnicodeSet(&status)) set.addAll(*recommended);
        if (const icu::UnicodeSet* signs = uspoof_getInclusionUnicodeSet(&status)) set.addAll(*signs);
        for (const char16_t mark : std::u16string_view(u"()[]:")) set.remove(mark);
        set.freeze();
        return set;
    }();
    return characters;
}

bool IsMark(UChar32 code) { return U_GET_GC_MASK(code) & (U_GC_MN_MASK | U_GC_ME_MASK); }

/// A letter bears at most this many accents, none of them twice, and an accent bears on a letter: more are drawn
/// over each other, and would make a name that no reader can tell from the letter alone.
constexpr int kMostMarks = 4;

/// Drops the accents past those that a letter may bear, in a text where each accent stands apart from its letter.
icu::UnicodeString WithFewMarks(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    icu::UnicodeString marks;  // on the letter before
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 code = text.char32At(at);
        if (!IsMark(code)) {
            marks.remove();
            kept.append(code);
        } else if (marks.countChar32() < kMostMarks && marks.indexOf(code) < 0) {
            marks.append(code);
            kept.append(code);
        }
    }
    return kept;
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
    // What is not UTF-8 becomes a replacement character, which is no letter.
    const icu::UnicodeString decoded = Composed(Decoded(name));
    icu::UnicodeString kept;
    bool spaceOwed = false;
    for (int32_t at = 0; at < decoded.length(); at = decoded.moveIndex32(at, 1)) {
        const UChar32 code = decoded.char32At(at);
        if (u_isUWhiteSpace(code)) {
            spaceOwed = !kept.isEmpty();
        } else if (NameCharacters().contains(code) && !(IsMark(code) && (kept.isEmpty() || spaceOwed))) {
            if (std::exchange(spaceOwed, false)) kept.append(u' ');
            kept.append(code);
        }
    }
    std::string cleaned = Encoded(Composed(WithFewMarks(Decomposed(kept))));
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
