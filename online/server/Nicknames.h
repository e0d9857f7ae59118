#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/protocol/Protocol.h"

/// How the server reads the names that members give themselves, so that no two of them read alike.
namespace Nicknames {

/// For a name that holds nothing to show.
inline constexpr std::string_view kDefault = "Player";

/// The fewest letters of a name that a player may choose, as others will see it.
inline constexpr size_t kShortestName = 3;

/// The name as members are shown it: valid UTF-8 in composed form, of words of letters, accents, digits and the signs
/// that names use (those of a keyboard, and a few more such as a middle dot), with one plain space where it had a run
/// of any kind of spaces and none at its ends, and at most `size` bytes (`Protocol::kMaxNickname` unless given): the
/// most whole letters of it, as typed, that fit once written, so that twenty "张" are nine "zhāng" and not a tenth "z".
/// It holds only what the game's typeface draws (`DrawnLetters`): the letters of a script that it lacks are written in
/// Latin ones by sound
/// ("さくら" is "sakura"), and a dash, a quotation mark or a wide sign of an East Asian keyboard is the keyboard's own
/// ("Ann–Marie" is "Ann-Marie"). Anything else is left out: control, invisible and private-use characters, other
/// symbols, brackets and colons, an accent on no letter, a letter's accents past four or repeated, and the letters of
/// the few scripts that have no Latin spelling. `kDefault` when nothing is left. Cleaning a cleaned name changes
/// nothing.
std::string Cleaned(std::string_view name, size_t size = Protocol::kMaxNickname);

/// A text that a member names, such as a room, as the game can draw it: in composed form, with its signs and the
/// letters that the typeface lacks written as in a name, what it still cannot draw and the control and invisible
/// characters left out, one plain space for each run of spaces, and at most `size` bytes, cut as a name is.
std::string Drawable(std::string_view text, size_t size);

/// A text as a field draws it while it is typed: each run of what is not space as `Drawable` writes it, and the spaces
/// between as they were typed. So "Ann张伟 " shows as the room that it names will, "Ann zhāng wěi", and a space that
/// was just typed shows.
std::string Spelled(std::string_view text);

/// The letters of the name that members are shown for `name`, as a reader counts them: a letter and its accents are
/// one, a space none, and nothing left (`kDefault` in its stead) is none. "张伟", which they read "zhāng wěi", has 8.
size_t LetterCount(std::string_view name);

/// Whether a player may choose `name`: what the others will see of it has `kShortestName` letters or more. "张伟"
/// and "민준" ("minjun") may be chosen, "ab", "李" ("lǐ") and three spaces not.
bool IsLongEnough(std::string_view name);

/// What of `name` the others would not see, as a player is told it: "emoji", "Yi letters", "signs" and the like, each
/// once, in the order met. Empty when every letter typed shows in some letters of the name.
std::vector<std::string> Undrawn(std::string_view name);

/// What a reader makes of a cleaned name: equal for two names that differ only in case or in letters that look alike,
/// whatever their scripts, such as a Latin and a Cyrillic "A".
std::string Likeness(std::string_view name);

/// Reads ahead the rules by which `Cleaned` writes each script that the typeface lacks, which take a third of a second
/// or so, the first time only: so the first name of a script costs the member who gives it no more than the next.
void Prepare();

/// Shortens a cleaned name to at most `size` bytes, between two letters as a reader counts them (an accent stays with
/// its letter), and without a space at its end.
void Cut(std::string& name, size_t size);

}  // namespace Nicknames
