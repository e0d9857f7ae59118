#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Fields.h"
#include "engine/storage/Resources.h"

/// The fields of the files that the recipe (docs/extending.md) invites people to write, as their records declare them:
/// the recipe's tables are made from them, and a walk tries every value that matters of every one of them.
class Drive;

namespace FieldWalk {

using Node = nlohmann::json;

/// One member of a file at any depth, as "mission.racers[].car": the car of each racer.
struct Row {
    std::string path;  ///< members joined by dots, with "[]" after a list for each of its entries
    std::string name;  ///< its own, the last of the path
    const ValueType* type = nullptr;
    const ValueType* record = nullptr;  ///< that holds it
    const FieldRule* rule = nullptr;    ///< null where its record declares none
    /// Of a vector, or of the vectors of a list: each component's own rule, or null.
    std::vector<const FieldRule*> components;
    std::string letters;  ///< of those components, as "xyz"
    bool required = false;
    std::string defaults;                  ///< as hand-written text, when it is not required
    std::string typeText;                  ///< as the recipe names it, as "list of [x, y]"
    Node entry;                            ///< of a list: an entry of defaults, as hand-written text
    const ValueType* innermost = nullptr;  ///< through lists and optionals
    int depth = 0;                         ///< of lists, to the innermost
};

/// A kind of file that the recipe invites, its shipped files, and its members.
struct Kind {
    std::string name;                ///< of its table: "CarShapes", "Cars", "Missions/Race", "CityLayout", ...
    std::vector<std::string> files;  ///< its shipped files, as "CarShapes/Coupe", in the registry's order
    /// Those whose every member the walk changes: one of each sort, a car to drive and a traffic car.
    std::vector<std::string> walked;
    std::vector<Row> rows;
};

/// Every kind that the recipe invites, with the content registered on the shipped assets (in a TestWorld).
std::vector<Kind> InvitedKinds();

/// Every member of the record, in the order of its FIELDS, each followed by those inside it. `record` is changed: each
/// list in it is given entries of defaults, to walk into.
std::vector<Row> RowsOf(AnyValue record);

/// What holds for a member, in the recipe's words: its range, its length, what it names.
std::string Holds(const Row& row);

/// The recipe's tables, by the names that their markers give: "<!-- fields: NAME -->" ... "<!-- end of fields -->".
/// "Missions" holds what every kind of mission has, and "Missions/<kind>" what that kind adds.
std::vector<std::pair<std::string, std::string>> Tables(const std::vector<Kind>& kinds);
/// The text with each table between its markers made anew; `absent` gets the names of tables that have no markers.
std::string WithTables(std::string text, const std::vector<std::pair<std::string, std::string>>& tables,
                       std::vector<std::string>* absent = nullptr);

/// Each member without its rule, as "CarShapes: patches[].round", each component of a vector held to no range, its
/// own or its member's, as "CarShapes: halfWidth.y", and each rule that names no member.
std::vector<std::string> Unruled(const std::vector<Kind>& kinds);

/// One more change to a file than a case's own: the value at a JSON pointer, or the member there left out.
struct Edit {
    std::string pointer;  ///< "" is the whole file, which a value replaces
    Node value;           ///< discarded for one left out
};

/// One value of one member of one file, or a shape of the file: a list reordered or given another entry, or several
/// members changed at once.
struct Case {
    std::string file;                  ///< "CarShapes/Coupe"
    std::string field;                 ///< as an error names it: "patches.0.count"
    std::string change;                ///< what was done, as "1e9" or "left out"
    std::shared_ptr<const Node> base;  ///< the file that it changes
    std::string pointer;               ///< to the member changed, as "/patches/0/count"
    Node value;                        ///< discarded for one left out
    /// Of a value at a bound of its own rule, which the reader must take: the rule's range in its words.
    std::string bound;
    /// Of a change to the city's shape: the player drives from the first place towards the second, over what changed.
    std::optional<std::pair<Vec2, Vec2>> drive;
    /// What changes with it, in the same file, after its own value.
    std::vector<Edit> also;
    /// The fields that `also` changes, as an error names them: a refusal that names one names its field.
    std::vector<std::string> alsoFields;
    /// A value at an edge of what its member may be: at a bound of its rule or of its list's length, a flag flipped,
    /// each other value of an enum, each name that it may be. The walk plays each of these that the start takes.
    bool edge = false;
    /// The start must refuse it, naming its field: a value past a bound, of the wrong type, a text or a list past its
    /// length, or a required member left out. One that it takes is a failure, however well it then plays.
    bool mustRefuse = false;

    Node Text() const;
    std::string Describe() const { return fmt::format("{}: '{}' {}", file, field, change); }
    /// Whether it changes that field, as an error names it, alone or with others.
    bool Changes(std::string_view named) const {
        return field == named || std::ranges::find(alsoFields, named) != alsoFields.end();
    }
};

/// For every member of the kind: left out, of the wrong type, at each bound and just past it, 0, -1, 1e9, -1e9, an
/// empty text and one of 4 KB, each name that it may be and one of another kind, a list at its bounds and just past
/// them.
std::vector<Case> CasesOf(const Kind& kind, const std::vector<Kind>& all);

/// The walk's shapes of the kind's files, from the cases of one value: each list of two entries or more reordered (by
/// the seed), an entry added first and last, and two or three members at an edge of what they may be at once (chosen
/// by the seed).
std::vector<Case> ShapesOf(const Kind& kind, const std::vector<Case>& cases, uint64_t seed);

/// What came of a case.
struct Outcome {
    enum class Is { Refused, Accepted, Played, Failed };
    Is is = Is::Failed;
    std::string says;  ///< the start's error, or what went wrong
    /// Of a refusal: it names the member that was changed, what holds it or what it holds, another entry of its list,
    /// or a member that a rule across members joins to it.
    bool namesItsField = false;
};

/// A copy of the shipped assets that each case changes in turn.
class Walker {
public:
    /// With the game's `RegisterContent`.
    explicit Walker(void (*registerContent)(const LaunchOptions&));
    ~Walker();

    /// What the start says in this process, with the case's file changed: refused naming a file and a field, accepted,
    /// or failed for a refusal that names neither.
    Outcome Start(const Case& c);

    /// The real game on the case's files in a child process, under a memory cap, for a few seconds in the scene that
    /// reads the file (a mission started at its board; in the city with the player wanted by all the police): played,
    /// or failed with a signal, a hang, a logged error or a car that fell out of the world.
    Outcome Play(const Case& c, double seconds = 4) const;

    /// What a test does to the game as a case plays, once the scene is up, to plant a fault that the walk must find.
    std::function<void(Drive& game, const Case& c)> plant;

private:
    struct Copy;
    std::unique_ptr<Copy> copy_;
    void (*registerContent_)(const LaunchOptions&);
    std::filesystem::path shipped_;
};

/// What came of a walk.
struct Figures {
    size_t cases = 0, refused = 0, accepted = 0, played = 0, failed = 0;
    /// Plays of several values at an edge at once, and the values that they held.
    size_t packs = 0, packed = 0;
    double seconds = 0;
    std::vector<std::pair<const Case*, Outcome>> failures;
    /// The cases that the walk made itself, which `failures` may point to.
    std::vector<std::shared_ptr<const Case>> made;

    std::string Describe() const;
};

/// Starts each case in this process, and plays in the real game those that the start accepts, `players` at a time,
/// while the others are started: every value at an edge, and up to `mostPlays` of the others. With plays capped, the
/// values at an edge of one file are played several at once, in packs that the start accepts as a whole. A case fails
/// on a refusal that names neither its field, nor another entry of its list, nor a member that a rule across members
/// joins to it, and on a value that the start must refuse and takes.
Figures Run(const std::vector<const Case*>& cases, Walker& walker, size_t mostPlays, unsigned players);

/// The memory that a played case may have.
inline constexpr size_t kMemoryCap = size_t(3) << 30;

}  // namespace FieldWalk
