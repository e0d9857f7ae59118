/*
 * Starts real games on damaged, nonsensical or unwritable data and checks what the player is told,
 * what is set aside and what is saved. The usual course is to write files into a temporary folder,
 * start a game on it, drive so that money is earned and saved, quit, and then compare the files.
 * Messages and logs have to be fetched while the game still runs, and files are read after it has
 * ended. Two further tests repeat a run of random play and watch the order in which a purchase's
 * files land.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/kit/RandomPlayer.h"

using namespace testing;
using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr const char* kNoServer = "127.0.0.1:9";
constexpr const char* kSave = "Ostrel_SaveData.json";

TEST(RandomPlay, FindsNoFaultAndRepeatsItself) {
    const auto play = [] {
        RandomPlayer player(1, kNoServer, 1);
        player.Play(20);
        // The hash stands for the whole snapshot. Both runs are hashed in this process, which
        // matters because std::hash need not give the same value in another one.
        const size_t outcome = std::hash<std::string>()(player.Snapshot());
        player.Finish();
        EXPECT_THAT(player.faults, IsEmpty());
        // A run that pressed nothing would find no faults either, so some clicks have to be on
        // record.
        EXPECT_THAT(player.clicked, Not(IsEmpty()));
        return outcome;
    };
    EXPECT_EQ(play(), play());
}

// Leaves W held on purpose: the steps that callers take afterwards keep the car moving, earning
// money and so saving.
void ExpectPlayable(Drive& game) {
    game.Hold("W");
    game.Step(6);
    EXPECT_GT(game.Field("Motra_CarController", "@player", "speed"), 10);
}

std::vector<std::string> InTheCityWith(const Files::Path& data) {
    return {"--scene", "1", "--data", data, "--set", "Traffic.cars=[]"};
}

TEST(BadData, DamagedFilesAreReportedAndTheGameGoesOn) {
    const TemporaryFolder data;
    ASSERT_TRUE(Files::Write(data.Path() / "Ostrel_SaveData.json", R"({"playerName": "Ada", "playerMo)"));
    // The length is given because the text begins with a null byte; without it the string would
    // end there and the file would be empty.
    ASSERT_TRUE(Files::Write(data.Path() / "preferences.json", std::string("\0\xff{", 3)));
    Drive game(InTheCityWith(data.Path()));
    game.Step(0.5);
    EXPECT_TRUE(game.Shows("Saved game damaged"));
    EXPECT_THAT(game.Do({{"do", "log"}}).dump(), HasSubstr("preferences.json are ignored"));
    ExpectPlayable(game);
    EXPECT_EQ(game.Quit(), 0);
}

// Both files parse as JSON, so they cannot be dismissed as a whole. The trouble is in the values:
// wrong types, numbers out of range, an empty name, and texts such as "{" and "[" that are
// themselves unfinished JSON.
TEST(BadData, WellFormedNonsenseStillGivesACarToDrive) {
    const TemporaryFolder data;
    ASSERT_TRUE(Files::Write(data.Path() / "Ostrel_SaveData.json", R"({
        "playerName": "", "playerMoney": -2147483648, "selectedVehicle": 99, "selectedScene": -4,
        "ownedVehicles": [-1], "audioVolume": "NaN", "musicVolume": 1e30, "drawDistance": "NaN",
        "trafficDensity": "Infinity", "shadowResolution": 40, "completedTutorials": ["?"],
        "vehicleCustomizations": [{"vehicleIndex": 0, "customizationData": "{"}]})"));
    ASSERT_TRUE(Files::Write(data.Path() / "preferences.json", R"({
        "texts": {"rebinds": "[", "Hatchback": "7"}, "ints": {"Ostrel_QualityLevel": -9}})"));
    Drive game(InTheCityWith(data.Path()));
    ExpectPlayable(game);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(BadData, AFolderThatCannotBeWrittenIsReportedOnce) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder.Path() / "file", ""));
    // The folder would have to lie below an ordinary file, so creating it fails whatever rights
    // the test runs with. A folder marked read-only would not stop a run as root.
    Drive game(InTheCityWith(folder.Path() / "file/data"));
    ExpectPlayable(game);

    // Speed earns money, which is saved every second.
    int messages = 0;
    for (int tick = 0, shown = 0; tick < 24; ++tick) {
        game.Step(0.5);
        const bool shows = game.Shows("Cannot save");
        // Counts the moments when the message appears, not the ticks it stays: the exchange stores
        // the new state and returns the old one. Hidden, shown, shown, hidden counts 1. Twelve
        // seconds hold about a dozen failed saves, which have to share one message.
        messages += !std::exchange(shown, shows) && shows;
    }
    EXPECT_EQ(messages, 1);
    EXPECT_THAT(game.Errors(), Contains(HasSubstr("Not a directory")));
    EXPECT_EQ(game.Quit(), 0);
}

std::string Contents(const Files::Path& path) {
    const Result<std::string> text = Files::Read(path);
    // The error's text takes the place of the contents, so a failed comparison prints why the file
    // could not be read.
    return text ? *text : text.Error();
}

bool IsOfType(const Files::Path& path, mode_t type) {
    struct stat status {};
    // lstat looks at the entry itself, so a link to a file does not pass for a file, and nothing
    // is opened, which could block on a pipe. A missing path gives false.
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

/// Once `patience` is over, writes nothing to a named pipe that a reader still waits on, so that a game stuck on it
/// goes on and its test can fail instead of hanging.
class PipeWatch {
public:
    // The thread works on its own copies of the path and the deadline. The jthread's destructor
    // asks it to stop and joins it, so the object has to outlive the game it watches over.
    PipeWatch(Files::Path pipe, WallClock::duration patience)
        : thread_([pipe = std::move(pipe), until = WallClock::now() + patience](std::stop_token stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
                  // The type is checked each time because the game may have moved the pipe away
                  // and put an ordinary file in its place.
                  if (WallClock::now() < until || !IsOfType(pipe, S_IFIFO)) continue;
                  // Opening without blocking fails at once when nobody reads the pipe, and the
                  // loop goes on. When a reader waits, the open lets it through and the close
                  // gives it an end of file.
                  if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) close(end);
              }
          }) {}

private:
    std::jthread thread_;
};

TEST(BadData, NoFileOfTheWrongKindHoldsUpTheStart) {
    struct Case {
        const char* name;
        mode_t type;
        const char* told;  ///< on the screen, or in the log
    };
    // Stretched by the same factor as the other waits for slow machines, and cast to the clock's
    // own ticks so that it can be added to its time points.
    const auto patience = std::chrono::duration_cast<WallClock::duration>(30s * Drive::Slowness());
    for (const Case& test : {Case{kSave, S_IFIFO, "Saved game damaged"}, Case{kSave, S_IFDIR, "Saved game damaged"},
                             Case{"preferences.json", S_IFIFO, "preferences.json are ignored"}}) {
        SCOPED_TRACE(test.name + std::string(test.type == S_IFIFO ? " as a pipe" : " as a folder"));
        const TemporaryFolder data;
        const Files::Path path = data.Path() / test.name, aside = path.string() + ".damaged";
        ASSERT_EQ(test.type == S_IFIFO ? mkfifo(path.c_str(), 0644) : mkdir(path.c_str(), 0755), 0);
        const PipeWatch watch(path, patience);

        const auto start = WallClock::now();
        Drive game(InTheCityWith(data.Path()));
        game.Step(0.5);
        // The watch frees a stuck game about when this limit runs out, so such a game comes back
        // too late and fails here instead of hanging.
        EXPECT_LT(WallClock::now() - start, patience);
        EXPECT_TRUE(game.Shows(test.told) || game.Do({{"do", "log"}}).dump().find(test.told) != std::string::npos);
        ExpectPlayable(game);
        game.Step(6);  // the money that it earns is saved
        EXPECT_THAT(game.Errors(), Each(Not(HasSubstr("Failed to save"))));
        EXPECT_EQ(game.Quit(), 0);
        // The pipe or folder has to be moved aside as it is, and an ordinary file has to stand in
        // its place by now.
        EXPECT_TRUE(IsOfType(aside, test.type));
        EXPECT_TRUE(IsOfType(path, S_IFREG));
    }
}

TEST(BadData, ASaveThatCannotBeReadIsKeptForGood) {
    const TemporaryFolder data;
    const Files::Path save = data.Path() / kSave;
    // The first text breaks off inside a key; the second lacks nothing but its closing brace. They
    // differ so that the copies can be told apart at the end.
    const std::string damaged[] = {R"({"playerName": "Ada", "playerMo)",
                                   R"({"playerName": "Bo", "playerMoney": 5, "selectedVehicle": 0)"};
    for (const std::string& text : damaged) {
        // Overwrites the good save that the last run left in the same folder. The name ".damaged"
        // is taken by the second round, so that copy has to go to ".damaged.2".
        ASSERT_TRUE(Files::Write(save, text));
        Drive game(InTheCityWith(data.Path()));
        game.Step(0.5);
        EXPECT_TRUE(game.Shows("Saved game damaged"));
        ExpectPlayable(game);
        // Several saves in one run must not push the damaged text out of its copy.
        game.Step(6);  // saves it several times
        EXPECT_EQ(game.Quit(), 0);
    }
    EXPECT_EQ(Contents(save.string() + ".damaged"), damaged[0]);
    EXPECT_EQ(Contents(save.string() + ".damaged.2"), damaged[1]);
}

TEST(BadData, OneBadValueCostsOnlyItself) {
    struct Case {
        const char* member;  ///< with a value that does not fit, as a person mending the file might write it
        const char* name;
        Drive::Node kept;
    };
    // Lists drop the entries that do not fit: 1099511627776 is too large for an int and "3" is
    // text, so 0 and 2 remain. A number too large is held at the limit, 7.5 is rounded to 8, and a
    // value of the wrong type falls back to its default. In the mission record the bad score
    // becomes 0 while the time beside it stays.
    const Case cases[] = {
        {R"("ownedVehicles": [0, 1099511627776, 2, "3"])", "ownedVehicles", {0, 2}},
        {R"("multiplayerXP": 1099511627776)", "multiplayerXP", 2147483647},
        {R"("multiplayerWins": 7.5)", "multiplayerWins", 8},
        {R"("shadows": "yes")", "shadows", false},
        {R"("bestDriftScore": 1e39)", "bestDriftScore", 3.4028235e38},  // the largest float, as written
        {R"("purchasedItems": ["Neon 1", 5, "Paint 2"])", "purchasedItems", {"Neon 1", "Paint 2"}},
        {R"("completedTutorials": {"DrivingControls_Basic": true})", "completedTutorials", Drive::Node::array()},
        {R"("missionRecords": [{"missionName": "Race", "bestTime": 61.5, "bestScore": "lots"}, 3])",
         "missionRecords",
         {{{"missionName", "Race"}, {"bestTime", 61.5}, {"bestScore", 0}, {"completed", false}}}},
    };
    // The object is left open here and closed after the bad members have been added, so good
    // values stand on both sides of them. A reader that gave up at the first bad one would lose
    // the region at the end.
    std::string text = R"({"playerName": "Ada", "playerMoney": 12345, "selectedVehicle": 2, "firstGameplay": false)";
    for (const Case& test : cases) text += fmt::format(", {}", test.member);
    text += R"(, "preferredRegion": "eu", "tutorialsSkipped": true})";
    const TemporaryFolder data;
    ASSERT_TRUE(Files::Write(data.Path() / kSave, text));
    // One bad entry in the preferences leaves the car's loadout in them, and one in the loadout leaves its neon.
    const std::string preferences = R"({"ints": {"x": 1e12},
        "texts": {"SUV": "{\"neonIndex\": 3, \"engineLevel\": \"max\"}", "rebinds": 4}})";
    ASSERT_TRUE(Files::Write(data.Path() / "preferences.json", preferences));

    Drive game(InTheCityWith(data.Path()));
    game.Step(0.5);
    EXPECT_TRUE(game.Shows("Saved game damaged"));
    // The log is kept now, because the game can no longer be asked once it has quit.
    const std::string log = game.Do({{"do", "log"}}).dump();
    EXPECT_EQ(game.Field("Motra_Customizer", "@player", "loadout").at("neonIndex"), 3);
    ExpectPlayable(game);
    game.Step(6);
    EXPECT_EQ(game.Quit(), 0);

    // Parsing throws on broken JSON, so this also shows that the game has written a whole file.
    const Drive::Node saved = Drive::Node::parse(Contents(data.Path() / kSave));
    EXPECT_EQ(saved.at("playerName"), "Ada");
    // More than the file held: the old sum was read and the drive added to it.
    EXPECT_GT(saved.at("playerMoney"), 12345);
    EXPECT_EQ(saved.at("selectedVehicle"), 2);
    EXPECT_EQ(saved.at("preferredRegion"), "eu");
    for (const Case& test : cases) {
        EXPECT_EQ(saved.at(test.name), test.kept) << test.name;
        // The closing quote is left out because a warning may name one entry of a list, as in
        // 'ownedVehicles.1', as well as the whole member.
        EXPECT_THAT(log, HasSubstr(fmt::format("'{}", test.name)));
    }
    EXPECT_THAT(log, AllOf(HasSubstr("'texts.rebinds' is left out"), HasSubstr("'ints.x' is left out"),
                           HasSubstr("'engineLevel' is left out")));
    // Nothing that was left out is lost.
    EXPECT_EQ(Contents(data.Path() / (kSave + std::string(".damaged"))), text);
    EXPECT_EQ(Contents(data.Path() / "preferences.json.damaged"), preferences);
}

TEST(BadData, ASaveThatNeededValuesLeftOutIsKeptAsItWasAndTheBackupToo) {
    struct Case {
        const char* member;  ///< as the file holds it
        const char* name;
        Drive::Node has;  ///< after the game has run, but for money, which it earns
        bool keptAside;
        const char* logged;  ///< the warning that names it, or none
    };
    // The cases divide on whether something was lost. Money given as text is dropped, so the file
    // is set aside; 54321.5 is rounded to 54322, which is logged but leaves no copy. In the list
    // of cars, 99 and -1 are dropped and so is the second 0, at index 3. The last case is a sound
    // file, which must cause no warning.
    const Case cases[] = {
        {R"("playerMoney": "54321")", "playerMoney", 0, true, "'playerMoney' is left out"},
        {R"("playerMoney": 54321.5)", "playerMoney", 54322, false, "'playerMoney' is rounded to 54322"},
        {R"("ownedVehicles": {"0": true, "2": true})", "ownedVehicles", Drive::Node::array(), true,
         "'ownedVehicles' is left out"},
        {R"("ownedVehicles": [0, 99, 2, 0, -1])",
         "ownedVehicles",
         {0, 2},
         true,
         "'ownedVehicles.3' is left out: that car is owned already"},
        {R"("purchasedItems": "Neon 1")", "purchasedItems", Drive::Node::array(), true, "'purchasedItems' is left out"},
        {R"("playerMoney": 54321)", "playerMoney", 54321, false, nullptr},
    };
    const std::string backup = R"({"playerName": "Ada", "playerMoney": 777, "selectedVehicle": 0})";
    constexpr const char* kTold = "What could not be read was reset.";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        Drive::Node save = {{"playerName", "Ada"},     {"playerMoney", 12345},         {"selectedVehicle", 2},
                            {"ownedVehicles", {0, 2}}, {"purchasedItems", {"Neon 1"}}, {"firstGameplay", false},
                            {"tutorialsSkipped", true}};
        // The doubled braces print as single ones, so the member becomes an object of its own,
        // such as {"playerMoney": 54321}, and its value replaces the one in the base save.
        save.update(Drive::Node::parse(fmt::format("{{{}}}", test.member)));
        const std::string text = save.dump(2);
        const TemporaryFolder data;
        const Files::Path path = data.Path() / kSave, aside = path.string() + ".damaged";
        ASSERT_TRUE(Files::Write(path, text));
        ASSERT_TRUE(Files::Write(path.string() + ".backup", backup));

        Drive game(InTheCityWith(data.Path()));
        int told = 0;
        // Ten seconds, in which the message is counted each time it appears anew. The car starts
        // after the first half second, and the saves that follow must not bring the message back.
        for (int tick = 0, shown = 0; tick < 20; ++tick) {
            game.Step(0.5);
            const bool shows = game.Shows(kTold);
            told += !std::exchange(shown, shows) && shows;
            if (tick == 0) game.Hold("W");  // speed earns money, which is saved every second
        }
        EXPECT_EQ(told, test.keptAside ? 1 : 0);
        const std::string log = game.Do({{"do", "log"}}).dump();
        if (test.logged) {
            EXPECT_THAT(log, HasSubstr(test.logged));
        } else {
            // A sound file has to leave no warning about the save at all, not merely none about
            // this member.
            EXPECT_THAT(log, Not(HasSubstr("In Ostrel_SaveData.json")));
        }
        EXPECT_EQ(game.Quit(), 0);

        const Drive::Node saved = Drive::Node::parse(Contents(path));
        // Money grows during the drive, so it is checked within a band. After a reset to 0 it has
        // to end between 0 and 5000, which a sum of 54321 that had slipped through would miss.
        if (test.name == std::string("playerMoney")) {
            EXPECT_GT(saved.at("playerMoney"), test.has);
            EXPECT_LT(saved.at("playerMoney"), test.has.get<int>() + 5000);
        } else {
            EXPECT_EQ(saved.at(test.name), test.has);
            EXPECT_GT(saved.at("playerMoney"), 12345);
        }
        EXPECT_EQ(Files::Exists(aside), test.keptAside);
        if (test.keptAside) {
            EXPECT_EQ(Contents(aside), text);
        }
        // The saves that follow within the run must not set a second copy aside.
        EXPECT_FALSE(Files::Exists(aside.string() + ".2"));
        // A backup is kept, or takes its turn one save behind as it always does.
        EXPECT_EQ(Contents(path.string() + ".backup") == backup, test.keptAside);
    }
}

TEST(BadData, AHundredDamagedCopiesStopNoSave) {
    struct Case {
        const char* save;
        const char* backup;  ///< or none
    };
    // Two ways to need a copy: a file that parses but holds one value that does not fit, and a
    // file that breaks off and has a good backup beside it.
    const Case cases[] = {
        {R"({"playerName": "Ada", "playerMoney": 54321, "selectedVehicle": 0, "firstGameplay": false,
             "tutorialsSkipped": true, "ownedVehicles": {"0": true}})",
         nullptr},
        {R"({"playerName": "Ada", "playerMo)",
         R"({"playerName": "Ada", "playerMoney": 54321, "selectedVehicle": 0, "firstGameplay": false,
             "tutorialsSkipped": true})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.save);
        const TemporaryFolder data;
        const Files::Path path = data.Path() / kSave;
        // Takes up each name that a copy could have: ".damaged" without a number, then
        // ".damaged.2" and so on up to the limit.
        for (int number = 1; number <= Files::kMostSetAside; ++number)
            ASSERT_TRUE(Files::Write(path.string() + ".damaged" + (number > 1 ? fmt::format(".{}", number) : ""),
                                     fmt::format("copy {}", number)));
        ASSERT_TRUE(Files::Write(path, test.save));
        if (test.backup) {
            ASSERT_TRUE(Files::Write(path.string() + ".backup", test.backup));
        }

        Drive game(InTheCityWith(data.Path()));
        bool told = false;
        for (int tick = 0; tick < 24; ++tick) {
            game.Step(0.5);
            // Once seen, it stays true, since the message may be gone again by the last tick.
            told = told || game.Shows("Damaged save not kept");
            if (tick == 0) game.Hold("W");  // speed earns money, which is saved every second
        }
        EXPECT_TRUE(told);
        // One error has to tell of the full set of copies, and none may tell of a failed save: the
        // game goes on saving though the damaged file could not be kept. The 100 here and the 101
        // below are written out, so they have to follow kMostSetAside if it changes.
        EXPECT_THAT(game.Errors(), AllOf(Contains(HasSubstr("100 damaged copies lie beside it already")),
                                         Each(Not(HasSubstr("Failed to save")))));
        EXPECT_EQ(game.Quit(), 0);
        // The broken file holds no sum of its own, so in the second case the 54321 can have come
        // from the backup alone.
        EXPECT_GT(Drive::Node::parse(Contents(path)).at("playerMoney"), 54321);
        EXPECT_FALSE(Files::Exists(path.string() + ".damaged.101"));
    }
}

/// The names of the files that land in a folder, in order: what a kill at any moment would find.
class Landings {
public:
    // Reports files that are renamed into place, not writes to them, so a file counts from the
    // moment it stands under its final name. The watch has to exist before the game that it
    // observes.
    explicit Landings(const Files::Path& folder) { inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Landings(const Landings&) = delete;
    ~Landings() { close(watch_); }

    /// Waits until nothing has landed for half a second, and forgets what had: the game writes in the background, so
    /// what it wrote before may land after the moment that a test looks from.
    void Settle() {
        // Each arrival starts the half second again. The number of names is noted before Take and
        // compared after it.
        for (auto quietSince = WallClock::now(); WallClock::now() - quietSince < 500ms * Drive::Slowness();)
            if (const std::size_t before = names_.size(); Take(), names_.size() != before)
                quietSince = WallClock::now();
        names_.clear();
    }

    /// Waits for `name` to land, and a little longer for what may follow it.
    std::vector<std::string> Until(const std::string& name) {
        const auto until = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(10s * Drive::Slowness());
        while (WallClock::now() < until && !std::ranges::count(names_, name)) Take();
        // A second save close behind the first would show here and spoil the count of one that the
        // test expects.
        std::this_thread::sleep_for(300ms * Drive::Slowness());
        Take();
        return names_;
    }

private:
    void Take() {
        // Aligned because the bytes are read in place as inotify_event structures.
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = read(watch_, buffer, sizeof buffer);
        // The descriptor does not block, so an empty queue returns at once; the short sleep keeps
        // the loops above from spinning.
        if (size <= 0) return std::this_thread::sleep_for(5ms);
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            names_.emplace_back(event->name);
            // The length includes the null bytes that pad the name, so the step is made with it
            // and not with the length of the text.
            at += sizeof(inotify_event) + event->len;
        }
    }

    int watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::vector<std::string> names_;
};

TEST(Purchases, LandInOneSaveAfterThePartsThatTheyBought) {
    struct Case {
        std::vector<std::string> choice;  ///< labels, or the paths of buttons
        const char* button;
        int price;
        const char* recorded;  ///< the member of the save that holds what was bought
        const char* worn;      ///< the loadout's field that shows it on the car, if any
    };
    const Case cases[] = {
        {{"Vehicles", "Menu/Screens/Vehicles/Browser/Next"},
         "Menu/Screens/Vehicles/Browser/Buy/Text",
         8000,
         "ownedVehicles",
         nullptr},
        {{"Customize", "Neon", "Lime"}, "Menu/Screens/Shop/Cart/Purchase/Text", 900, "purchasedItems", "neonIndex"},
        {{"Customize", "Upgrades", "Handling"},
         "Menu/Screens/Shop/Cart/Purchase/Text",
         500,
         "purchasedUpgrades",
         "handlingLevel"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recorded);
        const TemporaryFolder data;
        ASSERT_TRUE(Files::Write(data.Path() / kSave, R"({"playerName": "Ada", "playerMoney": 100000,
            "selectedVehicle": 0, "ownedVehicles": [0], "firstGameplay": false, "tutorialsSkipped": true})"));
        Landings landings(data.Path());
        Drive game({"--data", data.Path(), "--set", "Traffic.cars=[]"});
        game.Step(0.5);
        for (const std::string& target : test.choice) {
            // A target that starts with "Menu/" is the path of a button; any other is the label on
            // it.
            game.Do({{"do", "click"}, {target.starts_with("Menu/") ? "path" : "text", target}});
            game.Step(0.35);
        }
        // Saves made by the start or by browsing must not be counted as the purchase's own.
        landings.Settle();
        game.Do({{"do", "click"}, {"path", test.button}});
        game.Step(0.5);
        const std::vector<std::string> landed = landings.Until(kSave);
        // Killed, not quit, so the game gets no chance to finish anything on its way out: what is
        // on the disk now has to be complete.
        game.Kill();

        const std::string order = fmt::format("{}", fmt::join(landed, ", "));
        // Payment and goods belong in one save. With two, a kill between them could leave one
        // without the other.
        EXPECT_EQ(std::ranges::count(landed, kSave), 1) << order;
        const Drive::Node saved = Drive::Node::parse(Contents(data.Path() / kSave));
        EXPECT_EQ(saved.at("playerMoney"), 100000 - test.price);
        // The save began with one car, so buying another makes two; the other lists began empty.
        EXPECT_EQ(saved.at(test.recorded).size(), test.recorded == std::string("ownedVehicles") ? 2 : 1);
        if (!test.worn) continue;
        // The loadout lands first, so a kill in between leaves a part that has not been paid for,
        // not a payment without the part. If the preferences had not landed at all, find would
        // return the end, and the check would fail as well.
        EXPECT_LT(std::ranges::find(landed, "preferences.json"), std::ranges::find(landed, kSave)) << order;
        const Drive::Node stored = Drive::Node::parse(Contents(data.Path() / "preferences.json"));
        // The loadout is stored as a text that is JSON itself, so it is parsed a second time.
        EXPECT_GT(Drive::Node::parse(stored.at("texts").at("Hatchback").get<std::string>()).at(test.worn), 0);
    }
}

}  // namespace
