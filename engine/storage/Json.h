#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Result.h"

/// JSON for anything that can be a field (see FIELDS). Members keep their declared order, floats are written in the
/// shortest form that reads back, assets by resource name and handles by path. Events are left out.
namespace Json {

enum class Style {
    Stored,      ///< enums as numbers, vectors and colours as objects, on one line
    Pretty,      ///< the same, indented
    Inspection,  ///< enums as names, vectors and colours as arrays, on one line
};

/// A text of hand-written text that names something of a kind (`FieldRule::names`), to be looked up once all is read.
struct NameUse {
    std::string kind;  ///< as the rule gives it
    std::string path;  ///< of the member, as in "mission.racers.0.car"
    std::string name;
};

/// A value of stored text that did not fit its field.
struct Misfit {
    std::string description;  ///< names the value, as in "'seat.y' is left out: expected a number"
    bool lost = true;         ///< left out, rather than clamped or rounded to the nearest value that fits
};

struct ReadOptions {
    /// For hand-written text, where an unknown member is a typing mistake.
    bool rejectUnknown = false;
    /// Also for hand-written text: a record's REQUIRED members must be there. Stored text leaves this off, for a member
    /// missing there keeps its value, as any other does. With either of these two, a key given twice in one object is
    /// refused, as the mistake that it is, rather than read as its last value.
    bool requireListed = false;
    /// Also for hand-written text, where nothing needs them: "NaN", "Infinity" and "-Infinity" are refused as numbers.
    bool finiteOnly = false;
    /// Bytes of the longest text that a member may hold, for hand-written text: what is longer is a mistake.
    size_t longestText = SIZE_MAX;
    /// Also for hand-written text: each member of a record that declares RULES is held to its rule, a list by its
    /// length before any of it is read, and a record's required members are those of its rules as well as its REQUIRED.
    bool ruled = false;
    /// Where the texts that rules say name something are noted, if anywhere.
    std::vector<NameUse>* names = nullptr;
    /// For stored text, where one bad value must not lose the rest. When set, a value that does not fit its field no
    /// longer fails the read: a member's number beyond the field's range is clamped to it, a member's fraction for a
    /// whole number is rounded (halves away from zero), and anything else is left out (a member keeps its value, an
    /// entry of a list or map is dropped). Each is described here. Text that is not JSON, or whose outermost value is
    /// of the wrong kind, still fails.
    std::vector<Misfit>* misfits = nullptr;
    /// Points a handle at the object of that class at that path. Without it, only null reads as a handle.
    std::function<bool(RefBase&, std::string_view className, const std::string& path)> resolve;
};

std::string WriteValue(AnyValue value, Style style);
std::string WriteFields(const FieldList& fields, Style style);
/// Reads every style, and colours as "#RRGGBB[AA]". On failure the value may be partly written.
Status ReadValue(std::string_view text, AnyValue value, const ReadOptions& options = {});
/// The same for one member, named by a path such as "presets.0.angularDrag". With `ReadOptions::ruled`, the value is
/// held to the rule of its member, as in the text of the whole: `topRules` are those of the record whose `fields` these
/// are.
Status ReadMember(std::string_view text, const FieldList& fields, std::string_view path, const ReadOptions& options,
                  std::span<const FieldRule> topRules = {});

template <class T>
std::string Write(const T& value, Style style = Style::Stored) {
    return WriteValue(AnyValue::Of(const_cast<T&>(value)), style);
}

/// Absent members keep their values and unknown ones are ignored. On failure nothing changes.
template <class T>
Status Read(std::string_view text, T& value, const ReadOptions& options = {}) {
    // A copy only tries the text out: it lacks what copying drops, such as an event's subscribers.
    T trial = value;
    const size_t known = options.misfits ? options.misfits->size() : 0;
    if (Status tried = ReadValue(text, AnyValue::Of(trial), options); !tried) return tried;
    if (options.misfits) options.misfits->resize(known);  // or the second reading would tell them again
    return ReadValue(text, AnyValue::Of(value), options);
}

}  // namespace Json
