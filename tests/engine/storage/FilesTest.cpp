/*
 * Checks file storage on a real file system: writes that replace a file whole or not at all,
 * background writes, copies set aside, links, permissions and leftover drafts, and then the
 * preferences stored through it. Tests work in temporary folders and look at both the content,
 * through Files::Read, and the names in the folder, through NamesIn, which shows a draft left
 * behind. The preference tests keep one folder and replace the World above it, so that each World
 * stands for one run of the game.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>
#include <csignal>
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/kit/TestWorld.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The names come in no fixed order, since directory_iterator promises none. A test that expects
// more than one name has to compare them unordered.
std::vector<std::string> NamesIn(const Files::Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// Writes more than the process may, which raises a signal half-way. Exits with 0 if the write reports failure.
[[noreturn]] void WriteTooMuch(const Files::Path& path, void (*onLimit)(int)) {
    // The limit holds for the whole process, so this may run only in the child that EXPECT_EXIT
    // starts. Of the 8192 bytes the first 4096 fit, and going past them raises SIGXFSZ.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onLimit);
    const Status status = Files::Write(path, std::string(8192, 'x'));
    fmt::print(stderr, "{}", status.Error());
    // _Exit skips exit handlers and static destructors, which the child has taken over from the
    // test program.
    std::_Exit(status ? 1 : 0);
}

TEST(FilesDeathTest, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const Files::Path save = folder.Path() / "new/save.json";
    ASSERT_TRUE(Files::Write(save, "old"));

    // With the signal ignored, the system call fails instead, so Files::Write lives on to report
    // the error and to leave no draft among the names.
    EXPECT_EXIT(WriteTooMuch(save, SIG_IGN), testing::ExitedWithCode(0), "Cannot write .*save.json");
    EXPECT_EQ(*Files::Read(save), "old");
    EXPECT_THAT(NamesIn(save.parent_path()), ElementsAre("save.json"));

    // SIGKILL cannot be caught, so the writer gets no chance to tidy up. The names are compared
    // after the next write, when save.json alone may be there.
    EXPECT_EXIT(WriteTooMuch(save, [](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(*Files::Read(save), "old");

    ASSERT_TRUE(Files::Write(save, "new"));
    EXPECT_EQ(*Files::Read(save), "new");
    EXPECT_THAT(NamesIn(save.parent_path()), ElementsAre("save.json"));
}

TEST(Files, BackgroundWritesKeepTheirOrderAndReportOnTheMainThread) {
    TestWorld world;
    const Files::Path save = world.data.Path() / "save";
    std::string reports;
    for (const char* content : {"a", "b", "c"})
        Files::WriteInBackground(save, content,
                                 [&, content](const Status& status) { reports += status ? content : "!"; });
    // Nothing can be written below a plain file. No callback is given here, so the failure has to
    // appear in the error log.
    Files::WriteInBackground(save / "under a file", "d");
    // Read has to take queued writes into account, so it gives the last content at once. The
    // reports wait for the main thread to run a frame.
    EXPECT_EQ(*Files::Read(save), "c");
    EXPECT_EQ(reports, "");
    world.Frame();
    EXPECT_EQ(reports, "abc");
    EXPECT_THAT(world.log.errors, ElementsAre(HasSubstr("under a file")));

    Files::WriteInBackground(save, "e");
    // The write of "e" may still be queued here. If it ran after the removal, the file would be
    // back once Flush returns. Removing a file that is not there counts as success.
    EXPECT_TRUE(Files::Remove(save));
    Files::Flush();
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_TRUE(Files::Remove(save));
}

TEST(Files, WhatIsSetAsideNeverReplacesWhatWasSetAsideBefore) {
    const TemporaryFolder folder;
    const Files::Path save = folder.Path() / "save";
    ASSERT_TRUE(Files::Write(save, "first"));
    EXPECT_EQ(Files::SetAside(save, ".damaged")->name.filename(), "save.damaged");
    // Opening a FIFO to read blocks until a writer comes, so the test would hang if SetAside
    // opened it that way to compare its text.
    ASSERT_EQ(mkfifo(save.c_str(), 0644), 0);
    EXPECT_EQ(Files::SetAside(save, ".damaged")->name.filename(), "save.damaged.2");
    // Nothing is left at this path, which gives an empty name but no error.
    EXPECT_EQ(Files::SetAside(save, ".damaged")->name, "");

    EXPECT_EQ(*Files::Read(folder.Path() / "save.damaged"), "first");
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / "save.damaged.2"));
    std::filesystem::create_directory(save);
    EXPECT_THAT(Files::Read(save).Error(), HasSubstr("not a plain file"));
}

TEST(Files, ACopyKeptAsideTakesTheNextFreeNameAndLeavesTheFile) {
    const TemporaryFolder folder;
    const Files::Path save = folder.Path() / "save";
    ASSERT_TRUE(Files::Write(save, "now"));
    ASSERT_TRUE(Files::Write(save.string() + ".damaged", "before"));
    // The copy holds the text passed in, not what the file holds now, so a caller can keep exactly
    // what it read earlier.
    EXPECT_EQ(Files::KeepCopy(save, ".damaged", "as read")->name.filename(), "save.damaged.2");
    EXPECT_EQ(Files::KeepCopy(save, ".damaged", "again")->name.filename(), "save.damaged.3");
    EXPECT_EQ(*Files::Read(save), "now");
    EXPECT_EQ(*Files::Read(save.string() + ".damaged"), "before");
    EXPECT_EQ(*Files::Read(save.string() + ".damaged.2"), "as read");
    EXPECT_THAT(NamesIn(folder.Path()),
                testing::UnorderedElementsAre("save", "save.damaged", "save.damaged.2", "save.damaged.3"));
}

TEST(Files, AWriteGoesThroughALinkToAFileAndReplacesAnyOtherLink) {
    const TemporaryFolder folder, elsewhere;
    const Files::Path link = folder.Path() / "save", target = elsewhere.Path() / "real";
    ASSERT_TRUE(Files::Write(target, "old"));
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(Files::Write(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(*Files::Read(target), "new");
    // The write has replaced the text in the target's own folder and left no draft there.
    EXPECT_THAT(NamesIn(elsewhere.Path()), ElementsAre("real"));

    // A link to nothing, or to what is no plain file, is there, but is neither read nor written through.
    std::filesystem::remove(target);
    EXPECT_TRUE(Files::Exists(link));
    EXPECT_FALSE(Files::Read(link));
    std::filesystem::create_directory(target);
    EXPECT_THAT(Files::Read(link).Error(), HasSubstr("not a plain file"));
    // There is no plain file behind the link to write to, so the link itself gives way to one, and
    // the folder behind it stays.
    ASSERT_TRUE(Files::Write(link, "plain"));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST(Files, AWriteTouchesNoFileButTheOneThatItWrites) {
    const TemporaryFolder folder, elsewhere;
    const Files::Path link = folder.Path() / "save", target = elsewhere.Path() / "real";
    ASSERT_TRUE(Files::Write(target, "old"));
    std::filesystem::create_symlink(target, link);
    // Another program's files, beside the link and beside its target, with the names that a write might give its own.
    const Files::Path theirs[] = {target.string() + ".tmp", link.string() + ".tmp", link.string() + ".damaged.tmp"};
    for (const Files::Path& path : theirs) ASSERT_TRUE(Files::Write(path, "theirs"));

    ASSERT_TRUE(Files::Write(link, "new"));
    ASSERT_TRUE(Files::KeepCopy(link, ".damaged", "as read"));
    EXPECT_EQ(*Files::Read(target), "new");
    EXPECT_EQ(*Files::Read(link.string() + ".damaged"), "as read");
    for (const Files::Path& path : theirs) EXPECT_EQ(*Files::Read(path), "theirs") << path;
    EXPECT_THAT(NamesIn(elsewhere.Path()), testing::UnorderedElementsAre("real", "real.tmp"));
    EXPECT_THAT(NamesIn(folder.Path()),
                testing::UnorderedElementsAre("save", "save.tmp", "save.damaged.tmp", "save.damaged"));
}

TEST(Files, WhatAKilledSaveLeftBesideAFileGoesWhenTheFileIsNextReadAndNothingElseDoes) {
    const TemporaryFolder data;
    const Files::Path folder = data.Path(), save = folder / "save";
    const auto put = [&](const std::string& name, const char* text) { std::ofstream(folder / name) << text; };
    put("save", "saved");
    // A draft's name is a dot, the file's name, a dot, eight lowercase hex digits and ".tmp". Each
    // of the others breaks this in one way: seven digits, nine digits, capitals, a "g", another
    // file's name, no leading dot, and something after ".tmp".
    const std::string left = ".save.0badf00d.tmp", written = ".save.feedf00d.tmp";
    // Other programs' files, and names that only look like a draft's.
    const std::vector<std::string> others{".save.0badf00.tmp",  ".save.0badf00d0.tmp", ".save.0BADF00D.tmp",
                                          ".save.0badf00g.tmp", ".other.0badf00d.tmp", "save.0badf00d.tmp",
                                          ".save.0badf00d.tmp~"};
    for (const std::string& name : others) put(name, "theirs");
    // The names of these two fit a draft exactly, but a folder and a link are not plain files, so
    // they have to stay.
    std::filesystem::create_directory(folder / ".save.00000000.tmp");
    std::filesystem::create_symlink(save, folder / ".save.11111111.tmp");
    put(left, "cut short");
    // Another run of the game, between naming its draft and renaming it.
    put(written, "being saved");
    const int draft = open((folder / written).c_str(), O_RDONLY | O_CLOEXEC);
    // The lock marks a draft whose writer is still at work. flock belongs to the open file and not
    // to the process, so a second open within this same process finds it locked too.
    ASSERT_EQ(flock(draft, LOCK_EX), 0);

    TestWorld nextRun;
    EXPECT_EQ(*Files::Read(save), "saved");
    // The lock may be given up only after the read above, which is the one that looks for
    // leftovers.
    close(draft);
    std::vector<std::string> kept = others;
    kept.insert(kept.end(), {"save", written, ".save.00000000.tmp", ".save.11111111.tmp"});
    EXPECT_THAT(NamesIn(folder), testing::UnorderedElementsAreArray(kept));
    EXPECT_THAT(nextRun.log.infos, testing::Contains(HasSubstr(left)));

    put(left, "cut short");
    ASSERT_TRUE(Files::Write(save, "saved again"));
    EXPECT_TRUE(Files::Exists(folder / left)) << "looked for once a run, at its start";
}

TEST(Files, AFileThatMayNotBeWrittenIsNotReplaced) {
    const TemporaryFolder folder, elsewhere;
    const Files::Path save = folder.Path() / "save", link = folder.Path() / "link", target = elsewhere.Path() / "real";
    for (const Files::Path& file : {save, target}) {
        ASSERT_TRUE(Files::Write(file, "theirs"));
        std::filesystem::permissions(file, std::filesystem::perms::others_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::owner_read);
    }
    std::filesystem::create_symlink(target, link);
    // Renaming a draft over a file needs rights to the folder only, so the refusal has to come
    // from a look at the file itself. For the link, the error names both the path that was asked
    // for and the target that refused.
    for (const auto& [written, refused] : {std::pair{save, save}, std::pair{link, target}}) {
        SCOPED_TRACE(written);
        EXPECT_THAT(Files::Write(written, "mine").Error(),
                    AllOf(HasSubstr(written.string()), HasSubstr(refused.string()), HasSubstr("may not be written")));
        EXPECT_EQ(*Files::Read(refused), "theirs");
        std::filesystem::permissions(refused, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        EXPECT_TRUE(Files::Write(written, "mine"));
        EXPECT_EQ(*Files::Read(refused), "mine");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(Files, WhatIsSetAsideIsBoundedAndNoTextIsKeptTwice) {
    const TemporaryFolder folder;
    const Files::Path save = folder.Path() / "save", first = save.string() + ".damaged";
    ASSERT_TRUE(Files::Write(save, "as read"));
    for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(Files::KeepCopy(save, ".damaged", "as read")->name, first);
    // The same text is kept under this name already, so the file goes away without a second copy
    // being made.
    EXPECT_EQ(Files::SetAside(save, ".damaged")->name, first);
    EXPECT_FALSE(Files::Exists(save));

    // Together with the copy that has no number, these take up every name allowed.
    for (int number = 2; number <= Files::kMostSetAside; ++number)
        ASSERT_TRUE(Files::Write(fmt::format("{}.{}", first.string(), number), fmt::format("copy {}", number)));
    ASSERT_TRUE(Files::Write(save, "new damage"));
    // A full folder is no error: the result has a value, with full set and the name empty, and the
    // file stays where it is.
    const Result<Files::Aside> copied = Files::KeepCopy(save, ".damaged", "new damage, as read");
    const Result<Files::Aside> moved = Files::SetAside(save, ".damaged");
    for (const Result<Files::Aside>& full : {copied, moved}) {
        EXPECT_TRUE(full->full);
        EXPECT_EQ(full->name, "");
    }
    EXPECT_EQ(*Files::Read(save), "new damage");
    // What is kept already is found all the same.
    EXPECT_EQ(Files::KeepCopy(save, ".damaged", "copy 7")->name, first.string() + ".7");
    ASSERT_TRUE(Files::Write(save, "copy 9"));
    EXPECT_EQ(Files::SetAside(save, ".damaged")->name, first.string() + ".9");
    // The last SetAside found its text under ".9" and removed save, so only the copies are left to
    // count.
    EXPECT_EQ(NamesIn(folder.Path()).size(), size_t(Files::kMostSetAside));
}

TEST(Files, AFileLargerThanItMayBeIsNotRead) {
    const TemporaryFolder folder;
    const Files::Path file = folder.Path() / "file";
    ASSERT_TRUE(Files::Write(file, "12345"));
    // The limit itself is allowed: five bytes pass a limit of 5 and fail one of 4.
    EXPECT_EQ(*Files::Read(file, 5), "12345");
    EXPECT_THAT(Files::Read(file, 4).Error(), HasSubstr("holds 5 bytes, more than the 4"));
}

// Keeps one data folder and one log across several worlds. Members are destroyed in reverse order,
// so the world ends first, while the log and the folder are still there for what it does at its
// end.
class StoredPreferences : public testing::Test {
protected:
    StoredPreferences() { Files::SetDataFolder(folder.Path()); }

    // emplace destroys the old world before it builds the new one, so what the old one stores at
    // its end is on disk before the new one reads.
    void Restart() { world.emplace(); }

    TemporaryFolder folder;
    const Files::Path file = folder.Path() / "preferences.json";
    LogCapture log;
    std::optional<World> world{std::in_place};
};

TEST_F(StoredPreferences, OutliveTheRunWithOneTypeToAKey) {
    Preferences::SetString("rebinds", "{\"a\":\"ü\"}");
    Preferences::SetInt("car", 3);
    Preferences::SetString("car", "Coupe");
    Preferences::SetInt("gone", 1);
    world->RunFrame(0.01);
    EXPECT_TRUE(Files::Exists(file));
    // This comes after the frame that saved the file, so the restart has to store the change.
    Preferences::Remove("gone");

    Restart();
    EXPECT_EQ(Preferences::GetString("rebinds"), "{\"a\":\"ü\"}");
    EXPECT_EQ(Preferences::GetString("car"), "Coupe");
    EXPECT_EQ(Preferences::GetInt("car", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideWithOneWarning) {
    constexpr std::string_view kDamaged = R"({"ints": {"car": 3}, "texts": {"na)";
    ASSERT_TRUE(Files::Write(file, kDamaged));
    // The text breaks off inside a key, so the whole file counts as damaged, and even its complete
    // "car" entry is not used.
    EXPECT_EQ(Preferences::GetInt("car", -1), -1);
    Preferences::SetInt("car", 4);

    Restart();
    EXPECT_EQ(Preferences::GetInt("car"), 4);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(*Files::Read(file.string() + ".damaged"), kDamaged);
}

TEST_F(StoredPreferences, AFileThatLostValuesIsKeptAsItWasBeforeItIsFirstReplaced) {
    // This is well-formed JSON, but "seats" holds a text among whole numbers. "car" can still be
    // read, while "seats" would be lost with the next save.
    constexpr std::string_view kRead = R"({"ints": {"car": 3, "seats": "two"}})";
    ASSERT_TRUE(Files::Write(file, kRead));
    Restart();
    EXPECT_EQ(Preferences::GetInt("car"), 3);
    world->RunFrame(0.01);
    EXPECT_FALSE(Files::Exists(file.string() + ".damaged"));  // nothing was written, so nothing is lost yet

    Preferences::SetInt("car", 4);
    world->RunFrame(0.01);
    Restart();
    EXPECT_EQ(Preferences::GetInt("car"), 4);
    EXPECT_EQ(*Files::Read(file.string() + ".damaged"), kRead);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("kept as preferences.json.damaged")));
}

TEST_F(StoredPreferences, AFolderFullOfDamagedCopiesStopsNoSave) {
    for (int number = 1; number <= Files::kMostSetAside; ++number)
        ASSERT_TRUE(Files::Write(file.string() + (number > 1 ? fmt::format(".damaged.{}", number) : ".damaged"), "{}"));
    ASSERT_TRUE(Files::Write(file, R"({"ints": {"car": 3, "seats": "two"}})"));
    Restart();
    Preferences::SetInt("car", 4);
    world->RunFrame(0.01);
    Restart();
    EXPECT_EQ(Preferences::GetInt("car"), 4);
    // No name is free for a copy, but the save goes ahead all the same: "car" is stored as 4, and
    // one error tells that nothing was kept.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("100 damaged copies lie beside them already")));
}

}  // namespace
