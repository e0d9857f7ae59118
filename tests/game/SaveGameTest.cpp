/*
 * Checks that progress survives restarts, damaged files, links, failed writes and a killed
 * process. Most tests put chosen texts in the save file and its backup, load the scene so that the
 * manager reads them, change something through the game's own calls, and compare the files with
 * what the game then holds. A good save moves the one before it to the backup, which is why
 * expected amounts often differ by one change between the two. Writing goes on in the background,
 * so tests that look at links or failed writes call Files::Flush first.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveFile.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

using Manager = Ostrel_SaveGameManager;

// The text of `more` lands right behind the 0 of selectedVehicle, so it is empty or starts with a
// comma: `, "version": 3` gives `"selectedVehicle": 0, "version": 3}`.
std::string SaveWith(int money, const std::string& more = "") {
    return fmt::format(R"({{"playerName": "Ada", "playerMoney": {}, "selectedVehicle": 0{}}})", money, more);
}

class SaveGame : public GameTest {
protected:
    /// An empty backup text leaves no backup.
    void RestartWith(const std::string& fileText, const std::string& backupText = "") {
        // The files are written between the boot and the scene, because the manager reads them
        // when the scene loads.
        Boot();
        ASSERT_TRUE(Files::Write(file, fileText));
        ASSERT_TRUE(backupText.empty() ? Files::Remove(backup) : Files::Write(backup, backupText));
        LoadScene();
    }
    static std::string Contents(const Files::Path& path) { return Files::Exists(path) ? *Files::Read(path) : ""; }
    // Marks the record as changed but writes nothing yet; the clock, a pause or quitting has to do
    // that.
    static void SetMoneyWithoutSaving(int money) {
        Manager::UpdateSaveData([=](Ostrel_SaveData& record) { record.playerMoney = money; });
    }
    // The comma closes the number, so that looking for 7 does not find 78.
    static auto HoldsMoney(int money) { return HasSubstr(fmt::format("\"playerMoney\": {},", money)); }

    const Files::Path file = data.Path() / "Ostrel_SaveData.json", backup = data.Path() / "Ostrel_SaveData.json.backup";
};

TEST_F(SaveGame, ANewGameKeepsItsNameAndWritesNothing) {
    Boot();
    const std::string nameBeforeTheManager = Ostrel::GetPlayerName();
    LoadScene();
    EXPECT_THAT(nameBeforeTheManager, MatchesRegex("New Player [0-9]{3}"));
    // The name is drawn at random before there is a manager, and loading the manager must not draw
    // another.
    EXPECT_EQ(Ostrel::GetPlayerName(), nameBeforeTheManager);
    EXPECT_TRUE(Ostrel::IsOwnedVehicle(0));

    SetMoneyWithoutSaving(5);
    // 31 s is past the timed save, and quitting saves as well, yet a new game that has only a
    // marked change leaves no file.
    Advance(31);
    Quit();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(SaveGame, ProgressOutlivesTheRunAndTheBackupIsOneSaveBehind) {
    Ostrel::SetPlayerName("Zoë");
    Ostrel::UnlockVehicle(2);
    // Unlocked twice on purpose: the list of owned vehicles must hold 2 once.
    Ostrel::UnlockVehicle(2);
    Ostrel::PurchaseItem("Neon 1");
    Ostrel::ChangeMoney(-300);
    Restart();
    EXPECT_EQ(Ostrel::GetPlayerName(), "Zoë");
    EXPECT_EQ(Ostrel::GetMoney(), 9700);
    EXPECT_THAT(Manager::LoadedData().ownedVehicles, ElementsAre(0, 2));
    EXPECT_TRUE(Ostrel::IsItemPurchased("Neon 1"));
    EXPECT_FALSE(Ostrel::IsUpgradePurchased("Neon 1"));
    // The last change took the money from 10000 to 9700. The file holds the result and the backup
    // the save before it; one more change moves the 9700 to the backup.
    EXPECT_THAT(Contents(backup), HoldsMoney(10000));

    Ostrel::ChangeMoney(1);
    EXPECT_THAT(Contents(backup), HoldsMoney(9700));
}

TEST_F(SaveGame, AnUnchangedRecordIsWrittenOnlyByForce) {
    Ostrel::SetMusicVolume(0.5f);
    // With the file gone, a write would show by bringing it back. Setting the same volume again
    // must not.
    ASSERT_TRUE(Files::Remove(file));
    Ostrel::SetMusicVolume(0.5f);
    EXPECT_FALSE(Files::Exists(file));
    Manager::Save(true);
    EXPECT_TRUE(Files::Exists(file));
}

TEST_F(SaveGame, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt) {
    // An old but usable backup: its version 0 is raised to 1 on loading, and a null list does not
    // spoil it.
    const std::string good = SaveWith(77, R"(, "version": 0, "ownedVehicles": null)");
    // SaveWith(5) has 61 characters, and the first 59 name every key but lack the last value and
    // the closing brace. The last two texts are whole JSON and contain the three key names, but
    // they are a string and an array, so finding the names is not enough to accept a file.
    for (const std::string& damaged :
         {std::string(), std::string(R"({"playerName": "Eve"})"), SaveWith(5).substr(0, 59),
          std::string(R"("playerName, playerMoney, selectedVehicle")"),
          std::string(R"(["playerName", "playerMoney", "selectedVehicle"])")}) {
        SCOPED_TRACE(damaged);
        RestartWith(damaged, good);
        EXPECT_EQ(Ostrel::GetMoney(), 77);
        EXPECT_EQ(Manager::LoadedData().version, 1);
        Ostrel::ChangeMoney(1);
        EXPECT_THAT(Contents(file), HoldsMoney(78));
        // Saving normally moves the file to the backup. Here that would put the damaged text over
        // the only good copy, so the backup must stay as it was.
        EXPECT_EQ(Contents(backup), good);
    }
}

TEST_F(SaveGame, WithoutAGoodBackupADamagedFileIsSetAsideForANewGame) {
    // The backup is whole JSON but lacks the name and the selected vehicle, so it cannot be used
    // either.
    RestartWith("garbage", R"({"playerMoney": 3})");
    EXPECT_EQ(Ostrel::GetMoney(), 10000);
    EXPECT_THAT(Contents(file), HoldsMoney(10000));
    EXPECT_EQ(Contents(backup), "garbage");
    EXPECT_EQ(Contents(file.string() + ".damaged"), "garbage");
}

TEST_F(SaveGame, WhenTheBackupIsDamagedTooBothAreKeptForGood) {
    // Two rounds without cleaning up between them: the second pair gets names ending in .2, so the
    // first pair is not overwritten.
    const std::string pairs[][2] = {{SaveWith(5).substr(0, 40), SaveWith(4).substr(0, 50)},
                                    {SaveWith(3).substr(0, 45), "[]"}};
    for (const auto& [damaged, damagedBackup] : pairs) {
        RestartWith(damaged, damagedBackup);
        EXPECT_EQ(Ostrel::GetMoney(), 10000);
        Files::Flush();
    }
    EXPECT_EQ(Contents(file.string() + ".damaged"), pairs[0][0]);
    EXPECT_EQ(Contents(backup.string() + ".damaged"), pairs[0][1]);
    EXPECT_EQ(Contents(file.string() + ".damaged.2"), pairs[1][0]);
    EXPECT_EQ(Contents(backup.string() + ".damaged.2"), pairs[1][1]);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("backup file cannot be used either")));
}

TEST_F(SaveGame, AFileFarLargerThanAnySaveIsSetAsideUnread) {
    std::string cars;
    // 400000 entries of three characters make about 1.2 million. The text is valid JSON, so its
    // size is the only reason to refuse it.
    for (int car = 0; car < 400000; ++car) cars += "0, ";
    const std::string huge = SaveWith(5, fmt::format(R"(, "ownedVehicles": [{}0])", cars));
    ASSERT_GT(huge.size(), Ostrel_SaveFile::kLargestSave);
    RestartWith(huge, SaveWith(77));
    EXPECT_EQ(Ostrel::GetMoney(), 77);
    Ostrel::ChangeMoney(1);
    EXPECT_THAT(Contents(file), HoldsMoney(78));
    EXPECT_EQ(Contents(file.string() + ".damaged"), huge);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("more than the")));
}

TEST_F(SaveGame, ALinkedSaveIsWrittenThroughAndALinkToNothingIsKept) {
    const TemporaryFolder elsewhere;
    const Files::Path target = elsewhere.Path() / "progress.json";
    RestartWith(SaveWith(5, R"(, "firstGameplay": false)"));
    ASSERT_TRUE(Files::Write(target, Contents(file)));
    ASSERT_TRUE(Files::Remove(file));
    std::filesystem::create_symlink(target, file);
    Restart();
    EXPECT_EQ(Ostrel::GetMoney(), 5);
    // Two saves, from 5 to 6 and then to 7, leave 6 in the backup. That is the amount the game
    // falls back to when the target is gone.
    Ostrel::ChangeMoney(1);
    Ostrel::ChangeMoney(1);
    Files::Flush();
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(Contents(target), HoldsMoney(7));

    // Say the drive that it leads to is not there yet: the game says so, and the link waits for it, set aside.
    std::filesystem::rename(target, elsewhere.Path() / "away");
    Restart();
    EXPECT_EQ(Ostrel::GetMoney(), 6);  // from the backup
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to load game data")));
    Ostrel::ChangeMoney(1);
    Files::Flush();
    // The link itself is moved and still names its target, and the new save is a plain file.
    // Writing through the link would have made a second target, which the last check rules out.
    EXPECT_EQ(std::filesystem::read_symlink(file.string() + ".damaged"), target);
    EXPECT_THAT(Contents(file), HoldsMoney(7));
    EXPECT_FALSE(Files::Exists(target));
}

TEST_F(SaveGame, ALinkedSaveThatMayNotBeWrittenKeepsTheProgressUntilItMay) {
    using std::filesystem::perms;
    const TemporaryFolder elsewhere;
    const Files::Path target = elsewhere.Path() / "progress.json";
    RestartWith(SaveWith(5, R"(, "firstGameplay": false)"));
    const std::string before = Contents(file);
    ASSERT_TRUE(Files::Write(target, before));
    std::filesystem::permissions(target, perms::owner_read | perms::group_read | perms::others_read);
    ASSERT_TRUE(Files::Remove(file));
    std::filesystem::create_symlink(target, file);
    Restart();
    // The change stays in memory: the target keeps its old text, one error is logged, and the game
    // goes on with 6.
    Ostrel::ChangeMoney(1);
    Files::Flush();
    EXPECT_EQ(Contents(target), before);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Failed to save game data"), HasSubstr("may not be written"))));
    EXPECT_EQ(Ostrel::GetMoney(), 6);

    // Adds the right to write to those the file has. No further change is made, so it is quitting
    // that has to try the failed save again.
    std::filesystem::permissions(target, perms::owner_write, std::filesystem::perm_options::add);
    Quit();
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(Contents(target), HoldsMoney(6));
}

TEST_F(SaveGame, ANewerFileIsUsedWithAWarning) {
    // The unknown key must not make the file count as damaged, nor the higher version.
    RestartWith(SaveWith(42, R"(, "version": 3, "hovercraft": true)"));
    EXPECT_EQ(Ostrel::GetMoney(), 42);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("version (3) is newer")));
}

TEST_F(SaveGame, AFailedWriteIsReportedAndTriedAgain) {
    // A folder that is not empty stands where the file belongs, and neither writing nor renaming a
    // file can replace it.
    std::filesystem::create_directories(file / "in the way");
    Ostrel::SetPlayerName("Ada");
    Files::Flush();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to save game data")));

    std::filesystem::remove_all(file);
    Quit();
    EXPECT_THAT(Contents(file), HasSubstr("Ada"));
}

TEST_F(SaveGame, NoKillWhileSavingLosesWhatWasSaved) {
    // The money that the doomed process last knew to be on the disk.
    auto& saved = *static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const auto saveForEver = [&] {
        alarm(60);  // in case the test itself is killed
        while (true) {
            Ostrel::ChangeMoney(1);
            // The amount is noted only after the flush, so at a kill the disk holds at least what
            // was noted.
            Files::Flush();
            saved = Ostrel::GetMoney();
        }
    };

    RandomSource random(1);
    for (int kills = 0; kills < 200; ++kills) {
        // Set back before the fork, so that the parent can wait for the first save of this child
        // and not see that of the last one.
        saved = 0;
        const pid_t child = fork();  // this process only reads, so it has no writing thread
        ASSERT_GE(child, 0);
        // The child never comes back from this call. The parent polls below: usleep and waitpid
        // both give 0 while the child lives, and a child that died by itself gives its process id
        // and fails the test.
        if (child == 0) saveForEver();
        while (saved == 0) ASSERT_EQ(usleep(200) + waitpid(child, nullptr, WNOHANG), 0);
        // Up to 5 ms, so that the kills fall at different points of a save. The fixed seed repeats
        // the same delays.
        usleep(random.Int(0, 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // A kill between the flush and the note leaves the file one change ahead, so 41 noted may
        // be 41 or 42 on the disk.
        ASSERT_THAT(Contents(file), AnyOf(HoldsMoney(saved), HoldsMoney(saved + 1)));
        // Loads what the dead child left, and the next child starts from that amount.
        Manager::Load();
        ASSERT_GE(Ostrel::GetMoney(), saved);
    }
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    munmap(&saved, sizeof(int));
}

TEST_F(SaveGame, MarkedChangesAreSavedByTheClockOnPauseAndOnQuitting) {
    RestartWith(SaveWith(0, R"(, "firstGameplay": false)"));
    SetMoneyWithoutSaving(1);
    // The timed save falls between 29 and 31 s.
    Advance(29);
    EXPECT_THAT(Contents(file), HoldsMoney(0));
    Advance(2);
    EXPECT_THAT(Contents(file), HoldsMoney(1));

    SetMoneyWithoutSaving(2);
    world->SetPaused(true);
    // Made after the pause has saved 2, so this change has to wait for quitting.
    SetMoneyWithoutSaving(3);
    world->SetFocused(false);  // too soon after the pause
    EXPECT_THAT(Contents(file), HoldsMoney(2));
    Quit();
    EXPECT_THAT(Contents(file), HoldsMoney(3));
}

TEST_F(SaveGame, StoredOptionsReachEverySceneThroughOneManager) {
    RestartWith(
        SaveWith(0, R"(, "drawDistance": 420, "antialiasingMode": 2, "shadowResolution": 9, "audioVolume": 0.25)"));
    // Held across the second load, to show that the same manager serves the new scene and no other
    // joins it, not even an inactive one.
    const ::Ref<Manager> first = Manager::Instance();
    LoadScene();
    Frame();
    EXPECT_THAT(Scenes::FindAll<Manager>(Search::InactiveToo), ElementsAre(first.Get()));
    EXPECT_EQ(Camera::Main()->farClip, 420);
    EXPECT_EQ(Camera::Main()->antialiasing, Antialiasing::Fine);
    EXPECT_FALSE(Camera::Main()->shadows);
    EXPECT_FALSE(Scenes::Find<PostVolume>()->IsEnabled());
    EXPECT_EQ(Graphics::Current().shadowMapSize, 1024);
    EXPECT_EQ(Mixer::Volume(), 0.25f);
}

TEST_F(SaveGame, AResetForgetsProgressLoadoutsAndBindings) {
    // Preferences hold entries under a vehicle's name and under that name with a suffix, so a
    // reset has to go through the vehicles to find them. The unrelated key shows that it does not
    // simply clear everything.
    const std::string car = Ostrel_PlayerVehicles::Instance()->playerVehicles.at(1).vehicle->Name();
    const std::string keys[] = {car, car + "_DamageData", "rebinds"};
    for (const std::string& key : keys) Preferences::SetString(key, "x");
    Preferences::SetString("unrelated", "x");
    Ostrel::ChangeMoney(5);
    Ostrel::UnlockAllVehicles();

    Ostrel::ResetGame();
    Frame();
    EXPECT_EQ(Ostrel::GetMoney(), 10000);
    EXPECT_FALSE(Ostrel::IsOwnedVehicle(1));
    for (const std::string& key : keys) EXPECT_FALSE(Preferences::Has(key)) << key;
    EXPECT_TRUE(Preferences::Has("unrelated"));
    Quit();
    // After the reset the game is a new one again, which leaves no file even on quitting.
    EXPECT_FALSE(Files::Exists(file) || Files::Exists(backup));
}

TEST_F(SaveGame, AMissionRecordKeepsTheBestOfEachFigure) {
    Ostrel_SaveData record;
    record.AddOrUpdateMissionRecord("Race", 0, 900, false);
    record.AddOrUpdateMissionRecord("Race", 50, 100, true);
    record.AddOrUpdateMissionRecord("Race", 60, 200, false);
    record.AddOrUpdateMissionRecord("", 1, 1, true);
    // The first figure keeps the lowest that is not 0, so 0, 50 and 60 give 50. The second keeps
    // the highest, 900, the flag stays true once set, and an empty name is not recorded.
    EXPECT_THAT(record.missionRecords, ElementsAre(FieldsAre("Race", 50, 900, true)));
}

}  // namespace
