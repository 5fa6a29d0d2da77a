// The achievement note seen on a real level: it comes when an achievement is first
// unlocked, reads the achievement's name and goes again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/app/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneLoader.h"
#include "game/save/SaveManager.h"
#include "game/scenes/SceneTable.h"
#include "game/services/AchievementsManager.h"
#include "game/services/LocalGameService.h"
#include "game/services/SDKManager.h"
#include "game/ui/AchievementToast.h"
#include "game/ui/AchievementsScreen.h"
#include "support/ServiceFixture.h"

namespace {

// Runs real levels with a drawing target in place, so the note can be checked both by its text and
// by the pixels it covers.
class AchievementToastTest : public testing_support::ServiceFixture {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    void SetUp() override {
        ServiceFixture::SetUp();
        target.emplace(kWidth, kHeight);
        Open();
    }
    // What one start of the game needs, kept apart from SetUp so that a test can repeat it after
    // Restart.
    void Open() {
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        game::SDKManager::SetCloudFolder(folder / "cloud");
        game::SDKManager::InitializeGameService(true);
        // The cast relies on the service set up here being the local one.
        static_cast<game::LocalGameService*>(game::SDKManager::Service())->Flush();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the target goes before the base fixture is taken
        // down.
        target.reset();
        ServiceFixture::TearDown();
    }
    // Red channel of the picture at a share of its width and height.
    int RedAt(float x, float y) {
        // A fresh frame is drawn for each sample, so the pixel shows the state at the call.
        engine::RenderSystem::DrawFrame();
        std::vector<uint8_t> pixels(kWidth * kHeight * 4);
        SDL_RenderReadPixels(engine::RenderSystem::Device(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixels.data(), kWidth * 4);
        int px = int(x * kWidth), py = int(y * kHeight);
        // Four bytes a pixel with red first, and rows without padding. At (0.5, 0.06) the pixel is
        // column 640, row 43, so the index is (43 * 1280 + 640) * 4 = 222720. Both shares must
        // stay below 1.
        return pixels[(py * kWidth + px) * 4];
    }
    std::optional<engine::OffscreenTarget> target;
};

TEST_F(AchievementToastTest, AFirstUnlockShowsItsNameAtTheTopAndThenGoes) {
    // One crash stored: the crash watcher reports its first tier on the level's first frame.
    game::SaveManager::Save("trainCrashed", 1);
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
    Frames(2);
    // Clouds drifting over the sampled pixels, or a tree under them, would read as the note.
    for (const char* scenery : {"Environment", "Trees"})
        if (engine::SceneObject* root = engine::SceneManager::ActiveScene().FindRoot(scenery))
            root->SetActive(false);
    // The brightness of the open map two frames into the level, against which both later samples
    // are compared.
    int before = RedAt(0.5f, 0.02f);
    Frames(40);
    game::AchievementToast* toast = game::AchievementToast::Instance();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Showing(), "CrashTrain1");
    engine::RectTransform* nameRect = engine::UiSystem::Find("toast_name");
    ASSERT_TRUE(nameRect);
    auto* name = nameRect->Object().GetComponent<engine::Label>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Text, "Derailer");
    int shown = RedAt(0.5f, 0.06f);
    // The note is darker than the map, so the red channel must fall by more than 60 steps of 255.
    EXPECT_LT(shown, before - 60) << "the dark note covers the bright map";
    // Pictures are written only when the variable names a folder; a picture that cannot be saved
    // does not fail the test.
    if (const char* out = std::getenv("TRAMVALE_DOCS_SHOTS")) {
        std::string error;
        engine::RenderSystem::SaveScreenshot(std::string(out) + "/achievement-toast.png", error);
    }
    // Four seconds at 60 frames a second, enough for the note to finish and leave.
    Frames(60 * 4);
    EXPECT_TRUE(toast->Showing().empty());
    EXPECT_NEAR(RedAt(0.5f, 0.06f), before, 30) << "gone again";
    // The next start has it unlocked already: no note.
    Restart();
    // Layers, scenes and the service are set up again for the second start. The cloud folder is
    // the same one, so the earlier unlock is still known.
    Open();
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
    Frames(40);
    ASSERT_TRUE(game::AchievementToast::Instance());
    EXPECT_TRUE(game::AchievementToast::Instance()->Showing().empty());
}

// An absent element or label gives a text naming the id, so a comparison fails with a readable
// message and no null pointer is followed.
std::string LabelText(const std::string& id) {
    engine::RectTransform* rect = engine::UiSystem::Find(id);
    auto* label = rect ? rect->Object().GetComponent<engine::Label>() : nullptr;
    return label ? label->Text : "(missing " + id + ")";
}

TEST_F(AchievementToastTest, TheAchievementsListShowsProgressAndUnlocksAndCloses) {
    // 150 passengers pass the first goal of 100 but not the second of 1000. The first row is
    // capped at "100 / 100" while the second shows the full 150.
    game::SaveManager::Save("passengerCollected", 150);
    // A streak of 7 is beyond the goal of 5, so row 7 reads "5 / 5" and yet stays locked: the
    // stored number alone does not unlock it.
    game::SaveManager::Save("winStreak", 7, game::MergePolicy::Latest);
    engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(0));
    Frames(60 * 4);  // the collector unlocks on the first frame; its note comes and goes
    game::AchievementsManager::ShowAchievementUI();
    Frames(40);
    ASSERT_TRUE(game::AchievementsScreen::Instance());
    EXPECT_EQ(LabelText("achievement_name_0"), "Collector");
    EXPECT_EQ(LabelText("achievement_progress_0"), "100 / 100");
    EXPECT_EQ(LabelText("achievement_progress_1"), "150 / 1000");
    EXPECT_EQ(LabelText("achievement_status_0"), "Unlocked");
    EXPECT_EQ(LabelText("achievement_status_1"), "Locked");
    EXPECT_EQ(LabelText("achievement_progress_7"), "5 / 5");
    EXPECT_EQ(LabelText("achievement_status_7"), "Locked") << "streaks report at their step only";
    EXPECT_EQ(LabelText("achievement_progress_9"), "0 / 30");
    if (const char* out = std::getenv("TRAMVALE_DOCS_SHOTS")) {
        engine::RenderSystem::DrawFrame();
        std::string error;
        engine::RenderSystem::SaveScreenshot(std::string(out) + "/achievements.png", error);
    }
    // Raises the button's event directly, so the result does not depend on where the button lies.
    // The frame after it lets the screen close.
    engine::UiSystem::Find("achievements_close")
        ->Object()
        .GetComponent<engine::Button>()
        ->OnClick.Raise();
    Frame();
    EXPECT_FALSE(game::AchievementsScreen::Instance());
}

}  // namespace
