/*
 * Checks what the game's settings, modes and level records look like after being written to the
 * store and read back, mostly through SaveManager and at times through engine::SaveDatabase or
 * plain SQLite on the same save.db. The fixture gives a test its own data folder, and Restart
 * drops the state held in memory while the folder stays, so a value seen after it has come from
 * disk. Tests that open the file directly let go of their handle before SaveManager reads the same
 * file. The later tests feed in damaged, locked and extreme data to see that the store still opens
 * and answers.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/storage/SaveDatabase.h"
#include "game/audio/SettingsSave.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationManager.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/GameModeManager.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/GameModeSave.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/LevelUnlockedChecker.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"

namespace {

namespace fs = std::filesystem;
using game::MergePolicy;
using game::SaveManager;

// A fresh data folder per test; Restart() is the game quitting and starting again.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests apart. A
        // folder left by an earlier process with the same id is wiped first.
        folder = fs::temp_directory_path() /
                 ("tramvale-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        // Drops whatever an earlier test left in the static managers, now that the data folder
        // points at this test's own.
        Restart();
    }
    void TearDown() override {
        // The managers let go of their state while the folder still exists; the folder setting and
        // the files go after that.
        Restart();
        engine::DataFolder::Reset();
        fs::remove_all(folder);
    }
    // Touches memory and leaves the disk alone, so a test may call it in mid-course as a quit and
    // start. SaveManager is reset last, after the classes that keep their values through it.
    static void Restart() {
        game::SoundManager::Reset();
        game::VibrationManager::Reset();
        game::ReducedMotion::Reset();
        game::GameModeManager::Reset();
        game::TimedModeLevelSave::Reset();
        game::EndlessModeLevelSave::Reset();
        SaveManager::Reset();
    }
    fs::path folder;
};

TEST_F(SaveStoreTest, EveryValueTypeReadsBackExactlyAfterARestart) {
    // A negative key, a zero and the largest int: map keys have to come back as numbers with their
    // sign, and no entry may be dropped for being zero.
    const std::map<int, int> tries = {{1, 3}, {-1, 0}, {30, std::numeric_limits<int>::max()}};
    const game::SettingsSaveClass settings{false, true};
    // The quote would end a string literal if the key were pasted into the SQL text, and the rest
    // would then drop the table. As a bound value it is just an odd key, which has to load like
    // the others.
    const std::string awkwardKey = "rateus_lvl-'; DROP TABLE local;--";
    SaveManager::SaveLocal("bool", true);
    SaveManager::SaveLocal("int", -123456789);
    // The smallest int64_t has a magnitude one above the largest positive one, so a reader that
    // parses the digits first and negates afterwards would overflow.
    SaveManager::SaveLocal("int64", std::numeric_limits<int64_t>::min());
    SaveManager::SaveLocal("double", 0.1);
    // The smallest double above zero. Printing with fixed decimals, or flushing subnormals, would
    // turn it into 0, and the comparison after the restart is exact.
    SaveManager::SaveLocal("tiny", 4.9e-324);
    SaveManager::SaveLocal("gameMode", game::GameMode::Endless);
    SaveManager::SaveLocal("settings", settings);
    SaveManager::SaveLocal("leveltries", tries);
    SaveManager::SaveLocal(awkwardKey, true);
    Restart();
    EXPECT_EQ(SaveManager::LoadLocal("bool", false), true);
    EXPECT_EQ(SaveManager::LoadLocal("int", 0), -123456789);
    // The type is spelled out because the literal 0 alone would ask for an int, which is not the
    // type that was written.
    EXPECT_EQ(SaveManager::LoadLocal<int64_t>("int64", 0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaveManager::LoadLocal("double", 0.0), 0.1);
    EXPECT_EQ(SaveManager::LoadLocal("tiny", 0.0), 4.9e-324);
    EXPECT_EQ(SaveManager::LoadLocal("gameMode", game::GameMode::Timed), game::GameMode::Endless);
    EXPECT_EQ(SaveManager::LoadLocal("settings", game::SettingsSaveClass{}), settings);
    EXPECT_EQ(SaveManager::LoadLocal("leveltries", std::map<int, int>{}), tries);
    EXPECT_EQ(SaveManager::LoadLocal(awkwardKey, false), true);
    EXPECT_EQ(SaveManager::LoadLocal("int", 0), -123456789) << "the local table survived the key";
}

TEST_F(SaveStoreTest, AFreshInstallReadsTheDefaults) {
    game::GameModeSave::Load();
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Timed);
    EXPECT_EQ(SaveManager::LoadLocal("lastPlayedLevel", 1), 1);
    EXPECT_EQ(SaveManager::LoadLocal("tutorial", false), false);
    EXPECT_EQ(SaveManager::Load("level1"), 0);
    // A value read as another type than it was written falls back to the default.
    SaveManager::SaveLocal("tutorial", 7);
    // 7 would convert to true, so getting false shows that the stored type is compared and the
    // value is not converted.
    EXPECT_EQ(SaveManager::LoadLocal("tutorial", false), false);
}

TEST_F(SaveStoreTest, TheSoundSwitchesAreKeptAndAppliedAtTheNextStart) {
    game::SettingsSave::Init();
    game::SoundManager::ToggleMusicVolume();
    // No save is called here: once Init has run, the toggle itself updates the store. The first
    // field is the music switch, now off, and the second the sound switch, still on.
    EXPECT_EQ(SaveManager::LoadLocal(game::SettingsSave::SettingCode, game::SettingsSaveClass{}),
              (game::SettingsSaveClass{false, true}));
    Restart();
    int applied = 0;
    // Subscribed after the restart and ahead of Init, because the change to be counted is raised
    // while Init applies the loaded switches.
    game::SoundManager::OnMusicVolumeChanged().Subscribe([&applied] { ++applied; });
    game::SettingsSave::Init();
    EXPECT_EQ(game::SoundManager::GlobalMusicVolume(), 0);
    EXPECT_EQ(game::SoundManager::GlobalSoundVolume(), 1);
    EXPECT_EQ(applied, 1) << "applied once, by the load";
    // Toggling the other switch must write the pair as loaded plus this change: {false, true}
    // becomes {false, false}. Had the music switch not been carried over, the first field would be
    // true.
    game::SoundManager::ToggleSoundVolume();
    EXPECT_EQ(SaveManager::LoadLocal(game::SettingsSave::SettingCode, game::SettingsSaveClass{}),
              (game::SettingsSaveClass{false, false}));
}

TEST_F(SaveStoreTest, TheVibrationAndMotionSwitchesAreKept) {
    game::VibrationManager::Initialize();
    EXPECT_TRUE(game::VibrationManager::VibrationEnabled());
    // The default given is false, so true can come from nowhere but the store.
    EXPECT_EQ(SaveManager::LoadLocal("vibration_active", false), true)
        << "written back at start-up";
    game::VibrationManager::SetVibrationEnabled(false);
    // Set without an Initialize before it in this run; the switch is stored all the same and read
    // by the Initialize after the restart.
    game::ReducedMotion::SetEnabled(true);
    Restart();
    game::VibrationManager::Initialize();
    game::ReducedMotion::Initialize();
    EXPECT_FALSE(game::VibrationManager::VibrationEnabled());
    EXPECT_TRUE(game::ReducedMotion::Enabled());
}

TEST_F(SaveStoreTest, AChosenModeIsKeptAndATemporaryOneIsNot) {
    game::GameModeSave::Init();
    game::GameModeManager::ChangeGameMode(game::GameMode::Endless);
    // The false keeps this change out of the store. It comes after the saved Endless on purpose:
    // were it written too, it would replace Endless and the restart would bring back Timed.
    game::GameModeManager::ChangeGameMode(game::GameMode::Timed, false);  // the tutorial's
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Timed);
    Restart();
    game::GameModeSave::Init();
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Endless);
}

TEST_F(SaveStoreTest, PoliciesDecideWhatIsKeptAcrossRestarts) {
    SaveManager::Save("level3", 2);
    // Without a policy the higher value is kept, so 1 after 2 leaves 2. The streak below uses
    // Latest, where 0 after 4 leaves 0; a streak could not be reset under the other rule.
    SaveManager::Save("level3", 1);
    SaveManager::Save("winStreak", 4, MergePolicy::Latest, false);
    SaveManager::Save("winStreak", 0, MergePolicy::Latest, false);
    EXPECT_EQ(SaveManager::Load("level3"), 2);
    EXPECT_EQ(SaveManager::Load("winStreak", MergePolicy::Latest), 0);
    Restart();
    EXPECT_EQ(SaveManager::Load("level3"), 2);
    EXPECT_EQ(SaveManager::Load("winStreak", MergePolicy::Latest), 0);
    std::string error;
    // If the dump fails, a null JSON value takes its place. Indexing it by key yields more nulls,
    // so the comparisons below fail as ordinary expectations and do not throw.
    nlohmann::json dump = SaveManager::Dump(error).value_or(nlohmann::json());
    EXPECT_EQ(dump["cloud"]["level3"]["policy"], "Highest");
    EXPECT_EQ(dump["cloud"]["winStreak"]["policy"], "Latest");
}

// Garbage, and sound SQLite files that are not our save (the renamed column was found
// by fuzzing: every write failed and nothing was kept).
TEST_F(SaveStoreTest, ADamagedDatabaseIsMovedAsideAndTheGameStartsFresh) {
    std::string garbage(4096, '\0');
    // A fixed pattern, the same in each run. It starts 0, 138, 25, so it lacks the header text
    // with which an SQLite file begins.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);
    const std::string kOurTables =
        "CREATE TABLE local(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL);"
        "CREATE TABLE cloud(key TEXT PRIMARY KEY, policy INTEGER NOT NULL, value INTEGER NOT "
        "NULL, written_at INTEGER NOT NULL);";
    // SQLite opens both of these without complaint, so the layout itself has to be examined. With
    // the trigger, inserting a row into local empties the table at once, new row included: the
    // write reports success and nothing is kept.
    const std::pair<const char*, std::string> kNotOurs[] = {
        {"a column renamed",
         "CREATE TABLE local(key TEXT PRIMARY KEY, type TEXT NOT NULL, walue TEXT NOT NULL);"},
        {"a trigger that drops writes",
         kOurTables +
             "CREATE TRIGGER drop_all AFTER INSERT ON local BEGIN DELETE FROM local; END;"},
    };
    std::vector<std::pair<std::string, std::string>> files = {{"garbage", garbage}};
    for (const auto& [what, sql] : kNotOurs) {
        fs::path scratch =
            fs::temp_directory_path() / ("tramvale-shape-" + std::to_string(::getpid()));
        // Both cases share this one path, and CREATE TABLE would fail on a table left from the
        // case before.
        fs::remove(scratch);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(scratch.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << what;
        // Closed before the bytes are read, so that the copy is taken of a finished file.
        sqlite3_close(db);
        std::ifstream in(scratch, std::ios::binary);
        files.emplace_back(what, std::string(std::istreambuf_iterator<char>(in), {}));
        fs::remove(scratch);
    }
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        // The last round's load went through SaveManager. Without this reset its old store could
        // answer for the new one, and its folder is about to be deleted.
        Restart();
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The stream is a temporary that ends with this statement, so the bytes are flushed and
        // the file closed before Open looks at it.
        std::ofstream(folder / "save.db", std::ios::binary) << bytes;

        std::string warning, error;
        auto database = engine::SaveDatabase::Open(folder / "save.db", warning, error);
        ASSERT_TRUE(database) << error;
        EXPECT_TRUE(database->PutLocal("tutorial", {"bool", "true"}));
        // Closes this connection before SaveManager opens the same file at the end of the round.
        database.reset();

        fs::path aside;
        // Matched by prefix, as the rest of the name is up to the store. With no match the path
        // stays empty and the next check stops the test.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("save.db.corrupt-"))
                aside = entry.path();
        ASSERT_FALSE(aside.empty()) << "the damaged file is kept";
        EXPECT_NE(warning.find(aside.string()), std::string::npos) << warning;
        std::ifstream kept(aside, std::ios::binary);
        // Equal byte for byte: the old file was moved as it was, neither repaired nor cut short.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes);
        EXPECT_EQ(SaveManager::LoadLocal("tutorial", false), true) << "the fresh store works";
    }
}

TEST_F(SaveStoreTest, ADatabaseBusyInAnotherCopyOfTheGameIsWaitedForNotMovedAside) {
    // Two copies started at once: the other one is still setting the new file up.
    fs::create_directories(folder);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps other connections out of the file until COMMIT, and until
    // then its table and row are not visible to them.
    ASSERT_EQ(sqlite3_exec(other,
                           "BEGIN EXCLUSIVE; CREATE TABLE local(key TEXT PRIMARY KEY, "
                           "type TEXT NOT NULL, value TEXT NOT NULL);"
                           "INSERT INTO local VALUES ('tutorial', 'bool', 'true');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Commits from a second thread after 300 ms, since this thread is by then waiting inside Open.
    // An Open that gave up at once would fail or leave a warning.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    });
    std::string warning, error;
    auto database = engine::SaveDatabase::Open(folder / "save.db", warning, error);
    // Joined before the handle is closed, because the thread still uses it, and before the ASSERT,
    // which may return early: destroying a thread that is still joinable ends the process.
    release.join();
    sqlite3_close(other);
    ASSERT_TRUE(database) << error;
    EXPECT_EQ(warning, "");
    // The row written by the other connection proves that its file was opened and not a fresh one
    // in its place.
    ASSERT_TRUE(database->GetLocal("tutorial"));
    EXPECT_EQ(database->GetLocal("tutorial")->json, "true");
}

TEST_F(SaveStoreTest, RecordsOnlyImproveAndOpenLevels) {
    SaveManager::Save(game::LevelSaveCode::GetSaveCodeForTimedMode(0), 3);
    // Saved straight under the level's code, so a 5 can get into the store. The later Initialize
    // reads it as 3, which makes the total 3 + 3 = 6.
    SaveManager::Save(game::LevelSaveCode::GetSaveCodeForTimedMode(1), 5);  // counts as 3
    game::TimedModeLevelSave::Initialize();
    EXPECT_EQ(game::TimedModeLevelSave::TotalStars(), 6);
    EXPECT_EQ(game::TimedModeLevelSave::UnlockedLevels(), 5);
    EXPECT_TRUE(game::LevelUnlockedChecker::LevelUnlocked(6, game::GameMode::Timed));
    EXPECT_FALSE(game::LevelUnlockedChecker::LevelUnlocked(7));

    int changes = 0;
    game::EndlessModeLevelSave::OnScoreChanged().Subscribe([&changes] { ++changes; });
    game::EndlessModeLevelSave::Save(2, 1500);
    game::EndlessModeLevelSave::Save(2, 900);    // lower: nothing written, no event
    game::EndlessModeLevelSave::Save(-1, 5000);  // the tutorial has no record
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game::EndlessModeLevelSave::TotalScore(), 1500);
    EXPECT_TRUE(game::LevelUnlockedChecker::LevelUnlocked(7)) << "7 × 200 ≤ 1500";
    // 8 × 200 = 1600 is more than 1500.
    EXPECT_FALSE(game::LevelUnlockedChecker::LevelUnlocked(8));
    // Asked for the timed mode alone, the endless score does not help. Asked without a mode, as
    // above, either record can open the level.
    EXPECT_FALSE(game::LevelUnlockedChecker::LevelUnlocked(7, game::GameMode::Timed));
    Restart();
    EXPECT_EQ(game::EndlessModeLevelSave::GetScoreForLevel(2), 1500);
    EXPECT_EQ(game::EndlessModeLevelSave::GetScoreForLevel(30), 0);
    // Levels are numbered from 0 in code and from 1 in the save code: 0 gives level1 and 29 gives
    // level30. Timed codes carry no prefix.
    EXPECT_EQ(game::LevelSaveCode::GetSaveCode(0, game::GameMode::Endless), "Endless-level1");
    EXPECT_EQ(game::LevelSaveCode::GetSaveCode(29, game::GameMode::Timed), "level30");
}

// Records at the ends of their ranges, as another copy of the game or program may leave
// them: totals are summed in 64 bits and held within int, times saturate.
TEST_F(SaveStoreTest, RecordsAtTheEndsOfTheirRangesNeitherOverflowNorWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
    {
        // Written through the database itself, which lets the test choose the time field. The
        // block ends the connection before the cases below go through SaveManager.
        std::string warning, error;
        auto database = engine::SaveDatabase::Open(folder / "save.db", warning, error);
        ASSERT_TRUE(database) << error;
        for (int level : {0, 1})
            ASSERT_TRUE(database->PutCloud(game::LevelSaveCode::GetSaveCodeForEndlessMode(level),
                                           {1, kMost, 1}));
        // No later time than this exists, and adding one to it would overflow, yet the 5 saved
        // below has to replace this 4.
        ASSERT_TRUE(database->PutCloud("winStreak", {0, 4, kLatest}));
    }
    struct Case {
        const char* what;
        std::function<int64_t()> actual;
        int64_t expected;
    };
    // The functions run in the loop, in this order and after the block above has closed the
    // database. Two records of 2147483647 add up to 4294967294, which fits 64 bits but not an int,
    // so the total is held at 2147483647.
    const Case cases[] = {
        {"two endless records of the largest int",
         [] {
             game::EndlessModeLevelSave::Initialize();
             return game::EndlessModeLevelSave::TotalScore();
         },
         kMost},
        {"a write after the largest time is still the latest",
         [] {
             SaveManager::Save("winStreak", 5, MergePolicy::Latest, false);
             return SaveManager::Load("winStreak", MergePolicy::Latest);
         },
         5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

}  // namespace
