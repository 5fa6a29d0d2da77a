#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/MainThread.h"
#include "engine/platform/DataFolder.h"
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

}  // namespace
