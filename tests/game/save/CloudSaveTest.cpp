#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/MainThread.h"
#include "engine/storage/SaveDatabase.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/services/LocalGameService.h"
#include "game/services/SDKManager.h"

namespace {

namespace fs = std::filesystem;
using game::MergePolicy;
using game::SaveManager;

// Installations of the game on two machines whose players share one cloud account.
class CloudSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("tramvale-cloud-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override {
        Quit();
        engine::DataFolder::Reset();
        fs::remove_all(root);
    }

    // Starts installation `name`, signs in and waits for the cloud load to land.
    void Start(const std::string& name) {
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(root / name, error)) << error;
        game::SDKManager::SetCloudFolder(root / "cloud");
        SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
        game::TimedModeLevelSave::Initialize();
        game::SDKManager::InitializeGameService(true);
        Settle();
    }
    // Lets the service's file work finish and its completions run, as frames would.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            static_cast<game::LocalGameService*>(game::SDKManager::Service())->Flush();
            engine::MainThread::RunPending();
        }
    }
    static void Quit() {
        game::SDKManager::Reset();
        game::TimedModeLevelSave::Reset();
        SaveManager::Reset();
        engine::MainThread::Reset();
    }
    std::string CloudText() const {
        std::ifstream in(root / "cloud" / game::LocalGameService::kFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

TEST_F(CloudSaveTest, TwoInstallationsSharingACloudConverge) {
    Start("phone");
    SaveManager::Save("level3", 2);
    SaveManager::Save("winStreak", 5, MergePolicy::Latest);
    Settle();
    Quit();

    Start("tablet");
    EXPECT_EQ(game::TimedModeLevelSave::GetStarForLevel(2), 2) << "the phone's stars arrived";
    SaveManager::Save("level3", 3);
    SaveManager::Save("winStreak", 1, MergePolicy::Latest);  // the later write
    Settle();
    Quit();

    for (const char* name : {"phone", "tablet"}) {
        SCOPED_TRACE(name);
        Start(name);
        EXPECT_EQ(SaveManager::Load("level3"), 3);
        EXPECT_EQ(game::TimedModeLevelSave::GetStarForLevel(2), 3) << "the records reloaded";
        EXPECT_EQ(SaveManager::Load("winStreak", MergePolicy::Latest), 1);
        Quit();
    }
}

// Files another program (or a fuzzer) could leave; reading one as a save must neither
// throw nor take a wrong value.
TEST_F(CloudSaveTest, AnUnreadableCloudSaveIsIgnoredAndNeverOverwritten) {
    const std::string kDamaged[] = {
        R"({"level1": {"value": 3, "pol)",
        R"({"level1": {"value": 3, "policy": "Highest"}})",
        R"({"level1": {"value": 3, "writtenAt": "yesterday"}})",
        R"({"level1": {"value": 99999999999}})",
    };
    for (const std::string& damaged : kDamaged) {
        SCOPED_TRACE(damaged);
        fs::remove_all(root);
        fs::create_directories(root / "cloud");
        std::ofstream(root / "cloud" / game::LocalGameService::kFileName) << damaged;
        Start("phone");
        EXPECT_EQ(SaveManager::Load("level1"), 0);
        SaveManager::Save("level1", 1);
        Settle();
        EXPECT_EQ(SaveManager::Load("level1"), 1) << "the device copy still works";
        EXPECT_EQ(CloudText(), damaged);
        Quit();
    }
}

TEST_F(CloudSaveTest, WithoutSignInNothingReachesTheCloud) {
    std::string error;
    ASSERT_TRUE(engine::DataFolder::Set(root / "phone", error)) << error;
    game::SDKManager::SetCloudFolder(root / "cloud");
    game::SDKManager::InitializeGameService(false);
    SaveManager::Save("level2", 3);
    Settle();
    EXPECT_EQ(SaveManager::Load("level2"), 3);
    EXPECT_FALSE(fs::exists(root / "cloud" / game::LocalGameService::kFileName));
    game::SDKManager::Service()->SignIn(true);  // from the settings, later
    Settle();
    EXPECT_NE(CloudText().find("level2"), std::string::npos) << CloudText();
}

TEST_F(CloudSaveTest, AnotherInstallationsUploadArrivesAsNewValuesButOurOwnDoesNot) {
    using std::chrono::hours;  // the tests tick the watchers by hand
    game::LocalGameService phone(root / "cloud", hours(1)), tablet(root / "cloud", hours(1));
    std::vector<int> phoneSaw;
    phone.OnNewCloudValues.Subscribe(
        [&phoneSaw](const game::CloudValues& v) { phoneSaw.push_back(v.at("level4").value); });
    int tabletSaw = 0;
    tablet.OnNewCloudValues.Subscribe([&tabletSaw](const game::CloudValues&) { ++tabletSaw; });
    phone.SignIn(true);
    tablet.SignIn(true);
    auto tick = [&] {
        for (auto* service : {&phone, &tablet}) {
            service->CheckForNewValues();
            service->Flush();
        }
        engine::MainThread::RunPending();
    };
    tick();
    tablet.Upload({{"level4", {2, MergePolicy::Highest, 1}}});
    tablet.Flush();
    tick();
    tick();
    EXPECT_EQ(phoneSaw, std::vector<int>{2}) << "seen once";
    EXPECT_EQ(tabletSaw, 0) << "its own upload is not news";
}

// Something other than a file where the cloud file belongs: left as it is, never waited
// on (a FIFO), never thrown on (a folder aborted every start).
TEST_F(CloudSaveTest, SomethingElseWhereTheCloudFileBelongsIsLeftAlone) {
    fs::path cloudFile = root / "cloud" / game::LocalGameService::kFileName;
    const std::pair<const char*, void (*)(const fs::path&)> kCases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& [what, make] : kCases) {
        SCOPED_TRACE(what);
        fs::remove_all(root);
        fs::create_directories(root / "cloud");
        make(cloudFile);
        fs::file_type type = fs::symlink_status(cloudFile).type();
        Start("phone");
        SaveManager::Save("level1", 2);
        Settle();
        EXPECT_EQ(SaveManager::Load("level1"), 2) << "the device copy still works";
        EXPECT_EQ(fs::symlink_status(cloudFile).type(), type);
        Quit();
    }
}

// Rows another program wrote into save.db: one the cloud file could not hold would make
// every later read of it refuse, and sync stop for good.
TEST_F(CloudSaveTest, ADeviceRowTheCloudCannotHoldStaysHome) {
    std::string warning, error;
    fs::create_directories(root / "phone");
    {
        auto database = engine::SaveDatabase::Open(root / "phone" / "save.db", warning, error);
        ASSERT_TRUE(database) << error;
        ASSERT_TRUE(database->PutCloud("level5", {7, 3, 1}));                 // no such policy
        ASSERT_TRUE(database->PutCloud("level6", {1, int64_t{1} << 40, 1}));  // beyond int
    }
    Start("phone");
    SaveManager::Save("level1", 3);
    Settle();
    auto cloud = game::LocalGameService::Read(root / "cloud" / game::LocalGameService::kFileName);
    ASSERT_TRUE(cloud) << CloudText();
    EXPECT_EQ(cloud->count("level1"), 1u);
    EXPECT_EQ(cloud->count("level5") + cloud->count("level6"), 0u) << CloudText();
    EXPECT_EQ(SaveManager::Load("level6"), 0) << "a row beyond int is not narrowed";
}

// The second of two uploads merges the first one's values into the file; they reach
// the second's device at once, not never.
TEST_F(CloudSaveTest, WhatAnUploadMergesInReachesTheDevice) {
    using std::chrono::hours;
    game::LocalGameService phone(root / "cloud", hours(1)), tablet(root / "cloud", hours(1));
    game::CloudValues tabletSaw;
    tablet.OnNewCloudValues.Subscribe([&tabletSaw](const game::CloudValues& v) { tabletSaw = v; });
    phone.SignIn(false);
    tablet.SignIn(false);
    phone.Upload({{"level1", {3, MergePolicy::Highest, 1}}});
    phone.Flush();
    tablet.Upload({{"level2", {2, MergePolicy::Highest, 1}}});
    tablet.Flush();
    engine::MainThread::RunPending();
    EXPECT_EQ(tabletSaw.count("level1"), 1u);
    EXPECT_EQ(tabletSaw.count("level2"), 1u);
}

// A cloud file of 200,000 keys another program wrote: only the keys the game knows come
// to the device (one write each used to freeze the game for a minute).
TEST_F(CloudSaveTest, OnlyKnownKeysOfAHugeCloudFileComeToTheDevice) {
    fs::create_directories(root / "cloud");
    {
        std::ofstream out(root / "cloud" / game::LocalGameService::kFileName);
        out << "{\"level1\": {\"value\": 3, \"policy\": 1, \"writtenAt\": 5}";
        for (int i = 0; i < 200000; ++i)
            out << ",\n\"junk" << i << "\": {\"value\": " << i << ", \"policy\": 1}";
        out << "}\n";
    }
    Start("phone");
    EXPECT_EQ(game::TimedModeLevelSave::GetStarForLevel(0), 3);
    Quit();
    std::string warning, error;
    auto database = engine::SaveDatabase::Open(root / "phone" / "save.db", warning, error);
    ASSERT_TRUE(database) << error;
    int rows = 0;
    database->ForEachCloud([&rows](const std::string&, const auto&) { ++rows; });
    EXPECT_EQ(rows, 1) << "level1 only";
}

// Two installations on one cloud folder started at the same moment, 40 such pairs at
// once (each pair on a folder of its own): each saves a record, and both records end
// in the cloud file and on both devices.
TEST_F(CloudSaveTest, TwoInstallationsStartedTogetherKeepBothRecords) {
    constexpr int kPairs = 40;
    struct Side {
        const char* name;
        const char* key;
        int value;
    };
    constexpr Side kSides[] = {{"phone", "level1", 3}, {"tablet", "level2", 2}};
    auto cloudOf = [this](int pair) { return root / ("cloud-" + std::to_string(pair)); };
    int start[2], ready[2], go[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int pair = 0; pair < kPairs; ++pair) {
        for (int side = 0; side < 2; ++side) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child != 0) {
                children.push_back(child);
                continue;
            }
            // The installation: starts with the others, saves its record, and once all
            // have uploaded looks at the cloud again, as its watcher would.
            char byte = 0;
            if (::read(start[0], &byte, 1) != 1) ::_exit(10);
            std::string error;
            fs::path data = root / (kSides[side].name + std::to_string(pair));
            if (!engine::DataFolder::Set(data, error)) ::_exit(11);
            game::SDKManager::SetCloudFolder(cloudOf(pair));
            SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
            game::TimedModeLevelSave::Initialize();
            game::SDKManager::InitializeGameService(true);
            Settle();
            SaveManager::Save(kSides[side].key, kSides[side].value);
            Settle();
            if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) ::_exit(12);
            static_cast<game::LocalGameService*>(game::SDKManager::Service())->CheckForNewValues();
            Settle();
            bool both = true;
            for (const Side& s : kSides) both &= SaveManager::Load(s.key) == s.value;
            Quit();
            ::_exit(both ? 0 : 1);
        }
    }
    const std::string bytes(children.size(), 'x');
    std::string got(children.size(), ' ');
    ASSERT_EQ(::write(start[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    for (size_t n = 0; n < got.size();) {
        ssize_t r = ::read(ready[0], got.data() + n, got.size() - n);
        ASSERT_GT(r, 0);
        n += static_cast<size_t>(r);
    }
    ASSERT_EQ(::write(go[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    int devicesLacking = 0;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        devicesLacking += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int* ends : {start, ready, go}) {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    int cloudsLacking = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        auto values =
            game::LocalGameService::Read(cloudOf(pair) / game::LocalGameService::kFileName);
        bool both = values.has_value();
        for (const Side& s : kSides)
            both = both && values->count(s.key) && values->at(s.key).value == s.value;
        cloudsLacking += !both;
    }
    EXPECT_EQ(cloudsLacking, 0) << "of " << kPairs << " cloud files lost a record";
    EXPECT_EQ(devicesLacking, 0) << "of " << 2 * kPairs << " devices lack the other's record";
}

}  // namespace
