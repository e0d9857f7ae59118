#include "online/server/Nicknames.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <memory>
#include <mutex>
#include <utility>

#include "online/protocol/Protocol.h"
#include "online/server/DrawnLetters.h"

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

/// What the game's typeface draws.
const icu::UnicodeSet& Drawn() {
    static const icu::UnicodeSet drawn = [] {
        icu::UnicodeSet set;
        for (const auto [first, last] : DrawnLetters::Ranges())
            set.add(static_cast<UChar32>(first), static_cast<UChar32>(last));
        set.freeze();
        return set;
    }();
    return drawn;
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
        // Every letter and accent that the typeface draws, some of which are no longer written but spell the letters
        // of a script that it lacks ("ǝ" in "ኤልያስ", "elǝyās"): so a name and a text spell alike, and the name
        // cleaned again stays as it is.
        icu::UnicodeSet drawn(icu::UnicodeString(u"[[:L:][:M:]]"), status);
        set.addAll(drawn.retainAll(Drawn()));
        for (const char16_t mark : std::u16string_view(u"()[]:")) set.remove(mark);
        set.freeze();
        return set;
    }();
    return characters;
}

/// The sign of a keyboard that a reader takes a sign for, which a name would lose otherwise: any dash and the minus
/// are a hyphen, the other single and double quotation marks are the keyboard's (the closing single one, which is an
/// apostrophe, stays), and the wide letters, digits and signs that an East Asian keyboard types are the narrow ones.
UChar32 Plain(UChar32 code) {
    if (code >= 0xFF01 && code <= 0xFF5E) return code - 0xFEE0;
    if (u_charType(code) == U_DASH_PUNCTUATION || code == 0x2212 || code == 0x2043) return u'-';
    switch (code) {
        case 0x2018:
        case 0x201A:
        case 0x201B:
        case 0x2032:
        case 0x2035: return u'\'';
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
        case 0x2033:
        case 0x2036: return u'"';
        default: return code;
    }
}

bool IsMark(UChar32 code) { return U_GET_GC_MASK(code) & (U_GC_MN_MASK | U_GC_ME_MASK); }

/// The characters of `allowed` in `text`, in words apart by one plain space, and with no accent on nothing.
icu::UnicodeString Words(const icu::UnicodeString& text, const icu::UnicodeSet& allowed) {
    icu::UnicodeString kept;
    bool spaceOwed = false;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 code = Plain(text.char32At(at));
        if (u_isUWhiteSpace(code)) {
            spaceOwed = !kept.isEmpty();
        } else if (allowed.contains(code) && !(IsMark(code) && (kept.isEmpty() || spaceOwed))) {
            if (std::exchange(spaceOwed, false)) kept.append(u' ');
            kept.append(code);
        }
    }
    return kept;
}

/// Writes the letters that the typeface lacks in Latin ones, as a reader of both would: "さくら" as "sakura". Null
/// where ICU lacks the rules.
std::unique_ptr<icu::Transliterator> Romaniser(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance(icu::UnicodeString(id, -1, US_INV), UTRANS_FORWARD, status));
    if (U_FAILURE(status)) return nullptr;
    // What the typeface draws stays as it was: Ирина is no "Irina".
    icu::UnicodeSet* lacked = Drawn().cloneAsThawed();
    lacked->complement().freeze();
    made->adoptFilter(lacked);
    return made;
}

/// The name with what the typeface lacks written in letters that it has, where there is a way: first by sound in
/// Latin letters ("محمد" is "mḥmd"), then, for the Latin ones that it still lacks, in their plain letters, and a digit
/// of any script as the digit.
icu::UnicodeString Romanised(icu::UnicodeString text) {
    // A transliterator keeps its state as it works, and reads the rules of a script when it first meets one.
    static std::mutex busy;
    static const std::unique_ptr<icu::Transliterator> bySound = Romaniser("Any-Latin");
    static const std::unique_ptr<icu::Transliterator> plainly = Romaniser("Latin-ASCII");
    {
        const std::lock_guard lock(busy);
        if (bySound) bySound->transliterate(text);
        if (plainly) plainly->transliterate(text);
    }
    icu::UnicodeString written;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 code = text.char32At(at);
        const bool lackedDigit = u_charType(code) == U_DECIMAL_DIGIT_NUMBER && !Drawn().contains(code);
        written.append(lackedDigit ? static_cast<UChar32>(u'0' + u_charDigitValue(code)) : code);
    }
    return written;
}

/// A composed text with the letters that the typeface has only as a letter and its accents apart written so.
icu::UnicodeString Fitted(const icu::UnicodeString& text) {
    icu::UnicodeString fitted;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 code = text.char32At(at);
        if (Drawn().contains(code)) {
            fitted.append(code);
        } else {
            const icu::UnicodeString parts = Decomposed(icu::UnicodeString(code));
            if (Drawn().containsAll(parts)) fitted.append(parts);
        }
    }
    return fitted;
}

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

namespace {

/// The characters of `allowed` in `text` and the letters that they stand for by sound where the typeface lacks them,
/// in words, composed, and with no more accents than a letter may bear.
std::string Written(std::string_view text, const icu::UnicodeSet& allowed) {
    // What is not UTF-8 becomes a replacement character, which is no letter.
    icu::UnicodeString kept = Words(Composed(Decoded(text)), allowed);
    if (!Drawn().containsAll(kept)) {
        // A copy of a frozen set is frozen, and would ignore what it is told to retain.
        const std::unique_ptr<icu::UnicodeSet> drawnAllowed(allowed.cloneAsThawed());
        drawnAllowed->retainAll(Drawn());
        kept = Words(Composed(Romanised(kept)), *drawnAllowed);
    }
    return Encoded(Fitted(Composed(WithFewMarks(Decomposed(kept)))));
}

/// What a text that is not a name may hold: all but the control, invisible, private-use and unassigned characters.
const icu::UnicodeSet& Visible() {
    static const icu::UnicodeSet visible = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeSet set(icu::UnicodeString(u"[^[:Cc:][:Cf:][:Co:][:Cn:][:Cs:]]"), status);
        set.freeze();
        return set;
    }();
    return visible;
}

/// Where a reader's letters begin and end, an accent with its letter; null where ICU lacks the rules.
std::unique_ptr<icu::BreakIterator> LetterBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> letters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(letters) : nullptr;
}

/// Where each letter of `text` ends, as a reader counts them.
std::vector<int32_t> LetterEnds(const icu::UnicodeString& text) {
    std::vector<int32_t> ends;
    if (const std::unique_ptr<icu::BreakIterator> letters = LetterBreaks()) {
        letters->setText(text);
        for (int32_t end = letters->next(); end != icu::BreakIterator::DONE; end = letters->next()) ends.push_back(end);
    } else {
        // Without the rules, each character is a letter.
        for (int32_t at = 0; at < text.length();) ends.push_back(at = text.moveIndex32(at, 1));
    }
    return ends;
}

/// `Written`, of the most whole letters of `text` that fit in `size` bytes once written: so that a cut falls between
/// two letters as typed, and never inside what spells one ("张" is all of "zhāng" or nothing of it).
std::string WrittenWithin(std::string_view text, const icu::UnicodeSet& allowed, size_t size) {
    std::string written = Written(text, allowed);
    if (written.size() <= size) return written;
    const icu::UnicodeString typed = Decoded(text);
    const std::vector<int32_t> ends = LetterEnds(typed);
    const auto first = [&](size_t count) {
        return count == 0 ? std::string() : Written(Encoded(typed.tempSubString(0, ends[count - 1])), allowed);
    };
    // A letter more never writes a shorter text, so the most that fit are found by halves.
    size_t low = 0, high = ends.size();
    while (low < high)
        if (const size_t middle = (low + high + 1) / 2; first(middle).size() <= size)
            low = middle;
        else
            high = middle - 1;
    written = first(low);
    Nicknames::Cut(written, size);  // should a spelling of fewer letters be longer after all
    return written;
}

/// The name as members are shown it, empty where nothing of it is left.
std::string Shown(std::string_view name, size_t size) { return WrittenWithin(name, NameCharacters(), size); }

}  // namespace

std::string Nicknames::Cleaned(std::string_view name, size_t size) {
    std::string cleaned = Shown(name, size);
    return cleaned.empty() ? std::string(kDefault) : cleaned;
}

size_t Nicknames::LetterCount(std::string_view name) {
    const icu::UnicodeString text = Decoded(Shown(name, Protocol::kMaxNickname));
    size_t count = 0;
    if (const std::unique_ptr<icu::BreakIterator> letters = LetterBreaks()) {
        letters->setText(text);
        for (int32_t start = 0, end = letters->next(); end != icu::BreakIterator::DONE;
             start = end, end = letters->next())
            count += !u_isUWhiteSpace(text.char32At(start));
    }
    return count;
}

bool Nicknames::IsLongEnough(std::string_view name) { return LetterCount(name) >= kShortestName; }

std::string Nicknames::Drawable(std::string_view text, size_t size) { return WrittenWithin(text, Visible(), size); }

std::vector<std::string> Nicknames::Undrawn(std::string_view name) {
    std::vector<std::string> kinds;
    const icu::UnicodeString typed = Composed(Decoded(name));
    int32_t start = 0;
    for (const int32_t end : LetterEnds(typed)) {
        const icu::UnicodeString letter = typed.tempSubString(start, end - start);
        const UChar32 code = letter.char32At(0);
        start = end;
        if (u_isUWhiteSpace(code) || !Written(Encoded(letter), NameCharacters()).empty()) continue;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(code, &status);
        const auto decomposition = u_getIntPropertyValue(code, UCHAR_DECOMPOSITION_TYPE);
        std::string kind = "signs";
        if (u_hasBinaryProperty(code, UCHAR_EXTENDED_PICTOGRAPHIC) ||
            u_hasBinaryProperty(code, UCHAR_REGIONAL_INDICATOR))
            kind = "emoji";
        else if (decomposition != U_DT_NONE && decomposition != U_DT_CANONICAL)
            kind = "styled letters";  // "𝕳", which is an "H" of a kind that the typeface lacks
        else if (U_SUCCESS(status) && script > USCRIPT_INHERITED)
            kind = fmt::format("{} letters", uscript_getName(script));
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(std::move(kind));
    }
    return kinds;
}

std::string Nicknames::Spelled(std::string_view text) {
    std::string spelled;
    const icu::UnicodeString typed = Decoded(text);
    for (int32_t at = 0; at < typed.length();) {
        int32_t end = at;
        const bool space = u_isUWhiteSpace(typed.char32At(at));
        while (end < typed.length() && u_isUWhiteSpace(typed.char32At(end)) == space) end = typed.moveIndex32(end, 1);
        const icu::UnicodeString run = typed.tempSubString(at, end - at);
        spelled += space ? Encoded(run) : Written(Encoded(run), Visible());
        at = end;
    }
    return spelled;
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
    const std::unique_ptr<icu::BreakIterator> letters = LetterBreaks();
    if (!letters) {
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

void Nicknames::Prepare() {
    // A letter of each script that a name may hold and the typeface lacks.
    icu::UnicodeString sample;
    icu::UnicodeSet lacked(NameCharacters());
    lacked.removeAll(Drawn());
    std::set<UScriptCode> seen;
    for (int32_t range = 0; range < lacked.getRangeCount(); ++range)
        for (UChar32 code = lacked.getRangeStart(range); code <= lacked.getRangeEnd(range); ++code) {
            UErrorCode status = U_ZERO_ERROR;
            if (u_isalpha(code) && seen.insert(uscript_getScript(code, &status)).second) sample.append(code);
        }
    Romanised(sample);
}
