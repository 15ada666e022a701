/*
 * Drives the storage layer through real files in a data folder and checks what survives restarts,
 * a kill, a full disk and damaged content. A test writes through the engine's own calls, ends or
 * restarts the run, and then reads the folder back directly, so that it sees the disk and not the
 * memory of the engine. Failures are injected at the gate that disk writes pass, and the gate is
 * opened again before the recovery is checked. The fixture has a run under way when a test begins,
 * so tests that prepare or replace files first call Quit.
 */
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/ProtectedStorage.h"
#include "engine/storage/WriteGate.h"
#include "tests/support/EngineTest.h"

#include <csignal>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Storage : public Testing::EngineTest {
protected:
    Storage() : EngineTest(Packed::Empty) {}

    /// The integers that are on the disk now, by the order of their keys.
    std::string Stored() const {
        // A second connection sees only what was committed, so unsaved prefs do not show here.
        // Over no rows group_concat gives NULL, which ifnull turns into an empty string so that
        // the get of a string below holds. With a = 1 and b = 2 the result is "1,2".
        const auto rows =
            Database(DataFolder() / "prefs.db")
                .Execute("SELECT ifnull(group_concat(value), '') FROM (SELECT * FROM prefs ORDER BY key)");
        return std::get<std::string>(rows[0][0]);
    }
};

TEST_F(Storage, PrefsKeepTheirTypesAcrossARestart) {
    // The explicit length of 21 keeps the zero byte and what follows it; without it the string
    // would end after "a".
    const std::string text("a\0'; DROP TABLE prefs", 21);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 0.1F);
    Prefs::SetString("text", text);
    Prefs::SetString("digits", "12");
    Prefs::SetInt("deleted", 1);
    Prefs::Save();
    // No Save follows this deletion, so the restart itself has to carry it to the disk.
    Prefs::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1F);
    EXPECT_EQ(Prefs::GetString("text"), text);
    // A string of digits is not converted: a read as the wrong type gives the default.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST_F(Storage, APauseSavesAndAFailedSaveIsMadeUpForByTheNext) {
    Prefs::SetInt("a", 1);
    SetDiskFull(true);
    EXPECT_FALSE(Prefs::Save());
    SetDiskFull(false);
    EXPECT_EQ(Stored(), "");
    // Nothing is set again after the failed save, so the 1 can only come from the change that was
    // still pending.
    Loop::Get().SetPaused(true);
    EXPECT_EQ(Stored(), "1");
}

TEST_F(Storage, WritesSavedTogetherAreAllOrNothingWhicheverDiskWriteFails) {
    bool saved = false;
    // Each round refuses exactly one write, the first, then the second and so on, until the save
    // needs fewer writes than the number to refuse and succeeds.
    for (int failing = 1; !saved; ++failing) {
        WriteGate::Set([failing, count = 0](const fs::path&) mutable { return ++count != failing; });
        saved = Prefs::SaveTogether([] {
            Prefs::SetInt("a", 1);
            // This Save must not commit by itself. If it did, a later refused write would leave
            // "1" on the disk where the check expects nothing.
            Prefs::Save();
            Prefs::SetInt("b", 2);
        });
        WriteGate::Set(nullptr);
        ASSERT_EQ(Stored(), saved ? "1,2" : "") << failing;
        // A success in the first round would mean that no write asked the gate, and the loop would
        // have proved nothing.
        ASSERT_FALSE(saved && failing == 1);
    }
}

TEST_F(Storage, ASavedPrefSurvivesAKill) {
    // The run ends here because the child process starts its own on the same folder, which is
    // refused while another holds the lock.
    Quit();
    const auto saveAndDie = [this] {
        Restart();
        Prefs::SetInt("a", 9);
        Prefs::Save();
        // SIGKILL cannot be caught, so no destructor or shutdown code gets a chance to save; the 9
        // must be on the disk already.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 9);
}

TEST_F(Storage, DamagedPrefsAreSetAsideAndReported) {
    Prefs::SetInt("a", 1);
    Quit();
    const std::string sound = Files::ReadOrThrow(DataFolder() / "prefs.db");
    int number = 0;
    // The first content is no database at all. The second keeps the first 4096 bytes, header
    // included, so the damage lies further on in the file.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, 4096) + std::string(4096, '\xff')}) {
        Quit();
        Files::Replace(DataFolder() / "prefs.db", damaged);
        Restart();
        // The number goes up with each damaged file, so the second does not overwrite the first
        // that was set aside.
        const std::string aside = fmt::format("prefs.db.damaged-{}", ++number);
        EXPECT_EQ(Files::Read(DataFolder() / aside), damaged);
        EXPECT_TRUE(Logged().Contains(aside));
        // The log file is written from the first frame on, so the message is looked for in memory
        // before this step and in the file after it.
        Step();
        EXPECT_THAT(Files::Read(DataFolder() / "log.txt"), testing::Optional(HasSubstr(aside)));
        Prefs::SetInt("a", 2);
        EXPECT_TRUE(Prefs::Save());
    }
}

TEST_F(Storage, TheLogTurnsOverWithTheFirstFrameSoThatAStartRefusedBeforeItLeavesTheLogs) {
    Quit();
    ASSERT_TRUE(Files::Replace(DataFolder() / "log.txt", "the last run"));
    ASSERT_TRUE(Files::Replace(DataFolder() / "log.1.txt", "the run before"));
    Restart();
    Log::Info("Started");
    EXPECT_EQ(Files::Read(DataFolder() / "log.txt"), "the last run");
    EXPECT_EQ(Files::Read(DataFolder() / "log.1.txt"), "the run before");
    // The first frame moves log.txt to log.1.txt, which drops "the run before", and only then does
    // the new run write its own log.txt.
    Step();
    EXPECT_THAT(Files::Read(DataFolder() / "log.txt"), testing::Optional(HasSubstr("Started")));
    EXPECT_EQ(Files::Read(DataFolder() / "log.1.txt"), "the last run");
}

TEST_F(Storage, AFolderInUseOrUnwritableIsRefused) {
    // The fixture's own run already holds the lock of this folder.
    EXPECT_THAT([this] { FolderLock{DataFolder()}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another instance")));
    // prefs.db is a regular file, so no folder can be made below it.
    EXPECT_THAT([this] { FolderLock{DataFolder() / "prefs.db/below"}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

TEST_F(Storage, AStartOnAFullDiskIsRefusedAndLeavesTheFolderAsItWas) {
    Quit();
    fs::remove_all(DataFolder());
    ASSERT_TRUE(Files::Replace(DataFolder() / "log.txt", "the last run"));
    SetDiskFull(true);
    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<std::system_error>(testing::StrEq(
                    DataFolder().string() + ": cannot write to the data folder: No space left on device")));
    // The refused start may leave its lock file but no prefs.db, and the old log has not been
    // turned over.
    EXPECT_THAT(Files::List(DataFolder()), testing::ElementsAre(DataFolder() / "lock", DataFolder() / "log.txt"));
    EXPECT_EQ(Files::Read(DataFolder() / "log.txt"), "the last run");
    SetDiskFull(false);
    Restart();
    EXPECT_TRUE(Files::Exists(DataFolder() / "prefs.db"));
}

TEST_F(Storage, AFailedWriteLeavesTheOldContentAndNothingElse) {
    const fs::path file = DataFolder() / "folder/file";
    ASSERT_TRUE(Files::Replace(file, "old"));
    // A file system that writes back later says only at the close that the bytes did not reach the disk.
    for (const WriteGate::Refusal refusal : {WriteGate::Refusal::AtWrite, WriteGate::Refusal::AtClose}) {
        SCOPED_TRACE(refusal == WriteGate::Refusal::AtWrite ? "at the write" : "at the close");
        SetDiskFull(true, refusal);
        EXPECT_FALSE(Files::Replace(file, "new"));
        EXPECT_FALSE(Files::Append(file, "more"));
        SetDiskFull(false);
        EXPECT_EQ(Files::Read(file), "old");
        // The listing shows that no temporary file stays behind, and the old content above shows
        // that a partly made append was undone.
        EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
    }
}

TEST_F(Storage, AFailedAppendSaysWhyTheWriteFailed) {
    // A device that refuses every write, and that cannot be cut back to its old size either.
    const fs::path full = "/dev/full";
    if (!fs::is_character_file(full)) {
        GTEST_SKIP() << "no " << full;
    }
    // The message must carry the error of the write; the failure to cut the file back afterwards
    // must not take its place.
    EXPECT_THAT([&] { Files::AppendOrThrow(full, "more"); },
                testing::ThrowsMessage<std::system_error>(testing::StrEq("/dev/full: No space left on device")));
}

TEST_F(Storage, CredentialsAreUnreadableOnDiskAndRefusedWhenTamperedWith) {
    ASSERT_TRUE(ProtectedStorage::Set("password", "hunter-two"));
    Restart();
    EXPECT_EQ(ProtectedStorage::Get("password"), "hunter-two");
    EXPECT_EQ(fs::status(DataFolder() / "credentials.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    std::string sealed = Files::ReadOrThrow(DataFolder() / "credentials");
    EXPECT_THAT(sealed, testing::Not(HasSubstr("hunter")));
    // One flipped bit is enough: the value has to be refused as a whole and not returned slightly
    // changed.
    sealed[sealed.size() - 4] ^= 1;
    Files::Replace(DataFolder() / "credentials", sealed);
    Restart();
    EXPECT_EQ(ProtectedStorage::Get("password"), std::nullopt);
    EXPECT_TRUE(Files::Exists(DataFolder() / "credentials.damaged-1"));
}

} // namespace
} // namespace Engine
