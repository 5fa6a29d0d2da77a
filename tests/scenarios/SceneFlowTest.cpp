// The scenes around the levels played headless: start-up, the privacy notice, the
// logo, and both ways of changing scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/OffscreenTarget.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/GamePauseManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTransition.h"
#include "game/level/QuickLevelTransition.h"
#include "game/level/SceneChange.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Initializer.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/services/SDKManager.h"
#include "support/GameFixture.h"

namespace {

using game::LevelTransition;
using game::SceneLoader;

class SceneFlowTest : public testing_support::GameFixture {
protected:
    SceneFlowTest() : GameFixture("flow") {}
    void TearDown() override {
        engine::RenderSystem::SetHeadlessViewSize({1280, 720});  // what every other test sees
        GameFixture::TearDown();
    }
    void Open(int scene) {
        engine::SceneManager::LoadScene(scene);
        Frame();
        loads = 0;
    }
    // Game seconds until the transition's overlay has gone (none: it never did).
    double SecondsUntilEnded() {
        double start = engine::Time::RealTime();
        bool ended = false;
        LevelTransition::OnTransitionEnded().Subscribe([&ended] { ended = true; });
        for (int i = 0; i < 60 * 10 && !ended; ++i) Frame();
        return ended ? engine::Time::RealTime() - start : -1;
    }
    std::string SceneName() { return engine::SceneManager::ActiveScene().Name(); }
};

TEST_F(SceneFlowTest, TheLevelIndexCountsFromLevelOne) {
    const struct {
        int scene;
        int level;
    } cases[] = {{SceneLoader::kMainMenuIndex, -2},
                 {SceneLoader::kTutorialIndex, -1},
                 {SceneLoader::kLevel1Index, 0}};
    for (const auto& c : cases) {
        Open(c.scene);
        EXPECT_EQ(SceneLoader::CurrentLevelIndex(), c.level) << "scene " << c.scene;
    }
}

// The circle, the bar with the load at its end, then the bar with the fade: 1 s each.
TEST_F(SceneFlowTest, ATransitionCoversLoadsAndUncoversInAboutThreeSeconds) {
    Open(SceneLoader::kLevel1Index);
    int loadedIn = -99;
    LevelTransition::OnLevelLoaded().Subscribe(
        [&loadedIn] { loadedIn = SceneLoader::CurrentSceneIndex(); });
    LevelTransition::LoadLevel(1);
    EXPECT_TRUE(LevelTransition::LevelTransitionActive());
    EXPECT_EQ(engine::UiSystem::TopCanvas()->Object().Name(), "transition");
    double took = SecondsUntilEnded();
    EXPECT_NEAR(took, 3.0, 0.15);
    EXPECT_EQ(loadedIn, SceneLoader::FromLevelToScene(1)) << "raised once the new scene is in";
    EXPECT_EQ(SceneName(), "Level02");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(LevelTransition::LevelTransitionActive());
    engine::Canvas* top = engine::UiSystem::TopCanvas();
    EXPECT_EQ(top ? top->Object().Name() : "", "hud") << "the overlay is hidden again";
}

// The circle grows from where the pointer is, or from the window's centre when a key
// asked for the change.
TEST_F(SceneFlowTest, TheCircleGrowsFromThePointerOrTheCentreAfterAKey) {
    const engine::Vec2 pointer{200, 150};
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "pointer");
        Open(SceneLoader::kMainMenuIndex);
        engine::Input::Push(engine::Input::Kind::Move, pointer);
        if (key) engine::Input::PushKey(engine::Input::KeyCode("Return"), true);
        Frame();
        LevelTransition::LoadLevel(0);
        engine::UiSystem::Refresh();
        engine::RectTransform* circle = engine::UiSystem::Find("transition_circle");
        ASSERT_NE(circle, nullptr);
        engine::Vec2 view = engine::RenderSystem::ViewSize();
        engine::Vec2 expected = key ? view * 0.5f : pointer;
        const engine::UiRect& r = circle->PixelRect();
        EXPECT_NEAR(r.x + r.w / 2, expected.x, 1);
        EXPECT_NEAR(r.y + r.h / 2, expected.y, 1);
        if (key) engine::Input::PushKey(engine::Input::KeyCode("Return"), false);
        SecondsUntilEnded();
    }
}

// Whichever two of restart, next level and quick restart come together, one loads.
TEST_F(SceneFlowTest, TwoRequestsTogetherLoadOnceAndRefuseOnce) {
    using Request = void (*)();
    const struct {
        const char* name;
        Request first, second;
    } cases[] = {
        {"restart twice", LevelTransition::LoadCurrentLevel, LevelTransition::LoadCurrentLevel},
        {"quick then next", game::QuickLevelTransition::ReloadCurrentScene,
         LevelTransition::LoadNextLevel},
        {"restart then quick", LevelTransition::LoadCurrentLevel,
         game::QuickLevelTransition::ReloadCurrentScene},
        {"quick twice", game::QuickLevelTransition::ReloadCurrentScene,
         game::QuickLevelTransition::ReloadCurrentScene},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(SceneLoader::kLevel1Index);
        refusals = 0;
        c.first();
        Frame();
        c.second();
        Seconds(4);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(SceneName(), "Level01");
        EXPECT_FALSE(game::SceneChange::Pending());
    }
}

// The level is left at once: nothing may end it under the overlay.
TEST_F(SceneFlowTest, ARestartLeavesTheLevelFirst) {
    Open(SceneLoader::kLevel1Index);
    int overs = 0;
    game::LevelManager::OnLevelOverPersistent().Subscribe([&overs](game::LevelResult) { ++overs; });
    LevelTransition::LoadCurrentLevel();
    EXPECT_FALSE(game::LevelManager::Instance()->LevelActive());
    SecondsUntilEnded();
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(game::LevelManager::Instance()->LevelActive()) << "the new attempt runs";
}

// Started paused it runs; paused again while it uncovers, it still goes.
TEST_F(SceneFlowTest, ATransitionFromThePausedGameRunsToItsEnd) {
    Open(SceneLoader::kLevel1Index);
    game::GamePauseManager::SetGamePaused(true);
    LevelTransition::LoadCurrentLevel();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    LevelTransition::OnLevelLoaded().Subscribe([] { engine::Time::SetTimeScale(0); });
    EXPECT_GT(SecondsUntilEnded(), 0);
    EXPECT_EQ(loads, 1);
}

TEST_F(SceneFlowTest, TheTutorialsNextLevelIsLevelOne) {
    Open(SceneLoader::kTutorialIndex);
    LevelTransition::LoadNextLevel();
    SecondsUntilEnded();
    EXPECT_EQ(SceneLoader::CurrentSceneIndex(), SceneLoader::kLevel1Index);
    EXPECT_EQ(SceneLoader::CurrentLevelIndex(), 0);
}

// An overlay without its circle has nothing to wait for and goes on to the loading.
TEST_F(SceneFlowTest, ATransitionWithoutItsCircleStillLoadsAndEnds) {
    engine::SceneManager::Register(40, "Bare", [](engine::Scene&) {
        engine::SceneObject::Create("LevelTransition").AddComponent<LevelTransition>();
    });
    Open(40);
    LevelTransition::LoadMainMenu();
    EXPECT_NEAR(SecondsUntilEnded(), 2.0, 0.15);
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(SceneFlowTest, TheLevelListStartsItsLevelThroughTheTransition) {
    game::Level0Manager::AcceptForRun();  // no privacy notice over the list
    Open(SceneLoader::kLevel1Index);
    LevelTransition::LoadLevelSelect();  // the menu, opened on its level list
    SecondsUntilEnded();
    EXPECT_EQ(SceneName(), "MainMenu");
    Click("card_play_1");
    EXPECT_TRUE(LevelTransition::LevelTransitionActive());
    SecondsUntilEnded();
    EXPECT_EQ(SceneName(), "Level01");
}

// The answer is kept, and collection follows it; either way the menu comes next.
TEST_F(SceneFlowTest, ThePrivacyAnswerIsStoredAndRespected) {
    const struct {
        const char* button;
        bool allowed;
    } cases[] = {{"privacy_accept", true}, {"privacy_decline", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        game::SaveManager::SaveLocal(game::SDKManager::kPrivacyAnswerKey, !c.allowed);
        Open(game::SceneTable::kPreload);
        EXPECT_TRUE(game::Initializer::BasicStuffLoaded());
        EXPECT_EQ(engine::UiSystem::TopCanvas()->Object().Name(), "privacy");
        Click(c.button);
        Frame();
        EXPECT_EQ(SceneName(), "MainMenu");
        EXPECT_EQ(game::SaveManager::LoadLocal(game::SDKManager::kPrivacyAnswerKey, !c.allowed),
                  c.allowed);
        EXPECT_EQ(game::SDKManager::DataCollectionAllowed(), c.allowed);
    }
}

TEST_F(SceneFlowTest, WithoutAnAnswerNothingIsCollected) {
    EXPECT_FALSE(game::SDKManager::DataCollectionAllowed());
}

TEST_F(SceneFlowTest, AScriptedRunAcceptsAndGoesStraightToTheLevelList) {
    game::Level0Manager::AcceptForRun();
    Open(game::SceneTable::kPreload);
    EXPECT_EQ(SceneName(), "Preload") << "the notice is drawn on the first frame";
    Frame();
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(game::SDKManager::DataCollectionAllowed());
}

// The desktop's logo: hidden, shown after half a second, the menu after four.
TEST_F(SceneFlowTest, TheLogoShowsAfterAMomentThenTheMenuComes) {
    Open(SceneLoader::kLogoSceneIndex);
    auto shown = [] {
        engine::UiSystem::Refresh();
        engine::RectTransform* logo = engine::UiSystem::Find("logo_animation");
        return logo && logo->LaidOut();
    };
    EXPECT_FALSE(shown());
    Seconds(0.6);
    EXPECT_TRUE(shown());
    Seconds(3.2);
    EXPECT_EQ(SceneName(), "Logo");
    Seconds(0.4);
    EXPECT_EQ(SceneName(), "MainMenu");
}

// The privacy notice and the main menu (its three screens and the cards in view), in
// every language at both window shapes: every text fits its box and no glyph is missing.
TEST_F(SceneFlowTest, EveryLanguageFitsTheNoticeAndTheMainMenu) {
    for (engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        engine::RenderSystem::SetHeadlessViewSize(size);
        engine::OffscreenTarget target(static_cast<int>(size.x), static_cast<int>(size.y));
        for (int scene : {game::SceneTable::kPreload, SceneLoader::kMainMenuIndex}) {
            Open(scene);
            engine::Canvas* screen = engine::UiSystem::TopCanvas();
            ASSERT_NE(screen, nullptr);
            for (std::string_view name : game::LocalizationManager::LanguagesName()) {
                std::string language(name);
                std::string error;
                ASSERT_TRUE(game::LocalizationManager::UseForRun(language, error)) << error;
                Frame();
                engine::RenderSystem::DrawFrame();
                for (engine::Label* label :
                     screen->Object().GetComponentsInChildren<engine::Label>()) {
                    std::string where = language + " " + std::to_string(size.x) + "x" +
                                        std::to_string(size.y) + ": " + label->Object().Name();
                    EXPECT_FALSE(label->Layout().Overflows()) << where;
                    EXPECT_EQ(label->Layout().MissingGlyphs(), 0) << where;
                }
            }
        }
    }
}

}  // namespace
