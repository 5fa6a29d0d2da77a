#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/level/SceneChange.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/SceneTable.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The game as a start-up sets it up, in a data folder of its own: the translation
// table, the physics layers and every scene. Counts the scene loads and the refused
// scene changes, and presses elements as a player would.
class GameFixture : public EngineFixture {
protected:
    explicit GameFixture(std::string name) : name(std::move(name)) {}

    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("tramvale-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        StartRun();
    }
    // What a start of the game sets up, on the test's data folder.
    void StartRun() {
        std::string error;
        ASSERT_TRUE(engine::DataFolder::Set(folder, error)) << error;
        ASSERT_TRUE(game::LocalizationManager::LoadTable(error)) << error;
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        engine::Log::OnMessage().Subscribe([this](const engine::LogMessage& m) {
            if (m.message == game::SceneChange::kRefusal) ++refusals;
        });
        engine::SceneManager::OnActiveSceneChanged().Subscribe([this](engine::Scene&) { ++loads; });
    }
    // The player quits and starts the game again: a new engine and run, the same folder.
    void StartAgain() {
        RestartEngine();
        game::GameStatics::Reset();
        StartRun();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Presses and releases the pointer on an element.
    void Click(const std::string& id) {
        engine::UiSystem::Refresh();
        engine::RectTransform* element = engine::UiSystem::Find(id);
        ASSERT_NE(element, nullptr) << id;
        const engine::UiRect& r = element->PixelRect();
        engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::Push(engine::Input::Kind::Down, centre);
        Frame();
        engine::Input::Push(engine::Input::Kind::Up, centre);
        Frame();
    }

    std::filesystem::path folder;
    int refusals = 0;
    int loads = 0;

private:
    std::string name;
};

}  // namespace testing_support
